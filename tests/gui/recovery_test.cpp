// The recovery copy: the real program started as a child process (offscreen) makes gestures
// and is killed with SIGKILL; the next start offers the drawing and gives back the bytes the
// killed run last put in its copy; "Zavrzi" and a clean quit leave no copy; "Pozneje" keeps
// it; a recovered drawing saves to its dimensioning file, never over its drawing file.
//
//   recovery_test                        the test cases
//   recovery_test child-gestures J SEED  the program, journalling its states and copies to J
//   recovery_test child-quit J SEED      the same, quitting without saving after a copy
//   recovery_test child-start OUT A...   the program's start, answering the boxes A...
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <sstream>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/main_window.h"
#include "app/recovery/autosave.h"
#include "app/recovery/recovery_copy.h"
#include "app/recovery/recovery_offer.h"
#include "app/recovery/write_schedule.h"
#include "app/sorvelin_app.h"
#include "app/tool_palette.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "shapes/shape.h"
#include "tests/support/test_files.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");

QByteArray drawingBytes(const TDrawing& drawing, const TSorvelinWin& window) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
  return QByteArray::fromStdString(out.str());
}

qint64 monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One line per event, written through at once: a SIGKILL loses none that was written.
class Journal {
 public:
  explicit Journal(const QString& path) : file_(path) {
    file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
  }
  void add(char kind, const QByteArray& bytes = {}) {
    file_.write(kind + (' ' + QByteArray::number(monotonicNs()) + ' ' + bytes.toBase64() + '\n'));
  }

 private:
  QFile file_;
};

struct Entry {
  char kind;
  qint64 ns;
  QByteArray bytes;
};

std::vector<Entry> readJournal(const QString& path) {
  std::vector<Entry> entries;
  for (const QByteArray& line : contents(path).split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 3)
      entries.push_back({parts[0].at(0), parts[1].toLongLong(), QByteArray::fromBase64(parts[2])});
  }
  return entries;
}

// Seeded gestures with every tool near the drawing's figures, undo and redo among them,
// every dialog answered by one of its buttons or Escape.
class ChildGestures : public QObject {
 public:
  ChildGestures(TSorvelinWin& window, TDrawing& drawing, Journal& journal, unsigned seed,
                bool quitAfterCopy)
      : window_(window),
        drawing_(drawing),
        journal_(journal),
        random_(seed),
        quitAfterCopy_(quitAfterCopy) {
    connect(window.autosave(), &Autosave::writing, this,
            [this](const QByteArray& bytes) { journal_.add('W', bytes); });
    connect(window.autosave(), &Autosave::written, this, [this] {
      journal_.add('D');
      ++copies_;
    });
    connect(window.autosave(), &Autosave::removing, this, [this] { journal_.add('X'); });
    answerer_.setInterval(0);
    connect(&answerer_, &QTimer::timeout, this, &ChildGestures::answerDialog);
    answerer_.start();
    for (int i = 0; i < drawing.count; ++i) {
      const TShape& s = *drawing.shapeAt(i);
      for (Point p : {s.dimStart, s.dimEnd, s.anchor})
        points_.emplace_back(unitsToPixels(drawing.layout.canvasScale, p.x),
                             unitsToPixels(drawing.layout.canvasScale, p.y));
    }
    QTimer::singleShot(0, this, &ChildGestures::step);
  }

 private:
  int below(int n) { return int(random_.bounded(quint32(n))); }

  QPoint somewhere() {
    const QRect area = window_.canvas()->contentsRect();
    const QPoint p = points_[std::size_t(below(int(points_.size())))];
    return area.topLeft() + p + QPoint(below(7) - 3, below(7) - 3);
  }

  void step() {
    if (quitAfterCopy_ && copies_ >= 2) {
      window_.close();  // the unsaved changes are dropped by the answer given
      return;
    }
    const int kind = below(20);
    TCanvas* canvas = window_.canvas();
    if (kind == 0) {
      // Never back past the opening, so the caption stays the drawing file's.
      if (window_.history().stack().index() > 1) window_.undo();
    } else if (kind == 1) {
      window_.redo();
    } else {
      if (below(4) == 0)
        QTest::mouseClick(window_.palette(), Qt::LeftButton, {}, QPoint(10, 32 * below(7) + 10));
      QTest::mouseClick(canvas, Qt::LeftButton, {}, somewhere());
      if (below(3) == 0) QTest::mouseClick(canvas, Qt::RightButton, {}, somewhere());
    }
    const QByteArray now = drawingBytes(drawing_, window_);
    if (now != last_) journal_.add('S', now);
    last_ = now;
    QTimer::singleShot(below(30), this, &ChildGestures::step);
  }

  void answerDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
    if (qobject_cast<TChoiceDialog*>(modal) != nullptr && !buttons.isEmpty() && below(4) != 0) {
      QPushButton* button = buttons[below(int(buttons.size()))];
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else {
      QTest::keyClick(modal, Qt::Key_Escape);
    }
  }

  TSorvelinWin& window_;
  TDrawing& drawing_;
  Journal& journal_;
  QRandomGenerator random_;
  bool quitAfterCopy_;
  int copies_ = 0;
  QTimer answerer_;
  std::vector<QPoint> points_;
  QByteArray last_;
};

int runChildGestures(int argc, char** argv, bool quit) {
  TSorvelinApp app(argc, argv);
  RecordingMessageBoxes boxes;
  boxes.answer = QMessageBox::Discard;  // "Ne shrani" when it quits
  Journal journal(QString::fromLocal8Bit(argv[2]));
  journal.add('F', defaultRecoveryFolder().toUtf8());
  app.setFileToOpen(sampleDrawing);
  app.initMainWindow();
  std::unique_ptr<ChildGestures> gestures;
  // Once the opening the start queued has put the drawing on screen.
  QTimer opened;
  QObject::connect(&opened, &QTimer::timeout, &app, [&] {
    if (app.window()->files.drawingFileTitle.isEmpty()) return;
    opened.stop();
    gestures = std::make_unique<ChildGestures>(*app.window(), app.drawing(), journal,
                                               unsigned(std::atoi(argv[3])), quit);
    journal.add('G');
  });
  opened.start(20);
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  return app.exec();
}

// Writes what the start showed and holds, then closes the window with the answers left.
int runChildStart(int argc, char** argv) {
  TSorvelinApp app(argc, argv);
  RecordingMessageBoxes boxes;
  for (int i = 3; i < argc; ++i) boxes.answers << QMessageBox::StandardButton(std::atoi(argv[i]));
  app.initMainWindow();
  QTimer::singleShot(0, &app, [&] {
    Journal out(QString::fromLocal8Bit(argv[2]));
    for (const ShownMessage& shown : boxes.shown) {
      out.add('Q', shown.text.toUtf8());
      out.add('T', shown.buttonTexts.join(u'|').toUtf8());
    }
    out.add('B', drawingBytes(app.drawing(), *app.window()));
    out.add('C', app.window()->windowTitle().toUtf8());
    out.add('P', app.window()->files.dimFilePath.toUtf8());
    app.window()->close();
    QApplication::quit();
  });
  return app.exec();
}

QByteArray bytesOf(const std::vector<Entry>& entries, char kind) {
  for (const Entry& e : entries)
    if (e.kind == kind) return e.bytes;
  return QByteArray();
}

QString valueOf(const std::vector<Entry>& entries, char kind) {
  return QString::fromUtf8(bytesOf(entries, kind));
}

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void writesAtMostOncePerPeriodAndNoChangeWaitsLonger();
  void questionNamesTheDrawingAndWhenItChanged_data();
  void questionNamesTheDrawingAndWhenItChanged();
  void killedRunIsOfferedAndRecoveredAsItsCopyLastHeldIt();
  void zavrziRemovesTheCopy();
  void cleanQuitLeavesNoCopy();
  void recoveredDrawingSavesToItsDimensioningFileOnly_data();
  void recoveredDrawingSavesToItsDimensioningFileOnly();

 private:
  // Starts the program; the child's journal and exit code.
  QProcess* startChild(const QStringList& arguments);
  // Runs a start of the program answering with the buttons; what it wrote.
  std::vector<Entry> startAgain(const QList<QMessageBox::StandardButton>& answers);
  // The program killed during its gestures; its journal.
  std::vector<Entry> killDuringGestures(unsigned seed);
  // The same with seeds from seed on until one is killed holding a copy: gestures that
  // undo every change since the opening leave no unsaved changes, so no copy, rightly.
  std::vector<Entry> killHoldingACopy(unsigned seed);
  QStringList copiesIn(const QString& folder) const {
    return QDir(folder).entryList({QStringLiteral("*.zel"), QStringLiteral("*.txt")}, QDir::Files);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::vector<std::unique_ptr<QProcess>> children_;
};

void RecoveryTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void RecoveryTest::cleanup() {
  for (auto& child : children_) {
    child->kill();
    child->waitForFinished();
  }
  children_.clear();
  dir_.reset();
}

QProcess* RecoveryTest::startChild(const QStringList& arguments) {
  auto child = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child's data and settings folders are the test's own.
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath("data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath("config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child->setProcessEnvironment(env);
  child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child->start(QCoreApplication::applicationFilePath(), arguments);
  children_.push_back(std::move(child));
  return children_.back().get();
}

std::vector<Entry> RecoveryTest::startAgain(const QList<QMessageBox::StandardButton>& answers) {
  const QString out = dir_->filePath(QStringLiteral("start-%1").arg(children_.size()));
  QStringList arguments{QStringLiteral("child-start"), out};
  for (QMessageBox::StandardButton a : answers) arguments << QString::number(int(a));
  QProcess* child = startChild(arguments);
  if (!child->waitForFinished(120000) || child->exitCode() != 0) {
    qWarning("the start ended with %d", child->exitCode());
    return {};
  }
  return readJournal(out);
}

std::vector<Entry> RecoveryTest::killDuringGestures(unsigned seed) {
  const QString journal = dir_->filePath(QStringLiteral("journal-%1").arg(seed));
  QProcess* child = startChild({QStringLiteral("child-gestures"), journal, QString::number(seed)});
  // Killed once its copy was written a few times, at a moment of the seed's choosing.
  int copies = 0;
  while (copies < 3 && child->state() != QProcess::NotRunning) {
    QThread::msleep(50);
    copies = 0;
    for (const Entry& e : readJournal(journal)) copies += e.kind == 'D';
  }
  QThread::msleep(seed % 1500);
  ::kill(pid_t(child->processId()), SIGKILL);
  child->waitForFinished();
  const std::vector<Entry> entries = readJournal(journal);
  if (!entries.empty())
    qInfo("killed after %lld ms of gestures, the last copy begun %lld ms before",
          (monotonicNs() - entries.front().ns) / 1000000, [&] {
            for (auto e = entries.rbegin(); e != entries.rend(); ++e)
              if (e->kind == 'W') return (monotonicNs() - e->ns) / 1000000;
            return qint64(-1);
          }());
  return entries;
}

std::vector<Entry> RecoveryTest::killHoldingACopy(unsigned seed) {
  for (unsigned s = seed; s < seed + 10; ++s) {
    std::vector<Entry> journal = killDuringGestures(s);
    auto last = std::find_if(journal.rbegin(), journal.rend(), [](const Entry& e) {
      return e.kind == 'W' || e.kind == 'D' || e.kind == 'X';
    });
    if (last != journal.rend() && last->kind != 'X') return journal;
    // Killed with no unsaved changes: the next start has nothing to offer.
    startAgain({QMessageBox::Discard, QMessageBox::Ok});
  }
  return {};
}

void RecoveryTest::writesAtMostOncePerPeriodAndNoChangeWaitsLonger() {
  using namespace std::chrono_literals;
  const WriteSchedule::Clock::time_point t0{};
  WriteSchedule schedule(2s);
  // The first change after a quiet spell is written at once.
  QVERIFY(schedule.changed(t0) == t0);
  schedule.written(t0);
  // A burst: the next write two seconds after the last, the changes meanwhile ride along.
  QVERIFY(schedule.changed(t0 + 500ms) == t0 + 2s);
  QVERIFY(!schedule.changed(t0 + 1900ms).has_value());
  schedule.written(t0 + 2s);
  QVERIFY(schedule.changed(t0 + 2100ms) == t0 + 4s);
  schedule.written(t0 + 4s);
  // Quiet again for longer than the period: at once.
  QVERIFY(schedule.changed(t0 + 9s) == t0 + 9s);
  // A cancelled write is planned anew by the next change.
  schedule.cancel();
  QVERIFY(schedule.changed(t0 + 9500ms) == t0 + 9500ms);
}

void RecoveryTest::questionNamesTheDrawingAndWhenItChanged_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QDateTime>("changed");
  QTest::addColumn<QString>("question");
  const QDateTime morning(QDate(2027, 1, 3), QTime(10, 42, 17));
  QTest::newRow("today") << QStringLiteral("Ploščica") << morning
                         << QStringLiteral(
                                "Program se je nepričakovano končal. Obnovim neshranjeno "
                                "risbo »Ploščica« (spremenjena ob 10:42)?");
  QTest::newRow("another day, no name")
      << QString() << morning.addDays(-2)
      << QStringLiteral(
             "Program se je nepričakovano končal. Obnovim neshranjeno risbo »brez imena« "
             "(spremenjena 1. 1. 2027 ob 10:42)?");
}

void RecoveryTest::questionNamesTheDrawingAndWhenItChanged() {
  QFETCH(QString, name);
  QFETCH(QDateTime, changed);
  QFETCH(QString, question);
  const QDateTime now(QDate(2027, 1, 3), QTime(11, 5));
  QCOMPARE(recoveryQuestion(name, changed, now), question);
}

void RecoveryTest::killedRunIsOfferedAndRecoveredAsItsCopyLastHeldIt() {
  for (unsigned seed : {11u, 730u, 1460u}) {
    const std::vector<Entry> journal = killHoldingACopy(seed);
    const QString folder = valueOf(journal, 'F');
    QVERIFY(!folder.isEmpty());
    QVERIFY2(!copiesIn(folder).isEmpty(), "the killed run left no copy");
    // The copy holds the state of the last write begun, or of the one before when the kill
    // came in the middle of that write: never a torn file, never an older state.
    std::vector<QByteArray> begun;
    for (const Entry& e : journal)
      if (e.kind == 'W') begun.push_back(e.bytes);
    QVERIFY(begun.size() >= 3);

    // "Pozneje" keeps it for the next start.
    const std::vector<Entry> later = startAgain({QMessageBox::Cancel, QMessageBox::Ok});
    QVERIFY(valueOf(later, 'Q')
                .startsWith(QStringLiteral(
                    "Program se je nepričakovano končal. Obnovim neshranjeno risbo »")));
    QCOMPARE(valueOf(later, 'T'), QStringLiteral("Obnovi|Zavrzi|Pozneje"));
    QCOMPARE(valueOf(later, 'C'), QStringLiteral("Zelbanje"));
    QVERIFY(!copiesIn(folder).isEmpty());

    // "Obnovi": the drawing as the copy held it, unsaved, with no file to save over: it came
    // from a drawing file. Quitting without saving then leaves no copy.
    const std::vector<Entry> recovered =
        startAgain({QMessageBox::Yes, QMessageBox::Discard, QMessageBox::Ok});
    QCOMPARE(valueOf(recovered, 'Q'), valueOf(later, 'Q'));
    const QByteArray bytes = bytesOf(recovered, 'B');
    QVERIFY2(bytes == begun.back() || bytes == begun[begun.size() - 2],
             "the recovered drawing is not what the copy last held");
    QCOMPARE(valueOf(recovered, 'C'), sampleDrawing + u'*');
    QCOMPARE(valueOf(recovered, 'P'), QString());
    QVERIFY2(copiesIn(folder).isEmpty(), qPrintable(copiesIn(folder).join(u' ')));
  }
}

void RecoveryTest::zavrziRemovesTheCopy() {
  const std::vector<Entry> journal = killHoldingACopy(400);
  const QString folder = valueOf(journal, 'F');
  QVERIFY(!copiesIn(folder).isEmpty());
  const std::vector<Entry> start = startAgain({QMessageBox::Discard, QMessageBox::Ok});
  QVERIFY(!valueOf(start, 'Q').isEmpty());
  QVERIFY(copiesIn(folder).isEmpty());
  // Nothing is offered any more.
  const std::vector<Entry> next = startAgain({QMessageBox::Ok});
  QVERIFY(!next.empty());
  QCOMPARE(valueOf(next, 'Q'), QString());
  QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

void RecoveryTest::cleanQuitLeavesNoCopy() {
  const QString journalPath = dir_->filePath("journal");
  QProcess* child = startChild({QStringLiteral("child-quit"), journalPath, QStringLiteral("5")});
  QVERIFY(child->waitForFinished(120000));
  QCOMPARE(child->exitStatus(), QProcess::NormalExit);
  QCOMPARE(child->exitCode(), 0);
  const std::vector<Entry> journal = readJournal(journalPath);
  int copies = 0;
  for (const Entry& e : journal) copies += e.kind == 'D';
  QVERIFY(copies >= 2);  // there was a copy to remove
  QVERIFY(QDir(valueOf(journal, 'F')).entryList(QDir::Files).isEmpty());
}

void RecoveryTest::recoveredDrawingSavesToItsDimensioningFileOnly_data() {
  QTest::addColumn<bool>("fromDimensioningFile");
  QTest::newRow("dimensioning file") << true;
  QTest::newRow("drawing file") << false;
}

// A copy left by a window that went without closing, recovered by the next one in the
// same folder.
void RecoveryTest::recoveredDrawingSavesToItsDimensioningFileOnly() {
  QFETCH(bool, fromDimensioningFile);
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  const QString folder = dir_->filePath("obnova");
  const QString zel = dir_->filePath("vaja.zel");
  const QString vor = dir_->filePath("vaja1.vor");
  QVERIFY(QFile::copy(sampleDrawing, vor));
  QByteArray changed;
  TDrawing drawing;
  {
    TSorvelinWin window(drawing);
    drawing.layout.fixCanvasScale(740, 500);
    if (fromDimensioningFile) {
      chooser.answers << vor << zel;
      window.openDrawing();
      QVERIFY(window.saveDimensioning());
    } else {
      chooser.answers << vor;
      window.openDrawing();
    }
    window.enableRecovery(folder);
    std::strcpy(window.data.drawnBy, "Zofka");
    QVERIFY(window.history().record(QStringLiteral("podatki o risbi")));
    window.autosave()->flush();
    QVERIFY(window.autosave()->copy().exists());
    changed = drawingBytes(drawing, window);
  }
  const QByteArray zelBefore = contents(zel);
  const QByteArray vorBefore = contents(vor);
  drawing.clear();

  TSorvelinWin next(drawing);
  next.enableRecovery(folder);
  boxes.answer = QMessageBox::Yes;
  offerRecovery(next, folder);
  QCOMPARE(int(boxes.shown.size()), 1);
  QVERIFY(boxes.shown[0].text.contains(fromDimensioningFile ? QStringLiteral("»vaja.zel«")
                                                            : QStringLiteral("»vaja1.vor«")));
  QCOMPARE(drawingBytes(drawing, next), changed);
  QVERIFY(next.hasUnsavedChanges());
  QVERIFY(next.windowTitle().endsWith(u'*'));

  const std::size_t asked = chooser.asked.size();
  chooser.answers << dir_->filePath("nova.zel");
  QVERIFY(next.save());
  QCOMPARE(chooser.asked.size() - asked, std::size_t(fromDimensioningFile ? 0 : 1));
  QCOMPARE(contents(vor), vorBefore);
  if (fromDimensioningFile) {
    QVERIFY(contents(zel) != zelBefore);
    QCOMPARE(contents(zel), changed);
  } else {
    QCOMPARE(contents(dir_->filePath("nova.zel")), changed);
  }
  // Saved: no copy is left, the old one went at the recovery.
  QVERIFY(copiesIn(folder).isEmpty());
}

int main(int argc, char** argv) {
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (mode == "child-gestures" || mode == "child-quit") {
    return runChildGestures(argc, argv, mode == "child-quit");
  }
  if (mode == "child-start") {
    return runChildStart(argc, argv);
  }
  QApplication app(argc, argv);
  RecoveryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
