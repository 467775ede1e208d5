// The square click marker of a pending first click, drawn in inverting mix so that drawing
// it a second time at the same point removes it.
#pragma once

#include "platform/point.h"

class ToolContext;

void drawMarker(ToolContext& context, Point p);
