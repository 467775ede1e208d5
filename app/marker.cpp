// Draws the click marker: a 2 mm square outline with a thick pen, inverted on the canvas,
// and tells the canvas, which keeps it on the screen across changes of the view.
#include "app/marker.h"

#include "app/tool_context.h"
#include "document/drawing.h"
#include "platform/surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

void drawMarker(ToolContext& context, Point p) {
  {
    const CanvasSurface dc = context.canvasSurface();
    if (!dc) return;
    paintMarker(*dc, p, context.drawing().layout.canvasScale);
  }
  context.markerToggled(p);
}

void eraseMarker(ToolContext& context, Point p) {
  if (context.markerShown(p)) drawMarker(context, p);
}

void paintMarker(DrawingSurface& dc, Point p, const CanvasScale& scale) {
  const int h = 10 * unitFactor;  // half the side: 1 mm
  const MixMode oldMix = dc.setMixMode(MixMode::Invert);
  const Brush oldBrush = dc.selectBrush(Brush::Hollow);
  const Pen oldPen = dc.selectPen(Pen{PenStyle::Solid, 5 * unitFactor, rgb(0, 0, 0)});
  // One pixel more to the right and bottom, which the rectangle leaves out.
  const int right = static_cast<int>(p.x + h + scale.unitsPerPixel);
  const int bottom = static_cast<int>(p.y + h + scale.unitsPerPixel);
  dc.rectangle(p.x - h, p.y - h, right, bottom);
  dc.selectPen(oldPen);
  dc.selectBrush(oldBrush);
  dc.setMixMode(oldMix);
}
