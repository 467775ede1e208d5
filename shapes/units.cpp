// Rounding, angle conversion and the 16-bit geometry helpers every dimension layout shares,
// the canvas and printer mappings, the pixel conversions and the small text helpers.
#include "shapes/units.h"

#include <cmath>
#include <cstring>

#include "platform/mul_div.h"
#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"

namespace {

constexpr int unitsPerInch = 256 * unitFactor;

// Sums of squares are 32-bit values; the 64-bit detour only keeps the wrap well defined.
std::int32_t sumOfSquares(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::int64_t(a) * a + std::int64_t(b) * b);
}

}  // namespace

bool isWhiteSpace(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u == ' ' || (u >= '\t' && u <= '\r');
}

std::int16_t truncToInt16(double x) {
  if (!std::isfinite(x)) return 0;
  const double t = std::trunc(x);
  if (std::fabs(t) >= 2147483648.0) return 0;
  // Unsigned to signed keeps the bits (modulo 2^16), which C++20 defines.
  return std::int16_t(std::uint16_t(std::uint32_t(std::int32_t(t))));
}

std::int16_t roundToInt(double x) { return truncToInt16(x >= 0 ? x + 0.5 : x - 0.5); }

double tenthsToRadians(std::int16_t a) { return a / tenthsPerRadian; }

std::int16_t radiansToTenths(double x) { return roundToInt(x * tenthsPerRadian); }

std::int16_t min16(std::int16_t a, std::int16_t b) { return a < b ? a : b; }

std::int16_t max16(std::int16_t a, std::int16_t b) { return a > b ? a : b; }

std::int16_t pointDistance(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  const std::int16_t dx = diff16(x2, x1);
  const std::int16_t dy = diff16(y2, y1);
  return roundToInt(std::sqrt(double(sumOfSquares(dx, dy))));
}

std::int16_t signedLineDistance(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1,
                                std::int16_t x2, std::int16_t y2) {
  const std::int32_t a = diff16(x2, x1);
  const std::int32_t b = diff16(y2, y1);
  const double length = std::sqrt(double(sumOfSquares(a, b)));
  if (length < 0.000001) return pointDistance(x1, y1, px, py);
  const std::int32_t numerator = a * diff16(py, y1) - b * diff16(px, x1);
  return roundToInt(numerator / length);
}

std::int16_t nearerEndDistance(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1,
                               std::int16_t x2, std::int16_t y2) {
  return min16(pointDistance(px, py, x1, y1), pointDistance(px, py, x2, y2));
}

std::int16_t directionAngle(std::int16_t ax, std::int16_t ay, std::int16_t bx, std::int16_t by) {
  if (ax == bx) return by < ay ? 900 : 2700;
  const double ratio = double(diff16(by, ay)) / double(diff16(bx, ax));
  const std::int16_t s = radiansToTenths(std::atan(ratio));
  if (ax > bx) return std::int16_t(1800 - s);
  const std::int16_t a = std::int16_t(-s);
  return a < 0 ? std::int16_t(a + 3600) : a;
}

bool angleInRange(std::int16_t a, std::int16_t start, std::int16_t end) {
  if (start < end) return start <= a && a <= end;
  return a >= start || a <= end;  // the sweep passes through 0
}

std::int16_t screenSlopeTenths(std::int16_t a) {
  if (a <= 900) return std::int16_t(-a);
  if (a <= 2700) return std::int16_t(1800 - a);
  return std::int16_t(3600 - a);
}

int directionSide(std::int16_t a) { return (a < 900 || a >= 2700) ? 1 : 2; }

MapMode setScreenMapping(DrawingSurface& dc, const CanvasScale& scale) {
  const MapMode previous = dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowOrg(0, 0);
  dc.setWindowExt(sheetWidthUnits, sheetWidthUnits);
  dc.setViewportOrg(0, 0);
  // The canvas width on both axes keeps the vertical scale equal to the horizontal one.
  dc.setViewportExt(scale.canvasPixelWidth, scale.canvasPixelWidth);
  return previous;
}

MapMode setPrinterMapping(DrawingSurface& dc) {
  const int pixelsX = dc.deviceCaps(DeviceCap::LogPixelsX);
  const int pixelsY = dc.deviceCaps(DeviceCap::LogPixelsY);
  const MapMode previous = dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt(unitsPerInch, unitsPerInch);
  dc.setViewportExt(pixelsX, pixelsY);
  dc.setWindowOrg(0, 0);
  // The sheet starts 150/256 inch right of the printable area's left edge.
  dc.setViewportOrg(mulDiv(pixelsX, 150, 256), 0);
  return previous;
}

std::int16_t pixelsToUnits(const CanvasScale& scale, int n) {
  return std::int16_t(mulDiv(n, sheetWidthUnits, scale.canvasPixelWidth));
}

std::int16_t unitsToPixels(const CanvasScale& scale, int n) {
  return std::int16_t(mulDiv(n, scale.canvasPixelWidth, sheetWidthUnits));
}

// The coordinate goes through a grid of eight canvas pixels and back without rounding the
// quotient, so it returns as it came (or one unit nearer zero through floating-point error).
std::int16_t snapToPixelGrid(const CanvasScale& scale, std::int16_t coordinate) {
  const double cell = 8 * scale.unitsPerPixel;
  if (cell == 0.0) return coordinate;  // no canvas measured yet
  const double quotient = coordinate / cell;
  return truncToInt16(quotient * 8 * scale.unitsPerPixel);
}

int trimTrailingSpace(char* text) {
  int length = int(std::strlen(text));
  while (length > 0 && isWhiteSpace(text[length - 1])) --length;
  text[length] = '\0';
  return length;
}

int trimLeadingSpace(char* text) {
  const int length = int(std::strlen(text));
  if (length == 0) return 0;
  int skipped = 0;
  while (skipped < length && isWhiteSpace(text[skipped])) ++skipped;
  if (skipped > 0) std::memmove(text, text + skipped, std::size_t(length - skipped + 1));
  return length - skipped;
}

void copyBounded(char* destination, const char* source, int n) {
  int i = 0;
  for (; i < n && source[i] != '\0'; ++i) destination[i] = source[i];
  for (; i < n; ++i) destination[i] = '\0';
  destination[n] = '\0';
}

Point midpoint(Point a, Point b) {
  return {std::int16_t(a.x + half(diff16(b.x, a.x))), std::int16_t(a.y + half(diff16(b.y, a.y)))};
}

Point pointAt(Point centre, double r, double radians) {
  return {std::int16_t(centre.x + roundToInt(r * std::cos(radians))),
          std::int16_t(centre.y - roundToInt(r * std::sin(radians)))};
}

std::int16_t chordTextAngle(Point from, Point to) {
  if (from.x == to.x) return 900;
  return radiansToTenths(std::atan(double(diff16(from.y, to.y)) / double(diff16(to.x, from.x))));
}
