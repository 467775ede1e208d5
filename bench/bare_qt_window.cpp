// The platform's floor for the desktop program's memory: a Qt main window with a menu bar
// that fills the screen as the program's does, its central widget painting a white image
// of its own size (as the canvas keeps one of what it shows). scripts/bench.sh measures
// its peak memory beside the program's.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class WhiteImageWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.size() != size()) {
      image_ = QImage(size(), QImage::Format_RGB32);
      image_.fill(Qt::white);
    }
    QPainter(this).drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Datoteka"))->addAction(QStringLiteral("&Odpri"));
  window.menuBar()->addMenu(QStringLiteral("&Urejanje"));
  window.setCentralWidget(new WhiteImageWidget);
  if (QScreen* screen = app.primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}
