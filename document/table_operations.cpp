// The editing and picking operations of the drawing table that the dimensioning tools call:
// adding dimensions, their first layout, finding dimensions and ends, dragging,
// terminators, numbers, prefixes and deletion.
#include <new>
#include <optional>

#include "document/drawing.h"
#include "shapes/angle.h"
#include "shapes/line.h"
#include "shapes/shape.h"
#include "shapes/units.h"

namespace {

constexpr std::int16_t noDistance = 32767;

// The number of a shown dimension at a scale: its sheet measure times the denominator over
// the numerator, rounded once, and the number placed again for its new width.
void showInTrueSize(TShape& shape, DrawingScale scale, const LayoutContext& layout) {
  const std::optional<double> millimetres = shape.measuredMillimetres();
  if (!millimetres) return;
  shape.value = roundToInt(scale.trueSize(*millimetres));
  shape.placeText(layout);
}

}  // namespace

std::int16_t TDrawing::addLinearDimension(Point p1, Point p2) {
  if (count >= maxShapes) return -1;
  // Without memory nothing is placed: the count and the slots stay as they were.
  std::unique_ptr<TLine> line(new (std::nothrow) TLine(p1.x, p1.y, p2.x, p2.y, 0));
  if (!line) return -1;
  line->orderEndpoints();
  return place(std::move(line));
}

std::int16_t TDrawing::addAngleDimension(Point vertex, Point p1, Point p2) {
  if (count >= maxShapes) return -1;
  std::unique_ptr<TAngle> angle(new (std::nothrow)
                                    TAngle(vertex.x, vertex.y, p1.x, p1.y, p2.x, p2.y));
  if (!angle) return -1;
  const std::int16_t i = place(std::move(angle));
  applyLineUp(i, vertex);
  return i;
}

void TDrawing::applyLineUp(std::int16_t i, Point click, const LineUpQuestion& askLineUp) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  TShape& shape = *slots[i].shape;
  if (!shape.layOutForLineUp(click, askLineUp, layout)) return;
  drawOnCanvas([&shape](DrawingSurface& dc) { shape.drawDimensionLines(dc); });
}

std::int16_t TDrawing::findNearestDimension(Point p, DimensionReach reach) const {
  const bool useOuter = reach == DimensionReach::WithTails;
  std::int16_t best = noDistance;
  std::int16_t found = -1;
  for (std::int16_t i = 0; i < count; ++i) {
    const TShape* shape = shapeAt(i);
    if (!shape || !shape->carriesDimension()) continue;
    const std::int16_t d = shape->hitDistance(p.x, p.y, useOuter);
    if (d >= 0 && d < best) {
      best = d;
      found = i;
    }
  }
  return best > layout.pickTolerance ? std::int16_t(-1) : found;
}

int TDrawing::pickDimensionEnd(Point p, PickCandidate& out) const {
  std::int16_t best = noDistance;
  int improvements = 0;
  for (std::int16_t i = 0; i < count; ++i) {
    const TShape* shape = shapeAt(i);
    if (!shape || !shape->carriesDimension()) continue;
    Point a, b;
    if (!shape->getDimLine(a.x, a.y, b.x, b.y)) continue;
    const std::int16_t d1 = pointDistance(p.x, p.y, a.x, a.y);
    const std::int16_t d2 = pointDistance(p.x, p.y, b.x, b.y);
    const std::int16_t m = min16(d1, d2);
    // Equal distances let a later shape win.
    if (m > layout.pickTolerance || m > best) continue;
    if (!shape->acceptsEndPick(p)) continue;
    out = {i, std::int16_t(d2 < d1 ? 2 : 1)};
    best = m;
    ++improvements;
  }
  return improvements;
}

int TDrawing::collectEndCandidates(Point p, PickCandidate* list, int capacity) const {
  int n = 0;
  if (!list) return 0;
  for (std::int16_t i = 0; i < count && n < capacity; ++i) {
    if (!slots[i].shape) continue;
    const std::int16_t value = slots[i].shape->lineUpCandidate(p, layout);
    if (value >= 0) list[n++] = {i, value};
  }
  return n;
}

void TDrawing::showGrabbed(DrawingSurface& dc, std::int16_t i, Point p, const Pen& dragPen) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  dc.selectPen(dragPen);
  dc.setMixMode(MixMode::Copy);
  slots[i].shape->showGrabbed(dc, p);
}

void TDrawing::dragDimension(DrawingSurface& dc, std::int16_t i, Point p) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  slots[i].shape->dragStep(dc, p, layout);
}

void TDrawing::setTerminator(std::int16_t i, int end, std::int16_t kind) {
  if (i < 0 || i >= count || !slots[i].shape || !slots[i].shape->carriesDimension()) return;
  TShape& shape = *slots[i].shape;
  const int e = end == 1 ? 1 : 2;
  const bool shown = (e == 1 ? shape.arrow1Shown : shape.arrow2Shown) != 0;
  if (shown && shape.terminatorKind(e) == kind) return;
  // The old terminator is erased only by redrawing everything.
  if (shown) repaint();
  shape.layoutTerminator(e, kind, layout);
  drawOnCanvas([this, &shape, e](DrawingSurface& dc) { shape.drawNewTerminator(e, dc, layout); });
}

void TDrawing::placeDimensionText(std::int16_t i, Point p) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  TShape& shape = *slots[i].shape;
  const std::int16_t old = shape.textPlacement;
  const bool measuring = shape.textShown == 0;
  shape.measure(p, layout);
  // The shapes measure the sheet; away from 1:1 the number becomes the true size.
  if (measuring && shape.textShown != 0 && !scale.isOneToOne())
    showInTrueSize(shape, scale, layout);
  if (shape.textPlacement == old) return;
  // A number that moved is erased only by redrawing everything.
  if (old != NumberPlacement::None) repaint();
  drawOnCanvas([this, &shape](DrawingSurface& dc) { shape.drawText(dc, layout); });
}

void TDrawing::changeScale(DrawingScale newScale) {
  if (newScale == scale) return;
  scale = newScale;
  for (int i = 0; i < count; ++i) {
    TShape* shape = slots[i].shape.get();
    if (shape != nullptr && shape->carriesDimension() && shape->hasDimension != 0 &&
        shape->textShown != 0)
      showInTrueSize(*shape, scale, layout);
  }
  repaint();
}

void TDrawing::cyclePrefix(std::int16_t i) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  slots[i].shape->cyclePrefix();
  repaint();
}

void TDrawing::deleteDimension(std::int16_t i) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  if (i >= loadedCount) {
    removeSlotByLast(i);
  } else if (slots[i].shape->existsOnlyAsDimension()) {
    removeLoadedSlot(i);
  } else {
    // A figure of the file stays; only its dimension goes.
    slots[i].shape->resetAnnotation();
  }
  repaint();
}

void TDrawing::removeSlotByLast(std::int16_t i) {
  slots[i].shape.reset();
  count -= 1;
  // The last slot fills the gap; the moved shape keeps its old slotIndex.
  if (i != count) {
    slots[i].kind = slots[count].kind;
    slots[i].shape = std::move(slots[count].shape);
  }
}

// The later slots move down in their order, so every figure of the file stays below
// loadedCount; the moved shapes keep their old slotIndex.
void TDrawing::removeLoadedSlot(std::int16_t i) {
  slots[i].shape.reset();
  for (int j = i; j + 1 < count; ++j) {
    slots[j].kind = slots[j + 1].kind;
    slots[j].shape = std::move(slots[j + 1].shape);
  }
  count -= 1;
  loadedCount -= 1;
}
