// Snapshots of the drawing: restoring one gives back the very records, loadedCount and
// drawing data, also where the file reader would derive fields again; and what makes two
// snapshots differ.
#include "document/drawing_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/text.h"
#include "table_fixture.h"

namespace {

DrawingData sampleData() {
  DrawingData data;
  std::strcpy(data.drawingTitle, "Plo\x9a\xe8ica");
  data.drawingTitle[20] = 'x';  // a byte after the text's end goes to the file as well
  std::strcpy(data.drawnBy, "Janez");
  data.drawingDate = DateRecord{2026, 22, 12};
  std::strcpy(data.schoolName, "OS Trnovo");
  data.sheetSize = SheetSize::A5;
  return data;
}

class DrawingSnapshotTest : public TableTest {
 protected:
  // A figure of the file with its dimension, a free dimension, a circle, an arc, a text, and
  // an angle whose radius and angles are not what its points give.
  void buildTable() {
    auto& line = put<TLine>(1000, 2000, 5000, 2000, 1);
    giveDimension(line, {1000, 1500}, {5000, 1500});
    line.arrow1Kind = 2;
    put<TCircle>(8000, 5000, 1500).diameterDirection = 450;
    put<TArc>(3000, 6000, 900, 100, 1700);
    put<TText>(500, 9000, 0, 35, "Merilo 1:1");
    put<TLine>(2000, 3000, 6000, 4000, 0);
    auto& angle = put<TAngle>(1000, 1000, 1707, 293, 1000, 0);
    angle.radius = 1234;
    angle.startAngle = 11;
    angle.endAngle = 22;
    angle.hasDimension = 1;
    drawing.loadedCount = 4;
  }

  std::string fileBytes(const DrawingData& data) {
    std::ostringstream out;
    drawing.writeDimensioningBytes(out, data, 740);
    return out.str();
  }

  const TAngle& angleAt(int i) const { return static_cast<const TAngle&>(*drawing.shapeAt(i)); }
};

TEST_F(DrawingSnapshotTest, RestoreGivesBackEveryStoredFieldAndLoadedCount) {
  buildTable();
  DrawingData data = sampleData();
  const DrawingSnapshot before = takeSnapshot(drawing, data);
  const std::string bytes = fileBytes(data);
  EXPECT_EQ(before.records.size(), 6u * 140u);

  // Something else in between: fewer shapes, other data.
  drawing.clear();
  put<TLine>(1, 2, 3, 4, 1);
  drawing.loadedCount = 1;
  DrawingData other;
  restoreSnapshot(before, drawing, other);

  EXPECT_EQ(drawing.count, 6);
  EXPECT_EQ(drawing.loadedCount, 4);
  EXPECT_EQ(other.sheetSize, SheetSize::A5);
  EXPECT_EQ(other.drawingTitle[20], 'x');
  EXPECT_EQ(angleAt(5).radius, 1234);
  EXPECT_EQ(angleAt(5).startAngle, 11);
  EXPECT_EQ(angleAt(5).endAngle, 22);
  for (int i = 0; i < drawing.count; ++i) {
    ASSERT_NE(drawing.shapeAt(i), nullptr);
    EXPECT_EQ(drawing.shapeAt(i)->slotIndex, i);
  }
  ASSERT_NE(drawing.shapeAt(4), nullptr);
  EXPECT_EQ(static_cast<const TLine&>(*drawing.shapeAt(4)).fromDrawing, 0);
  EXPECT_EQ(fileBytes(other), bytes);
  EXPECT_TRUE(takeSnapshot(drawing, other) == before);
  EXPECT_EQ(canvas.repaints, 0);  // the caller decides when to repaint
}

TEST_F(DrawingSnapshotTest, TheFileReaderWouldNotGiveTheSameBack) {
  // Why the restore does not go through the reader: the fixture's angle and loadedCount.
  buildTable();
  const DrawingData data = sampleData();
  const std::string bytes = fileBytes(data);
  std::istringstream in(bytes);
  DrawingData read;
  ASSERT_EQ(drawing.readDimensioningFile(in, read).status, DimensioningReadStatus::Ok);
  EXPECT_EQ(drawing.loadedCount, 6);
  EXPECT_EQ(angleAt(5).radius, 1000);
  EXPECT_NE(fileBytes(data), bytes);
}

TEST_F(DrawingSnapshotTest, SnapshotsDifferInAnyStoredPart) {
  buildTable();
  DrawingData data = sampleData();
  const DrawingSnapshot base = takeSnapshot(drawing, data);
  EXPECT_TRUE(takeSnapshot(drawing, data) == base);

  const auto differs = [&](const char* what, auto change, auto undo) {
    change();
    EXPECT_FALSE(takeSnapshot(drawing, data) == base) << what;
    undo();
    EXPECT_TRUE(takeSnapshot(drawing, data) == base) << what;
  };
  differs(
      "loadedCount", [&] { drawing.loadedCount = 5; }, [&] { drawing.loadedCount = 4; });
  differs(
      "sheet size", [&] { data.sheetSize = SheetSize::A4; },
      [&] { data.sheetSize = SheetSize::A5; });
  differs(
      "byte after the title", [&] { data.drawingTitle[20] = 0; },
      [&] { data.drawingTitle[20] = 'x'; });
  differs(
      "date", [&] { data.drawingDate.day = 1; }, [&] { data.drawingDate.day = 22; });
  differs(
      "terminator", [&] { drawing.shapeAt(0)->arrow1Kind = 1; },
      [&] { drawing.shapeAt(0)->arrow1Kind = 2; });
  differs(
      "angle radius", [&] { const_cast<TAngle&>(angleAt(5)).radius = 1000; },
      [&] { const_cast<TAngle&>(angleAt(5)).radius = 1234; });
}

TEST_F(DrawingSnapshotTest, EmptyDrawingRoundTrips) {
  DrawingData data = sampleData();
  const DrawingSnapshot empty = takeSnapshot(drawing, data);
  buildTable();
  restoreSnapshot(empty, drawing, data);
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.loadedCount, 0);
  EXPECT_TRUE(takeSnapshot(drawing, data) == empty);
}

}  // namespace
