// Filling the table from the figures a reader found: the one place that empties the table,
// makes the shapes in their slots, and sets the counts and the line ends of a fresh drawing.
#include <memory>

#include "document/drawing.h"
#include "document/figure_record.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"

namespace {

std::unique_ptr<TShape> makeShape(const FigureRecord& f) {
  const std::int16_t* v = f.values;
  switch (f.kind) {
    case ShapeKind::Line: return std::make_unique<TLine>(v[0], v[1], v[2], v[3], std::int16_t(1));
    case ShapeKind::DashDotLine:
    case ShapeKind::DashedLine:
      return std::make_unique<TPatternLine>(f.kind, v[0], v[1], v[2], v[3]);
    case ShapeKind::Circle: return std::make_unique<TCircle>(v[0], v[1], v[2]);
    case ShapeKind::Arc: return std::make_unique<TArc>(v[0], v[1], v[2], v[3], v[4]);
    case ShapeKind::Text: return std::make_unique<TText>(v[0], v[1], v[2], v[3], f.text);
    case ShapeKind::Angle: break;  // an angle is a dimension, never a figure of a drawing
  }
  return nullptr;
}

}  // namespace

int TDrawing::placeFigures(const FigureList& figures) {
  clear();
  for (const FigureRecord& figure : figures) {
    if (count >= maxShapes) break;
    place(makeShape(figure));
  }
  loadedCount = count;
  orderLoadedLines();
  repaint();
  return count;
}
