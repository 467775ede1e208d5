// The drawing table's life: construction, emptying, and the two helpers through which
// table operations reach the canvas.
#include "document/drawing.h"

#include "document/canvas_services.h"
#include "shapes/shape.h"

// Keeps the occupied slots packed from 0 up to count, so place appends at count and clear releases
// just that range.
TDrawing::TDrawing() = default;

TDrawing::TDrawing(const LayoutContext& layout) : layout(layout) {}

TDrawing::~TDrawing() = default;

std::int16_t TDrawing::place(std::unique_ptr<TShape> shape) {
  // With 499 shapes the new one takes slot 499; the next call gets -1.
  if (!shape || count >= maxShapes) return -1;
  const std::int16_t i = count;
  shape->slotIndex = i;
  // The kind is read before the move below leaves shape null.
  slots[i].kind = shape->kind();
  slots[i].shape = std::move(shape);
  count = std::int16_t(i + 1);
  return i;
}

void TDrawing::clear() {
  for (int i = 0; i < count; ++i) slots[i].shape.reset();
  // loadedCount stays as it was; restoreSnapshot, for one, sets it after refilling.
  count = 0;
}

void TDrawing::orderLoadedLines() {
  for (int i = 0; i < count; ++i)
    if (slots[i].shape) slots[i].shape->orderLoadedEnds();
}

void TDrawing::repaint() const {
  if (services_) services_->requestRepaint();
}

void TDrawing::drawOnCanvas(const std::function<void(DrawingSurface&)>& draw) const {
  if (!services_) return;
  // The surface lasts only for this statement, so draw must not keep a reference to it.
  if (const CanvasSurface surface = services_->canvasSurface(layout.canvasScale)) draw(*surface);
}
