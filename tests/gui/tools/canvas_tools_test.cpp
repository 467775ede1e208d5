// The tools on the real canvas, driven by real mouse events: a line dimensioned with two
// clicks, a dimension dragged with the Hand tool, and a terminator chosen in the real dialog.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <sstream>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/tools.h"
#include "app/tools/line_up_tool.h"
#include "fake_tool_context.h"
#include "shapes/shape.h"

namespace {

constexpr int toolLineUp = 0;
constexpr int toolArrow = 3;
constexpr int toolHand = 5;

// The canvas in a window, 740 pixels wide (25 units per pixel), with the seven tools.
struct CanvasBench {
  CanvasBench() {
    window.setGeometry(50, 50, 800, 420);
    canvas = new TCanvas(&window, drawing);
    canvas->setGeometry(40, 4, 740, 400);
    drawing.layout.fixCanvasScale(740, 400);
    tools = makeTools(canvas->toolContext());
    canvas->selectTool(tools[toolLineUp].get());
    std::istringstream figures(
        "L 100 100 500 100\n");  // (1000,1000)-(5000,1000): pixels 40..200 at 40
    drawing.readDrawingFile(figures);
    window.show();
  }

  // A canvas client pixel as a position on the widget, inside its one-pixel border.
  QPoint at(int clientX, int clientY) const {
    return canvas->contentsRect().topLeft() + QPoint(clientX, clientY);
  }

  // Shown, with the first whole repaint done, so that markers land on the rendered image.
  bool ready() {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    canvas->repaint();
    return true;
  }

  void click(int clientX, int clientY) {
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(clientX, clientY));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(clientX, clientY));
  }

  TDrawing drawing;
  QWidget window;
  TCanvas* canvas = nullptr;  // owned by the window
  std::vector<std::unique_ptr<TTool>> tools;
};

bool blackIn(const QImage& image, int x, int y0, int y1) {
  for (int y = y0; y <= y1; ++y)
    if (image.pixelColor(x, y) == QColor(Qt::black)) return true;
  return false;
}

}  // namespace

class CanvasToolsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void lineUpOnALine();
  void handDragsTheDimension();
  void arrowChosenInTheDialog();
};

void CanvasToolsTest::lineUpOnALine() {
  CanvasBench bench;
  QVERIFY(bench.ready());
  bench.click(40, 40);
  QCOMPARE(bench.drawing.shapeAt(0)->hasDimension, std::int16_t(0));
  QVERIFY(static_cast<const TLineUpTool&>(*bench.tools[toolLineUp]).firstHits > 0);
  bench.click(200, 40);
  const TShape& line = *bench.drawing.shapeAt(0);
  QCOMPARE(line.hasDimension, std::int16_t(1));
  QCOMPARE(static_cast<const TLineUpTool&>(*bench.tools[toolLineUp]).firstHits, std::int16_t(0));
  // Drawn on the canvas at once: the dimension line runs above the figure, at y 420 units.
  QCOMPARE(line.dimStart.y, std::int16_t(420));
  QVERIFY(blackIn(bench.canvas->image(), 120, 16, 17));
  // The marker at the first click is gone again: nothing black left around it.
  QVERIFY(!blackIn(bench.canvas->image(), 36, 30, 50));
}

void CanvasToolsTest::handDragsTheDimension() {
  CanvasBench bench;
  QVERIFY(bench.ready());
  bench.click(40, 40);
  bench.click(200, 40);
  TShape& line = *bench.drawing.shapeAt(0);
  QCOMPARE(line.hasDimension, std::int16_t(1));

  bench.canvas->selectTool(bench.tools[toolHand].get());
  QTest::mousePress(bench.canvas, Qt::LeftButton, {}, bench.at(120, 17));
  QVERIFY(bench.canvas->dragActive());
  QTest::mouseMove(bench.canvas, bench.at(120, 22));
  QTest::mouseMove(bench.canvas, bench.at(120, 27));  // 675 units: 325 above the line
  QTest::mouseRelease(bench.canvas, Qt::LeftButton, {}, bench.at(120, 27));
  QVERIFY(!bench.canvas->dragActive());
  QCOMPARE(line.offset, std::int16_t(-325));
  QVERIFY(line.dimStart.y > 600 && line.dimStart.y < 700);
  // The whole repaint after the release shows the line where it was dropped only.
  bench.canvas->repaint();
  QVERIFY(!blackIn(bench.canvas->image(), 120, 15, 18));
  QVERIFY(blackIn(bench.canvas->image(), 120, 26, 27));
}

void CanvasToolsTest::arrowChosenInTheDialog() {
  CanvasBench bench;
  QVERIFY(bench.ready());
  bench.click(40, 40);
  bench.click(200, 40);
  const TShape& line = *bench.drawing.shapeAt(0);
  bench.canvas->selectTool(bench.tools[toolArrow].get());

  // The dialog comes up inside the press; answer it with Escape once it is there.
  QString shownAs;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TChoiceDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll.stop();
    shownAs = dialog->objectName();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  poll.start();
  bench.click(200 - 3, 17);  // just inside the right end of the dimension line
  QCOMPARE(shownAs, QStringLiteral("CHOOSEARROW"));
  const bool rightEnd = line.dimEnd.x > line.dimStart.x;
  QCOMPARE(int(rightEnd ? line.arrow2Shown : line.arrow1Shown), 1);
  QCOMPARE(int(rightEnd ? line.arrow2Kind : line.arrow1Kind), 2);  // Escape: outside arrow
}

QTEST_MAIN(CanvasToolsTest)
#include "canvas_tools_test.moc"
