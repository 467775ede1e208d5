// Fixtures for shape tests: every case lays out with a layout context of its own as at
// start-up, and canvas cases with a 740 x 400 pixel canvas: 25 units per pixel, 10000 units
// high.
#pragma once

#include <gtest/gtest.h>

#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"

class LayoutTest : public ::testing::Test {
 protected:
  LayoutContext layout;
};

// unitsPerPixel 25; the sheet's visible height is 10000 units.
class CanvasTest : public LayoutTest {
 protected:
  void SetUp() override { layout.fixCanvasScale(740, 400); }
};

// The annotation alone, for the cases every kind shares; which kind it names is of no account.
class BareShape : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Line; }
  void accept(ShapeVisitor&) const override {}
};
