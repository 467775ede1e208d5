// The one-gesture dimension as a sequence of the table's own operations: applyLineUp,
// showGrabbed at the dimension line's end and one dragDimension to the release,
// setTerminator at each end, placeDimensionText at the first legible number click, and
// cyclePrefix up to the kind's prefix. Trial placements run on scratch copies of the table.
#include "document/quick_dimension.h"

#include <cmath>
#include <limits>
#include <optional>

#include "document/check/checked_table.h"
#include "document/check/legibility.h"
#include "document/drawing.h"
#include "document/drawing_snapshot.h"
#include "platform/recording_surface.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/shape_visitor.h"
#include "shapes/units.h"

namespace {

constexpr std::int16_t insideArrows = 1;
constexpr std::int16_t outsideArrowsWithTails = 2;

enum class FigureKind { None, Line, PatternLine, Circle, Arc };

// What the gesture needs of a figure: its kind and outline.
struct QuickFigure {
  FigureKind kind = FigureKind::None;
  Point a, b;  // a line's ends
  Point centre;
  double radius = 0;
  std::int16_t startAngle = 0, endAngle = 0;  // an arc's sweep in tenths
  bool dimensioned = false;
};

struct QuickFigureOf : ShapeVisitor {
  QuickFigure figure;
  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    if (line.fromDrawing == 0) return;  // a free dimension is no figure
    figure = {FigureKind::Line, line.anchor, line.endPoint, {}, 0, 0, 0, line.hasDimension != 0};
  }
  void visit(const TPatternLine& line) override {
    figure = {FigureKind::PatternLine, line.anchor, line.endPoint, {}, 0, 0, 0, false};
  }
  void visit(const TCircle& circle) override {
    figure = {FigureKind::Circle,    {}, {}, circle.anchor,
              double(circle.radius), 0,  0,  circle.hasDimension != 0};
  }
  void visit(const TArc& arc) override {
    figure = {
        FigureKind::Arc,      {}, {}, arc.anchor, double(arc.radius), arc.startAngle, arc.endAngle,
        arc.hasDimension != 0};
  }
};

QuickFigure figureAt(const TDrawing& drawing, int i) {
  QuickFigureOf of;
  if (const TShape* shape = drawing.shapeAt(i)) shape->accept(of);
  return of.figure;
}

double distanceTo(Point p, Point q) { return std::hypot(double(p.x) - q.x, double(p.y) - q.y); }

double segmentDistance(Point p, Point a, Point b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0) return distanceTo(p, a);
  double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(double(p.x) - (a.x + t * dx), double(p.y) - (a.y + t * dy));
}

// The distance from p to the figure's outline; none when p is outside an arc's sweep.
std::optional<double> outlineDistance(const QuickFigure& f, Point p) {
  switch (f.kind) {
    case FigureKind::Line:
    case FigureKind::PatternLine: return segmentDistance(p, f.a, f.b);
    case FigureKind::Circle: return std::fabs(distanceTo(p, f.centre) - f.radius);
    case FigureKind::Arc: {
      const std::int16_t a = directionAngle(f.centre.x, f.centre.y, p.x, p.y);
      if (!angleInRange(a, f.startAngle, f.endAngle)) return std::nullopt;
      return std::fabs(distanceTo(p, f.centre) - f.radius);
    }
    case FigureKind::None: break;
  }
  return std::nullopt;
}

// A dash-dot or dashed line counts as dimensioned when a free dimension joins its ends.
bool freeDimensionBetween(const TDrawing& drawing, Point a, Point b) {
  struct EndsOf : ShapeVisitor {
    Point a, b;
    bool found = false;
    using ShapeVisitor::visit;
    void visit(const TLine& line) override {
      if (line.fromDrawing != 0 || line.hasDimension == 0) return;
      found = (line.anchor == a && line.endPoint == b) || (line.anchor == b && line.endPoint == a);
    }
  };
  for (int i = 0; i < drawing.count; ++i) {
    EndsOf ends;
    ends.a = a;
    ends.b = b;
    if (const TShape* shape = drawing.shapeAt(i)) shape->accept(ends);
    if (ends.found) return true;
  }
  return false;
}

Point clampedPoint(double x, double y) {
  const auto clamp16 = [](double v) {
    return std::int16_t(std::lround(std::fmax(-32768.0, std::fmin(32767.0, v))));
  };
  return {clamp16(x), clamp16(y)};
}

// A point a little past `end`, away from `from`: a Length click there lies beyond that end
// of the dimension line (farther from the middle than half the line, nearer that end).
Point pastEnd(Point end, Point from) {
  constexpr double step = 10;  // 0.1 mm past the end
  const double d = distanceTo(end, from);
  if (d == 0) return end;
  return clampedPoint(end.x + (end.x - double(from.x)) / d * step,
                      end.y + (end.y - double(from.y)) / d * step);
}

// The table with the same layout state and slots as drawing, for trial operations that
// must not touch it.
std::unique_ptr<TDrawing> scratchCopy(const TDrawing& drawing) {
  auto copy = std::make_unique<TDrawing>(drawing.layout);
  DrawingData data;
  restoreSnapshot(takeSnapshot(drawing, data), *copy, data);
  return copy;
}

// Characters of the number as the check counts them, with the prefix the gesture gives it:
// the value is measured on a trial copy, since it is set only when the number is placed.
int charactersOfNumber(const TDrawing& drawing, std::int16_t i, std::uint8_t prefix) {
  const auto trial = scratchCopy(drawing);
  const TShape& shape = *trial->shapeAt(i);
  trial->placeDimensionText(i, midpoint(shape.dimStart, shape.dimEnd));
  const TShape& measured = *trial->shapeAt(i);
  return numberCharacters(measured.value, prefix, measured.suffixChar);
}

std::uint8_t prefixFor(FigureKind kind) {
  switch (kind) {
    case FigureKind::Circle: return diameterPrefix;
    case FigureKind::Arc: return radiusPrefix;
    default: return 0;
  }
}

void setPrefix(TDrawing& drawing, std::int16_t i, std::uint8_t prefix) {
  // The cycle has at most four members, so four steps reach any of them.
  for (int step = 0; step < 4 && drawing.shapeAt(i)->prefixChar != prefix; ++step) {
    drawing.cyclePrefix(i);
  }
}

// Inside arrows when the dimension line holds three arrows' lengths and the number, else
// outside arrows with tails.
std::int16_t terminatorKind(const TDrawing& drawing, std::int16_t i, FigureKind kind) {
  const TShape& shape = *drawing.shapeAt(i);
  const double length = distanceTo(shape.dimStart, shape.dimEnd);
  const double numberWidth = 0.6 * std::abs(double(drawing.layout.dimTextHeight)) *
                             charactersOfNumber(drawing, i, prefixFor(kind));
  return length >= 3.0 * drawing.layout.arrowLength + numberWidth ? insideArrows
                                                                  : outsideArrowsWithTails;
}

void setTerminators(TDrawing& drawing, std::int16_t i, FigureKind kind, Point centre) {
  const std::int16_t k = terminatorKind(drawing, i, kind);
  const TShape& shape = *drawing.shapeAt(i);
  if (kind == FigureKind::Arc) {
    // A radius has its terminator on the arc only, the end farther from the centre.
    const int onArc =
        distanceTo(shape.dimEnd, centre) >= distanceTo(shape.dimStart, centre) ? 2 : 1;
    drawing.setTerminator(i, onArc, k);
    return;
  }
  drawing.setTerminator(i, 1, k);
  drawing.setTerminator(i, 2, k);
}

// Whether the number of slot i, placed by the click with its prefix, has none of the
// check's legibility problems.
bool legibleAt(const TDrawing& drawing, std::int16_t i, Point click, std::uint8_t prefix) {
  const auto trial = scratchCopy(drawing);
  trial->placeDimensionText(i, click);
  setPrefix(*trial, i, prefix);
  for (const CheckFinding& f :
       legibilityFindings(readForCheck(*trial), drawing.layout.dimTextHeight)) {
    if (f.pupilSlot == i) return false;
    // The other party of a number on a figure is the figure, not a number of slot i.
    if (f.problem != LegibilityProblem::NumberOnFigure && f.otherSlot == i) return false;
  }
  return true;
}

Point chooseNumberClick(const TDrawing& drawing, std::int16_t i, std::uint8_t prefix) {
  const std::vector<NumberClick> clicks = numberClicks(drawing, i);
  for (const NumberClick& c : clicks) {
    if (legibleAt(drawing, i, c.click, prefix)) return c.click;
  }
  // None legible: a click at the middle of the dimension line.
  const TShape& shape = *drawing.shapeAt(i);
  return midpoint(shape.dimStart, shape.dimEnd);
}

}  // namespace

QuickPick pickQuickFigure(const TDrawing& drawing, Point p) {
  double best = std::numeric_limits<double>::infinity();
  QuickPick pick;
  for (std::int16_t i = 0; i < drawing.loadedCount && i < drawing.count; ++i) {
    const QuickFigure f = figureAt(drawing, i);
    const std::optional<double> d = outlineDistance(f, p);
    // Strictly nearer only, so a tie keeps the lower slot.
    if (!d || *d > drawing.layout.pickTolerance || *d >= best) continue;
    best = *d;
    const bool dimensioned = f.dimensioned || (f.kind == FigureKind::PatternLine &&
                                               freeDimensionBetween(drawing, f.a, f.b));
    pick = {dimensioned ? QuickPickResult::AlreadyDimensioned : QuickPickResult::Figure, i};
  }
  return pick;
}

std::int16_t quickLineUpAnswer(Point a, Point b, Point r) {
  constexpr std::int16_t horizontal = 1, vertical = 2, aligned = 3;
  if ((r.x < a.x && r.x < b.x) || (r.x > a.x && r.x > b.x)) return vertical;
  if ((r.y < a.y && r.y < b.y) || (r.y > a.y && r.y > b.y)) return horizontal;
  return aligned;
}

std::vector<NumberClick> numberClicks(const TDrawing& drawing, std::int16_t i) {
  const TShape& shape = *drawing.shapeAt(i);
  const Point middle = midpoint(shape.dimStart, shape.dimEnd);
  std::vector<NumberClick> clicks;
  const bool diameter = drawing.slots[i].kind == ShapeKind::Circle;
  // A click at the middle gives Middle; a diameter puts such a number halfway to an end.
  if (!diameter) clicks.push_back({NumberPlacement::Middle, middle});
  clicks.push_back({NumberPlacement::BeyondEnd, pastEnd(shape.outerEnd, middle)});
  clicks.push_back({NumberPlacement::BeyondStart, pastEnd(shape.outerStart, middle)});
  if (diameter) {
    // Halfway between the centre and an end: inside the circle, nearer that end.
    clicks.push_back({NumberPlacement::TowardEnd, midpoint(shape.anchor, shape.dimEnd)});
    clicks.push_back({NumberPlacement::TowardStart, midpoint(shape.anchor, shape.dimStart)});
  }
  return clicks;
}

std::int16_t makeQuickDimension(TDrawing& drawing, std::int16_t figure, Point release,
                                DrawingSurface& dc, QuickStage stage) {
  const QuickFigure f = figureAt(drawing, figure);
  if (f.kind == FigureKind::None) return -1;
  std::int16_t i = figure;
  if (f.kind == FigureKind::PatternLine) {
    i = drawing.addLinearDimension(f.a, f.b);
    if (i < 0) return -1;
  }
  drawing.applyLineUp(i, release, [&](Point) { return quickLineUpAnswer(f.a, f.b, release); });
  const Pen dragPen{PenStyle::Dotted, 1, rgb(0, 0, 0)};
  drawing.showGrabbed(dc, i, drawing.shapeAt(i)->dimEnd, dragPen);
  drawing.dragDimension(dc, i, release);
  setTerminators(drawing, i, f.kind, f.centre);
  if (stage == QuickStage::LinesAndTerminators) return i;
  const std::uint8_t prefix = prefixFor(f.kind);
  drawing.placeDimensionText(i, chooseNumberClick(drawing, i, prefix));
  setPrefix(drawing, i, prefix);
  return i;
}

void finishLinearDimension(TDrawing& drawing, std::int16_t i) {
  setTerminators(drawing, i, FigureKind::Line, {});
  drawing.placeDimensionText(i, chooseNumberClick(drawing, i, 0));
}
