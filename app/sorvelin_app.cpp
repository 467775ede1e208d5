// The application object: the main window's creation and showing, and the question asked
// when the desktop session ends.
#include "app/sorvelin_app.h"

#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include "app/language.h"
#include "app/main_window.h"
#include "app/recovery/recovery_copy.h"
#include "app/recovery/recovery_offer.h"
#include "document/drawing.h"

TSorvelinApp::TSorvelinApp(int& argc, char** argv)
    : QApplication(argc, argv), drawing_(std::make_unique<TDrawing>()) {
  setApplicationName(QStringLiteral("Zelbanje"));
  useLanguage(startLanguage());
#ifndef QT_NO_SESSIONMANAGER
  connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!window_) return;
    // Without leave to interact nothing can be asked, and the session ends regardless.
    if (!manager.allowsInteraction()) {
      window_->endSessionUnasked();
      return;
    }
    const bool approved = window_->canClose();
    manager.release();
    window_->approveSessionEnd(approved);
    if (!approved) manager.cancel();
  });
#endif
}

TSorvelinApp::~TSorvelinApp() = default;

void TSorvelinApp::initMainWindow() {
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // Full size before showing: the first layout fixes the canvas scale for the whole run,
  // and without a window manager showMaximized alone would leave a small window.
  if (QScreen* screen = primaryScreen()) window_->setGeometry(screen->availableGeometry());
  window_->showMaximized();
  window_->enableRecovery(defaultRecoveryFolder());
  // Once the window is up: first what an unexpected end left, then the file asked for.
  QTimer::singleShot(0, window_.get(), [this] {
    offerRecovery(*window_, defaultRecoveryFolder());
    if (!fileToOpen_.isEmpty()) window_->openNamedFile(fileToOpen_);
  });
}

int TSorvelinApp::run() {
  initMainWindow();
  return exec();
}
