// The palette's selection and painting, and what the canvas hands the selected tool: the
// pixel-to-unit conversion, moves and the release only during a drag, the whole repaint
// after a drag, and the line-up question through the choice dialog.
#include <QTest>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "gui_test_support.h"

// Drives the tool palette and the canvas with synthetic mouse events and checks which tool ends up
// selected, what is painted and which calls the tool receives. The palette tests click inside a
// full window, because choosing a cell has to change both the window's current tool and the canvas
// cursor. The canvas tests need no window: a fixture joins an empty drawing, a canvas and a
// recording tool, and the recorded calls are compared with expected positions in drawing units.
// With the fixture's fixed scale one pixel is 25 units, and the expected coordinates rest on that.
// Whether a move or a release reaches the tool depends on the drag state, which the tool sets at
// the press.
class PaletteCanvasTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs this before every test function and again before each data row, so no row sees
  // program state left by another.
  void init() { resetProgramState(); }

  void paletteSelectsByRow_data();
  void paletteSelectsByRow();
  void paletteInvertsTheSelectedCell();
  void canvasCursorFollowsTheTool();

  void pressesReachTheToolInUnits_data();
  void pressesReachTheToolInUnits();
  void movesReachTheToolOnlyDuringADrag();
  void releaseAfterADragRepaintsWhole();
  void releaseWithoutADragRepaintsNothing();
  void lineUpQuestionUsesTheChoiceDialog();

 private:
  // A shown canvas 742 x 502 (740 x 500 inside its border) with the scale fixed at 740.
  struct CanvasFixture {
    // The order of these members matters: the canvas is built on the drawing and the tool on the
    // canvas's context, so each must exist before the next.
    TDrawing drawing;
    TCanvas canvas{nullptr, drawing};
    RecordingTool tool{canvas.toolContext()};
    CanvasFixture() {
      canvas.selectTool(&tool);
      canvas.resize(742, 502);
      // Fixes the ratio that the expected values assume, whatever the screen: pixel 37 becomes 37
      // * 25 = 925 units, and the last column, 739, becomes 18475.
      drawing.layout.fixCanvasScale(740, 500);
      canvas.show();
      QVERIFY(QTest::qWaitForWindowExposed(&canvas));
      canvas.repaint();
    }
    // A client pixel as a widget position (inside the border).
    QPoint at(int x, int y) const { return canvas.contentsRect().topLeft() + QPoint(x, y); }
  };
};

void PaletteCanvasTest::paletteSelectsByRow_data() {
  QTest::addColumn<QPoint>("click");
  QTest::addColumn<QString>("selected");  // empty: the selection stays
  // Cells are 32 pixels high and the row is y / 32, so the rows here sit on both sides of a
  // boundary: 31 / 32 is still cell 0, while 32 / 32 is cell 1.
  QTest::newRow("y 0") << QPoint(10, 0) << "LineUp";
  QTest::newRow("y 31") << QPoint(10, 31) << "LineUp";
  QTest::newRow("y 32") << QPoint(10, 32) << "AbsLineUp";
  QTest::newRow("y 100") << QPoint(5, 100) << "Arrow";
  QTest::newRow("y 192") << QPoint(10, 192) << "Delete";
  QTest::newRow("y 223") << QPoint(10, 223) << "Delete";
  QTest::newRow("y 224") << QPoint(10, 224) << "Kota";
  QTest::newRow("y 255") << QPoint(10, 255) << "Kota";
  // Eight cells of 32 pixels fill y 0 to 255, so 256 is the first line below them.
  QTest::newRow("y 256 selects nothing") << QPoint(10, 256) << "";
  QTest::newRow("x 0") << QPoint(0, 170) << "Hand";
  QTest::newRow("x 31") << QPoint(31, 170) << "Hand";
}

void PaletteCanvasTest::paletteSelectsByRow() {
  TDrawing drawing;
  QFETCH(QPoint, click);
  QFETCH(QString, selected);
  TSorvelinWin window(drawing);
  window.resize(800, 600);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Start from the Length tool, so that "nothing" is told apart from LineUp.
  QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 4 * 32 + 5));
  QCOMPARE(window.currentTool()->name(), QStringLiteral("Length"));

  QTest::mouseClick(window.palette(), Qt::LeftButton, {}, click);
  QCOMPARE(window.currentTool()->name(), selected.isEmpty() ? QStringLiteral("Length") : selected);
}

void PaletteCanvasTest::paletteInvertsTheSelectedCell() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.resize(800, 600);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // A new window starts with Kota, so the click on LineUp below is a real change of selection.
  QCOMPARE(window.currentTool()->name(), QStringLiteral("Kota"));
  QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(window.currentTool()->name(), QStringLiteral("LineUp"));
  const QImage lineUpSelected =
      window.palette()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // 200 / 32 = 6, the Delete cell.
  QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 200));
  const QImage deleteSelected =
      window.palette()->grab().toImage().convertToFormat(QImage::Format_RGB32);

  // Cells 0 (LineUp) and 6 (Delete) swap their inversion; inside the 30 x 30 square every
  // pixel is the complement of the other picture, outside it nothing differs.
  int inverted = 0;
  // One line more than the eight cells hold, so that the line below them is compared too.
  for (int y = 0; y < 257; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int cell = y / 32;
      const bool inSquare =
          x >= 1 && x < 31 && y % 32 >= 1 && y % 32 < 31 && (cell == 0 || cell == 6);
      // The mask drops the alpha byte, which is opaque in both pictures and would spoil the
      // comparison with the complement.
      const QRgb a = lineUpSelected.pixel(x, y) & 0xFFFFFF;
      const QRgb b = deleteSelected.pixel(x, y) & 0xFFFFFF;
      if (inSquare) {
        QCOMPARE(a, ~b & 0xFFFFFF);
        ++inverted;
      } else {
        QCOMPARE(a, b);
      }
    }
  }
  // Guards against a loop that misses the squares: two cells of 900 pixels give 1800.
  QCOMPARE(inverted, 2 * 30 * 30);
}

void PaletteCanvasTest::canvasCursorFollowsTheTool() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  const auto& tools = window.palette()->tools();
  QCOMPARE(int(tools.size()), 8);
  // Neighbouring entries differ, so every click has to replace the cursor set by the one before
  // it.
  for (int i : {0, 5, 2, 7}) {
    QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 32 * i + 10));
    const TTool& tool = *tools[std::size_t(i)];
    // Without this check two cursors lacking a pixmap would compare as equal below.
    QVERIFY(!tool.toolCursor.pixmap().isNull());
    QCOMPARE(window.canvas()->cursor().pixmap().toImage(), tool.toolCursor.pixmap().toImage());
    QCOMPARE(window.canvas()->cursor().hotSpot(), tool.toolCursor.hotSpot());
  }
}

void PaletteCanvasTest::pressesReachTheToolInUnits_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("call");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::newRow("left 37,40") << QPoint(37, 40) << int(Qt::LeftButton) << "leftDown" << 925 << 1000;
  QTest::newRow("right 37,40") << QPoint(37, 40) << int(Qt::RightButton) << "rightDown" << 925
                               << 1000;
  QTest::newRow("client origin") << QPoint(0, 0) << int(Qt::LeftButton) << "leftDown" << 0 << 0;
  QTest::newRow("3,1") << QPoint(3, 1) << int(Qt::LeftButton) << "leftDown" << 75 << 25;
  // On the left border, one pixel left of the client area.
  QTest::newRow("border") << QPoint(-1, 4) << int(Qt::LeftButton) << "leftDown" << -25 << 100;
  QTest::newRow("right edge") << QPoint(739, 499) << int(Qt::LeftButton) << "leftDown" << 18475
                              << 12475;
}

void PaletteCanvasTest::pressesReachTheToolInUnits() {
  QFETCH(QPoint, pixel);
  QFETCH(int, button);
  QFETCH(QString, call);
  QFETCH(int, x);
  QFETCH(int, y);
  CanvasFixture f;
  QTest::mouseClick(&f.canvas, Qt::MouseButton(button), {}, f.at(pixel.x(), pixel.y()));
  // One call for a whole click: the tool starts no drag here, so the release must not be passed
  // on.
  QCOMPARE(int(f.tool.calls.size()), 1);
  QCOMPARE(f.tool.calls[0].what, call.toStdString());
  QCOMPARE(int(f.tool.calls[0].p.x), x);
  QCOMPARE(int(f.tool.calls[0].p.y), y);
}

void PaletteCanvasTest::movesReachTheToolOnlyDuringADrag() {
  CanvasFixture f;
  QTest::mouseMove(&f.canvas, f.at(10, 10));
  QTest::mouseMove(&f.canvas, f.at(20, 20));
  QTest::mouseClick(&f.canvas, Qt::LeftButton, {}, f.at(20, 20));
  QCOMPARE(f.tool.count("mouseMove"), 0);
  QCOMPARE(f.tool.count("leftUp"), 0);

  // From here the recording tool starts a drag at the press, which opens the way for moves and the
  // release.
  f.tool.dragOnLeftDown = true;
  QTest::mousePress(&f.canvas, Qt::LeftButton, {}, f.at(30, 30));
  QVERIFY(f.canvas.dragActive());
  QTest::mouseMove(&f.canvas, f.at(74, 37));
  QCOMPARE(f.tool.count("mouseMove"), 1);
  // 74 * 25 = 1850 and 37 * 25 = 925: moves are converted to units just as presses are.
  QCOMPARE(int(f.tool.calls.back().p.x), 1850);
  QCOMPARE(int(f.tool.calls.back().p.y), 925);
  QTest::mouseRelease(&f.canvas, Qt::LeftButton, {}, f.at(74, 37));
  QCOMPARE(f.tool.count("leftUp"), 1);
  QVERIFY(!f.canvas.dragActive());

  // The drag is over: moves and releases go nowhere again.
  QTest::mouseMove(&f.canvas, f.at(50, 50));
  // A release with no press before it, so a drag state left over would show up as a second leftUp.
  QTest::mouseRelease(&f.canvas, Qt::LeftButton, {}, f.at(50, 50));
  QCOMPARE(f.tool.count("mouseMove"), 1);
  QCOMPARE(f.tool.count("leftUp"), 1);
}

void PaletteCanvasTest::releaseAfterADragRepaintsWhole() {
  CanvasFixture f;
  f.tool.markOnLeftDown = true;
  f.tool.dragOnLeftDown = true;
  QTest::mousePress(&f.canvas, Qt::LeftButton, {}, f.at(100, 100));
  // Repainting in the middle of the drag must keep what the tool drew; only the release may clear
  // it.
  f.canvas.repaint();
  // The square of 2000 units is 80 pixels wide at this scale.
  QCOMPARE(f.canvas.image().pixel(40, 40) & 0xFFFFFF, 0u);
  // Pixel 120 lies beyond the 80 pixel square, so it shows that the mark is bounded and the rest
  // of the sheet is white.
  QCOMPARE(f.canvas.image().pixel(120, 40) & 0xFFFFFF, 0xFFFFFFu);
  QTest::mouseRelease(&f.canvas, Qt::LeftButton, {}, f.at(100, 100));
  f.canvas.repaint();
  // Redrawn from the (empty) drawing: the square is gone.
  QCOMPARE(f.canvas.image().pixel(40, 40) & 0xFFFFFF, 0xFFFFFFu);
}

// The counterpart of the drag case: the same mark, but with no drag the release leaves the canvas
// image as it is, so the square outlives a repaint.
void PaletteCanvasTest::releaseWithoutADragRepaintsNothing() {
  CanvasFixture f;
  f.tool.markOnLeftDown = true;
  QTest::mouseClick(&f.canvas, Qt::LeftButton, {}, f.at(100, 100));
  f.canvas.repaint();
  QCOMPARE(f.canvas.image().pixel(40, 40) & 0xFFFFFF, 0u);
  // Shown on the screen as well, inside the border.
  QCOMPARE(f.canvas.grab().toImage().pixel(f.at(40, 40)) & 0xFFFFFF, 0u);
}

void PaletteCanvasTest::lineUpQuestionUsesTheChoiceDialog() {
  CanvasFixture f;
  QString resource;
  // Has to be set up before the question is asked, since askLineUp returns only once the dialog is
  // closed. The name is read while the dialog is still open.
  whenModal<TChoiceDialog>([&resource](TChoiceDialog* dialog) {
    resource = dialog->objectName();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  // Escape answers the question with 2.
  QCOMPARE(int(f.tool.askLineUp(Point{100, 100})), 2);
  QCOMPARE(resource, QStringLiteral("CHOOSELINEUP"));
}

QTEST_MAIN(PaletteCanvasTest)
#include "palette_canvas_test.moc"
