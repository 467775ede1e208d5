// Storage of the tools' candidate lists and the LineUp tool's first click.
#include "app/pick_lists.h"

PickCandidate firstPickList[pickListCapacity];
PickCandidate secondPickList[pickListCapacity];
Point lineUpFirstPoint;
