// Fixture for drawing-table tests: a drawing of its own on the 740 x 400 pixel canvas, wired
// to fake canvas services, and helpers to fill slots directly.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "fake_canvas_services.h"
#include "platform/recording_surface.h"
#include "shapes/shape.h"

class TableTest : public ::testing::Test {
 protected:
  TableTest() {
    layout.fixCanvasScale(740, 400);  // unitsPerPixel 25, visible height 10000 units
    drawing.setCanvasServices(&canvas);
  }

  // Fills the next slot the way the readers do.
  template <class T, class... Args>
  T& put(Args... args) {
    auto shape = std::make_unique<T>(args...);
    T& made = *shape;
    drawing.place(std::move(shape));
    return made;
  }

  // A laid-out dimension line from a to b, no terminators, no number.
  static void giveDimension(TShape& shape, Point a, Point b) {
    shape.dimStart = a;
    shape.dimEnd = b;
    shape.outerStart = a;
    shape.outerEnd = b;
    shape.dimAngle = std::atan2(double(b.y - a.y), double(b.x - a.x));
    shape.hasDimension = 1;
  }

  // The primitives drawn on the canvas, e.g. "polyline 1000 2000 3000 2000".
  static std::vector<std::string> drawn(const RecordingSurface& surface) {
    std::vector<std::string> lines;
    for (const auto& call : surface.primitives()) {
      std::string line = call.op;
      for (int value : call.args) line += ' ' + std::to_string(value);
      if (call.op == "textOut") line += " \"" + call.text + '"';
      lines.push_back(line);
    }
    return lines;
  }

  TDrawing drawing;
  LayoutContext& layout = drawing.layout;
  FakeCanvasServices canvas;
};
