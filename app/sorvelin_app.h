// TSorvelinApp: the application object; it makes the one main window, shows it maximized
// over the screen's available area and runs the event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

class TSorvelinWin;

class TSorvelinApp : public QApplication {
  Q_OBJECT
 public:
  TSorvelinApp(int& argc, char** argv);
  ~TSorvelinApp() override;

  // Makes and shows the main window, then runs the event loop; the loop's status.
  int run();
  void initMainWindow();
  // A file to open as soon as the event loop runs, once the window is shown and its first
  // layout has fixed the canvas scale; empty for none.
  void setFileToOpen(const QString& path) { fileToOpen_ = path; }
  TSorvelinWin* window() const { return window_.get(); }

 private:
  std::unique_ptr<TSorvelinWin> window_;
  QString fileToOpen_;
};
