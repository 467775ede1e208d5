// The canvas draws only the slots that reach into the viewport: at every zoom of the ladder
// and at scroll positions across the sheet its image of the full table is, pixel for pixel,
// the image of every slot drawn; the boxes follow changes of the table and survive changes
// of the view.
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/view_mapping.h"
#include "gui_test_support.h"
#include "platform/qt_surface.h"

namespace {

std::string bigDrawingBytes() {
  std::ifstream in(ZELBANJE_SOURCE_DIR "/tests/data/render/big500.zel", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the canvas image holds when every slot is drawn, at the canvas's zoom and scroll.
QImage everySlotDrawn(TCanvas& canvas, TDrawing& drawing) {
  QImage image(canvas.image().size(), QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), canvas.palette().color(QPalette::Dark));
  const QPoint s = canvas.scrollOffset();
  painter.setWorldTransform(QTransform(canvas.zoom(), 0, 0, canvas.zoom(), -s.x(), -s.y()));
  painter.fillRect(QRect(QPoint(0, 0), canvas.logicalSize()), Qt::white);
  QtSurface surface(painter, DeviceMetrics{canvas.logicalDpiX(), canvas.logicalDpiY(),
                                           image.width(), image.height()});
  surface.setPenZoom(canvas.zoom());
  setScreenMapping(surface, drawing.layout.canvasScale);
  drawing.drawAll(surface, Dimensions::Drawn);
  return image;
}

QImage shown(TCanvas& canvas) {
  canvas.viewport()->repaint();
  return canvas.image().copy();
}

// Slots the last repaint left out, judged as the canvas judges them.
int slotsLeftOut(TCanvas& canvas, const TDrawing& drawing) {
  const QPoint s = canvas.scrollOffset();
  const double zoom = canvas.zoom();
  const QRectF visible(s.x() / zoom, s.y() / zoom, canvas.image().width() / zoom,
                       canvas.image().height() / zoom);
  int n = 0;
  for (int i = 0; i < drawing.count; ++i) n += !canvas.slotBounds().reaches(i, visible, zoom);
  return n;
}

}  // namespace

class PartialRepaintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { resetProgramState(); }

  void everyZoomAndScrollGivesTheWholeImage() {
    TDrawing drawing;
    TSorvelinWin window(drawing);
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DrawingData data;
    std::istringstream in(bigDrawingBytes());
    QCOMPARE(drawing.readDimensioningFile(in, data).status, DimensioningReadStatus::Ok);
    QCOMPARE(drawing.count, std::int16_t(500));
    TCanvas& canvas = *window.canvas();
    canvas.requestRepaint();
    shown(canvas);
    const int measured = canvas.slotBounds().measurements();

    int views = 0;
    int viewsThatSkipped = 0;
    for (double zoom = minimumZoom;; zoom = zoomedIn(zoom)) {
      for (double across : {0.0, 0.37, 0.5, 1.0}) {
        canvas.setView(TCanvas::View{zoom, QPoint(0, 0)});
        QScrollBar& h = *canvas.horizontalScrollBar();
        QScrollBar& v = *canvas.verticalScrollBar();
        h.setValue(int(h.maximum() * across));
        v.setValue(int(v.maximum() * (1.0 - across)));
        const QImage image = shown(canvas);
        QVERIFY2(image == everySlotDrawn(canvas, drawing),
                 qPrintable(QStringLiteral("zoom %1 at %2").arg(zoom).arg(across)));
        ++views;
        viewsThatSkipped += slotsLeftOut(canvas, drawing) > 0;
      }
      if (zoom >= maximumZoom) break;
    }
    QVERIFY(views > 8);
    // Zoomed in, the view holds a part of the table: the check above had slots to miss.
    QVERIFY(viewsThatSkipped > views / 2);
    // Zoom and scroll alone keep the boxes.
    QCOMPARE(canvas.slotBounds().measurements(), measured);
  }

  void aChangedTableIsMeasuredAgain() {
    TDrawing drawing;
    TSorvelinWin window(drawing);
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DrawingData data;
    std::istringstream in(bigDrawingBytes());
    QCOMPARE(drawing.readDimensioningFile(in, data).status, DimensioningReadStatus::Ok);
    TCanvas& canvas = *window.canvas();
    canvas.setView(TCanvas::View{4.0, QPoint(0, 0)});
    shown(canvas);
    const int measured = canvas.slotBounds().measurements();

    // A figure moved into the top-left corner of the sheet, where the view stands, without
    // the table asking for a repaint: its old box lay outside the view.
    int last = drawing.count - 1;
    while (last > 0 && !drawing.shapeAt(last)->hasDimension) --last;
    QVERIFY(drawing.shapeAt(last)->hasDimension);
    TShape& moved = *drawing.shapeAt(last);
    moved.anchor = Point{std::int16_t(150), std::int16_t(150)};
    moved.dimStart = Point{std::int16_t(150), std::int16_t(150)};
    moved.dimEnd = Point{std::int16_t(900), std::int16_t(150)};
    moved.textPos = Point{std::int16_t(500), std::int16_t(140)};
    canvas.requestRepaint();
    const QImage afterMove = shown(canvas);
    QCOMPARE(canvas.slotBounds().measurements(), measured + 1);
    QVERIFY(afterMove == everySlotDrawn(canvas, drawing));

    // A slot removed: the boxes go with it.
    drawing.deleteDimension(std::int16_t(drawing.count - 2));
    QVERIFY(shown(canvas) == everySlotDrawn(canvas, drawing));
    QCOMPARE(canvas.slotBounds().measurements(), measured + 2);
  }
};

QTEST_MAIN(PartialRepaintTest)
#include "partial_repaint_test.moc"
