// The candidate lists of the LineUp and Arrow tools and the LineUp tool's accepted first
// click.
#pragma once

#include "document/pick_candidate.h"
#include "platform/point.h"

extern PickCandidate firstPickList[pickListCapacity];
extern PickCandidate secondPickList[pickListCapacity];
extern Point lineUpFirstPoint;
