// Seeded random presses, moves, releases and right clicks with all the tools on the real
// main window, every choice dialog answered at random: the table stays consistent after
// every gesture, and a save and a reopen give back the same bytes. The first half runs on a
// drawing with room for dimensions, with undo and redo among the gestures (redoing what was
// undone must give back the same bytes); the second half on a full table.
//
//   gesture_stress_test GESTURES [SEED]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "app/undo_history.h"
#include "document/drawing.h"
#include "document/files/dimensioning_record.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"
#include "shapes/units.h"
#include "tests/support/answering_dialogs.h"
#include "tests/support/private_settings.h"
#include "tests/support/test_files.h"

namespace {

constexpr int headerBytes = 24 + 73 + 4;  // magic, drawing data, canvas width and count
constexpr int gesturesPerCheck = 1000;

[[noreturn]] void failWith(const std::string& what, long gesture, unsigned seed) {
  std::fprintf(stderr, "FAIL after gesture %ld (seed %u): %s\n", gesture, seed, what.c_str());
  std::exit(1);
}

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int below(int n) { return int(engine_() % unsigned(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::mt19937 engine_;
};

// A drawing file of exactly 500 figures of every kind spread over the sheet.
QByteArray fullDrawing(unsigned seed) {
  Random r(seed);
  QByteArray file;
  auto x = [&] { return 50 + r.below(1750); };
  auto y = [&] { return 50 + r.below(2400); };
  for (int i = 0; i < maxShapes; ++i) {
    switch (i % 6) {
      case 0:
        file += QStringLiteral("L %1 %2 %3 %4\r\n").arg(x()).arg(y()).arg(x()).arg(y()).toLatin1();
        break;
      case 1:
        file += QStringLiteral("C %1 %2 %3\r\n").arg(x()).arg(y()).arg(5 + r.below(300)).toLatin1();
        break;
      case 2:
        file += QStringLiteral("A %1 %2 %3 %4 %5\r\n")
                    .arg(x())
                    .arg(y())
                    .arg(5 + r.below(300))
                    .arg(r.below(360))
                    .arg(r.below(360))
                    .toLatin1();
        break;
      case 3:
        file += QStringLiteral("M %1 %2 %3 %4\r\n").arg(x()).arg(y()).arg(x()).arg(y()).toLatin1();
        break;
      case 4:
        file += QStringLiteral("U %1 %2 %3 %4\r\n").arg(x()).arg(y()).arg(x()).arg(y()).toLatin1();
        break;
      default:
        file += QStringLiteral("T %1 %2 %3 25 \"Besedilo %4\"\r\n")
                    .arg(x())
                    .arg(y())
                    .arg(r.below(4) * 90)
                    .arg(i)
                    .toLatin1();
        break;
    }
  }
  return file;
}

// Answers every modal dialog that comes up: a choice dialog by one of its buttons or by
// Escape, anything else by Escape.
class DialogAnswerer {
 public:
  explicit DialogAnswerer(Random& random) : random_(random) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }
  long answered = 0;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    ++answered;
    const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
    if (qobject_cast<TChoiceDialog*>(modal) != nullptr && !buttons.isEmpty() &&
        random_.below(4) != 0) {
      QPushButton* button = buttons[random_.below(int(buttons.size()))];
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else {
      QTest::keyClick(modal, Qt::Key_Escape);
    }
  }

  Random& random_;
  QTimer timer_;
};

class StressRun {
 public:
  StressRun(long gestures, unsigned seed)
      : gestures_(gestures), seed_(seed), random_(seed), answerer_(random_) {}

  int run() {
    QFile full(dir_.filePath("polna.vor"));
    full.open(QIODevice::WriteOnly);
    full.write(fullDrawing(seed_));
    full.close();
    window_.resize(1366, 768);
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) failWith("the window never showed", 0, seed_);
    QCoreApplication::processEvents();

    // The question about unsaved changes before an open is answered by dropping them.
    boxes_.answer = QMessageBox::Discard;
    open(QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor"), 18, 0);
    undoing_ = true;
    for (long g = 1; g <= gestures_; ++g) {
      if (g == gestures_ / 2 + 1) {
        undoing_ = false;
        open(full.fileName(), maxShapes, g);
      }
      if (undoing_ && random_.chance(10))
        undoAndRedo(g);
      else
        gesture();
      QCoreApplication::processEvents();  // the canvas repaints as it would between gestures
      checkTable(g);
      if (g % gesturesPerCheck == 0) checkSaveAndReopen(g);
    }
    std::printf(
        "%ld gestures (seed %u), %ld dialogs answered, %ld undo and redo checks, %d shapes at "
        "the end: ok\n",
        gestures_, seed_, answerer_.answered, undoChecks_, int(drawing_.count));
    return 0;
  }

 private:
  QByteArray tableBytes() const {
    std::ostringstream out;
    drawing_.writeDimensioningBytes(out, window_.data,
                                    drawing_.layout.canvasScale.canvasPixelWidth);
    return QByteArray::fromStdString(out.str());
  }

  // A few steps back and forward again: the same bytes; sometimes one step back to go on
  // from there. Never back past the last opening, so the table keeps its room.
  void undoAndRedo(long g) {
    const int room = window_.history().stack().index() - openedIndex_;
    if (room <= 0) return;
    const QByteArray before = tableBytes();
    const int steps = 1 + random_.below(std::min(room, 3));
    for (int i = 0; i < steps; ++i) window_.undo();
    for (int i = 0; i < steps; ++i) window_.redo();
    ++undoChecks_;
    if (tableBytes() != before)
      failWith("redoing " + std::to_string(steps) + " undone steps changed the drawing", g, seed_);
    if (random_.chance(30)) window_.undo();
    points_ = figurePoints();
  }

  void open(const QString& path, int figures, long g) {
    chooser_.answers << path;
    window_.openDrawing();
    openedIndex_ = window_.history().stack().index();
    if (drawing_.count != figures || drawing_.loadedCount != figures)
      failWith(path.toStdString() + " opened with " + std::to_string(drawing_.count) + " figures",
               g, seed_);
    points_ = figurePoints();
  }

  // Canvas pixels on or next to the figures, so many gestures pick something.
  std::vector<QPoint> figurePoints() const {
    std::vector<QPoint> points;
    for (int i = 0; i < drawing_.count; ++i) {
      const TShape& s = *drawing_.shapeAt(i);
      for (Point p : {s.dimStart, s.dimEnd, s.anchor, s.textPos})
        points.emplace_back(unitsToPixels(drawing_.layout.canvasScale, p.x),
                            unitsToPixels(drawing_.layout.canvasScale, p.y));
    }
    return points;
  }

  QPoint somewhere() {
    const QRect area = window_.canvas()->contentsRect();
    if (!points_.empty() && random_.chance(70)) {
      const QPoint p = points_[std::size_t(random_.below(int(points_.size())))];
      return area.topLeft() + p + QPoint(random_.below(9) - 4, random_.below(9) - 4);
    }
    return area.topLeft() + QPoint(random_.below(area.width()), random_.below(area.height()));
  }

  void chooseTool() {
    const int cell = random_.below(7);
    QTest::mouseClick(window_.palette(), Qt::LeftButton, {}, QPoint(10, 32 * cell + 10));
  }

  void gesture() {
    if (random_.chance(30)) chooseTool();
    TCanvas* canvas = window_.canvas();
    const int kind = random_.below(10);
    if (kind == 0) {  // a right click
      QTest::mouseClick(canvas, Qt::RightButton, {}, somewhere());
      return;
    }
    if (kind == 1) {  // moves without a button
      for (int i = random_.below(4); i >= 0; --i) QTest::mouseMove(canvas, somewhere());
      return;
    }
    // A press, a few moves, perhaps a right press in between, a release.
    QTest::mousePress(canvas, Qt::LeftButton, {}, somewhere());
    for (int i = random_.below(5); i > 0; --i) QTest::mouseMove(canvas, somewhere());
    if (random_.chance(5)) QTest::mouseClick(canvas, Qt::RightButton, {}, somewhere());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, somewhere());
  }

  void checkTable(long g) {
    const TDrawing& d = drawing_;
    if (!(0 <= d.loadedCount && d.loadedCount <= d.count && d.count <= maxShapes))
      failWith("loaded " + std::to_string(d.loadedCount) + ", count " + std::to_string(d.count), g,
               seed_);
    for (int i = 0; i < maxShapes; ++i)
      if ((d.slots[i].shape != nullptr) != (i < d.count))
        failWith("slot " + std::to_string(i) + (i < d.count ? " is empty" : " holds a shape"), g,
                 seed_);
    if (QApplication::activeModalWidget() != nullptr) failWith("a dialog stayed open", g, seed_);
  }

  QByteArray saveAndReopen(const QString& name, long g) {
    const QString path = dir_.filePath(name);
    chooser_.answers << path;
    window_.saveDimensioning();
    const QByteArray saved = contents(path);
    if (saved.size() != headerBytes + dimensioningRecordSize * drawing_.count)
      failWith("the saved file has " + std::to_string(saved.size()) + " bytes", g, seed_);
    chooser_.answers << path;
    window_.openDimensioning();
    openedIndex_ = window_.history().stack().index();
    // Reading makes every slot a loaded one.
    if (drawing_.count * dimensioningRecordSize + headerBytes != saved.size() ||
        drawing_.loadedCount != drawing_.count || window_.files.dimFileTitle != name)
      failWith("the reopened file has " + std::to_string(drawing_.count) + " shapes", g, seed_);
    return saved;
  }

  // The first reopen may re-derive an angle's radius and angles from its points; from
  // then on the bytes stay.
  void checkSaveAndReopen(long g) {
    const QByteArray first = saveAndReopen(QStringLiteral("prvi.zel"), g);
    const QByteArray second = saveAndReopen(QStringLiteral("drugi.zel"), g);
    const QByteArray third = saveAndReopen(QStringLiteral("tretji.zel"), g);
    if (second != third) failWith("a second reopen changed the bytes", g, seed_);
    for (qsizetype at = 0; at < first.size(); ++at) {
      if (first[at] == second[at]) continue;
      const qsizetype record = (at - headerBytes) / dimensioningRecordSize;
      const int offset = int((at - headerBytes) % dimensioningRecordSize);
      const bool angle =
          at >= headerBytes &&
          getInt16(reinterpret_cast<const unsigned char*>(first.constData()) + headerBytes +
                   record * dimensioningRecordSize) == std::int16_t(ShapeKind::Angle);
      const bool rederived = (offset >= 86 && offset < 88) || (offset >= 90 && offset < 94);
      if (!angle || !rederived)
        failWith("reopening changed byte " + std::to_string(offset) + " of record " +
                     std::to_string(record),
                 g, seed_);
    }
    points_ = figurePoints();
  }

  long gestures_;
  unsigned seed_;
  Random random_;
  RecordingMessageBoxes boxes_;
  ScriptedFileChooser chooser_;
  DialogAnswerer answerer_;
  QTemporaryDir dir_;
  TDrawing drawing_;  // made before the window that shows it
  TSorvelinWin window_{drawing_};
  std::vector<QPoint> points_;
  bool undoing_ = false;
  long undoChecks_ = 0;
  int openedIndex_ = 0;
};

}  // namespace

// The offscreen platform says on every drag that it cannot grab the mouse; other messages
// are kept.
static void dropPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv) {
  qInstallMessageHandler(dropPlatformNotes);
  QApplication app(argc, argv);
  usePrivateSettings();  // its opens and saves stay out of the user's recent files
  QApplication::setQuitOnLastWindowClosed(false);
  const long gestures = argc > 1 ? std::atol(argv[1]) : 5000;
  const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 20261222u;
  StressRun run(gestures, seed);
  return run.run();
}
