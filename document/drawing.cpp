// The drawing table's life: construction, emptying, the one global drawing, and the two
// helpers through which table operations reach the canvas.
#include "document/drawing.h"

#include "document/canvas_services.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"
#include "shapes/table_count.h"
#include "shapes/units.h"

TDrawing::TDrawing() : count(tableCount()) { count = 0; }

// The shapes go with their slots; the shared count must not outlive them.
TDrawing::~TDrawing() { clear(); }

void TDrawing::clear() {
  for (int i = 0; i < count; ++i) slots[i].shape.reset();
  count = 0;
}

void TDrawing::orderLoadedLines() {
  for (int i = 0; i < count; ++i)
    if (slots[i].kind == ShapeKind::Line && slots[i].shape)
      static_cast<TLine*>(slots[i].shape.get())->orderEndpoints();
}

void TDrawing::repaint() const {
  if (services_) services_->requestRepaint();
}

void TDrawing::drawOnCanvas(const std::function<void(DrawingSurface&)>& draw) const {
  if (!services_) return;
  if (const CanvasSurface surface = services_->canvasSurface()) draw(*surface);
}

TDrawing& theDrawing() {
  // The metrics come first: shapes made for the table lay out with them.
  static const bool metricsReady = (computeDimensionMetrics(), true);
  (void)metricsReady;
  static TDrawing drawing;
  return drawing;
}
