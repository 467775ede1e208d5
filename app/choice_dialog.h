// TChoiceDialog: three picture buttons near the click ("CHOOSEARROW": terminator kinds,
// "CHOOSELINEUP": orientations). Every way of closing it gives 1, 2 or 3.
#pragma once

#include <QDialog>
#include <cstdint>

class TChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  // click is in pixels of canvas, the widget it was made on (the canvas's viewport), whose
  // size decides the halves.
  TChoiceDialog(QWidget* parent, const char* resourceName, QWidget* canvas, int clickX, int clickY);
  // Runs modally and returns 1, 2 or 3 (Escape gives 2).
  std::int16_t choose();

  // Moves the dialog by the click: half its width to the left in the canvas's right half,
  // half its height up in the lower half and a full height down in the upper half, kept on
  // the screen. choose() does this first.
  void placeNearClick();

  // Escape and closing the window give 2.
  void reject() override;

  const int clickX;  // canvas pixels
  const int clickY;

 private:
  QWidget* canvas_;
};
