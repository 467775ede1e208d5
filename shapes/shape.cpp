// The dimension annotation every shape carries: terminator layout and drawing, placement
// and writing of the number, the hit distance of the dimension and the side swap.
#include "shapes/shape.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// The sums are computed as int, and the braces accept no narrowing, hence the casts.
Point offsetBy(Point p, std::int16_t dx, std::int16_t dy) {
  return {std::int16_t(p.x + dx), std::int16_t(p.y + dy)};
}

// Works on a copy, so the layout's own font description keeps its escapement.
Font fontWithEscapement(const LayoutContext& layout, int escapement) {
  Font font = layout.dimFont;
  font.height = layout.dimTextHeight;
  font.escapement = escapement;
  return font;
}

}  // namespace

// Prefix and suffix are cleared here and not in resetAnnotation, so they outlast a reset of the
// dimension.
TShape::TShape() {
  prefixChar = 0;
  suffixChar = 0;
  resetAnnotation();
}

int TShape::draw(DrawingSurface&, const LayoutContext&) { return 1; }

int TShape::drawFigure(DrawingSurface& dc, const FigurePens& pens, LayoutContext& layout) {
  dc.selectPen(pens.figure);
  return draw(dc, layout);
}

bool TShape::layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext&) { return false; }

std::int16_t TShape::lineUpCandidate(Point, const LayoutContext&) const { return -1; }

void TShape::showGrabbed(DrawingSurface& dc, Point) {
  if (carriesDimension()) drawDimensionLines(dc);
}

void TShape::dragStep(DrawingSurface&, Point, const LayoutContext&) {}

void TShape::measure(Point, const LayoutContext&) {}

// Accepts points in the circle that has the dimension line as its diameter. For a line from (0, 0)
// to (1000, 0), (500, 400) is accepted, while (1100, 0) is 600 from the middle and is refused.
bool TShape::acceptsEndPick(Point p) const {
  const std::int16_t length = pointDistance(dimStart.x, dimStart.y, dimEnd.x, dimEnd.y);
  const Point m = midpoint(dimStart, dimEnd);
  return pointDistance(p.x, p.y, m.x, m.y) <= half(length);
}

// Clears flags, kinds and placement but leaves points and value as they were, so those may be read
// only while their flag is set.
void TShape::resetAnnotation() {
  hasDimension = 0;
  arrow1Shown = 0;
  arrow2Shown = 0;
  arrow1Kind = 0;
  arrow2Kind = 0;
  textShown = 0;
  textPlacement = NumberPlacement::None;
  textAlign = TextAlign::Left;
}

void TShape::cyclePrefix() {
  switch (prefixChar) {
    case 0: prefixChar = squarePrefix; break;
    case squarePrefix: prefixChar = diameterPrefix; break;
    // Closes the cycle of none, square, diameter; any other character also goes back to none.
    default: prefixChar = 0; break;
  }
}

// Text angles are tenths of a degree counted the other way round from dimAngle, because y grows
// downwards. Directions of -90 and +90 degrees both end up as 900.
void TShape::setTextAngleFromDirection(double a) {
  dimAngle = a;
  textAngle = std::int16_t(-radiansToTenths(a));
  if (textAngle == -900) textAngle = 900;  // vertical numbers always read upwards
}

// Without a dimension the four outputs stay untouched, so the caller has to check the result
// first.
int TShape::getDimLine(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2,
                       std::int16_t& y2) const {
  if (hasDimension == 0) return 0;
  x1 = dimStart.x;
  y1 = dimStart.y;
  x2 = dimEnd.x;
  y2 = dimEnd.y;
  return 1;
}

std::int16_t TShape::terminatorKind(int end) const { return end == 1 ? arrow1Kind : arrow2Kind; }

// Builds the terminator from dimAngle, which has to point from dimStart to dimEnd. On a horizontal
// line with a length of 240 and a half width of 55, an inside arrow at end 1 has its corners at
// tip + (240, -55) and tip + (240, 55).
void TShape::layoutArrow(int end, std::int16_t kind, const LayoutContext& layout) {
  if (hasDimension == 0) return;
  const double c = std::cos(dimAngle);
  const double s = std::sin(dimAngle);
  const std::int16_t lc = roundToInt(layout.arrowLength * c);
  const std::int16_t ls = roundToInt(layout.arrowLength * s);
  const std::int16_t ws = roundToInt(layout.arrowHalfWidth * s);
  const std::int16_t wc = roundToInt(layout.arrowHalfWidth * c);
  // An inside arrow's base lies toward the other end; other kinds lie beyond their end.
  // End 2 mirrors end 1 along the line.
  const int inward = (kind == insideArrow) ? 1 : -1;
  // End 1 inside gives +1 and end 2 inside gives -1; for the other kinds the signs are reversed.
  const int sign = end == 1 ? inward : -inward;
  const Point tip = end == 1 ? dimStart : dimEnd;
  const Point base = offsetBy(tip, std::int16_t(sign * lc), std::int16_t(sign * ls));
  // An inside arrow has no tail, so its outer end is the tip itself. The other kinds reach
  // arrowLeader beyond it, 750 units by default.
  Point outer = tip;
  if (kind != insideArrow) {
    const std::int16_t tc = roundToInt(layout.arrowLeader * c);
    const std::int16_t ts = roundToInt(layout.arrowLeader * s);
    const int tail = end == 1 ? -1 : 1;
    outer = offsetBy(tip, std::int16_t(tail * tc), std::int16_t(tail * ts));
  }
  storeTerminator(end, kind, outer, offsetBy(base, ws, std::int16_t(-wc)),
                  offsetBy(base, std::int16_t(-ws), wc));
}

// Sets the points of one end together with its kind and shown flag, so a shown terminator has
// points to draw. The outer end also serves hitDistance and the choice of the nearer end when
// measuring.
void TShape::storeTerminator(int end, std::int16_t kind, Point outer, Point corner1,
                             Point corner2) {
  Point* corners = end == 1 ? arrow1Corners : arrow2Corners;
  corners[0] = corner1;
  corners[1] = corner2;
  if (end == 1) {
    outerStart = outer;
    arrow1Kind = kind;
    arrow1Shown = 1;
  } else {
    outerEnd = outer;
    arrow2Kind = kind;
    arrow2Shown = 1;
  }
}

// Needs a current dimension line, dimAngle and, for the placements beside the line, textAngle.
// Without a placement textPos keeps its old value.
void TShape::placeText(const LayoutContext& layout) {
  const int g = layout.textGap;
  const double a = dimAngle;
  // In the middle and toward the anchor the number stands g away on the side that is up for
  // the rotated text.
  auto besideLine = [&](Point m) {
    const double t = tenthsToRadians(textAngle);
    // With a gap of 50, text angle 0 moves the number 50 up and 900 moves it 50 to the left.
    textPos = {truncToInt16(m.x - g * std::sin(t)), truncToInt16(m.y - g * std::cos(t))};
  };
  switch (textPlacement) {
    case NumberPlacement::Middle: besideLine(midpoint(dimStart, dimEnd)); break;
    // Steps the gap outwards along the line and again to its upper side: at angle 0 and a gap of
    // 50 this is (-50, -50) from dimStart. At -90 degrees it is (-50, +50), below the lower end
    // and left of the line.
    case NumberPlacement::BeyondStart: {
      const std::int16_t gc = roundToInt(g * std::cos(a));
      const std::int16_t gs = roundToInt(g * std::sin(a));
      textPos = {std::int16_t(dimStart.x - gc + gs), std::int16_t(dimStart.y - gs - gc)};
      break;
    }
    case NumberPlacement::BeyondEnd: {
      const std::int16_t gc = roundToInt(g * std::cos(a));
      const std::int16_t gs = roundToInt(g * std::sin(a));
      // The mirror image along the line: at angle 0 the number stands at (+50, -50) from dimEnd.
      textPos = {std::int16_t(dimEnd.x + gc + gs), std::int16_t(dimEnd.y + gs - gc)};
      break;
    }
    // These two placements use the stretch between the anchor and one end instead of the whole
    // dimension line.
    case NumberPlacement::TowardStart: besideLine(midpoint(anchor, dimStart)); break;
    case NumberPlacement::TowardEnd: besideLine(midpoint(anchor, dimEnd)); break;
    default: break;
  }
}

// To be called after every change of the dimension line, since corners, outer ends and number
// position are stored as finished points. Kinds, placement and text angle stay as chosen.
void TShape::refreshAnnotation(const LayoutContext& layout) {
  if (arrow1Shown) layoutArrow(1, arrow1Kind, layout);
  if (arrow2Shown) layoutArrow(2, arrow2Kind, layout);
  if (textShown) placeText(layout);
}

// Exchanges only the choices, not the stored points. A refreshAnnotation has to follow before
// drawing, or the corners and the number still show the old sides.
void TShape::swapSides() {
  std::swap(arrow1Kind, arrow2Kind);
  std::swap(arrow1Shown, arrow2Shown);
  switch (textPlacement) {
    case NumberPlacement::BeyondStart:
      textPlacement = NumberPlacement::BeyondEnd;
      // The alignment changes along with the side, so the number keeps growing away from the line:
      // left aligned beyond the end, right aligned beyond the start.
      textAlign = TextAlign::Left;
      break;
    case NumberPlacement::BeyondEnd:
      textPlacement = NumberPlacement::BeyondStart;
      textAlign = TextAlign::Right;
      break;
    case NumberPlacement::TowardStart:
      textPlacement = NumberPlacement::TowardEnd;
      textAlign = TextAlign::Centre;
      break;
    case NumberPlacement::TowardEnd:
      textPlacement = NumberPlacement::TowardStart;
      textAlign = TextAlign::Centre;
      break;
    // A number in the middle belongs to neither side and stays.
    default: break;
  }
}

int TShape::drawDimLine(DrawingSurface& dc) {
  if (hasDimension == 0) return 1;
  const Point line[2] = {dimStart, dimEnd};
  return dc.polyline(line, 2);
}

// A terminator that is not shown counts as success. The points come from layoutArrow, so that has
// to have run for the current line.
int TShape::drawArrow(int end, DrawingSurface& dc, TerminatorTails tails,
                      const LayoutContext& layout) {
  const bool first = end == 1;
  if ((first ? arrow1Shown : arrow2Shown) == 0) return 1;
  const Point tip = first ? dimStart : dimEnd;
  const Point* corners = first ? arrow1Corners : arrow2Corners;
  const std::int16_t kind = first ? arrow1Kind : arrow2Kind;
  dc.selectBrush(Brush::Black);
  bool result;
  if (kind == dotWithTail) {
    // The extra unitFactor makes up for the excluded right and bottom edges.
    const std::int16_t r = layout.dotRadius;
    result = dc.ellipse(tip.x - r, tip.y - r, tip.x + r + unitFactor, tip.y + r + unitFactor);
  } else {
    // The tip is read from the dimension line and only the two base corners are stored.
    const Point triangle[3] = {tip, corners[0], corners[1]};
    result = dc.polygon(triangle, 3);
  }
  // Inside arrows are left out because their outer end equals the tip.
  if (kind != insideArrow && tails == TerminatorTails::Drawn) {
    const Point tail[2] = {tip, first ? outerStart : outerEnd};
    result = dc.polyline(tail, 2);
  }
  return result ? 1 : 0;
}

// Gives -1 without a dimension, which a caller must not take for a very near hit. With useOuter
// the segment includes the tails of the terminators.
std::int16_t TShape::hitDistance(std::int16_t px, std::int16_t py, bool useOuter) const {
  if (hasDimension == 0) return -1;
  const std::int16_t across = std::int16_t(
      std::abs(signedLineDistance(px, py, dimStart.x, dimStart.y, dimEnd.x, dimEnd.y)));
  const Point a = useOuter ? outerStart : dimStart;
  const Point b = useOuter ? outerEnd : dimEnd;
  const std::int16_t length = pointDistance(a.x, a.y, b.x, b.y);
  const Point m = midpoint(a, b);
  const std::int16_t fromMiddle = pointDistance(m.x, m.y, px, py);
  // Beyond the segment's ends the distance from the line alone would pick too far away.
  return half(length) < fromMiddle ? fromMiddle : across;
}

int TShape::drawText(DrawingSurface& dc, LayoutContext& layout) {
  if (textShown == 0) return 1;
  // The fonts are made once and kept, so dimTextHeight has to be fixed before the first number is
  // written; a later change would not reach them.
  if (layout.dimFontsPending) {
    layout.dimFont.height = layout.dimTextHeight;
    layout.dimFontHorizontal = fontWithEscapement(layout, 0);
    layout.dimFontVertical = fontWithEscapement(layout, 900);
    layout.dimFontsPending = false;
  }
  const bool oblique = textAngle != 0 && textAngle != 900;
  if (textAngle == 0)
    dc.selectFont(layout.dimFontHorizontal);
  else if (textAngle == 900)
    dc.selectFont(layout.dimFontVertical);
  else
    dc.selectFont(fontWithEscapement(layout, textAngle));

  // Room for a prefix, any 16-bit value with its sign, a suffix and the terminator.
  char buffer[16];
  // The longest case is a prefix, "-32768", a suffix and the terminator: 1 + 6 + 1 + 1 = 9 of the
  // 16 characters.
  int length = 0;
  if (prefixChar != 0) buffer[length++] = char(prefixChar);
  length += std::snprintf(buffer + length, sizeof buffer - std::size_t(length), "%d", int(value));
  if (suffixChar != 0) buffer[length++] = char(suffixChar);
  // The suffix overwrites the terminator written by snprintf, so a new one is set.
  buffer[length] = '\0';

  // textPos is the bottom edge of the text; textAlign decides whether it marks the left end, the
  // middle or the right end.
  dc.setTextAlign(unsigned(textAlign) | TextAlign::Bottom);
  const bool result = dc.textOut(textPos.x, textPos.y, buffer, length);
  if (oblique) dc.selectFont(layout.dimFontHorizontal);  // the temporary font ends here
  return result ? 1 : 0;
}
