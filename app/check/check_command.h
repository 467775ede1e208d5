// KeyCheck: the teacher's check in the program. It compares the drawing with a key file the
// user chooses and shows the findings over the canvas and in the window "Ugotovitve" until
// the drawing next changes; the key and the findings belong to the view only, except on the
// marked sheet that "Ugotovitve" prints or saves as PDF.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "document/check/comparison.h"

class QWidget;
class TCanvas;
class TDrawing;
class CheckFindingsWindow;
class PrintCommands;
struct CheckLegendText;
struct DrawingData;
struct FileNames;

class KeyCheck : public QObject {
  Q_OBJECT
 public:
  // window owns the chooser, the message boxes and the findings window; the marked sheet
  // goes through printing on its chosen printer, with the title block's data and the names
  // of files the window keeps.
  KeyCheck(QWidget* window, TCanvas& canvas, TDrawing& drawing, PrintCommands& printing,
           const DrawingData& data, const FileNames& files);
  ~KeyCheck() override;

  // "Primerjaj s ključem …": asks for the key file and compares; a key that cannot be read
  // or is of another drawing is reported and changes nothing.
  void compareWithKey();
  // The drawing changed: the findings no longer apply and leave the canvas.
  void drawingChanged();
  // "Natisni …" and "Shrani PDF …" of "Ugotovitve": the drawing on screen as its sheet with
  // the findings over it and the legend after it, on the printer or in a PDF file the user
  // chooses (written whole, or not at all).
  void printMarkedSheet();
  void saveMarkedSheet();

  // Findings are shown over the canvas.
  bool shown() const { return key_ != nullptr; }
  const CheckResult& result() const { return result_; }
  int highlightedNumber() const { return highlighted_; }
  // The window "Ugotovitve", once a comparison made it.
  CheckFindingsWindow* findingsWindow() const;

 private:
  void compareWith(const QString& keyPath, std::unique_ptr<TDrawing> key);
  void show(const QString& keyName);
  void highlight(int number);
  void showOverlay();
  std::string pupilFileName() const;
  CheckLegendText legend() const;

  QWidget* window_;
  TCanvas& canvas_;
  TDrawing& drawing_;
  PrintCommands& printing_;
  const DrawingData& data_;
  const FileNames& files_;
  std::unique_ptr<TDrawing> key_;  // the key of the findings shown; null when none are
  CheckResult result_;
  int highlighted_ = 0;
  QPointer<CheckFindingsWindow> findingsWindow_;  // a child of window_
};
