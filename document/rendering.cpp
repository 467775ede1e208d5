// The rendering pass: every figure in its pen and, when wanted, its dimension right after
// it, in slot order, on a surface whose mapping the caller has set.
#include <cmath>

#include "document/drawing.h"
#include "shapes/shape.h"

namespace {

// One screen pixel expressed in units, cut toward zero.
Pen solidPen(std::int16_t widthInPixels, Colour colour, const CanvasScale& scale) {
  return Pen{PenStyle::Solid, int(std::trunc(widthInPixels * scale.unitsPerPixel)), colour};
}

}  // namespace

void TDrawing::drawAll(DrawingSurface& dc, Dimensions dimensions) {
  drawAll(dc, dimensions, [](int) { return true; });
}

void TDrawing::drawAll(DrawingSurface& dc, Dimensions dimensions,
                       const std::function<bool(int)>& drawn,
                       const std::function<void(int)>& after) {
  dimPen = solidPen(dimPenWidth, dimColour, layout.canvasScale);
  shapePen = solidPen(shapePenWidth, shapeColour, layout.canvasScale);
  dc.selectBrush(Brush::Hollow);
  const Pen previous = dc.selectPen(shapePen);
  for (int i = 0; i < count; ++i) {
    if (!drawn(i)) continue;
    drawSlot(i, dc, dimensions);
    if (after) after(i);
  }
  dc.selectPen(previous);
}

std::int16_t TDrawing::drawSlot(int i, DrawingSurface& dc, Dimensions dimensions) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  const int figure = slots[i].shape->drawFigure(dc, FigurePens{shapePen, dimPen}, layout);
  if (dimensions == Dimensions::LeftOut) return std::int16_t(figure);
  return drawDimension(i, dc);
}

std::int16_t TDrawing::drawDimension(int i, DrawingSurface& dc) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  TShape& shape = *slots[i].shape;
  dc.selectPen(dimPen);
  shape.drawDimensionLines(dc);
  shape.drawArrow(1, dc, layout);
  shape.drawArrow(2, dc, layout);
  return std::int16_t(shape.drawText(dc, layout));
}
