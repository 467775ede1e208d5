// Fixtures for shape tests: every case starts from the start-up state of the shape globals,
// and canvas cases from a 740 x 400 pixel canvas: 25 units per pixel, 10000 units high.
#pragma once

#include <gtest/gtest.h>

#include "shapes/metrics.h"
#include "shapes/shape.h"

class ShapeGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetShapeGlobals(); }
  void TearDown() override { resetShapeGlobals(); }
};

// unitsPerPixel 25; the sheet's visible height is 10000 units.
class CanvasTest : public ShapeGlobalsTest {
 protected:
  void SetUp() override {
    ShapeGlobalsTest::SetUp();
    fixCanvasScale(740, 400);
  }
};

// The annotation alone, for the cases every kind shares; which kind it names is of no account.
class BareShape : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Line; }
  void accept(ShapeVisitor&) const override {}
};
