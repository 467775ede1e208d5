// The printed sheet on a recording printer surface: the frame and title-block geometry for
// A4 and A5, printer pens by resolution, the texts and date cell, the element counter, and a
// job that fails while the drawing is printed.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "document/element_counter.h"
#include "platform/recording_surface.h"
#include "shapes/circle.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/units.h"

namespace {

class RecordingCounter : public ElementCounter {
 public:
  std::vector<int> numbers;
  void setElementNumber(std::uint16_t n) override { numbers.push_back(n); }
};

std::string primitivesOf(const RecordingSurface& dc) {
  std::ostringstream out;
  for (const RecordedCall& c : dc.primitives()) {
    out << c.op;
    for (int v : c.args) out << ' ' << v;
    if (c.op == "textOut") out << " \"" << c.text << "\" align " << c.align;
    out << '\n';
  }
  return out.str();
}

DrawingData filledData() {
  DrawingData data;
  std::strcpy(data.drawingTitle, "Plo\x9a\xe8ica");
  std::strcpy(data.drawnBy, "Janez Novak");
  data.drawingDate = {2001, 7, 3};
  std::strcpy(data.schoolName, "OS Trnovo");
  return data;
}

class PrintedSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing.layout.fixCanvasScale(740, 400);  // the dash pattern is set at the first layout
  }

  // A printer of the given resolution whose printable area is 11.36 inches high (A4).
  void printer(int dpi) {
    dc.setDeviceCaps(DeviceCap::LogPixelsX, dpi);
    dc.setDeviceCaps(DeviceCap::LogPixelsY, dpi);
    dc.setDeviceCaps(DeviceCap::VertRes, dpi * 1136 / 100);
    setPrinterMapping(dc);
    dc.clear();
  }

  void addCircle(int x, int y, int r) {
    drawing.place(std::make_unique<TCircle>(std::int16_t(x), std::int16_t(y), std::int16_t(r)));
  }

  RecordingSurface dc;
  TDrawing drawing;
};

// At 300 dpi the printable height is MulDiv(3408, 2560, 300) = 29082 units: H = 27282,
// T = 23682, C = 1022.
TEST_F(PrintedSheetTest, A4FrameAndTitleBlock) {
  printer(300);
  ASSERT_EQ(drawing.printSheet(dc, Dimensions::Drawn, nullptr, filledData()), 1);
  EXPECT_EQ(primitivesOf(dc),
            "rectangle 0 0 18400 27282\n"
            "polyline 0 23682 18400 23682\n"
            "polyline 0 24582 18400 24582\n"
            "polyline 0 25482 7665 25482\n"
            "polyline 2044 26382 7665 26382\n"
            "polyline 13286 26382 18400 26382\n"
            "polyline 4088 24782 4188 24782\n"
            "polyline 4088 25282 4188 25282\n"
            "polyline 4088 25682 4188 25682\n"
            "polyline 4088 26182 4188 26182\n"
            "polyline 4088 26582 4188 26582\n"
            "polyline 4088 27082 4188 27082\n"
            "polyline 1430 23682 1430 24582\n"
            "polyline 9198 23682 9198 24582\n"
            "polyline 10935 23682 10935 24582\n"
            "polyline 15636 23682 15636 24582\n"
            "polyline 2044 24582 2044 27282\n"
            "polyline 4088 24582 4088 27282\n"
            "polyline 7665 24582 7665 27282\n"
            "polyline 13286 24582 13286 27282\n"
            "textOut 100 24482 \"KOS\" align 8\n"
            "textOut 1530 24482 \"PREDMET\" align 8\n"
            "textOut 9298 24482 \"POZ.\" align 8\n"
            "textOut 11035 24482 \"MATERIAL\" align 8\n"
            "textOut 15736 24482 \"MERE\" align 8\n"
            "textOut 100 25382 \"MER.\" align 8\n"
            "textOut 2144 25382 \"RISAL\" align 8\n"
            "textOut 2144 26282 \"DAT.\" align 8\n"
            "textOut 2144 27182 \"PREG.\" align 8\n"
            "textOut 4188 25382 \"Janez Novak\" align 8\n"
            "textOut 4188 26282 \"7.3.2001\" align 8\n"
            "textOut 13386 25382 \"OSNOVNA \x8aOLA\" align 8\n"
            "textOut 13386 26282 \"OS Trnovo\" align 8\n"
            "textOut 1022 26832 \"1:1\" align 14\n"
            "textOut 10628 26382 \"Plo\x9a\xe8ica\" align 14\n");
  // The frame's corner: 150/256 inch right and 80/256 inch down.
  EXPECT_EQ(dc.viewportOrg(), (Extent{176, 94}));
}

// The scale cell prints the drawing's scale where 1:1 stands, in the same place and font.
TEST_F(PrintedSheetTest, ScaleCellShowsTheDrawingsScale) {
  for (const DrawingScale scale : {DrawingScale{1, 2}, DrawingScale{5, 1}, DrawingScale{1, 100}}) {
    SCOPED_TRACE(scale.text());
    printer(300);
    drawing.scale = scale;
    drawing.printSheet(dc, Dimensions::Drawn, nullptr, filledData());
    const std::vector<RecordedCall> p = dc.primitives();
    ASSERT_EQ(p.size(), 35u);
    EXPECT_EQ(p[33].text, scale.text());
    EXPECT_EQ(p[33].args, (std::vector<int>{1022, 26832}));
    EXPECT_EQ(p[33].font.height, p[20].font.height);
    EXPECT_EQ(p[33].align, p[34].align);
  }
}

TEST_F(PrintedSheetTest, A5FrameIsHalfAsTallWithTheSameCornerAndWidth) {
  printer(300);
  DrawingData data = filledData();
  data.sheetSize = SheetSize::A5;
  drawing.printSheet(dc, Dimensions::Drawn, nullptr, data);
  const std::vector<RecordedCall> p = dc.primitives();
  ASSERT_EQ(p.size(), 35u);
  // H = 27282 / 2 - 500 = 13141, T = 9541.
  EXPECT_EQ(p[0].args, (std::vector<int>{0, 0, 18400, 13141}));
  EXPECT_EQ(p[1].args, (std::vector<int>{0, 9541, 18400, 9541}));
  EXPECT_EQ(p[19].args, (std::vector<int>{13286, 10441, 13286, 13141}));
  EXPECT_EQ(p[20].args, (std::vector<int>{100, 10341}));
  EXPECT_EQ(p[33].args, (std::vector<int>{1022, 12691}));
  EXPECT_EQ(p[34].args, (std::vector<int>{10628, 12241}));
  EXPECT_EQ(dc.viewportOrg(), (Extent{176, 94}));
}

TEST_F(PrintedSheetTest, DrawingStartsLowerOnA4ThanOnA5) {
  const struct {
    SheetSize sheet;
    int originY;
  } cases[] = {{SheetSize::A4, 586},
               {SheetSize::A5, 94}};  // MulDiv(300, 500, 256), MulDiv(300, 80, 256)
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.sheet));
    printer(300);
    drawing.clear();
    addCircle(1000, 1000, 100);
    DrawingData data;
    data.sheetSize = c.sheet;
    drawing.printSheet(dc, Dimensions::Drawn, nullptr, data);
    Extent origin{-1, -1};
    for (const RecordedCall& call : dc.calls) {
      if (call.op == "setViewportOrg") origin = {call.args[0], call.args[1]};
      if (call.op == "ellipse") break;
    }
    EXPECT_EQ(origin, (Extent{176, c.originY}));
  }
}

// What is drawn over a printed sheet (the check's marks) goes back to the drawing's origin,
// which printSheet leaves for the frame's.
TEST_F(PrintedSheetTest, MovingToTheSheetDrawingGivesTheOriginTheDrawingHad) {
  for (const SheetSize sheet : {SheetSize::A4, SheetSize::A5}) {
    SCOPED_TRACE(int(sheet));
    printer(300);
    drawing.clear();
    addCircle(1000, 1000, 100);
    DrawingData data;
    data.sheetSize = sheet;
    drawing.printSheet(dc, Dimensions::Drawn, nullptr, data);
    Extent drawingOrigin{-1, -1};
    for (const RecordedCall& call : dc.calls) {
      if (call.op == "setViewportOrg") drawingOrigin = {call.args[0], call.args[1]};
      if (call.op == "ellipse") break;
    }
    // On A4 the frame's origin is higher; on A5 the drawing starts at the frame's top.
    if (sheet == SheetSize::A4) {
      ASSERT_NE(dc.viewportOrg(), drawingOrigin);
    }
    moveToSheetDrawing(dc, sheet);
    EXPECT_EQ(dc.viewportOrg(), drawingOrigin);
  }
}

TEST_F(PrintedSheetTest, PenWidthsFollowThePrinterResolution) {
  const struct {
    int dpi;
    int thin, thick;
  } cases[] = {{300, 16, 40}, {600, 12, 40}, {200, 12, 36},
               {250, 20, 50}, {449, 10, 25}, {450, 15, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    printer(c.dpi);
    drawing.clear();
    addCircle(1000, 1000, 100);
    drawing.place(std::make_unique<TPatternLine>(ShapeKind::DashedLine, 0, 0, 1200, 0));
    drawing.printSheet(dc, Dimensions::Drawn, nullptr, DrawingData{});
    ASSERT_GT(dc.primitives().size(), 40u);  // circle, dashes, frame and title block
    for (const RecordedCall& call : dc.primitives()) {
      if (call.op == "ellipse") {
        EXPECT_EQ(call.pen.width, c.thick);
      } else if (call.op != "textOut") {
        EXPECT_EQ(call.pen.width, c.thin) << call.op;
      }
      EXPECT_EQ(call.pen.colour, rgb(0, 0, 0));
      EXPECT_EQ(call.pen.style, PenStyle::Solid);
    }
    EXPECT_EQ(drawing.dimPen.width, c.thin);
  }
}

TEST_F(PrintedSheetTest, TitleBlockFontAndEmptyDate) {
  printer(600);
  DrawingData data = filledData();
  data.drawingDate = {};
  dc.selectFont(Font{-100, 0, 0, 0, 700, false, false, false, 1, "Before"});
  dc.selectPen(Pen{PenStyle::Dotted, 7, rgb(1, 2, 3)});
  drawing.printSheet(dc, Dimensions::Drawn, nullptr, data);
  int texts = 0;
  for (const RecordedCall& call : dc.primitives()) {
    if (call.op != "textOut") continue;
    ++texts;
    EXPECT_EQ(call.font.height, -550);
    EXPECT_EQ(call.font.width, 0);
    EXPECT_EQ(call.font.escapement, 0);
    EXPECT_EQ(call.font.weight, 400);
    EXPECT_EQ(call.font.charSet, 0);
    EXPECT_EQ(call.font.face, "Arial");
    EXPECT_FALSE(call.font.italic || call.font.underline || call.font.strikeOut);
  }
  EXPECT_EQ(texts, 15);
  const auto p = dc.primitives();
  EXPECT_EQ(p[30].op, "textOut");
  EXPECT_EQ(p[30].text, "");  // the date cell
  EXPECT_EQ(p[29].text, "Janez Novak");
  // Font and pen are the caller's again.
  EXPECT_EQ(dc.currentFont().face, "Before");
  EXPECT_EQ(dc.currentPen(), (Pen{PenStyle::Dotted, 7, rgb(1, 2, 3)}));
}

// The recording surface advances each character by half the font height (275 units for
// the title-block font) or by the font's width when it has one. At 300 dpi C = 1022: the
// drawer's and date cells leave 3377 units between their insets, the school's 4914, and
// the title centred on 10628 has 2558 units to the nearer inset on each side.
TEST_F(PrintedSheetTest, OverlongFieldsAreCondensedIntoTheirCells) {
  struct Row {
    const char* name;
    const char* drawnBy;
    const char* title;
    const char* school;
    int drawnByWidth, titleWidth, schoolWidth;  // 0: the font as it is
  };
  const Row rows[] = {
      {"all fit", "ABCDEFGHIJKL", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQ", 0, 0, 0},
      {"one character too many", "ABCDEFGHIJKLM", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQR", 259,
       269, 273},
      {"longest fields", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQRSTUVWX",
       "ABCDEFGHIJKLMNOPQRSTUVWX", 187, 213, 204},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    printer(300);
    DrawingData data = filledData();
    std::strcpy(data.drawnBy, row.drawnBy);
    std::strcpy(data.drawingTitle, row.title);
    std::strcpy(data.schoolName, row.school);
    ASSERT_EQ(drawing.printSheet(dc, Dimensions::Drawn, nullptr, data), 1);

    const std::vector<RecordedCall> p = dc.primitives();
    ASSERT_EQ(p.size(), 35u);
    const struct {
      const RecordedCall& call;
      const char* text;
      int width, left, right;  // the cell between its insets
      bool centred;
    } fields[] = {
        {p[29], row.drawnBy, row.drawnByWidth, 4188, 7565, false},
        {p[30], "7.3.2001", 0, 4188, 7565, false},
        {p[32], row.school, row.schoolWidth, 13386, 18300, false},
        {p[34], row.title, row.titleWidth, 7765, 13186, true},
    };
    for (const auto& f : fields) {
      SCOPED_TRACE(f.text);
      EXPECT_EQ(f.call.text, f.text);
      EXPECT_EQ(f.call.font.width, f.width);
      EXPECT_EQ(f.call.font.height, -550);
      EXPECT_EQ(f.call.font.face, "Arial");
      const int advance = f.width > 0 ? f.width : 275;
      const int extent = advance * int(std::strlen(f.text));
      const int left = f.centred ? f.call.args[0] - extent / 2 : f.call.args[0];
      EXPECT_GE(left, f.left);
      EXPECT_LE(left + extent, f.right);
    }
    EXPECT_EQ(p[34].args, (std::vector<int>{10628, 26382}));
    // After a condensed field the texts go on in the title-block font.
    EXPECT_EQ(p[31].font.width, 0);
    EXPECT_EQ(p[33].font.width, 0);
    dc.clear();
  }
}

TEST_F(PrintedSheetTest, FieldsThatFitSelectNoOtherFont) {
  printer(300);
  drawing.printSheet(dc, Dimensions::Drawn, nullptr, filledData());
  int fonts = 0;
  for (const RecordedCall& call : dc.calls) fonts += call.op == "selectFont";
  EXPECT_EQ(fonts, 2);  // the title-block font and the caller's again
}

TEST_F(PrintedSheetTest, CountsEveryPrintedElement) {
  printer(300);
  RecordingCounter counter;
  drawing.printSheet(dc, Dimensions::Drawn, &counter, DrawingData{});
  EXPECT_TRUE(counter.numbers.empty());
  for (int k = 0; k < 3; ++k) addCircle(1000 + 300 * k, 1000, 100);
  drawing.printSheet(dc, Dimensions::Drawn, &counter, DrawingData{});
  EXPECT_EQ(counter.numbers, (std::vector<int>{0, 1, 2}));
  // Without a counter the sheet prints all the same.
  dc.clear();
  EXPECT_EQ(drawing.printSheet(dc, Dimensions::Drawn, nullptr, DrawingData{}), 1);
}

TEST_F(PrintedSheetTest, AFailingDrawingCallStopsTheShapesButNotTheFrame) {
  printer(300);
  for (int k = 0; k < 3; ++k) addCircle(1000 + 300 * k, 1000, 100);
  RecordingCounter counter;
  dc.failAfter = 1;  // the first circle prints, everything after fails
  EXPECT_EQ(drawing.printSheet(dc, Dimensions::LeftOut, &counter, DrawingData{}), 0);
  EXPECT_EQ(counter.numbers, (std::vector<int>{0}));
  const auto p = dc.primitives();
  ASSERT_EQ(p.size(), 2u + 1 + 19 + 15);
  EXPECT_EQ(p[0].op, "ellipse");
  EXPECT_EQ(p[1].op, "ellipse");
  EXPECT_EQ(p[2].op, "rectangle");
  EXPECT_EQ(p.back().op, "textOut");
}

}  // namespace
