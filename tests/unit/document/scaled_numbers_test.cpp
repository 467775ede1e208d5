// Dimension numbers at a drawing scale: the sheet measure in true size, rounded once, for
// lines, free dimensions, circles and arcs (angles unchanged); and a change of scale that
// measures every shown number again without touching the figures.
#include <sstream>
#include <string>

#include "document/drawing_snapshot.h"
#include "document/files/dimensioning_record.h"
#include "table_fixture.h"

namespace {

class ScaledNumbersTest : public TableTest {
 protected:
  void read(const std::string& vor) {
    std::istringstream in(vor);
    drawing.readDrawingFile(in);
  }
  // Lines up slot i at the click and places its number at the dimension's start.
  std::int16_t dimension(std::int16_t i, Point click) {
    drawing.applyLineUp(i, click);
    drawing.placeDimensionText(i, drawing.shapeAt(i)->dimStart);
    return drawing.shapeAt(i)->value;
  }
  std::int16_t freeDimension(Point a, Point b) {
    const std::int16_t i = drawing.addLinearDimension(a, b);
    EXPECT_GE(i, 0);
    drawing.applyLineUp(i, {a.x, std::int16_t(a.y - 1000)});
    EXPECT_NE(drawing.shapeAt(i)->hasDimension, 0);
    drawing.placeDimensionText(i, drawing.shapeAt(i)->dimStart);
    return drawing.shapeAt(i)->value;
  }
  std::int16_t angle() {
    const std::int16_t i =
        drawing.addAngleDimension({10000, 20000}, {12000, 20000}, {11000, 19000});
    drawing.applyLineUp(i, {0, 0});
    drawing.placeDimensionText(i, {11500, 19500});
    return drawing.shapeAt(i)->value;
  }
};

TEST_F(ScaledNumbersTest, NumbersAreTrueSizeAtEveryScale) {
  // A 50 mm line, a 12.5 mm line, a circle of 25 mm radius, an arc of 10 mm radius; a free
  // dimension of 80 mm; an angle of 45 degrees.
  const std::string figures =
      "L 1000 1000 1500 1000\nL 1000 500 1125 500\nC 1000 1500 250\nA 1400 1700 100 0 90\n";
  const struct {
    DrawingScale scale;
    int line, shortLine, diameter, radius, free;
  } cases[] = {
      {{1, 1}, 50, 13, 50, 10, 80},    {{1, 2}, 100, 25, 100, 20, 160},
      {{1, 5}, 250, 63, 250, 50, 400}, {{1, 100}, 5000, 1250, 5000, 1000, 8000},
      {{2, 1}, 25, 6, 25, 5, 40},      {{5, 1}, 10, 3, 10, 2, 16},  // 2.5 rounds to 3
      {{10, 1}, 5, 1, 5, 1, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale.text());
    drawing.clear();
    read(figures);
    drawing.scale = c.scale;
    EXPECT_EQ(dimension(0, {12500, 9000}), c.line);
    EXPECT_EQ(dimension(1, {10500, 4000}), c.shortLine);
    EXPECT_EQ(dimension(2, {12000, 15000}), c.diameter);
    EXPECT_EQ(dimension(3, {15000, 17000}), c.radius);
    EXPECT_EQ(freeDimension({1000, 8000}, {9000, 8000}), c.free);
    EXPECT_EQ(angle(), 45);
  }
}

// A change of scale measures every shown number again and places it again; the figures and
// dimension lines stay. Back at 1:1 everything is as it was; a number already shown keeps its value
// when it is placed again, a new one is measured at the scale.
TEST_F(ScaledNumbersTest, ChangingTheScaleMeasuresTheShownNumbersAgain) {
  read("L 1000 1000 1500 1000\nC 1000 1500 250\nL 300 300 800 300\n");
  dimension(0, {12500, 9000});
  dimension(1, {12000, 15000});
  drawing.applyLineUp(2, {5000, 2000});  // a dimension line without its number yet
  ASSERT_EQ(drawing.count, 3);
  ASSERT_NE(drawing.shapeAt(2)->hasDimension, 0);
  angle();
  const DrawingSnapshot atOneToOne = takeSnapshot(drawing, DrawingData{});
  const Point anchor = drawing.shapeAt(0)->anchor, dimStart = drawing.shapeAt(0)->dimStart;

  drawing.changeScale({1, 2});
  EXPECT_EQ(drawing.scale, (DrawingScale{1, 2}));
  EXPECT_EQ(drawing.shapeAt(0)->value, 100);
  EXPECT_EQ(drawing.shapeAt(1)->value, 100);
  EXPECT_EQ(drawing.shapeAt(2)->textShown, 0);
  EXPECT_EQ(drawing.shapeAt(3)->value, 45);
  EXPECT_EQ(drawing.shapeAt(0)->anchor, anchor);
  EXPECT_EQ(drawing.shapeAt(0)->dimStart, dimStart);

  drawing.changeScale({});
  EXPECT_EQ(takeSnapshot(drawing, DrawingData{}), atOneToOne);

  drawing.changeScale({1, 2});
  drawing.placeDimensionText(0, drawing.shapeAt(0)->dimEnd);
  EXPECT_EQ(drawing.shapeAt(0)->value, 100);
  drawing.placeDimensionText(2, drawing.shapeAt(2)->dimStart);
  EXPECT_EQ(drawing.shapeAt(2)->value, 100);
}

}  // namespace
