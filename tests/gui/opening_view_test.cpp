// The view after an opening shows the drawing: the box of its figures and dimensions with
// 10 mm around it, at the largest zoom of the ladder up to natural size that fits, an
// empty drawing at natural size from the top; zooming by the keys keeps the viewport's
// centre, a whole sheet stands in the middle, and a dimensioning file opened again gets
// the view it was last shown with, which never reaches its bytes.
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/remembered_views.h"
#include "app/view_mapping.h"
#include "gui_test_support.h"
#include "tests/support/test_files.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
const QString sampleDimensioning =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

// The logical pixel at the viewport's centre.
QPointF centreOf(const TCanvas& canvas) {
  const QPointF middle(canvas.viewport()->width() / 2.0, canvas.viewport()->height() / 2.0);
  return (middle + QPointF(canvas.scrollOffset())) / canvas.zoom();
}

}  // namespace

class OpeningViewTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void openingShowsTheWholeDrawing_data();
  void openingShowsTheWholeDrawing();
  void showDrawingCommandShowsItAgain();
  void zoomKeysKeepTheCentre();
  void wholeSheetAndWidthStandInTheMiddle();
  void dimensioningFileReopensWithItsView();
  void lastTwentyViewsAreRemembered();

 private:
  void showAt(QSize size) {
    window_->resize(size);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(drawing_->layout.canvasScale.canvasPixelWidth > 0);
  }
  void open(const QString& path, int command = cmOpenDrawing) {
    chooser_->answers << path;
    window_->action(command)->trigger();
  }
  TCanvas& canvas() const { return *window_->canvas(); }
  // The drawing's box with its 10 mm, within the sheet, as the viewport shows it.
  QRectF shownBox() const {
    const int margin = unitsToPixels(drawing_->layout.canvasScale, std::int16_t(100 * unitFactor));
    const QRectF box = QRectF(canvas().drawingBox().adjusted(-margin, -margin, margin, margin) &
                              QRect(QPoint(0, 0), canvas().logicalSize()));
    return QRectF(box.topLeft() * canvas().zoom(), box.size() * canvas().zoom())
        .translated(-QPointF(canvas().scrollOffset()));
  }
  QByteArray saved(const QString& name) {
    const QString path = dir_->filePath(name);
    chooser_->answers << path;
    window_->action(cmSaveDimensioning)->trigger();
    return contents(path);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void OpeningViewTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
}

void OpeningViewTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void OpeningViewTest::openingShowsTheWholeDrawing_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("bytes");  // written to file first unless empty
  QTest::addColumn<QSize>("window");
  QTest::addColumn<bool>("empty");
  QTest::newRow("the plate at 1366 x 768")
      << sampleDrawing << QByteArray() << QSize(1366, 768) << false;
  QTest::newRow("the plate at 1920 x 1080")
      << sampleDrawing << QByteArray() << QSize(1920, 1080) << false;
  QTest::newRow("a tall drawing") << QStringLiteral("tall.vor")
                                  << QByteArray("L 200 100 200 2500\nL 200 2500 900 2500\n")
                                  << QSize(1366, 768) << false;
  QTest::newRow("a small window") << sampleDimensioning << QByteArray() << QSize(640, 480) << false;
  QTest::newRow("an empty drawing")
      << QStringLiteral("empty.vor") << QByteArray("# none\n") << QSize(1366, 768) << true;
  // Header, drawing data and five of the eighteen records, then the file breaks off.
  QTest::newRow("a partly read dimensioning file")
      << QStringLiteral("del.zel") << contents(sampleDimensioning).left(2000) << QSize(1366, 768)
      << false;
}

void OpeningViewTest::openingShowsTheWholeDrawing() {
  QFETCH(QString, file);
  QFETCH(QByteArray, bytes);
  QFETCH(QSize, window);
  QFETCH(bool, empty);
  showAt(window);
  if (!bytes.isEmpty()) {
    file = dir_->filePath(file);
    writeFile(file, bytes);
  }
  // Scrolled away first, so that the opening has to place the view itself.
  canvas().setZoom(2.0);
  canvas().verticalScrollBar()->setValue(canvas().verticalScrollBar()->maximum());
  open(file, file.endsWith(QStringLiteral(".zel")) ? cmOpenDimensioning : cmOpenDrawing);
  QVERIFY(drawing_->count > 0 || empty);

  if (empty) {
    QCOMPARE(canvas().zoom(), 1.0);
    QCOMPARE(canvas().scrollOffset(), QPoint(0, 0));
    return;
  }
  const QRectF box = shownBox();
  const QRectF viewport(canvas().viewport()->rect());
  QVERIFY2(viewport.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4 in %5x%6")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())
                                                  .arg(viewport.width())
                                                  .arg(viewport.height())));
  QVERIFY(canvas().zoom() <= 1.0);
  // Centred, where the sheet lets it be.
  const QScrollBar* bar = canvas().verticalScrollBar();
  if (bar->value() > bar->minimum() && bar->value() < bar->maximum())
    QVERIFY(std::abs(box.center().y() - viewport.center().y()) <= 1.5);
  // The next rung up would not fit even a viewport without scroll bars' room taken.
  if (canvas().zoom() < 1.0) {
    const double up = zoomedIn(canvas().zoom());
    const QSizeF at = box.size() / canvas().zoom() * up;
    const int scrollBar = canvas().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room = canvas().maximumViewportSize() - QSize(scrollBar, scrollBar);
    QVERIFY(at.width() > room.width() || at.height() > room.height());
  }
}

void OpeningViewTest::showDrawingCommandShowsItAgain() {
  showAt(QSize(1366, 768));
  open(sampleDrawing);
  const TCanvas::View shown = canvas().view();
  QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&canvas(), Qt::Key_End);
  QVERIFY(canvas().view().zoom != shown.zoom);
  QTest::keyClick(window_.get(), Qt::Key_9, Qt::ControlModifier);
  QCOMPARE(canvas().view().zoom, shown.zoom);
  QCOMPARE(canvas().view().scroll, shown.scroll);
}

void OpeningViewTest::zoomKeysKeepTheCentre() {
  showAt(QSize(1366, 768));
  open(sampleDrawing);
  const QPointF centre = centreOf(canvas());
  // In, in, out, out, out: the same logical point stays in the middle of the viewport, on
  // each axis where the scroll bar's range lets it.
  const std::pair<Qt::Key, double> steps[] = {{Qt::Key_Plus, 1.25},
                                              {Qt::Key_Plus, 1.5625},
                                              {Qt::Key_Minus, 1.25},
                                              {Qt::Key_Minus, 1.0},
                                              {Qt::Key_Minus, 0.8}};
  int kept = 0;
  for (const auto& step : steps) {
    const double zoom = step.second;  // a plain variable, for the lambda below to capture
    QTest::keyClick(window_.get(), step.first, Qt::ControlModifier);
    QCOMPARE(canvas().zoom(), zoom);
    const QPointF now = centreOf(canvas());
    // A copy: clang's C++20 lambdas cannot capture a structured binding.
    const double stepZoom = zoom;
    const auto keeps = [&](double was, double is, int viewport, const QScrollBar* bar) {
      const double wanted = was * stepZoom - viewport / 2.0;
      if (wanted < bar->minimum() || wanted > bar->maximum()) return true;
      ++kept;
      return std::abs(is - was) <= 1.0 / stepZoom + 0.5;
    };
    QVERIFY(
        keeps(centre.x(), now.x(), canvas().viewport()->width(), canvas().horizontalScrollBar()));
    QVERIFY(
        keeps(centre.y(), now.y(), canvas().viewport()->height(), canvas().verticalScrollBar()));
  }
  QVERIFY(kept >= 6);  // the test has looked at most steps
}

void OpeningViewTest::wholeSheetAndWidthStandInTheMiddle() {
  for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(800, 1000)}) {
    window_ = std::make_unique<TSorvelinWin>(*drawing_);
    resetProgramState();
    showAt(size);
    for (const int command : {cmWholeSheet, cmFitWidth}) {
      window_->action(command)->trigger();
      const int width = int(std::lround(canvas().logicalSize().width() * canvas().zoom()));
      const int left = -canvas().scrollOffset().x();
      const int right = canvas().viewport()->width() - width - left;
      QVERIFY(left >= 0);
      QVERIFY2(std::abs(left - right) <= 1,
               qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
      // The pointer maps through the same margin: the sheet's left edge is logical x 0.
      QCOMPARE(canvas().logicalPixelAt(QPointF(left, 10)).x(), 0);
      QVERIFY(canvas().logicalPixelAt(QPointF(left - 1, 10)).x() < 0);
    }
  }
}

void OpeningViewTest::dimensioningFileReopensWithItsView() {
  showAt(QSize(1366, 768));
  open(sampleDimensioning, cmOpenDimensioning);
  const QByteArray atFirst = saved(QStringLiteral("vaja.zel"));
  canvas().setZoom(2.0);
  canvas().horizontalScrollBar()->setValue(300);
  canvas().verticalScrollBar()->setValue(900);
  const TCanvas::View chosen = canvas().view();
  // The view is no part of the file, nor a change of the drawing.
  QCOMPARE(saved(QStringLiteral("vaja.zel")), atFirst);
  QVERIFY(!window_->hasUnsavedChanges());

  open(sampleDrawing);  // another file; the drawing file itself opens whole
  QVERIFY(canvas().zoom() <= 1.0);
  open(dir_->filePath(QStringLiteral("vaja.zel")), cmOpenDimensioning);
  QCOMPARE(canvas().view().zoom, chosen.zoom);
  QCOMPARE(canvas().view().scroll, chosen.scroll);

  // A view kept from a larger window is clamped to this one's scroll ranges.
  open(sampleDrawing);
  RememberedViews::remember(dir_->filePath(QStringLiteral("vaja.zel")),
                            TCanvas::View{16.0, QPoint(1000000, 1000000)});
  open(dir_->filePath(QStringLiteral("vaja.zel")), cmOpenDimensioning);
  QCOMPARE(canvas().zoom(), maximumZoom);
  QCOMPARE(canvas().horizontalScrollBar()->value(), canvas().horizontalScrollBar()->maximum());
  QCOMPARE(canvas().verticalScrollBar()->value(), canvas().verticalScrollBar()->maximum());
}

void OpeningViewTest::lastTwentyViewsAreRemembered() {
  const auto name = [](int i) { return QStringLiteral("/tmp/views/%1.zel").arg(i); };
  for (int i = 0; i < 21; ++i) RememberedViews::remember(name(i), TCanvas::View{1.0, QPoint(i, 0)});
  QVERIFY(!RememberedViews::find(name(0)).has_value());  // the oldest went
  QCOMPARE(RememberedViews::find(name(1))->scroll, QPoint(1, 0));
  QCOMPARE(RememberedViews::find(name(20))->scroll, QPoint(20, 0));
  // Remembered again, a file counts as the newest and is kept once.
  RememberedViews::remember(name(1), TCanvas::View{2.0, QPoint(7, 7)});
  RememberedViews::remember(name(21), TCanvas::View{1.0, QPoint()});
  QCOMPARE(RememberedViews::find(name(1))->zoom, 2.0);
  QVERIFY(!RememberedViews::find(name(2)).has_value());
  QVERIFY(!RememberedViews::find(QStringLiteral("/tmp/views/other.zel")).has_value());
}

QTEST_MAIN(OpeningViewTest)
#include "opening_view_test.moc"
