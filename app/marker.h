// The square click marker of a pending first click, drawn in inverting mix so that drawing
// it a second time at the same point removes it.
#pragma once

#include "platform/point.h"

class DrawingSurface;
struct CanvasScale;
class ToolContext;

// Draws the marker on the canvas surface and tells the context it was toggled there.
void drawMarker(ToolContext& context, Point p);
// Takes the marker at p off the canvas if it is shown there; nothing when a repaint took
// it off already.
void eraseMarker(ToolContext& context, Point p);
// The marker's own drawing on a canvas surface under the screen mapping.
void paintMarker(DrawingSurface& dc, Point p, const CanvasScale& scale);
