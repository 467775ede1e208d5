// TText: a single-line text of the drawing, up to 24 code-page 1250 characters, with its
// rotation and size kept in the two words of dimStart.
#pragma once

#include "platform/surface.h"
#include "shapes/shape.h"

// The most characters a text of the drawing holds.
inline constexpr int maxTextLength = 24;

class TText : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Text; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  TText(std::int16_t x, std::int16_t y, std::int16_t rotation, std::int16_t size, const char* text);
  int draw(DrawingSurface& dc, const LayoutContext& layout) override;

  std::int16_t rotation() const { return dimStart.x; }  // whole degrees, counter-clockwise
  std::int16_t size() const { return dimStart.y; }      // character height in file units

  char text[maxTextLength + 1] = {};
};
