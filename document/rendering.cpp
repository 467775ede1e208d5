// The rendering pass: every figure in its pen and, when wanted, its dimension right after
// it, in slot order, on a surface whose mapping the caller has set.
#include <cmath>

#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"

namespace {

// One screen pixel expressed in units, cut toward zero.
Pen solidPen(std::int16_t widthInPixels, Colour colour) {
  return Pen{PenStyle::Solid, int(std::trunc(widthInPixels * canvasScale.unitsPerPixel)), colour};
}

}  // namespace

void TDrawing::drawAll(DrawingSurface& dc, Dimensions dimensions) {
  dimPen = solidPen(dimPenWidth, dimColour);
  shapePen = solidPen(shapePenWidth, shapeColour);
  dc.selectBrush(Brush::Hollow);
  const Pen previous = dc.selectPen(shapePen);
  for (int i = 0; i < count; ++i) drawSlot(i, dc, dimensions);
  dc.selectPen(previous);
}

std::int16_t TDrawing::drawSlot(int i, DrawingSurface& dc, Dimensions dimensions) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  const int figure = slots[i].shape->drawFigure(dc, FigurePens{shapePen, dimPen});
  if (dimensions == Dimensions::LeftOut) return std::int16_t(figure);
  return drawDimension(i, dc);
}

std::int16_t TDrawing::drawDimension(int i, DrawingSurface& dc) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  TShape& shape = *slots[i].shape;
  dc.selectPen(dimPen);
  shape.drawDimensionLines(dc);
  shape.drawArrow(1, dc);
  shape.drawArrow(2, dc);
  return std::int16_t(shape.drawText(dc));
}
