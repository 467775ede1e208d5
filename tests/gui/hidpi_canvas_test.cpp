// The canvas on a screen of pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2): lines and
// numbers drawn in device pixels, the XOR feedback erased exactly, and the file of a gesture
// byte for byte the one a ratio-1 screen writes (a child run of this program at ratio 1);
// the last two also at ratios 1.25 and 1.5.
#include <QAction>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "gui_test_support.h"
#include "shapes/shape.h"
#include "shapes/units.h"

namespace {

constexpr int lineUpTool = 0;
constexpr int angleTool = 2;
constexpr int lengthTool = 4;

// The program's main window with a drawing, driven by mouse events at logical pixels.
struct Bench {
  explicit Bench(const std::string& figures) {
    window.resize(1366, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return;
    std::istringstream in(figures);
    drawing.readDrawingFile(in);
    window.action(cmSnapToPoints)->setChecked(false);
    canvas()->requestRepaint();
    canvas()->viewport()->repaint();
  }
  TCanvas* canvas() const { return window.canvas(); }
  QWidget* viewport() const { return canvas()->viewport(); }
  QPointF at(Point units) const {
    const double zoom = canvas()->zoom();
    const QPoint s = canvas()->scrollOffset();
    return QPointF((unitsToPixels(drawing.layout.canvasScale, units.x) + 0.5) * zoom - s.x(),
                   (unitsToPixels(drawing.layout.canvasScale, units.y) + 0.5) * zoom - s.y());
  }
  void send(QEvent::Type type, Point units, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local = at(units);
    QMouseEvent event(type, local, viewport()->mapToGlobal(local), button, buttons, {});
    QCoreApplication::sendEvent(viewport(), &event);
  }
  void press(Point p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
  void move(Point p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
  void release(Point p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
  void click(Point p) {
    press(p);
    release(p);
  }
  void tool(int index) {
    QTest::mouseClick(window.palette(), Qt::LeftButton, {}, QPoint(10, 32 * index + 10));
  }
  QImage image() const {
    viewport()->repaint();
    return canvas()->image().copy();
  }
  // The device pixels of the region around two unit points.
  QRect deviceBox(Point a, Point b, int margin) const {
    const double ratio = canvas()->image().devicePixelRatio();
    const QRectF logical =
        QRectF(at(a), at(b)).normalized().adjusted(-margin, -margin, margin, margin);
    return QRectF(logical.topLeft() * ratio, logical.bottomRight() * ratio).toAlignedRect();
  }
  std::string saved() const {
    std::ostringstream out;
    drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
    return out.str();
  }
  TDrawing drawing;  // made before the window that shows it
  TSorvelinWin window{drawing};
};

const char figures[] = "L 100 100 500 100\nL 100 100 100 400\nL 150 250 450 300\n";

// The line's measure with its number and the Angle's swing: the gestures whose file is
// compared.
void dimension(Bench& b) {
  b.tool(lineUpTool);
  b.click({1000, 1000});
  b.click({5000, 1000});
  b.tool(lengthTool);
  b.click({3000, 420});
  b.tool(angleTool);
  b.click({1000, 1000});
  b.press({3000, 1000});
  b.move({2000, 2500});
  b.move({1500, 3000});
  b.release({1500, 3000});
}

bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// Where the first ink of each column (and of each row) in the box lies: drawn at the device's
// resolution those places take odd as well as even pixels; a picture drawn at half the
// resolution and doubled has its edges on even pixels only.
bool edgesOnOddPixels(const QImage& image, const QRect& box) {
  bool oddRow = false, oddColumn = false;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y)
      if (inked(image, x, y)) {
        oddRow |= (y % 2) == 1;
        break;
      }
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (inked(image, x, y)) {
        oddColumn |= (x % 2) == 1;
        break;
      }
  return oddRow && oddColumn;
}

int inkIn(const QImage& image, const QRect& box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += inked(image, x, y);
  return n;
}

void isolateSettings() {
  usePrivateSettings();
  QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje")).clear();
}

}  // namespace

class HidpiCanvasTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    isolateSettings();
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void init() { resetProgramState(); }

  void linesAndNumbersInDevicePixels() {
    Bench b(figures);
    QCOMPARE(b.viewport()->devicePixelRatioF(), 2.0);
    const QImage before = b.image();
    QCOMPARE(before.devicePixelRatio(), 2.0);
    QCOMPARE(before.size(), b.viewport()->size() * 2);
    // The slanted line, in a box that holds nothing else.
    const QRect line = b.deviceBox({2500, 2667}, {3500, 2833}, 3);
    QVERIFY(inkIn(before, line) > 0);
    QVERIFY(edgesOnOddPixels(before, line));
    // The number of the line's measure: the ink the gesture added above the line's middle.
    b.tool(lineUpTool);
    b.click({1000, 1000});
    b.click({5000, 1000});
    QCOMPARE(int(b.drawing.shapeAt(0)->hasDimension), 1);
    const QImage dimensioned = b.image();
    // The Length tool on the dimension line shows its number.
    b.tool(lengthTool);
    b.click({3000, 420});
    QCOMPARE(int(b.drawing.shapeAt(0)->textShown), 1);
    const QImage after = b.image();
    QImage number(after.size(), QImage::Format_RGB32);
    number.fill(Qt::white);
    const QRect above = b.deviceBox({1500, 0}, {4500, 900}, 0);
    for (int y = above.top(); y <= above.bottom(); ++y)
      for (int x = above.left(); x <= above.right(); ++x)
        if (after.pixel(x, y) != dimensioned.pixel(x, y)) number.setPixel(x, y, after.pixel(x, y));
    QVERIFY(inkIn(number, above) > 20);
    QVERIFY(edgesOnOddPixels(number, above));
    // What the screen shows there is the image, pixel for pixel.
    const QImage screen = b.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), after.size());
    QCOMPARE(screen.copy(above), after.convertToFormat(QImage::Format_RGB32).copy(above));
  }

  void swingErasedExactly() {
    Bench b("L 100 100 500 100\n");
    const double ratio = b.viewport()->devicePixelRatioF();
    QVERIFY(ratio > 1.0);
    QCOMPARE(b.canvas()->image().devicePixelRatio(), ratio);
    QCOMPARE(b.canvas()->image().width(), int(std::ceil(b.viewport()->width() * ratio)));
    b.tool(angleTool);
    b.click({2000, 3000});
    b.press({4000, 3000});
    QVERIFY(b.canvas()->dragActive());
    const QImage arm = b.image();
    b.move({3000, 5000});
    const QImage first = b.image();
    QVERIFY(first != arm);
    b.move({1000, 6000});
    const QImage second = b.image();
    b.move({3000, 5000});
    const QImage again = b.image();
    QVERIFY(second != first);
    QVERIFY(again == first);  // the swing to the second point is gone to the last device pixel
    b.release({3000, 5000});
    QCOMPARE(int(b.drawing.count), 2);
  }

  void fileAsOnARatioOneScreen() {
    Bench b(figures);
    dimension(b);
    QCOMPARE(int(b.drawing.count), 4);
    QCOMPARE(int(b.drawing.shapeAt(0)->textShown), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("ratio1.zel");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "1");
    env.insert("ZELBANJE_GESTURE_FILE", path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    std::ifstream in(path.toStdString(), std::ios::binary);
    const std::string ratioOne((std::istreambuf_iterator<char>(in)), {});
    QVERIFY(!ratioOne.empty());
    QVERIFY(b.saved() == ratioOne);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (const QString path = qEnvironmentVariable("ZELBANJE_GESTURE_FILE"); !path.isEmpty()) {
    // The child run: the same gestures on a ratio-1 screen, their file written to path.
    isolateSettings();
    QApplication::setQuitOnLastWindowClosed(false);
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0) return 3;
    Bench b(figures);
    dimension(b);
    std::ofstream(path.toStdString(), std::ios::binary) << b.saved();
    return b.drawing.count == 4 ? 0 : 4;
  }
  HidpiCanvasTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "hidpi_canvas_test.moc"
