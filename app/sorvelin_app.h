// TSorvelinApp: the application object; it holds the program's drawing, makes the one main
// window over it, shows it maximized over the screen's available area and runs the event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

class TDrawing;
class TSorvelinWin;

class TSorvelinApp : public QApplication {
  Q_OBJECT
 public:
  TSorvelinApp(int& argc, char** argv);
  ~TSorvelinApp() override;

  // The drawing the main window shows; the "/p:" option goes into its layout before run.
  TDrawing& drawing() { return *drawing_; }

  // Makes and shows the main window, then runs the event loop; the loop's status.
  int run();
  void initMainWindow();
  // A file to open as soon as the event loop runs, once the window is shown and its first
  // layout has fixed the canvas scale; empty for none.
  void setFileToOpen(const QString& path) { fileToOpen_ = path; }
  TSorvelinWin* window() const { return window_.get(); }

 private:
  std::unique_ptr<TDrawing> drawing_;  // outlives the window that shows it
  std::unique_ptr<TSorvelinWin> window_;
  QString fileToOpen_;
};
