// Reads a drawing table for the teacher's check: each shape's class tells through the
// visitor what it contributes as a figure and as a dimension.
#include "document/check/checked_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "document/drawing.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/shape.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace {

// Without the canvas's metrics the numbers stand at the height the first layout gives.
constexpr double fallbackTextHeight = 40.0 * unitFactor;
constexpr double characterWidth = 0.6;  // of the text height, for each character

Segment segmentOf(Point a, Point b) { return {planePoint(a), planePoint(b)}; }

// A box of width characters of height h standing on origin (its bottom edge), starting
// across at start of the width and turned by radians.
TurnedBox standingBox(Point origin, double start, double w, double h, double radians) {
  // The plane has y upwards, so u runs along the writing and v from its foot to its top, both
  // turned counterclockwise.
  const Vec u{std::cos(radians), std::sin(radians)};
  const Vec v{-std::sin(radians), std::cos(radians)};
  const Vec o = planePoint(origin);
  // The middle of the width, measured from the origin: a start of 0 gives w / 2, a start of -w / 2
  // gives 0 and so centres the box on the origin.
  const double across = start + w / 2;
  return {{o.x + across * u.x + h / 2 * v.x, o.y + across * u.y + h / 2 * v.y}, u, v, w / 2, h / 2};
}

// A text of the drawing: its bottom left corner on the anchor, capitals a little wider than
// the numbers' digits.
constexpr double textCharacterWidth = 0.7;
// The width is an estimate from the number of bytes: five characters at a height of 500 give 1750.
// rotation() is in whole degrees, unlike the tenths of a dimension's textAngle.
TurnedBox textBox(const TText& text) {
  const double h = double(text.size()) * unitFactor;
  const double w = textCharacterWidth * h * double(std::strlen(text.text));
  return standingBox(text.anchor, 0.0, w, h, text.rotation() * std::numbers::pi / 180.0);
}

// The two ends in a fixed order: a vertical line's dimension may exchange its ends.
std::vector<int> unorderedEnds(Point a, Point b) {
  // Puts the left end first and, at equal x, the one with the smaller y. A line from (5, 0) to (2,
  // 3) gives 2, 3, 5, 0 whichever way it was drawn.
  if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
  return {a.x, a.y, b.x, b.y};
}

// Serves a single shape: its visit fills the figure, the dimension or both, and what stays empty
// tells the caller that the shape has none. The slot 0 written into figures is replaced in
// readForCheck.
struct SlotReader : ShapeVisitor {
  std::optional<CheckedFigure> figure;
  std::optional<DimensionUnderCheck> dimension;

  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    // The same class stands for a drawn line and for a free two-point dimension. With fromDrawing
    // at zero there is no figure, only the dimension. For a drawn line the dimension is filled in
    // too, and readForCheck drops it if none was laid out.
    const FigurePlace place{line.fromDrawing != 0 ? PlaceKind::Line : PlaceKind::FreeDimension,
                            line.anchor, line.endPoint};
    if (line.fromDrawing != 0)
      figure = CheckedFigure{0,
                             ShapeKind::Line,
                             unorderedEnds(line.anchor, line.endPoint),
                             segmentOf(line.anchor, line.endPoint),
                             place,
                             std::nullopt};
    DimensionUnderCheck d;
    d.kind = CheckedDimension::Linear;
    d.place = place;
    d.twoPoint = line.fromDrawing == 0;
    d.orientation = line.orientation;
    d.p1 = line.anchor;
    d.p2 = line.endPoint;
    d.dimensionLine = segmentOf(line.dimStart, line.dimEnd);
    dimension = d;
  }
  void visit(const TPatternLine& line) override {
    figure = CheckedFigure{0,
                           line.kind(),
                           {line.anchor.x, line.anchor.y, line.endPoint.x, line.endPoint.y},
                           segmentOf(line.anchor, line.endPoint),
                           FigurePlace{PlaceKind::Line, line.anchor, line.endPoint},
                           std::nullopt};
  }
  // The path takes equal start and end angles for the full circle. The place must be set in the
  // figure before the next statement reads it for the dimension.
  void visit(const TCircle& circle) override {
    figure = CheckedFigure{0,
                           ShapeKind::Circle,
                           {circle.anchor.x, circle.anchor.y, circle.radius},
                           arcBetweenTenths(circle.anchor, circle.radius, 0, 0),
                           FigurePlace{PlaceKind::Circle, circle.anchor, {}},
                           std::nullopt};
    dimension = radial(circle, CheckedDimension::Diameter, *figure->place);
  }
  void visit(const TArc& arc) override {
    figure = CheckedFigure{0,
                           ShapeKind::Arc,
                           {arc.anchor.x, arc.anchor.y, arc.radius, arc.startAngle, arc.endAngle},
                           arcBetweenTenths(arc.anchor, arc.radius, arc.startAngle, arc.endAngle),
                           FigurePlace{PlaceKind::Arc, arc.anchor, {}},
                           std::nullopt};
    dimension = radial(arc, CheckedDimension::Radius, *figure->place);
  }
  // An angle is a dimension without a figure, and its dimension line is an arc, so users of
  // dimensionLine must handle both a Segment and an ArcPath.
  void visit(const TAngle& angle) override {
    DimensionUnderCheck d;
    d.kind = CheckedDimension::Angle;
    d.place = FigurePlace{PlaceKind::Angle, angle.anchor, {}};
    d.vertex = angle.anchor;
    d.ray1 = angle.startAngle;
    d.ray2 = angle.endAngle;
    d.dimensionLine =
        arcBetweenTenths(angle.anchor, angle.radius, angle.startAngle, angle.endAngle);
    dimension = d;
  }
  void visit(const TText& text) override {
    // Position, rotation, size and then each byte of the text, so texts match only if all of these
    // agree. The cast keeps bytes above 127 positive whether or not char is signed.
    std::vector<int> identity{text.anchor.x, text.anchor.y, text.rotation(), text.size()};
    for (const char* c = text.text; *c != '\0'; ++c)
      identity.push_back(static_cast<unsigned char>(*c));
    figure = CheckedFigure{0, ShapeKind::Text, identity, std::nullopt, std::nullopt, textBox(text)};
  }

  static DimensionUnderCheck radial(const TShape& shape, CheckedDimension kind,
                                    const FigurePlace& place) {
    DimensionUnderCheck d;
    d.kind = kind;
    d.place = place;
    d.dimensionLine = segmentOf(shape.dimStart, shape.dimEnd);
    return d;
  }
};

void copyAnnotation(const TShape& shape, DimensionUnderCheck& d) {
  d.value = shape.value;
  d.numberShown = shape.textShown != 0;
  d.prefix = shape.prefixChar;
  d.suffix = shape.suffixChar;
  d.textPos = shape.textPos;
  d.textAngle = shape.textAngle;
  d.textAlign = shape.textAlign;
}

int charactersDrawn(const DimensionUnderCheck& d) {
  return numberCharacters(d.value, d.prefix, d.suffix);
}

}  // namespace

// Counts the digits, a minus sign if there is one, and one for each nonzero sign: 12 with a prefix
// and no suffix gives 3.
int numberCharacters(int value, std::uint8_t prefix, std::uint8_t suffix) {
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, "%d", value);
  return n + (prefix != 0 ? 1 : 0) + (suffix != 0 ? 1 : 0);
}

CheckedTable readForCheck(const TDrawing& drawing) {
  CheckedTable table;
  // Empty places are skipped without closing the gap, so i remains the slot number that figures
  // and dimensions are traced back by.
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape == nullptr) continue;
    SlotReader reader;
    shape->accept(reader);
    std::optional<int> ordinal;
    if (reader.figure) {
      reader.figure->slot = i;
      // Taken before the push, so it is the index the figure is about to get. It stays empty for
      // free dimensions and angles, which have no figure.
      ordinal = int(table.figures.size());
      table.figures.push_back(*reader.figure);
    }
    // Only a laid-out dimension counts; a figure line without one is no dimension.
    if (!reader.dimension || !shape->carriesDimension() || shape->hasDimension == 0) continue;
    DimensionUnderCheck& d = *reader.dimension;
    d.slot = i;
    d.figureOrdinal = ordinal;
    d.figureKind = drawing.slots[i].kind;
    copyAnnotation(*shape, d);
    table.dimensions.push_back(d);
  }
  return table;
}

TurnedBox numberBox(const DimensionUnderCheck& d, std::int16_t dimTextHeight) {
  // Only the size of the height matters here, so a negative one counts like a positive one; zero
  // means that no metrics are known.
  const double h = dimTextHeight != 0 ? std::abs(double(dimTextHeight)) : fallbackTextHeight;
  const double w = characterWidth * h * charactersDrawn(d);
  // Where the reference point lies along the width: left edge, right edge or middle.
  double start = 0.0;
  // Centre is tested before Right and against its full mask, so bits the two may share cannot make
  // a centred number pass for a right-aligned one.
  if ((d.textAlign & TextAlign::Centre) == TextAlign::Centre)
    start = -w / 2;
  else if ((d.textAlign & TextAlign::Right) == TextAlign::Right)
    start = -w;
  // textAngle is in tenths of a degree: 900 becomes 90 degrees.
  return standingBox(d.textPos, start, w, h, d.textAngle / 10.0 * std::numbers::pi / 180.0);
}

// For an arc the middle is taken by angle, at half the sweep, so the point lies on the arc itself
// and not on its chord.
Point dimensionLineMiddle(const DimensionUnderCheck& d) {
  if (const auto* s = std::get_if<Segment>(&d.dimensionLine))
    return sheetPoint({(s->a.x + s->b.x) / 2, (s->a.y + s->b.y) / 2});
  const auto& arc = std::get<ArcPath>(d.dimensionLine);
  return sheetPoint(arcPoint(arc, arc.start + arc.sweep / 2));
}
