// The editing and picking operations of the drawing table that the dimensioning tools call:
// adding dimensions, their first layout, finding dimensions and ends, dragging,
// terminators, numbers, prefixes and deletion.
#include <new>

#include "document/canvas_services.h"
#include "document/drawing.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"
#include "shapes/units.h"

namespace {

constexpr std::int16_t noDistance = 32767;
// The line-up dialog's answer when it is closed without a choice.
constexpr std::int16_t lineUpWithoutQuestion = verticalDimension;

template <class T>
T& shapeAs(const ShapeSlot& slot) {
  return static_cast<T&>(*slot.shape);
}

// A free linear dimension (its line is not a figure) or an angle: nothing is left of it
// once its dimension is gone.
bool existsOnlyAsDimension(const ShapeSlot& slot) {
  if (slot.kind == ShapeKind::Angle) return true;
  return slot.kind == ShapeKind::Line && shapeAs<TLine>(slot).fromDrawing == 0;
}

bool carriesDimension(ShapeKind kind) {
  return kind == ShapeKind::Line || kind == ShapeKind::Circle || kind == ShapeKind::Arc ||
         kind == ShapeKind::Angle;
}

// A dimension end is accepted only inside the circle over its dimension line, or, for an
// angle, inside the angle's sweep.
bool acceptsEndPick(const ShapeSlot& slot, Point p, Point a, Point b) {
  if (slot.kind == ShapeKind::Angle) return shapeAs<TAngle>(slot).inAngleSweep(p.x, p.y);
  const std::int16_t length = pointDistance(a.x, a.y, b.x, b.y);
  const std::int16_t midX = std::int16_t(half(diff16(b.x, a.x)) + a.x);
  const std::int16_t midY = std::int16_t(half(diff16(b.y, a.y)) + a.y);
  return pointDistance(p.x, p.y, midX, midY) <= half(length);
}

// The value a click gives for a LineUp candidate: an end number or a direction, -1 for none.
std::int16_t endCandidate(const ShapeSlot& slot, Point p) {
  switch (slot.kind) {
    case ShapeKind::Line: {
      std::int16_t x1, y1, x2, y2, distance;
      shapeAs<TLine>(slot).getEndpoints(x1, y1, x2, y2);
      const int end = pickEnd(p.x, p.y, x1, y1, x2, y2, distance);
      return end == 0 ? -1 : std::int16_t(end);
    }
    case ShapeKind::Circle:
      return shapeAs<TCircle>(slot).pickOnCircle(p.x, p.y);
    case ShapeKind::Arc:
      return shapeAs<TArc>(slot).pickOnArc(p.x, p.y);
    default:
      return -1;
  }
}

void dragLinear(DrawingSurface& dc, TLine& line, Point p) {
  const std::int16_t o = line.offsetFromPoint(p.x, p.y);
  if (o == line.offset) return;
  dc.setMixMode(MixMode::XorPen);
  line.drawLinearDim(dc);
  if (!line.hasDimension) return;
  line.offset = o;
  line.layoutLinearDim();
  line.refreshAnnotation();
  line.drawLinearDim(dc);
}

void dragDiameter(DrawingSurface& dc, TCircle& circle, Point p) {
  const double s = circle.dragSlope(p.x, p.y);
  if (s == circle.dimAngle) return;
  dc.setMixMode(MixMode::XorPen);
  circle.drawDimLine(dc);
  if (!circle.hasDimension) return;
  circle.followDiameterEnd(directionAngle(circle.anchor.x, circle.anchor.y, p.x, p.y));
  circle.setTextAngleFromDirection(s);
  circle.layoutDiameter();
  circle.refreshAnnotation();
  circle.drawDimLine(dc);
}

void dragRadius(DrawingSurface& dc, TArc& arc, Point p) {
  const std::int16_t t = arc.clampToArc(p.x, p.y);
  if (t == arc.radiusDirectionTenths()) return;
  dc.setMixMode(MixMode::XorPen);
  arc.drawDimLine(dc);
  if (!arc.hasDimension) return;
  arc.setRadiusDirection(t);
  arc.layoutRadius();
  arc.refreshAnnotation();
  arc.drawDimLine(dc);
}

void dragAngle(DrawingSurface& dc, TAngle& angle, Point p) {
  const std::int16_t r = angle.distanceFromVertex(p.x, p.y);
  // A zero radius would divide by zero in the terminator layout.
  if (r == angle.radius || r == 0) return;
  dc.setMixMode(MixMode::XorPen);
  angle.drawAngleDim(dc);
  if (!angle.hasDimension) return;
  angle.radius = r;
  angle.layoutAngle();
  if (angle.arrow1Shown) angle.layoutAngleArrow(1, angle.terminatorKind(1));
  if (angle.arrow2Shown) angle.layoutAngleArrow(2, angle.terminatorKind(2));
  if (angle.textShown) {
    angle.angleTextDirection();
    angle.placeAngleText();
  }
  angle.drawAngleDim(dc);
}

// Runs the kind's measuring step for the Length tool; other kinds have no number.
void measure(const ShapeSlot& slot, Point p) {
  switch (slot.kind) {
    case ShapeKind::Line: shapeAs<TLine>(slot).measureLine(p.x, p.y); break;
    case ShapeKind::Circle: shapeAs<TCircle>(slot).measureDiameter(p.x, p.y); break;
    case ShapeKind::Arc: shapeAs<TArc>(slot).measureRadius(p.x, p.y); break;
    case ShapeKind::Angle: shapeAs<TAngle>(slot).measureAngle(p.x, p.y); break;
    default: break;
  }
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
  std::unique_ptr<TAngle> angle(new (std::nothrow) TAngle(vertex.x, vertex.y, p1.x, p1.y, p2.x, p2.y));
  if (!angle) return -1;
  const std::int16_t i = place(std::move(angle));
  applyLineUp(i, vertex);
  return i;
}

void TDrawing::applyLineUp(std::int16_t i, Point click, const LineUpQuestion& askLineUp) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  const ShapeSlot& slot = slots[i];
  switch (slot.kind) {
    case ShapeKind::Line: {
      TLine& line = shapeAs<TLine>(slot);
      line.orderEndpoints();
      if (line.anchor.y == line.endPoint.y)
        line.orientation = horizontalDimension;
      else if (line.anchor.x == line.endPoint.x)
        line.orientation = verticalDimension;
      else
        line.orientation = askLineUp ? askLineUp(Point{unitsToPixels(click.x), unitsToPixels(click.y)})
                                     : lineUpWithoutQuestion;
      line.chooseSide(defaultDimOffset);
      line.layoutLinearDim();
      drawOnCanvas([&line](DrawingSurface& dc) { line.drawLinearDim(dc); });
      break;
    }
    case ShapeKind::Circle: {
      TCircle& circle = shapeAs<TCircle>(slot);
      circle.startDiameter();
      drawOnCanvas([&circle](DrawingSurface& dc) { circle.drawDimLine(dc); });
      break;
    }
    case ShapeKind::Arc: {
      TArc& arc = shapeAs<TArc>(slot);
      arc.placeRadiusAtMiddle();
      drawOnCanvas([&arc](DrawingSurface& dc) { arc.drawDimLine(dc); });
      break;
    }
    case ShapeKind::Angle: {
      TAngle& angle = shapeAs<TAngle>(slot);
      angle.layoutAngle();
      drawOnCanvas([&angle](DrawingSurface& dc) { angle.drawAngleDim(dc); });
      break;
    }
    default:
      break;
  }
}

std::int16_t TDrawing::findNearestDimension(Point p, std::int16_t mode) const {
  const bool useOuter = mode != 0;
  std::int16_t best = noDistance;
  std::int16_t found = -1;
  for (std::int16_t i = 0; i < count; ++i) {
    const ShapeSlot& slot = slots[i];
    if (!slot.shape || !carriesDimension(slot.kind)) continue;
    const std::int16_t d = slot.kind == ShapeKind::Angle
                               ? shapeAs<TAngle>(slot).angleHitDistance(p.x, p.y, useOuter)
                               : slot.shape->hitDistance(p.x, p.y, useOuter);
    if (d >= 0 && d < best) {
      best = d;
      found = i;
    }
  }
  return best > pickTolerance ? std::int16_t(-1) : found;
}

int TDrawing::pickDimensionEnd(Point p, PickCandidate& out) const {
  std::int16_t best = noDistance;
  int improvements = 0;
  for (std::int16_t i = 0; i < count; ++i) {
    const ShapeSlot& slot = slots[i];
    if (!slot.shape || !carriesDimension(slot.kind)) continue;
    Point a, b;
    if (!slot.shape->getDimLine(a.x, a.y, b.x, b.y)) continue;
    const std::int16_t d1 = pointDistance(p.x, p.y, a.x, a.y);
    const std::int16_t d2 = pointDistance(p.x, p.y, b.x, b.y);
    const std::int16_t m = min16(d1, d2);
    // Equal distances let a later shape win.
    if (m > pickTolerance || m > best) continue;
    if (!acceptsEndPick(slot, p, a, b)) continue;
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
    const std::int16_t value = endCandidate(slots[i], p);
    if (value >= 0) list[n++] = {i, value};
  }
  return n;
}

void TDrawing::showGrabbed(DrawingSurface& dc, std::int16_t i, Point p, const Pen& dragPen) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  dc.selectPen(dragPen);
  dc.setMixMode(MixMode::Copy);
  const ShapeSlot& slot = slots[i];
  switch (slot.kind) {
    case ShapeKind::Line: shapeAs<TLine>(slot).drawLinearDim(dc); break;
    case ShapeKind::Circle:
      slot.shape->drawDimLine(dc);
      shapeAs<TCircle>(slot).grabDiameter(p.x, p.y);
      break;
    case ShapeKind::Arc: slot.shape->drawDimLine(dc); break;
    case ShapeKind::Angle: shapeAs<TAngle>(slot).drawAngleDim(dc); break;
    default: break;
  }
}

void TDrawing::dragDimension(DrawingSurface& dc, std::int16_t i, Point p) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  const ShapeSlot& slot = slots[i];
  switch (slot.kind) {
    case ShapeKind::Line: dragLinear(dc, shapeAs<TLine>(slot), p); break;
    case ShapeKind::Circle: dragDiameter(dc, shapeAs<TCircle>(slot), p); break;
    case ShapeKind::Arc: dragRadius(dc, shapeAs<TArc>(slot), p); break;
    case ShapeKind::Angle: dragAngle(dc, shapeAs<TAngle>(slot), p); break;
    default: break;
  }
}

void TDrawing::setTerminator(std::int16_t i, int end, std::int16_t kind) {
  if (i < 0 || i >= count || !slots[i].shape || !carriesDimension(slots[i].kind)) return;
  const ShapeSlot& slot = slots[i];
  TShape& shape = *slot.shape;
  const int e = end == 1 ? 1 : 2;
  const bool shown = (e == 1 ? shape.arrow1Shown : shape.arrow2Shown) != 0;
  if (shown && shape.terminatorKind(e) == kind) return;
  // The old terminator is erased only by redrawing everything.
  if (shown) repaint();
  const std::int16_t shapeKind = std::int16_t(slot.kind);
  if (slot.kind == ShapeKind::Angle) {
    TAngle& angle = shapeAs<TAngle>(slot);
    angle.layoutAngleArrow(e, kind);
    drawOnCanvas([&angle, e, shapeKind](DrawingSurface& dc) {
      angle.drawAngleDim(dc);
      angle.drawArrow(e, dc, shapeKind);
    });
    return;
  }
  shape.layoutArrow(e, kind);
  drawOnCanvas([&shape, e, shapeKind](DrawingSurface& dc) { shape.drawArrow(e, dc, shapeKind); });
}

void TDrawing::placeDimensionText(std::int16_t i, Point p) {
  if (i < 0 || i >= count || !slots[i].shape) return;
  TShape& shape = *slots[i].shape;
  const std::int16_t old = shape.textPlacement;
  measure(slots[i], p);
  if (shape.textPlacement == old) return;
  // A number that moved is erased only by redrawing everything.
  if (old != -1) repaint();
  drawOnCanvas([&shape](DrawingSurface& dc) { shape.drawText(dc); });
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
  } else if (existsOnlyAsDimension(slots[i])) {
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
