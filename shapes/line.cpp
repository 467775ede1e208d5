// TLine: the line of the drawing and the free linear dimension, with the placement of the
// dimension line (side choice, retries at the sheet's edges), extension lines, measuring
// and the picking of line ends.
#include "shapes/line.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

constexpr int layoutAttempts = 15;
// 80 units a step, so the last of the 15 attempts lies at most 14 * 80 = 1120 units from the first
// offset.
constexpr std::int16_t layoutStep = 8 * unitFactor;
// The line-up question's answer when there is none to ask.
constexpr std::int16_t lineUpWithoutQuestion = verticalDimension;

}  // namespace

bool outsideSheetX(std::int16_t x) { return x < 0 || x >= sheetWidthUnits; }

// The lower edge follows from the canvas height in pixels, so fixCanvasScale has to run before
// this test means anything.
bool outsideSheetY(std::int16_t y, const CanvasScale& scale) {
  return y < 0 || y >= pixelsToUnits(scale, scale.canvasPixelHeight);
}

TLine::TLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
             std::int16_t fromDrawing)
    : fromDrawing(fromDrawing) {
  anchor = {x1, y1};
  endPoint = {x2, y2};
}

// Afterwards anchor is the left end, or the end with the larger y on a vertical line. The slope
// angles rely on this: they have to point from anchor to endPoint.
void TLine::orderEndpoints() {
  if (anchor.x > endPoint.x)
    std::swap(anchor, endPoint);
  else if (anchor.x == endPoint.x && anchor.y < endPoint.y)
    std::swap(anchor.y, endPoint.y);
}

int TLine::draw(DrawingSurface& dc, const LayoutContext&) {
  if (!fromDrawing) return 1;  // a free dimension shows only its dimension
  const Point line[2] = {anchor, endPoint};
  return dc.polyline(line, 2) ? 1 : 0;
}

int TLine::drawLinearDim(DrawingSurface& dc) {
  if (hasDimension == 0) return 1;
  const Point dimLine[2] = {dimStart, dimEnd};
  const Point ext1[2] = {anchor, ext1End};
  const Point ext2[2] = {endPoint, ext2End};
  dc.polyline(dimLine, 2);
  dc.polyline(ext1, 2);
  return dc.polyline(ext2, 2) ? 1 : 0;
}

// Only the aligned case depends on the slope. The equal-x test keeps its division from having a
// zero divisor.
double TLine::orientationAngle() const {
  switch (orientation) {
    case horizontalDimension: return 0.0;
    case verticalDimension: return -std::numbers::pi / 2;
    default:
      if (anchor.x == endPoint.x) return std::numbers::pi / 2;
      return std::atan(double(diff16(endPoint.y, anchor.y)) / double(diff16(endPoint.x, anchor.x)));
  }
}

// Projects endPoint onto the anchor's row or column, so the dimension of an oblique line measures
// only its horizontal or vertical extent.
Point TLine::farReference() const {
  switch (orientation) {
    case horizontalDimension: return {endPoint.x, anchor.y};
    case verticalDimension: return {anchor.x, endPoint.y};
    default: return endPoint;
  }
}

bool TLine::placeDimLine(const LayoutContext& layout) {
  const Point far = farReference();
  const std::int16_t os = roundToInt(offset * std::sin(dimAngle));
  const std::int16_t oc = roundToInt(offset * std::cos(dimAngle));
  dimStart.x = std::int16_t(anchor.x - os);
  // One snapped value serves both ends, so they cannot round apart and tilt the line.
  if (anchor.x == endPoint.x) {
    dimStart.x = snapToPixelGrid(layout.canvasScale, dimStart.x);
    dimEnd.x = dimStart.x;
  } else {
    dimEnd.x = std::int16_t(far.x - os);
  }
  dimStart.y = std::int16_t(anchor.y + oc);
  if (anchor.y == endPoint.y) {
    dimStart.y = snapToPixelGrid(layout.canvasScale, dimStart.y);
    dimEnd.y = dimStart.y;
  } else {
    dimEnd.y = std::int16_t(far.y + oc);
  }
  const CanvasScale& scale = layout.canvasScale;
  return !outsideSheetX(dimStart.x) && !outsideSheetX(dimEnd.x) &&
         !outsideSheetY(dimStart.y, scale) && !outsideSheetY(dimEnd.y, scale);
}

// The offset is made to count from the measured point that lies farther out on the side
// tried, so the dimension line clears both ends.
void TLine::adjustSideOffset() {
  switch (orientation) {
    case horizontalDimension:
      dimAngle = 0.0;
      // With anchor.y 5000, endPoint.y 4000 and offset -580, endPoint lies farther out on the side
      // tried. The offset becomes -1580 and the line runs at y 3420, 580 beyond endPoint.
      if ((endPoint.y > anchor.y) == (offset > 0))
        offset = std::int16_t(offset + diff16(endPoint.y, anchor.y));
      break;
    case verticalDimension:
      dimAngle = -std::numbers::pi / 2;
      // The angle of -90 degrees runs upwards, so the start has to be the lower end, the one with
      // the larger y. The swap changes the measured points themselves and therefore happens only
      // on the first try.
      if (anchor.y < endPoint.y) {
        // anchor becomes the lower end; the offset is corrected so the line stays put.
        std::swap(anchor, endPoint);
        // From (1000, 2000) to (3000, 5000) with offset -580: after the swap anchor.x is 3000, the
        // offset becomes -2580 and the line still runs at x 420.
        offset = std::int16_t(offset + diff16(endPoint.x, anchor.x));
      }
      // The right side counts from endPoint. In the same example the second try starts with 2580,
      // which becomes 580 and puts the line at x 3580.
      if (offset > 0) offset = std::int16_t(offset + diff16(endPoint.x, anchor.x));
      break;
    default: dimAngle = orientationAngle(); break;
  }
}

// Tries the given side, then the opposite one. Each try goes through adjustSideOffset, so the
// offset kept may differ from the one passed in.
std::int16_t TLine::chooseSide(std::int16_t a, const LayoutContext& layout) {
  for (int attempt = 1;; ++attempt) {
    offset = a;
    adjustSideOffset();
    if (placeDimLine(layout)) return 0;
    a = std::int16_t(-offset);  // the other side
    // When both sides fail, the offset turns back towards the first side, from where
    // layoutLinearDim goes on in steps.
    if (attempt == 2) {
      offset = a;
      return a;
    }
  }
}

// Takes orientation, offset and the measured points as they stand and derives the rest from them.
// It also puts the outer ends back on the dimension line, so terminators already shown need
// refreshAnnotation afterwards.
void TLine::layoutLinearDim(const LayoutContext& layout) {
  dimAngle = orientationAngle();
  bool onSheet = false;
  for (int attempt = 0; attempt < layoutAttempts && !onSheet; ++attempt) {
    onSheet = placeDimLine(layout);
    // Pulls the line towards the measured points: -580 is followed by -500, then -420.
    if (!onSheet) offset = std::int16_t(offset > 0 ? offset - layoutStep : offset + layoutStep);
  }
  // Without a placement the previous extension lines and outer ends stay as they were.
  if (!onSheet) return;
  outerStart = dimStart;
  outerEnd = dimEnd;
  // The extension lines reach beyond the dimension line, away from the measured points.
  const int e = (offset < 0 ? -1 : 1) * layout.extensionOvershoot;
  const std::int16_t es = roundToInt(e * std::sin(dimAngle));
  const std::int16_t ec = roundToInt(e * std::cos(dimAngle));
  ext1End = {std::int16_t(dimStart.x - es), std::int16_t(dimStart.y + ec)};
  ext2End = {std::int16_t(dimEnd.x - es), std::int16_t(dimEnd.y + ec)};
  hasDimension = 1;
}

// The inverse of placeDimLine: gives the offset, counted from the anchor, that brings the
// dimension line through the point.
std::int16_t TLine::offsetFromPoint(std::int16_t px, std::int16_t py) const {
  switch (orientation) {
    case horizontalDimension: return diff16(py, anchor.y);
    case verticalDimension: return diff16(px, anchor.x);
    default: return signedLineDistance(px, py, anchor.x, anchor.y, endPoint.x, endPoint.y);
  }
}

// Measures the dimension line rather than the figure, so a horizontal dimension yields the
// horizontal extent. 100 units make a millimetre: 5000 units give 50.0.
std::optional<double> TLine::measuredMillimetres() const {
  const double unitsPerMillimetre = 10 * unitFactor;
  const double dx = diff16(dimEnd.x, dimStart.x) / unitsPerMillimetre;
  const double dy = diff16(dimEnd.y, dimStart.y) / unitsPerMillimetre;
  return std::sqrt(dx * dx + dy * dy);
}

std::int16_t TLine::measureLine(std::int16_t px, std::int16_t py, const LayoutContext& layout) {
  if (hasDimension == 0) return -1;
  std::int16_t result = 0;
  // Value and text angle are taken only while no number is shown. Later calls just move the number
  // to where the point asks for it, until resetAnnotation clears textShown.
  if (textShown == 0) {
    value = roundToInt(*measuredMillimetres());
    textAngle = chordTextAngle(dimStart, dimEnd);
    result = value;
  }
  const std::int16_t length = pointDistance(dimStart.x, dimStart.y, dimEnd.x, dimEnd.y);
  const Point middle = midpoint(dimStart, dimEnd);
  // The number stays in the middle as long as the point lies within half the line's length of the
  // midpoint, in whatever direction.
  if (half(length) < pointDistance(middle.x, middle.y, px, py)) {
    // Beyond an end: the number goes outside the nearer end, end 2 on a tie.
    if (pointDistance(outerStart.x, outerStart.y, px, py) <
        pointDistance(outerEnd.x, outerEnd.y, px, py)) {
      textPlacement = NumberPlacement::BeyondStart;
      textAlign = TextAlign::Right;
    } else {
      textPlacement = NumberPlacement::BeyondEnd;
      textAlign = TextAlign::Left;
    }
  } else {
    textPlacement = NumberPlacement::Middle;
    textAlign = TextAlign::Centre;
  }
  placeText(layout);
  textShown = 1;
  return result;
}

// A tie goes to end 1. The tolerance is inclusive: with 200 units, a distance of 200 still picks
// and 201 does not.
int pickEnd(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1, std::int16_t x2,
            std::int16_t y2, std::int16_t& distance, const LayoutContext& layout) {
  const std::int16_t d1 = pointDistance(px, py, x1, y1);
  const std::int16_t d2 = pointDistance(px, py, x2, y2);
  const int end = d1 <= d2 ? 1 : 2;
  distance = end == 1 ? d1 : d2;
  return distance > layout.pickTolerance ? 0 : end;
}

// The orientation has to be settled before chooseSide, since the angle and the far reference point
// depend on it. The question gets the click in pixels, not in sheet units.
bool TLine::layOutForLineUp(Point click, const LineUpQuestion& askLineUp,
                            const LayoutContext& layout) {
  orderEndpoints();
  if (anchor.y == endPoint.y)
    orientation = horizontalDimension;
  else if (anchor.x == endPoint.x)
    orientation = verticalDimension;
  else
    orientation = askLineUp ? askLineUp(Point{unitsToPixels(layout.canvasScale, click.x),
                                              unitsToPixels(layout.canvasScale, click.y)})
                            : lineUpWithoutQuestion;
  // The result can be dropped: whatever offset chooseSide leaves is where layoutLinearDim starts.
  chooseSide(layout.defaultDimOffset, layout);
  layoutLinearDim(layout);
  return true;
}

std::int16_t TLine::lineUpCandidate(Point p, const LayoutContext& layout) const {
  std::int16_t distance;
  const int end = pickEnd(p.x, p.y, anchor.x, anchor.y, endPoint.x, endPoint.y, distance, layout);
  return end == 0 ? -1 : std::int16_t(end);
}

void TLine::dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) {
  const std::int16_t o = offsetFromPoint(p.x, p.y);
  // An unchanged offset needs no redraw; this also covers movement along the dimension line.
  if (o == offset) return;
  dc.setMixMode(MixMode::XorPen);
  // In XOR mode drawing the same lines again erases them, so this has to come before the offset
  // and the layout change.
  drawLinearDim(dc);
  if (!hasDimension) return;
  offset = o;
  layoutLinearDim(layout);
  // Moves terminators and number along with the line; only the dimension and extension lines are
  // drawn here.
  refreshAnnotation(layout);
  drawLinearDim(dc);
}
