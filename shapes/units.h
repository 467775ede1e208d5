// The unit system of the sheet: rounding, angle conversion, 16-bit geometry helpers,
// the canvas and printer mappings, pixel conversions and the small text helpers.
#pragma once

#include <cstdint>

#include "platform/point.h"

class DrawingSurface;
struct CanvasScale;
enum class MapMode : std::int16_t;

// Tenths of a degree per radian; this decimal value, not a computed 1800/pi.
inline constexpr double tenthsPerRadian = 572.9577951;

// The one way a double becomes a 16-bit value, defined for every input: NaN and infinities
// give 0; otherwise the value is truncated toward zero, one of 2^31 or more in size gives 0,
// and any other keeps the low 16 bits of its 32-bit value (35355 -> -30181).
std::int16_t truncToInt16(double x);
// Half away from zero (2.5 -> 3, -2.5 -> -3), then narrowed as truncToInt16.
std::int16_t roundToInt(double x);
double tenthsToRadians(std::int16_t a);
std::int16_t radiansToTenths(double x);
std::int16_t min16(std::int16_t a, std::int16_t b);
std::int16_t max16(std::int16_t a, std::int16_t b);

// Halving of a length or difference, truncating toward zero.
inline std::int16_t half(std::int16_t v) { return std::int16_t(v / 2); }
// Difference of two coordinates, formed in 16 bits.
inline std::int16_t diff16(std::int16_t a, std::int16_t b) { return std::int16_t(a - b); }

std::int16_t pointDistance(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// Positive when P lies clockwise of P1->P2 as the sheet is seen (lower on the sheet for a
// line running to the right); the plain distance to P1 when P1 and P2 coincide.
std::int16_t signedLineDistance(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1,
                                std::int16_t x2, std::int16_t y2);
std::int16_t nearerEndDistance(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1,
                               std::int16_t x2, std::int16_t y2);
// Direction A->B in 0..3599 tenths, counter-clockwise as the sheet is seen.
std::int16_t directionAngle(std::int16_t ax, std::int16_t ay, std::int16_t bx, std::int16_t by);
bool angleInRange(std::int16_t a, std::int16_t start, std::int16_t end);
std::int16_t screenSlopeTenths(std::int16_t a);
int directionSide(std::int16_t a);

// a + (b - a) / 2 on each axis, halving toward zero.
Point midpoint(Point a, Point b);
// The point at the given direction (radians, counter-clockwise as the sheet is seen) and
// distance from centre, each coordinate rounded.
Point pointAt(Point centre, double r, double radians);
// Escapement of a number written along the chord from -> to: 900 for a vertical chord,
// else the negated screen slope, so the number reads from left to right.
std::int16_t chordTextAngle(Point from, Point to);

MapMode setScreenMapping(DrawingSurface& dc, const CanvasScale& scale);
MapMode setPrinterMapping(DrawingSurface& dc);
std::int16_t pixelsToUnits(const CanvasScale& scale, int n);
std::int16_t unitsToPixels(const CanvasScale& scale, int n);
std::int16_t snapToPixelGrid(const CanvasScale& scale, std::int16_t coordinate);

// Zero-terminated single-byte texts; white space is space, \t \n \v \f \r only.
// Space, tab, line feed, vertical tab, form feed and carriage return, as the C library has it.
bool isWhiteSpace(char c);
int trimTrailingSpace(char* text);
int trimLeadingSpace(char* text);
// Copies at most n characters, zero-fills the rest of the first n and terminates at n.
void copyBounded(char* destination, const char* source, int n);
