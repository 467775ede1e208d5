// The drawing surface that shapes, the rendering pass and the printed sheet draw on:
// a logical-unit canvas with an anisotropic window/viewport mapping, value-type pens,
// brushes and fonts, mix modes and the primitives of a classic 2D device context.
#pragma once

#include <cstdint>
#include <string>

#include "platform/point.h"

// 0x00BBGGRR, the byte order of the colour values stored and compared by the drawing.
using Colour = std::uint32_t;
constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}

enum class MapMode : std::int16_t { Text = 1, Anisotropic = 8 };

// Copy draws the pen colour; Invert turns every touched pixel to its complement (R2_NOT);
// XorPen combines pen colour and destination with exclusive or (R2_XORPEN).
enum class MixMode : std::int16_t { Copy = 13, Invert = 6, XorPen = 7 };

enum class PenStyle : std::int16_t { Solid = 0, Dotted = 2, Null = 5 };

// A pen width is in logical units and scales with the mapping; 0 draws one device pixel.
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 0;
  Colour colour = rgb(0, 0, 0);
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class Brush : std::int16_t { White = 0, Black = 4, Hollow = 5 };

// Font description. A negative height is the character height without internal
// leading; escapement is in tenths of a degree counter-clockwise as the sheet is seen.
struct Font {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 1;
  std::string face;
  friend bool operator==(const Font&, const Font&) = default;
};

// Text alignment flags. The horizontal part is one of Left/Right/Centre; Bottom puts the
// reference point on the bottom edge of the character cell (below the descenders).
namespace TextAlign {
constexpr unsigned Left = 0;
constexpr unsigned Right = 2;
constexpr unsigned Centre = 6;
constexpr unsigned Bottom = 8;
}  // namespace TextAlign

enum class DeviceCap : std::int16_t { HorzRes = 8, VertRes = 10, LogPixelsX = 88, LogPixelsY = 90 };

struct Extent {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Mapping. Logical (x, y) maps to device
  // (vpOrg.x + (x - winOrg.x) * vpExt.cx / winExt.cx, same for y).
  virtual MapMode setMapMode(MapMode mode) = 0;  // returns the previous mode
  virtual void setWindowOrg(int x, int y) = 0;
  virtual void setWindowExt(int cx, int cy) = 0;
  virtual void setViewportOrg(int x, int y) = 0;
  virtual void setViewportExt(int cx, int cy) = 0;
  virtual Extent windowExt() const = 0;
  virtual Extent viewportExt() const = 0;
  virtual Extent windowOrg() const = 0;
  virtual Extent viewportOrg() const = 0;
  virtual int deviceCaps(DeviceCap cap) const = 0;

  // Selection returns what was selected before, so the caller can put it back.
  virtual Pen selectPen(const Pen& pen) = 0;
  virtual Brush selectBrush(Brush brush) = 0;
  virtual Font selectFont(const Font& font) = 0;
  virtual MixMode setMixMode(MixMode mode) = 0;
  virtual unsigned setTextAlign(unsigned flags) = 0;
  // The colour of the text's characters (black until changed); the box behind them stays
  // white.
  virtual Colour setTextColour(Colour colour) = 0;

  // Primitives; false means the call failed (for a printer: the job was cancelled).
  // Rectangle and ellipse exclude their right and bottom edges. Arc runs counter-clockwise
  // as the sheet is seen from the ray through (xs, ys) to the ray through (xe, ye); equal
  // start and end draw the whole ellipse.
  virtual bool polyline(const Point* points, int count) = 0;
  virtual bool polygon(const Point* points, int count) = 0;
  virtual bool rectangle(int left, int top, int right, int bottom) = 0;
  virtual bool ellipse(int left, int top, int right, int bottom) = 0;
  virtual bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) = 0;
  virtual bool moveTo(int x, int y) = 0;
  virtual bool lineTo(int x, int y) = 0;
  // Code-page 1250 bytes, not zero-terminated.
  virtual bool textOut(int x, int y, const char* bytes, int length) = 0;
  // The box textOut would fill with these bytes in the selected font, in logical units:
  // cx along the text, cy the character cell's height. Draws nothing.
  virtual Extent textExtent(const char* bytes, int length) = 0;
};
