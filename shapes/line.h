// TLine: a straight line of the drawing, or a free linear dimension between two points,
// with its horizontal, vertical or aligned dimension line and extension lines.
#pragma once

#include "shapes/shape.h"

struct CanvasScale;

inline constexpr std::int16_t horizontalDimension = 1;
inline constexpr std::int16_t verticalDimension = 2;
inline constexpr std::int16_t alignedDimension = 3;

bool outsideSheetX(std::int16_t x);
bool outsideSheetY(std::int16_t y, const CanvasScale& scale);

class TLine : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Line; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  TLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
        std::int16_t fromDrawing);

  int draw(DrawingSurface& dc, const LayoutContext& layout) override;
  bool carriesDimension() const override { return true; }
  // A free linear dimension: its line is not a figure of the drawing.
  bool existsOnlyAsDimension() const override { return fromDrawing == 0; }
  void orderLoadedEnds() override { orderEndpoints(); }
  // Horizontal and vertical lines line up by themselves; an oblique one asks.
  bool layOutForLineUp(Point click, const LineUpQuestion& askLineUp,
                       const LayoutContext& layout) override;
  std::int16_t lineUpCandidate(Point p, const LayoutContext& layout) const override;
  int drawDimensionLines(DrawingSurface& dc) override { return drawLinearDim(dc); }
  void dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) override;
  void measure(Point p, const LayoutContext& layout) override { measureLine(p.x, p.y, layout); }
  std::optional<double> measuredMillimetres() const override;

  void orderEndpoints();
  int drawLinearDim(DrawingSurface& dc);
  // 0 when a placement on the sheet was found, else the offset it leaves.
  std::int16_t chooseSide(std::int16_t a, const LayoutContext& layout);
  void layoutLinearDim(const LayoutContext& layout);
  std::int16_t offsetFromPoint(std::int16_t px, std::int16_t py) const;
  // -1 without a dimension line, the value when measured now, 0 when measured before.
  std::int16_t measureLine(std::int16_t px, std::int16_t py, const LayoutContext& layout);

  Point endPoint;
  Point ext1End;
  Point ext2End;
  std::int16_t orientation = 0;
  std::int16_t fromDrawing = 1;

 private:
  // The slope of the dimension line and its far reference point, by orientation.
  double orientationAngle() const;
  Point farReference() const;
  // Computes the dimension line for the current offset; true when it lies on the sheet.
  bool placeDimLine(const LayoutContext& layout);
  // The side choice's per-orientation correction of a freshly tried offset.
  void adjustSideOffset();
};

// Which end of the line P1-P2 a click picks: 0 none, 1 or 2; the distance is always written.
int pickEnd(std::int16_t px, std::int16_t py, std::int16_t x1, std::int16_t y1, std::int16_t x2,
            std::int16_t y2, std::int16_t& distance, const LayoutContext& layout);
