// The view of the whole sheet: the pointer mapping and the zoom ladder, the sheet outline's
// constants against the printed sheet, and the real window at 1366 x 768 — scrolling to a
// figure low on the sheet, the same gestures at several zooms giving the same file, XOR
// feedback erased exactly at zoom 2, the choice dialog placed through the view, the
// outline following the sheet size and staying out of the drawing's image and print, and
// snapping with its menu command, Shift and the remembered setting.
#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QPageSize>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sstream>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/sheet_outline.h"
#include "app/tool_palette.h"
#include "app/view_mapping.h"
#include "gui_test_support.h"
#include "platform/recording_surface.h"
#include "shapes/angle.h"
#include "shapes/line.h"
#include "shapes/shape.h"

namespace {

constexpr int lineUpTool = 0;
constexpr int absLineUpTool = 1;
constexpr int angleTool = 2;
constexpr int lengthTool = 4;
constexpr int handTool = 5;

// The program's main window with a drawing, driven by mouse events at logical pixels.
struct ViewBench {
  explicit ViewBench(QSize size, const std::string& figures = {}) {
    window.resize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return;
    std::istringstream in(figures);
    drawing.readDrawingFile(in);
    canvas()->requestRepaint();
    canvas()->viewport()->repaint();
  }

  TCanvas* canvas() const { return window.canvas(); }
  QWidget* viewport() const { return canvas()->viewport(); }

  // The centre of the logical pixel that holds a unit point, as a viewport position.
  QPointF at(Point units) const {
    const double zoom = canvas()->zoom();
    const QPoint s = canvas()->scrollOffset();
    return QPointF((unitsToPixels(drawing.layout.canvasScale, units.x) + 0.5) * zoom - s.x(),
                   (unitsToPixels(drawing.layout.canvasScale, units.y) + 0.5) * zoom - s.y());
  }
  bool visible(Point units) const { return QRectF(viewport()->rect()).contains(at(units)); }

  void send(QEvent::Type type, Point units, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = {}) {
    const QPointF local = at(units);
    QMouseEvent event(type, local, viewport()->mapToGlobal(local), button, buttons, modifiers);
    QCoreApplication::sendEvent(viewport(), &event);
  }
  void press(Point p, Qt::KeyboardModifiers m = {}) {
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m);
  }
  void move(Point p, Qt::KeyboardModifiers m = {}) {
    send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, m);
  }
  void hover(Point p, Qt::KeyboardModifiers m = {}) {
    send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, m);
  }
  void release(Point p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
  void click(Point p, Qt::KeyboardModifiers m = {}) {
    press(p, m);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m);
  }
  void tool(int index) {
    QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 32 * index + 10));
  }

  std::string saved() const {
    std::ostringstream out;
    drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
    return out.str();
  }

  QImage screen() const {
    return viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QImage image() const {
    viewport()->repaint();
    return canvas()->image().copy();
  }

  TDrawing drawing;  // made before the window that shows it
  TSorvelinWin window{drawing};
};

// Every gesture kind that leaves a number in the file, at points given in units.
void dimensionEverything(ViewBench& b) {
  for (Point p : {Point{1000, 1000}, Point{5000, 1000}, Point{3000, 420}, Point{1000, 3000},
                  Point{6000, 3000}, Point{2000, 2500}})
    QVERIFY2(b.visible(p), "gesture point outside the viewport");
  b.tool(lineUpTool);
  b.click({1000, 1000});
  b.click({5000, 1000});
  b.tool(handTool);
  b.press({3000, 420});
  b.move({3000, 380});
  b.move({3000, 300});
  b.release({3000, 300});
  b.tool(lengthTool);
  b.click({3000, 300});
  b.tool(absLineUpTool);
  b.click({1000, 3000});
  b.click({6000, 3000});
  b.tool(angleTool);
  b.click({1000, 1000});
  b.press({3000, 1000});
  b.move({2000, 2500});
  b.move({1500, 3000});
  b.release({1500, 3000});
}

const char gestureFigures[] = "L 100 100 500 100\nL 100 100 100 400\n";

// Settings of this program's own, in a folder nothing else uses.
void isolateSettings() {
  usePrivateSettings();
  QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje")).clear();
}

}  // namespace

class ViewTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() {
    isolateSettings();
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void init() {
    resetProgramState();
    QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje")).clear();
  }

  void pointerMapsToTheLogicalPixelUnderIt_data();
  void pointerMapsToTheLogicalPixelUnderIt();
  void zoomLadder();
  void outlineConstantsAreThePrintedSheet_data();
  void outlineConstantsAreThePrintedSheet();

  void logicalCanvasHoldsTheWholeSheet();
  void viewMenuZoomsAndStartsAtNaturalSize();
  void figureLowOnTheSheetReachedByScrolling();
  void sameGesturesAtEveryZoomGiveTheSameFile();
  void rubberBandErasedExactlyAtZoomTwo();
  void dragRepaintsOnlyWhatItChanged();
  void markerStaysAcrossAScroll();
  void choiceDialogLowOnTheSheetStaysOnScreen();
  void outlineFollowsTheSheetSizeAndStaysOutOfTheDrawing();
  void snappingTakesTheNearestPointUnlessShiftOrOff();
  void snappingSettingIsRemembered();
  void swingSnapsItsDirection();
};

void ViewTest::pointerMapsToTheLogicalPixelUnderIt_data() {
  QTest::addColumn<double>("position");
  QTest::addColumn<int>("scroll");
  QTest::addColumn<double>("zoom");
  QTest::addColumn<int>("logical");
  QTest::newRow("zoom 1: the pixel itself") << 37.0 << 0 << 1.0 << 37;
  QTest::newRow("zoom 1, scrolled") << 37.0 << 1000 << 1.0 << 1037;
  QTest::newRow("zoom 1, fraction") << 37.99 << 0 << 1.0 << 37;
  QTest::newRow("zoom 1, left of the viewport") << -1.0 << 0 << 1.0 << -1;
  QTest::newRow("zoom 2, even") << 74.0 << 0 << 2.0 << 37;
  QTest::newRow("zoom 2, odd") << 75.0 << 0 << 2.0 << 37;
  QTest::newRow("zoom 2, next") << 76.0 << 0 << 2.0 << 38;
  QTest::newRow("zoom 2, scrolled odd") << 10.0 << 61 << 2.0 << 35;
  QTest::newRow("zoom 8") << 7.0 << 800 << 8.0 << 100;
  QTest::newRow("zoom 1.25") << 5.0 << 0 << 1.25 << 4;
  QTest::newRow("zoom 1.25 edge") << 4.99 << 0 << 1.25 << 3;
  QTest::newRow("zoom 0.5") << 3.0 << 10 << 0.5 << 26;
  QTest::newRow("zoom 0.25, scrolled") << 1.0 << 3 << 0.25 << 16;
  QTest::newRow("zoom 0.25, border") << -1.0 << 0 << 0.25 << -4;
}

void ViewTest::pointerMapsToTheLogicalPixelUnderIt() {
  QFETCH(double, position);
  QFETCH(int, scroll);
  QFETCH(double, zoom);
  QFETCH(int, logical);
  QCOMPARE(logicalPixelAt(position, scroll, zoom), logical);
  // Painting puts the logical pixel back where the pointer finds it.
  if (zoom >= 1.0)
    QCOMPARE(logicalPixelAt(viewportPositionOf(logical, scroll, zoom), scroll, zoom), logical);
}

void ViewTest::zoomLadder() {
  double zoom = 1.0;
  QList<double> up;
  for (int i = 0; i < 11; ++i) up << (zoom = zoomedIn(zoom));
  QCOMPARE(up.first(), 1.25);
  QCOMPARE(up[2], 1.953125);
  QCOMPARE(up[8], 7.450580596923828);
  QCOMPARE(up[9], 8.0);
  QCOMPARE(up[10], 8.0);
  zoom = 1.0;
  for (int i = 0; i < 6; ++i) zoom = zoomedOut(zoom);
  QCOMPARE(zoom, 0.262144);
  QCOMPARE(zoomedOut(zoom), 0.25);
  QCOMPARE(zoomedOut(0.25), 0.25);
  // Up and back down lands on natural size exactly.
  QCOMPARE(zoomedOut(zoomedOut(zoomedIn(zoomedIn(1.0)))), 1.0);
  QCOMPARE(zoomToFit(661, 1322), 0.5);
  QCOMPARE(zoomToFit(100, 1322), 0.25);
  QCOMPARE(scrollKeeping(100.0, 0, 1.0, 2.0), 100);  // the pixel under 100 stays under it
  QCOMPARE(scrollKeeping(0.0, 300, 1.0, 2.0), 600);
}

void ViewTest::outlineConstantsAreThePrintedSheet_data() {
  QTest::addColumn<SheetSize>("sheetSize");
  QTest::newRow("A4") << SheetSize::A4;
  QTest::newRow("A5") << SheetSize::A5;
}

// The file printer's sheet: A4 at 600 dpi without margins. The frame is drawn with its own
// vertical origin, the drawing with another; the difference takes the frame into table
// coordinates.
void ViewTest::outlineConstantsAreThePrintedSheet() {
  QFETCH(SheetSize, sheetSize);
  const int dpi = 600;
  const QSize page = QPageSize(QPageSize::A4).sizePixels(dpi);
  RecordingSurface dc;
  dc.setDeviceCaps(DeviceCap::LogPixelsX, dpi);
  dc.setDeviceCaps(DeviceCap::LogPixelsY, dpi);
  dc.setDeviceCaps(DeviceCap::HorzRes, page.width());
  dc.setDeviceCaps(DeviceCap::VertRes, page.height());
  setPrinterMapping(dc);
  DrawingData data;
  data.sheetSize = sheetSize;
  TDrawing drawing;
  drawing.printSheet(dc, Dimensions::Drawn, nullptr, data);

  std::vector<int> origins;  // the vertical viewport origins in the order they were set
  const RecordedCall* frame = nullptr;
  const RecordedCall* titleTop = nullptr;
  for (const RecordedCall& call : dc.calls) {
    if (call.op == "setViewportOrg") origins.push_back(call.args[1]);
    if (call.op == "rectangle" && frame == nullptr) frame = &call;
    if (call.op == "polyline" && frame != nullptr && titleTop == nullptr) titleTop = &call;
  }
  QVERIFY(frame != nullptr && titleTop != nullptr);
  QCOMPARE(int(origins.size()), 3);  // the mapping's, the drawing's, the frame's
  const double unitsPerDot = 256.0 * unitFactor / dpi;
  const double frameToTable = (origins[2] - origins[1]) * unitsPerDot;
  const auto table = [frameToTable](int y) { return int(std::lround(y + frameToTable)); };

  QCOMPARE(frame->args[0], sheetFrameLeft);
  QCOMPARE(frame->args[2], sheetFrameRight);
  QCOMPARE(titleTop->args[0], sheetFrameLeft);
  QCOMPARE(titleTop->args[2], sheetFrameRight);
  if (sheetSize == SheetSize::A4) {
    QVERIFY(table(frame->args[1]) < 0);  // above the canvas
    QCOMPARE(table(frame->args[3]), a4FrameBottom);
    QCOMPARE(table(titleTop->args[1]), a4TitleBlockTop);
  } else {
    QCOMPARE(table(frame->args[1]), a5FrameTop);
    QCOMPARE(table(frame->args[3]), a5FrameBottom);
    QCOMPARE(table(titleTop->args[1]), a5TitleBlockTop);
  }
  // The outline the canvas draws is made of these numbers.
  for (const OutlineSegment& s : sheetOutline(sheetSize)) {
    for (Point p : {s.from, s.to}) {
      QVERIFY(p.x == sheetFrameLeft || p.x == sheetFrameRight);
      if (sheetSize == SheetSize::A4)
        QVERIFY(p.y == 0 || p.y == a4FrameBottom || p.y == a4TitleBlockTop);
      else
        QVERIFY(p.y == a5FrameTop || p.y == a5FrameBottom || p.y == a5TitleBlockTop);
    }
  }
}

void ViewTest::logicalCanvasHoldsTheWholeSheet() {
  // The side choice's bound uses the whole sheet: about 250 mm, below the A4 frame.
  const struct {
    int windowWidth, canvasWidth, sheetBound;
  } widths[] = {{1894, 1850, 24980}, {1366, 1322, 24979}};
  for (const auto& w : widths) {
    resetProgramState();
    ViewBench wide(QSize(w.windowWidth, 768));
    QCOMPARE(int(wide.drawing.layout.canvasScale.canvasPixelWidth), w.canvasWidth);
    QCOMPARE(int(wide.drawing.layout.canvasScale.canvasPixelHeight),
             int(std::lround(1.35 * w.canvasWidth)));
    QCOMPARE(int(pixelsToUnits(wide.drawing.layout.canvasScale,
                               wide.drawing.layout.canvasScale.canvasPixelHeight)),
             w.sheetBound);
    QVERIFY(w.sheetBound > a4FrameBottom);
  }
  resetProgramState();
  ViewBench b(QSize(1366, 768));
  const int width = b.window.centralWidget()->width() - 44;
  QCOMPARE(int(b.drawing.layout.canvasScale.canvasPixelWidth), width);
  QCOMPARE(b.canvas()->width(), width);  // the outer width, scroll bar included
  QCOMPARE(b.canvas()->logicalSize(), QSize(width, b.drawing.layout.canvasScale.canvasPixelHeight));
  // Starts at natural size, at the top; the sheet's bottom is a scroll away.
  QCOMPARE(b.canvas()->zoom(), 1.0);
  QCOMPARE(b.canvas()->scrollOffset(), QPoint(0, 0));
  QCOMPARE(b.canvas()->verticalScrollBar()->maximum(),
           b.drawing.layout.canvasScale.canvasPixelHeight - b.viewport()->height());
  QCOMPARE(b.canvas()->horizontalScrollBar()->maximum(), width - b.viewport()->width());

  // A resize keeps the logical canvas and shows more of it.
  b.window.resize(1366, 1000);
  QTRY_VERIFY(b.viewport()->height() > 900);
  QCOMPARE(int(b.drawing.layout.canvasScale.canvasPixelWidth), width);
  QCOMPARE(b.canvas()->logicalSize(), QSize(width, b.drawing.layout.canvasScale.canvasPixelHeight));
  QCOMPARE(b.canvas()->verticalScrollBar()->maximum(),
           b.drawing.layout.canvasScale.canvasPixelHeight - b.viewport()->height());
}

void ViewTest::viewMenuZoomsAndStartsAtNaturalSize() {
  ViewBench b(QSize(1366, 768));
  QCOMPARE(b.window.action(cmZoomIn)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  QCOMPARE(b.window.action(cmZoomOut)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  QCOMPARE(b.window.action(cmNaturalSize)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  QVERIFY(b.window.action(cmSnapToPoints)->isCheckable());
  QVERIFY(b.window.action(cmSnapToPoints)->isChecked());

  b.window.action(cmZoomIn)->trigger();
  QCOMPARE(b.canvas()->zoom(), 1.25);
  b.window.action(cmZoomOut)->trigger();
  b.window.action(cmZoomOut)->trigger();
  QCOMPARE(b.canvas()->zoom(), 0.8);
  b.window.action(cmNaturalSize)->trigger();
  QCOMPARE(b.canvas()->zoom(), 1.0);

  // The sheet's width fills the viewport, next to the vertical scroll bar.
  b.window.action(cmFitWidth)->trigger();
  QTRY_COMPARE(b.canvas()->horizontalScrollBar()->maximum(), 0);
  QVERIFY(b.canvas()->verticalScrollBar()->isVisible());
  QVERIFY(std::abs(std::lround(b.drawing.layout.canvasScale.canvasPixelWidth * b.canvas()->zoom()) -
                   b.viewport()->width()) <= 1);

  // The whole sheet: nothing left to scroll.
  b.window.action(cmWholeSheet)->trigger();
  QTRY_COMPARE(b.canvas()->horizontalScrollBar()->maximum(), 0);
  QTRY_COMPARE(b.canvas()->verticalScrollBar()->maximum(), 0);
  QVERIFY(std::lround(b.drawing.layout.canvasScale.canvasPixelHeight * b.canvas()->zoom()) <=
          b.viewport()->height());
  QVERIFY(std::lround(b.drawing.layout.canvasScale.canvasPixelHeight * b.canvas()->zoom()) >=
          b.viewport()->height() - 1);

  // Ctrl and the wheel zoom about the pointer: the logical pixel under it stays there.
  b.window.action(cmNaturalSize)->trigger();
  const QPointF pointer(400.0, 300.0);
  const QPoint under = b.canvas()->logicalPixelAt(pointer);
  QWheelEvent wheel(pointer, b.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(b.viewport(), &wheel);
  QCOMPARE(b.canvas()->zoom(), 1.25);
  QCOMPARE(b.canvas()->logicalPixelAt(pointer), under);
  // A touchpad's small steps zoom once they make a notch.
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(b.canvas()->zoom(), 1.25);
    QWheelEvent fine(pointer, b.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, -30),
                     Qt::NoButton, Qt::ControlModifier, Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(b.viewport(), &fine);
  }
  QCOMPARE(b.canvas()->zoom(), 1.0);
  QCOMPARE(b.canvas()->logicalPixelAt(pointer), under);
  b.window.action(cmZoomIn)->trigger();
  // Without Ctrl the wheel scrolls.
  const int before = b.canvas()->scrollOffset().y();
  QWheelEvent plain(pointer, b.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(b.viewport(), &plain);
  QVERIFY(b.canvas()->scrollOffset().y() > before);
  QCOMPARE(b.canvas()->zoom(), 1.25);

  // The keys page through the sheet: End to its bottom, Home back to the top.
  QTest::keyClick(b.canvas(), Qt::Key_End);
  QCOMPARE(b.canvas()->scrollOffset().y(), b.canvas()->verticalScrollBar()->maximum());
  QTest::keyClick(b.canvas(), Qt::Key_Home);
  QCOMPARE(b.canvas()->scrollOffset().y(), 0);
  QTest::keyClick(b.canvas(), Qt::Key_PageDown);
  QCOMPARE(b.canvas()->scrollOffset().y(), b.canvas()->verticalScrollBar()->pageStep());
  QTest::keyClick(b.canvas(), Qt::Key_PageUp);
  QCOMPARE(b.canvas()->scrollOffset().y(), 0);

  // None of this changed the drawing: nothing to undo, nothing unsaved.
  QVERIFY(!b.window.action(cmUndo)->isEnabled());
  QVERIFY(!b.window.windowTitle().endsWith(u'*'));
}

void ViewTest::figureLowOnTheSheetReachedByScrolling() {
  // A line 230 mm below the top and one at the top, both dimensioned with LineUp.
  const std::string figures = "L 200 2300 800 2300\nL 200 200 800 200\n";
  const auto dimension = [](ViewBench& b) {
    b.window.action(cmSnapToPoints)->setChecked(false);
    b.tool(lineUpTool);
    QVERIFY(b.visible({2000, 23000}));
    b.click({2000, 23000});
    b.click({8000, 23000});
  };
  ViewBench tall(QSize(1366, 2000), figures);
  QVERIFY(tall.visible({2000, 23000}));  // no scrolling needed
  dimension(tall);
  QCOMPARE(int(tall.drawing.shapeAt(0)->hasDimension), 1);
  const std::string expected = tall.saved();
  const int tallWidth = tall.drawing.layout.canvasScale.canvasPixelWidth;

  resetProgramState();
  ViewBench laptop(QSize(1366, 768), figures);
  QCOMPARE(int(laptop.drawing.layout.canvasScale.canvasPixelWidth), tallWidth);
  QVERIFY(!laptop.visible({2000, 23000}));
  QTest::keyClick(laptop.canvas(), Qt::Key_End);
  dimension(laptop);
  const TShape& low = *laptop.drawing.shapeAt(0);
  QCOMPARE(int(low.hasDimension), 1);
  QCOMPARE(int(low.dimStart.y), 23000 - 580);
  // Shown at once where the view now is.
  const QImage image = laptop.image();
  const QPointF dimensionLine = laptop.at({5000, 22420});
  bool black = false;
  for (int dy = -1; dy <= 1; ++dy)
    black |=
        image.pixelColor(int(dimensionLine.x()), int(dimensionLine.y()) + dy) == QColor(Qt::black);
  QVERIFY(black);
  QCOMPARE(laptop.saved(), expected);
}

void ViewTest::sameGesturesAtEveryZoomGiveTheSameFile() {
  std::vector<std::string> files;
  for (int view = 0; view < 3; ++view) {
    resetProgramState();
    ViewBench b(QSize(1366, 768), gestureFigures);
    if (view == 1) {
      b.canvas()->setZoom(2.0, QPointF(0, 0));
      b.canvas()->horizontalScrollBar()->setValue(100);
      b.canvas()->verticalScrollBar()->setValue(40);
      QCOMPARE(b.canvas()->scrollOffset(), QPoint(100, 40));
    }
    if (view == 2) b.window.action(cmWholeSheet)->trigger();
    dimensionEverything(b);
    QCOMPARE(int(b.drawing.count), 4);  // two lines, the free dimension, the angle
    QCOMPARE(int(b.drawing.shapeAt(0)->textShown), 1);
    files.push_back(b.saved());
  }
  QVERIFY(files[0] == files[1]);
  QVERIFY(files[0] == files[2]);
}

void ViewTest::rubberBandErasedExactlyAtZoomTwo() {
  ViewBench b(QSize(1366, 768), "L 100 100 500 100\n");
  b.window.action(cmSnapToPoints)->setChecked(false);
  b.canvas()->setZoom(2.0, QPointF(0, 0));
  b.viewport()->repaint();  // the view at the new zoom, before the gesture draws on it
  b.tool(angleTool);
  b.click({2000, 3000});
  const QImage vertex = b.image();
  b.press({4000, 3000});
  QVERIFY(b.canvas()->dragActive());
  const QImage arm = b.image();
  QVERIFY(arm != vertex);  // the marker gone, the arm drawn
  const QPointF armMiddle = b.at({3000, 3000});
  int black = 0;
  for (int dy = -2; dy <= 1; ++dy)
    for (int dx = 0; dx < 8; ++dx)
      black +=
          arm.pixelColor(int(armMiddle.x()) + dx, int(armMiddle.y()) + dy) == QColor(Qt::black);
  QVERIFY(black >= 2);  // a one-pixel dotted line at zoom 2 too
  b.move({3000, 5000});
  const QImage first = b.image();
  b.move({2500, 6000});
  const QImage second = b.image();
  b.move({3000, 5000});
  const QImage again = b.image();
  QVERIFY(first != arm);
  QVERIFY(second != first);
  QVERIFY(again == first);  // the swing to the second point is gone to the last pixel
  b.release({3000, 5000});
  QCOMPARE(int(b.drawing.count), 2);
}

// A first click's marker stays on the screen while the view scrolls, so the second click
// takes it away: the same picture as when the view was there from the start.
void ViewTest::markerStaysAcrossAScroll() {
  const auto gesture = [](bool scrollBetween) {
    resetProgramState();
    ViewBench b(QSize(1366, 768), "L 200 500 900 500\n");
    b.window.action(cmSnapToPoints)->setChecked(false);
    b.tool(lineUpTool);
    if (!scrollBetween) b.canvas()->verticalScrollBar()->setValue(40);
    b.viewport()->repaint();
    b.click({2000, 5000});
    if (scrollBetween) {
      const QImage before = b.image();
      b.canvas()->verticalScrollBar()->setValue(40);
      const QImage after = b.image();
      // The marker moved up with the drawing: what was 40 rows lower is now here.
      const QPointF marker = b.at({2000, 5000});
      for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
          if (after.pixel(int(marker.x()) + dx, int(marker.y()) + dy) !=
              before.pixel(int(marker.x()) + dx, int(marker.y()) + dy + 40))
            return QImage();
    }
    b.click({9000, 5000});
    if (b.drawing.shapeAt(0)->hasDimension != 1) return QImage();
    return b.image();
  };
  const QImage scrolledBetween = gesture(true);
  const QImage scrolledFirst = gesture(false);
  QVERIFY(!scrolledBetween.isNull());
  QVERIFY(!scrolledFirst.isNull());
  QVERIFY(scrolledBetween == scrolledFirst);
}

void ViewTest::choiceDialogLowOnTheSheetStaysOnScreen() {
  ViewBench b(QSize(1366, 768), "L 200 2250 400 2350\n");  // oblique: the line-up question
  b.window.action(cmSnapToPoints)->setChecked(false);
  QTest::keyClick(b.canvas(), Qt::Key_End);
  b.tool(lineUpTool);
  const Point second{4000, 23500};
  QVERIFY(b.visible(second));
  QRect shown;
  whenModal<TChoiceDialog>([&shown](TChoiceDialog* dialog) {
    shown = dialog->frameGeometry();
    dialog->done(1);
  });
  b.click({2000, 22500});
  b.click(second);
  QVERIFY(!shown.isEmpty());
  QCOMPARE(int(b.drawing.shapeAt(0)->hasDimension), 1);
  const QRect screen = b.canvas()->screen()->availableGeometry();
  QVERIFY(screen.contains(shown));
  // Beside the click as the viewport shows it: the lower half puts it half its height up.
  const QPoint click = b.viewport()->mapToGlobal(b.at(second).toPoint());
  QVERIFY(b.at(second).y() > b.viewport()->height() / 2);
  QVERIFY(std::abs(shown.top() + shown.height() / 2 - click.y()) <= 1);
  QVERIFY(std::abs(shown.left() - click.x()) <= 1);
}

void ViewTest::outlineFollowsTheSheetSizeAndStaysOutOfTheDrawing() {
  ViewBench b(QSize(1366, 768), "L 100 100 500 100\n");
  b.window.action(cmWholeSheet)->trigger();
  QTRY_COMPARE(b.canvas()->verticalScrollBar()->maximum(), 0);
  const double unitsToViewport =
      b.drawing.layout.canvasScale.canvasPixelWidth / 18500.0 * b.canvas()->zoom();
  const auto rowOf = [unitsToViewport](int units) {
    return int(std::floor(units * unitsToViewport));
  };
  // The whole sheet stands in the middle of the wider viewport.
  const int x = int(9000 * unitsToViewport) - b.canvas()->scrollOffset().x();
  const auto grey = [](const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c != QColor(Qt::white) && c.red() == c.green() && c.green() == c.blue() && c.red() > 100;
  };
  QImage screen = b.screen();
  QVERIFY(grey(screen, x, rowOf(a4TitleBlockTop)));
  QVERIFY(grey(screen, x, rowOf(a4FrameBottom)));
  QVERIFY(!grey(screen, x, rowOf(a5TitleBlockTop)));
  // Never in the drawing's own image.
  const QImage image = b.image();
  QCOMPARE(image.pixelColor(x, rowOf(a4TitleBlockTop)), QColor(Qt::white));

  b.window.data.sheetSize = SheetSize::A5;
  b.viewport()->repaint();
  screen = b.screen();
  QVERIFY(grey(screen, x, rowOf(a5TitleBlockTop)));
  QVERIFY(grey(screen, x, rowOf(a5FrameBottom)));
  QVERIFY(!grey(screen, x, rowOf(a4TitleBlockTop)));
  QCOMPARE(b.image().pixelColor(x, rowOf(a5TitleBlockTop)), QColor(Qt::white));

  // The printed sheet draws its frame in black printer pens and nothing grey.
  RecordingSurface dc;
  dc.setDeviceCaps(DeviceCap::LogPixelsX, 600);
  dc.setDeviceCaps(DeviceCap::LogPixelsY, 600);
  dc.setDeviceCaps(DeviceCap::VertRes, QPageSize(QPageSize::A4).sizePixels(600).height());
  setPrinterMapping(dc);
  b.drawing.printSheet(dc, Dimensions::Drawn, nullptr, b.window.data);
  for (const RecordedCall& call : dc.primitives()) QCOMPARE(call.pen.colour, rgb(0, 0, 0));

  // The exported canvas picture (1850 pixels wide: a tenth of a unit) is white along the
  // outline's lines where the drawing has nothing.
  QTemporaryDir folder;
  const QString drawingFile = folder.filePath(QStringLiteral("d.vor"));
  QFile vor(drawingFile);
  QVERIFY(vor.open(QIODevice::WriteOnly));
  vor.write("L 100 100 500 100\n");
  vor.close();
  const QString picture = folder.filePath(QStringLiteral("d.png"));
  QCOMPARE(QProcess::execute(QStringLiteral(ZELBANJE_EXPORT), {drawingFile, picture}), 0);
  const QImage exported(picture);
  QCOMPARE(exported.width(), 1850);
  for (int row :
       {a4TitleBlockTop / 10, a4FrameBottom / 10, a5TitleBlockTop / 10, a5FrameBottom / 10})
    for (int column = 0; column < exported.width(); ++column)
      QCOMPARE(exported.pixelColor(column, row), QColor(Qt::white));
  for (int column : {sheetFrameLeft / 10, sheetFrameRight / 10})
    for (int row = 200; row < exported.height(); ++row)
      QCOMPARE(exported.pixelColor(column, row), QColor(Qt::white));
}

void ViewTest::snappingTakesTheNearestPointUnlessShiftOrOff() {
  ViewBench b(QSize(1366, 768), gestureFigures);
  // A free dimension that is not straight asks for its orientation.
  const auto answerAligned = [] { whenModal<TChoiceDialog>([](TChoiceDialog* d) { d->done(3); }); };
  b.tool(absLineUpTool);
  // 0.3 mm beside the line's ends; the second point far from everything.
  b.click({1030, 1020});
  b.click({5025, 1030});
  TShape* free = b.drawing.shapeAt(2);
  QVERIFY(free != nullptr);
  QCOMPARE(free->anchor, (Point{1000, 1000}));
  QCOMPARE(static_cast<TLine*>(free)->endPoint, (Point{5000, 1000}));

  // Shift: this click only is taken as it lies.
  b.click({1030, 1020}, Qt::ShiftModifier);
  answerAligned();
  b.click({5025, 1030});
  TShape* shifted = b.drawing.shapeAt(3);
  QVERIFY(shifted != nullptr);
  QCOMPARE(shifted->anchor,
           (Point{std::int16_t(pixelsToUnits(b.drawing.layout.canvasScale,
                                             unitsToPixels(b.drawing.layout.canvasScale, 1030))),
                  std::int16_t(pixelsToUnits(b.drawing.layout.canvasScale,
                                             unitsToPixels(b.drawing.layout.canvasScale, 1020)))}));
  QCOMPARE(static_cast<TLine*>(shifted)->endPoint, (Point{5000, 1000}));

  // Switched off in the menu: no click snaps.
  b.window.action(cmSnapToPoints)->setChecked(false);
  b.click({1030, 1020});
  answerAligned();
  b.click({5025, 1030});
  TShape* off = b.drawing.shapeAt(4);
  QVERIFY(off != nullptr);
  QVERIFY(off->anchor != (Point{1000, 1000}));
  QVERIFY(static_cast<TLine*>(off)->endPoint != (Point{5000, 1000}));
}

void ViewTest::snappingSettingIsRemembered() {
  {
    ViewBench b(QSize(800, 600));
    QVERIFY(b.window.action(cmSnapToPoints)->isChecked());
    QVERIFY(b.canvas()->snapping());
    b.window.action(cmSnapToPoints)->trigger();
    QVERIFY(!b.canvas()->snapping());
  }
  resetProgramState();
  ViewBench next(QSize(800, 600));
  QVERIFY(!next.window.action(cmSnapToPoints)->isChecked());
  QVERIFY(!next.canvas()->snapping());
}

void ViewTest::swingSnapsItsDirection() {
  // A line from (1000,1000) to (4000,1000) and one up from (1000,1000) to (1000,4000).
  ViewBench b(QSize(1366, 768), gestureFigures);
  b.tool(angleTool);
  // The hover marker shows the target, on the screen only.
  const QImage before = b.image();
  b.hover({1010, 3990});
  QCOMPARE(b.canvas()->snapMarker(), std::optional<Point>(Point{1000, 4000}));
  QVERIFY(b.image() == before);
  const QImage withMarker = b.screen();
  b.hover({1010, 3990}, Qt::ShiftModifier);
  QCOMPARE(b.canvas()->snapMarker(), std::optional<Point>());
  QVERIFY(b.screen() != withMarker);
  QVERIFY(b.image() == before);
  b.hover({1010, 3990});
  QVERIFY(b.canvas()->snapMarker().has_value());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(b.viewport(), &leave);
  QCOMPARE(b.canvas()->snapMarker(), std::optional<Point>());

  b.click({1020, 1010});  // the vertex snaps to the corner
  b.press({4980, 1020});  // the arm point to the line's far end
  b.move({1100, 3950});   // near the upright's end: the swing points straight at it
  b.release({1100, 3950});
  QCOMPARE(int(b.drawing.count), 3);
  QCOMPARE(int(b.drawing.slots[2].kind), int(ShapeKind::Angle));
  const auto* angle = static_cast<const TAngle*>(b.drawing.shapeAt(2));
  QCOMPARE(angle->anchor, (Point{1000, 1000}));
  QCOMPARE(angle->startAngle, std::int16_t(0));
  // Straight down the upright, not the pointer's 88 degrees below the arm.
  QCOMPARE(angle->endAngle, std::int16_t(2700));
}

namespace {

// The rectangles the viewport is asked to paint.
class PaintRecorder : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// The pixels that differ between two images of one size: how many, and how many of them
// lie outside the region.
std::pair<int, int> changedPixels(const QImage& a, const QImage& b, const QRegion& region) {
  int changed = 0, outside = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++changed;
        outside += !region.contains(QPoint(x, y));
      }
  return {changed, outside};
}

}  // namespace

// A Hand drag at zoom 2: each move paints the part of the viewport where the grabbed
// dimension was and is, a small part of the whole, and every pixel it changed lies in it.
void ViewTest::dragRepaintsOnlyWhatItChanged() {
  ViewBench b(QSize(1366, 768), "L 100 100 500 100\n");
  b.window.action(cmSnapToPoints)->setChecked(false);
  b.canvas()->setZoom(2.0, QPointF(0, 0));
  b.viewport()->repaint();
  b.tool(lineUpTool);
  b.click({1000, 1000});
  b.click({5000, 1000});
  b.viewport()->repaint();
  b.tool(handTool);
  b.press({3000, 420});
  QVERIFY(b.canvas()->dragActive());
  QCoreApplication::processEvents();
  PaintRecorder recorder;
  b.viewport()->installEventFilter(&recorder);
  for (const Point to : {Point{3000, 380}, Point{3000, 250}, Point{3000, 600}}) {
    const QImage before = b.canvas()->image().copy();
    recorder.painted = QRegion();
    b.move(to);
    QCoreApplication::processEvents();
    const auto [changed, unpainted] = changedPixels(before, b.canvas()->image(), recorder.painted);
    QVERIFY(changed > 0);
    QCOMPARE(unpainted, 0);
    const QRect painted = recorder.painted.boundingRect();
    QVERIFY(painted.contains(b.at(to).toPoint()));
    QVERIFY2(
        painted.width() * painted.height() * 8 < b.viewport()->width() * b.viewport()->height(),
        "the move painted much of the viewport");
  }
  b.viewport()->removeEventFilter(&recorder);
  b.release({3000, 600});
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"
