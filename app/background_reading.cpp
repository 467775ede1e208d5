// The worker thread of an opening, its progress window and the seam of the reader.
#include "app/background_reading.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "document/reading_control.h"

namespace {

using namespace std::chrono_literals;

// Runs a reading on a worker thread while a nested event loop keeps the calling thread painting.
// The two threads share only two atomics: the worker stores the percentage, which a timer copies
// to the progress window, and the cancel button sets a flag that the reading can see through its
// control. An application-wide event filter holds back input for as long as the loop runs.
constexpr auto progressDelay = 300ms;
const OpeningReader* installedReader = nullptr;

// Drops the user's input to everything but the progress window, so no command starts
// while the drawing is being read.
class InputHold : public QObject {
 public:
  explicit InputHold(const QPointer<QProgressDialog>& dialog) : dialog_(dialog) {
    qApp->installEventFilter(this);
  }
  ~InputHold() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close: {
        // Windows pass their input on to their widgets, where it is judged.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        // Until the progress window exists the pointer is null, so input to every widget is
        // dropped.
        return !(dialog_ && (widget == dialog_ || dialog_->isAncestorOf(widget)));
      }
      default: return false;
    }
  }

 private:
  // A reference, not a copy: the window is created after this filter and must be seen here once it
  // is.
  const QPointer<QProgressDialog>& dialog_;
};

}  // namespace

bool readInBackground(QWidget* owner, const std::function<void(const ReadingControl&)>& read) {
  std::atomic<bool> cancel{false};
  std::atomic<int> percent{0};
  const ReadingControl control(&cancel, [&percent](int p) { percent.store(p); });
  QEventLoop loop;
  QPointer<QProgressDialog> dialog;
  InputHold hold(dialog);

  QTimer show;
  show.setSingleShot(true);
  QObject::connect(&show, &QTimer::timeout, &loop, [&] {
    dialog = new QProgressDialog(
        QCoreApplication::translate("BackgroundReading", "Odpiram risbo …"),
        QCoreApplication::translate("BackgroundReading", "Prekliči"), 0, 100, owner);
    dialog->setWindowTitle(QStringLiteral("Zelbanje"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setValue(percent.load());
    // Cancelling only sets the flag and hides the window; the loop runs on until the reading
    // returns.
    QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
      cancel.store(true);
      dialog->hide();
    });
    dialog->show();
  });
  QTimer progress;
  QObject::connect(&progress, &QTimer::timeout, &loop, [&] {
    if (dialog && !cancel.load()) dialog->setValue(percent.load());
  });
  show.start(progressDelay);
  progress.start(50ms);

  std::thread worker([&] {
    read(control);
    // Queued, so quit runs on the loop's own thread, and a reading that ends before exec starts
    // still stops the loop.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The worker uses this function's locals by reference, so it must end before they are destroyed.
  worker.join();
  // Null when the reading ended before the delay ran out; deleting null does nothing.
  delete dialog.data();
  return !cancel.load();
}

const OpeningReader& openingReader() {
  static const OpeningReader standard = [](std::istream& in, TDrawing& drawing, DrawingData& data,
                                           std::string_view name, const DxfPlacing& placing,
                                           const ReadingControl& control) {
    return openDrawingFile(in, drawing, data, name, placing, &control);
  };
  return installedReader ? *installedReader : standard;
}

// Only the pointer is kept, so the reader must outlive its installation.
void setOpeningReader(const OpeningReader* reader) { installedReader = reader; }
