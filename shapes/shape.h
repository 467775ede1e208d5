// TShape: the first defining point of every figure and the complete dimension annotation
// it may carry (dimension line, two terminators, the number with prefix and suffix).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/point.h"
#include "platform/surface.h"
#include "shapes/shape_kind.h"
#include "shapes/shape_visitor.h"

struct LayoutContext;

// Terminator kinds; stored in dimensioning files.
inline constexpr std::int16_t insideArrow = 1;
inline constexpr std::int16_t outsideArrow = 2;
inline constexpr std::int16_t dotWithTail = 3;

// Where a dimension's number stands; stored in dimensioning files.
namespace NumberPlacement {
inline constexpr std::int16_t None = -1;        // no number placed yet
inline constexpr std::int16_t Middle = 0;       // beside the middle of the dimension line
inline constexpr std::int16_t BeyondStart = 1;  // beyond end 1 of the dimension line
inline constexpr std::int16_t BeyondEnd = 2;    // beyond end 2
inline constexpr std::int16_t TowardStart = 3;  // beside the middle between anchor and end 1
inline constexpr std::int16_t TowardEnd = 4;    // beside the middle between anchor and end 2
}  // namespace NumberPlacement

// The prefix characters a dimension number cycles through (square, diameter).
inline constexpr std::uint8_t squarePrefix = 127;
inline constexpr std::uint8_t diameterPrefix = 102;
inline constexpr std::uint8_t radiusPrefix = 82;  // the letter R
inline constexpr std::uint8_t degreeSign = 176;

// Asks horizontal (1), vertical (2) or aligned (3) for the dimension of an oblique line,
// near the click in canvas pixels.
using LineUpQuestion = std::function<std::int16_t(Point clickPixels)>;

// Whether the outside terminators of a dimension draw their tails.
enum class TerminatorTails : bool { Omitted, Drawn };

// The two pens of the rendering pass: the figures' and the dimensions'.
struct FigurePens {
  Pen figure;
  Pen dimension;
};

class TShape {
 public:
  TShape();
  virtual ~TShape() = default;
  TShape(const TShape&) = delete;
  TShape& operator=(const TShape&) = delete;

  // The kind code of the table slot and the dimensioning record.
  virtual ShapeKind kind() const = 0;
  // Calls the visitor's function for the shape's own class.
  virtual void accept(ShapeVisitor& visitor) const = 0;

  // The figure itself; the base draws nothing.
  virtual int draw(DrawingSurface& dc, const LayoutContext& layout);
  // The figure in the pen of its kind: the figures' pen unless the kind says otherwise.
  virtual int drawFigure(DrawingSurface& dc, const FigurePens& pens, LayoutContext& layout);

  // What varies by kind in the table's operations; the base is a shape without a dimension.
  // The kinds that carry a dimension: lines, circles, arcs and angles.
  virtual bool carriesDimension() const { return false; }
  // True when nothing is left of the shape once its dimension is gone.
  virtual bool existsOnlyAsDimension() const { return false; }
  // A line read from a file orders its ends; the other kinds keep theirs.
  virtual void orderLoadedEnds() {}
  // The first layout of the dimension after a line-up click; false for a kind without one.
  virtual bool layOutForLineUp(Point click, const LineUpQuestion& askLineUp,
                               const LayoutContext& layout);
  // What a line-up click at P offers as a candidate (an end number or a direction), -1 none.
  virtual std::int16_t lineUpCandidate(Point p, const LayoutContext& layout) const;
  // The dimension's lines: the dimension line, and the kind's extension lines or arc.
  virtual int drawDimensionLines(DrawingSurface& dc) { return drawDimLine(dc); }
  // Shows the dimension a drag has grabbed at P, in the pen the caller selected.
  virtual void showGrabbed(DrawingSurface& dc, Point p);
  // One drag step to P in XOR: erases the dimension and draws it moved, when it moves.
  virtual void dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout);
  // The Length tool's click at P: the number's value and place; no number for the base.
  virtual void measure(Point p, const LayoutContext& layout);
  // What the number measures in sheet millimetres, unrounded, before a scale makes it true
  // size; none for an angle, which no scale changes.
  virtual std::optional<double> measuredMillimetres() const { return std::nullopt; }
  // Distance of P from the annotation, -1 without a dimension line.
  virtual std::int16_t hitDistance(std::int16_t px, std::int16_t py, bool useOuter) const;
  // Whether a click at P near an end of the dimension line picks that end: inside the
  // circle over the dimension line.
  virtual bool acceptsEndPick(Point p) const;
  // Lays out the terminator of the given kind at end 1 or 2.
  virtual void layoutTerminator(int end, std::int16_t kind, const LayoutContext& layout) {
    layoutArrow(end, kind, layout);
  }
  // Draws a terminator just set at end 1 or 2.
  virtual void drawNewTerminator(int end, DrawingSurface& dc, const LayoutContext& layout) {
    drawArrow(end, dc, layout);
  }
  virtual TerminatorTails terminatorTails() const { return TerminatorTails::Drawn; }
  // The dimension number, when measured. The same for every kind. Makes the lasting
  // number fonts of the layout on the first number written.
  int drawText(DrawingSurface& dc, LayoutContext& layout);

  void resetAnnotation();
  // 0 -> square -> diameter -> 0; any other value -> 0.
  virtual void cyclePrefix();
  void setTextAngleFromDirection(double a);
  int getDimLine(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2) const;
  std::int16_t terminatorKind(int end) const;

  void layoutArrow(int end, std::int16_t kind, const LayoutContext& layout);
  void placeText(const LayoutContext& layout);
  void refreshAnnotation(const LayoutContext& layout);
  void swapSides();

  int drawDimLine(DrawingSurface& dc);
  // The terminator at end 1 or 2, with the tails the kind draws or as given.
  int drawArrow(int end, DrawingSurface& dc, const LayoutContext& layout) {
    return drawArrow(end, dc, terminatorTails(), layout);
  }
  int drawArrow(int end, DrawingSurface& dc, TerminatorTails tails, const LayoutContext& layout);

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
  std::int16_t textPlacement = NumberPlacement::None;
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
