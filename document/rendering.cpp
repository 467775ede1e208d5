// The rendering pass: every figure in its pen and, when wanted, its dimension right after
// it, in slot order, on a surface whose mapping the caller has set.
#include <cmath>

#include "document/drawing.h"
#include "shapes/angle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/shape.h"

namespace {

// One screen pixel expressed in units, cut toward zero.
Pen solidPen(std::int16_t widthInPixels, Colour colour) {
  return Pen{PenStyle::Solid, int(std::trunc(widthInPixels * canvasScale.unitsPerPixel)), colour};
}

}  // namespace

int TDrawing::drawAll(DrawingSurface& dc, int withDimensions) {
  dimPen = solidPen(dimPenWidth, dimColour);
  shapePen = solidPen(shapePenWidth, shapeColour);
  dc.selectBrush(Brush::Hollow);
  const Pen previous = dc.selectPen(shapePen);
  for (int i = 0; i < count; ++i) drawSlot(i, dc, withDimensions);
  dc.selectPen(previous);
  return 1;
}

std::int16_t TDrawing::drawSlot(int i, DrawingSurface& dc, int withDimensions) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  const ShapeKind kind = slots[i].kind;
  TShape& shape = *slots[i].shape;
  // Patterned lines are centre and hidden lines: thin and black like the dimensions.
  if (kind == ShapeKind::DashDotLine || kind == ShapeKind::DashedLine) {
    linePattern.patternCount = kind == ShapeKind::DashDotLine ? 4 : 2;
    dc.selectPen(dimPen);
  } else {
    dc.selectPen(shapePen);
  }
  const int figure = shape.draw(dc);
  if (!withDimensions) return std::int16_t(figure);
  return drawDimension(i, dc);
}

std::int16_t TDrawing::drawDimension(int i, DrawingSurface& dc) {
  if (i < 0 || i >= count || !slots[i].shape) return 1;
  const ShapeKind kind = slots[i].kind;
  TShape& shape = *slots[i].shape;
  dc.selectPen(dimPen);
  if (kind == ShapeKind::Line)
    static_cast<TLine&>(shape).drawLinearDim(dc);
  else if (kind == ShapeKind::Angle)
    static_cast<TAngle&>(shape).drawAngleDim(dc);
  else
    shape.drawDimLine(dc);
  const std::int16_t shapeKind = std::int16_t(kind);
  shape.drawArrow(1, dc, shapeKind);
  shape.drawArrow(2, dc, shapeKind);
  return std::int16_t(shape.drawText(dc));
}
