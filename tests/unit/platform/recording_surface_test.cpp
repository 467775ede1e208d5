// RecordingSurface: calls kept in order with the state in force, selections return the
// previous object, and the failure injection used by the print-cancel tests.
#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingSurface, RecordsPrimitivesWithTheStateInForce) {
  RecordingSurface surface;
  const Pen red{PenStyle::Solid, 25, rgb(255, 0, 0)};
  // All state is set before the first primitive, because each recorded call carries the state in
  // force when it was made.
  surface.selectPen(red);
  surface.selectBrush(Brush::Black);
  surface.setMixMode(MixMode::XorPen);
  surface.setTextAlign(TextAlign::Centre | TextAlign::Bottom);
  surface.setTextColour(rgb(0, 90, 230));
  const Point points[] = {{0, 0}, {100, -5}};
  EXPECT_TRUE(surface.polyline(points, 2));
  EXPECT_TRUE(surface.textOut(10, 20, "25\xb0", 3));

  // Seven calls were made but only two count as primitives: the selections and mode changes are
  // left out of this list.
  const auto primitives = surface.primitives();
  ASSERT_EQ(primitives.size(), 2u);
  EXPECT_EQ(primitives[0].op, "polyline");
  // The points are flattened to x, y pairs, and the point count isn't among the arguments.
  EXPECT_EQ(primitives[0].args, (std::vector<int>{0, 0, 100, -5}));
  EXPECT_EQ(primitives[0].pen, red);
  EXPECT_EQ(primitives[0].brush, Brush::Black);
  EXPECT_EQ(primitives[0].mix, MixMode::XorPen);
  EXPECT_EQ(primitives[1].text, "25\xb0");
  // The alignment flags are kept as one combined number, here 14 for Centre with Bottom.
  EXPECT_EQ(primitives[1].align, 14u);
  EXPECT_EQ(primitives[1].textColour, rgb(0, 90, 230));
}

TEST(RecordingSurface, SelectionsReturnWhatWasSelectedBefore) {
  RecordingSurface surface;
  const Pen dotted{PenStyle::Dotted, 1, rgb(0, 0, 0)};
  // Each setter is called twice: the first result shows the default of a new surface, the second
  // shows that the first call took effect. The defaults are therefore a plain Pen{}, a white
  // brush, Copy mode, alignment 0 and black text.
  EXPECT_EQ(surface.selectPen(dotted), Pen{});
  EXPECT_EQ(surface.selectPen(Pen{}), dotted);
  EXPECT_EQ(surface.selectBrush(Brush::Hollow), Brush::White);
  EXPECT_EQ(surface.selectBrush(Brush::Black), Brush::Hollow);
  EXPECT_EQ(surface.setMixMode(MixMode::Invert), MixMode::Copy);
  EXPECT_EQ(surface.setMixMode(MixMode::Copy), MixMode::Invert);
  EXPECT_EQ(surface.setTextAlign(8), 0u);
  EXPECT_EQ(surface.setTextAlign(0), 8u);
  EXPECT_EQ(surface.setTextColour(rgb(1, 2, 3)), rgb(0, 0, 0));
  EXPECT_EQ(surface.setTextColour(rgb(0, 0, 0)), rgb(1, 2, 3));
  Font arial;
  arial.face = "Arial";
  arial.height = -550;
  surface.selectFont(arial);
  EXPECT_EQ(surface.selectFont(Font{}), arial);
  EXPECT_EQ(surface.setMapMode(MapMode::Anisotropic), MapMode::Text);
}

TEST(RecordingSurface, TranscriptListsEveryCallInOrder) {
  RecordingSurface surface;
  surface.setMapMode(MapMode::Anisotropic);
  surface.setWindowExt(18500, 18500);
  Font numbers;
  numbers.face = "GreekMathSymbols";
  numbers.height = -400;
  numbers.escapement = 900;
  surface.selectFont(numbers);
  surface.moveTo(1, 2);
  surface.lineTo(3, 4);
  surface.textOut(5, 6, "f12", 3);
  // Unlike primitives(), the transcript also holds the state calls. Enumerators appear as their
  // numbers, and the second 400 in the font line comes from Font's default, as the test doesn't
  // set it. The length passed to textOut isn't listed. Other tests compare whole transcripts, so a
  // change of this format breaks them as well.
  EXPECT_EQ(surface.transcript(),
            "setMapMode 8\n"
            "setWindowExt 18500 18500\n"
            "selectFont -400 900 400 \"GreekMathSymbols\"\n"
            "moveTo 1 2\n"
            "lineTo 3 4\n"
            "textOut 5 6 \"f12\"\n");
  EXPECT_EQ(surface.windowExt(), (Extent{18500, 18500}));
}

TEST(RecordingSurface, FailAfterFailsEveryLaterPrimitiveButStillRecordsIt) {
  RecordingSurface surface;
  // The value is the number of primitives that still succeed: the polyline and the rectangle use
  // up the two, and the ellipse is the first to fail.
  surface.failAfter = 2;
  const Point points[] = {{0, 0}, {1, 1}};
  EXPECT_TRUE(surface.polyline(points, 2));
  EXPECT_TRUE(surface.rectangle(0, 0, 5, 5));
  EXPECT_FALSE(surface.ellipse(0, 0, 5, 5));
  surface.selectBrush(Brush::Black);  // selections never fail
  EXPECT_FALSE(surface.textOut(0, 0, "x", 1));
  // Two successes and two failures make four. The brush selection between them neither counts as a
  // primitive nor clears the failure.
  EXPECT_EQ(surface.primitives().size(), 4u);
}

TEST(RecordingSurface, DeviceCapsDefaultToAScreenAndCanBeSet) {
  RecordingSurface surface;
  EXPECT_EQ(surface.deviceCaps(DeviceCap::LogPixelsX), 96);
  // Only the vertical resolution is changed, and the last check shows that the horizontal one
  // keeps its default of 96.
  surface.setDeviceCaps(DeviceCap::LogPixelsY, 600);
  EXPECT_EQ(surface.deviceCaps(DeviceCap::LogPixelsY), 600);
  EXPECT_EQ(surface.deviceCaps(DeviceCap::LogPixelsX), 96);
}

}  // namespace
