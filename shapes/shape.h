// TShape: the first defining point of every figure and the complete dimension annotation
// it may carry (dimension line, two terminators, the number with prefix and suffix).
#pragma once

#include <cstdint>

#include "platform/point.h"
#include "shapes/shape_kind.h"

class DrawingSurface;

// Terminator kinds; stored in dimensioning files.
inline constexpr std::int16_t insideArrow = 1;
inline constexpr std::int16_t outsideArrow = 2;
inline constexpr std::int16_t dotWithTail = 3;

// The prefix characters a dimension number cycles through (square, diameter).
inline constexpr std::uint8_t squarePrefix = 127;
inline constexpr std::uint8_t diameterPrefix = 102;
inline constexpr std::uint8_t radiusPrefix = 82;  // the letter R
inline constexpr std::uint8_t degreeSign = 176;

class TShape {
 public:
  TShape();
  virtual ~TShape() = default;
  TShape(const TShape&) = delete;
  TShape& operator=(const TShape&) = delete;

  // The kind code of the table slot and the dimensioning record.
  virtual ShapeKind kind() const = 0;

  // The figure itself; the base draws nothing.
  virtual int draw(DrawingSurface& dc);
  // The dimension number, when measured. The same for every kind.
  int drawText(DrawingSurface& dc);

  void resetAnnotation();
  // 0 -> square -> diameter -> 0; any other value -> 0. Returns 1.
  virtual int cyclePrefix();
  void setTextAngleFromDirection(double a);
  int getDimLine(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2) const;
  std::int16_t terminatorKind(int end) const;

  void layoutArrow(int end, std::int16_t kind);
  void placeText();
  void refreshAnnotation();
  void swapSides();

  int drawDimLine(DrawingSurface& dc);
  int drawArrow(int end, DrawingSurface& dc, std::int16_t shapeKind);

  // Distance of P from the annotation, -1 without a dimension line.
  std::int16_t hitDistance(std::int16_t px, std::int16_t py, bool useOuter) const;

  // Records a laid-out terminator at end 1 or 2: its kind, base corners and outer end.
  void storeTerminator(int end, std::int16_t kind, Point outer, Point corner1, Point corner2);

  // The slot the table placed the shape in; a shape moved down by a deletion keeps it.
  std::int16_t slotIndex = 0;
  // Fields in the order of the dimensioning record; the file reader and writer copy them.
  Point anchor;
  Point dimStart;
  Point dimEnd;
  Point outerStart;
  Point outerEnd;
  double dimAngle = 0.0;
  std::int16_t value = 0;
  Point textPos;
  std::int16_t textAngle = 0;
  std::int16_t textPlacement = -1;
  std::int16_t textAlign = 0;
  std::int16_t offset = 0;
  Point arrow1Corners[2];
  Point arrow2Corners[2];
  std::uint8_t suffixChar = 0;
  std::uint8_t prefixChar = 0;
  std::int16_t hasDimension = 0;
  std::int16_t arrow1Shown = 0;
  std::int16_t arrow2Shown = 0;
  std::int16_t arrow1Kind = 0;
  std::int16_t arrow2Kind = 0;
  std::int16_t textShown = 0;
};
