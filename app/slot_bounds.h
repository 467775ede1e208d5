// SlotBounds: where each slot of the drawing's table draws on the logical canvas, measured
// once for the table as it stands and kept across repaints, so a view of part of the sheet
// draws only the slots that reach into it.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <string>
#include <vector>

class TDrawing;

class SlotBounds {
 public:
  // Measures the slots again when the table differs from the one measured (its slots,
  // shapes, pens or scale), at natural size on a canvas of the given logical size and
  // resolution.
  void update(TDrawing& drawing, QSize logical, int dpiX, int dpiY);
  // Whether slot i may draw into visible (logical pixels) at the zoom. The boxes were
  // measured at natural size: at another zoom pens keep their screen width and texts are
  // set at another pixel size, so the test leaves room for both.
  bool reaches(int i, const QRectF& visible, double zoom) const;
  // Times the slots were measured, for the view's benchmark and tests.
  int measurements() const { return measurements_; }

 private:
  std::string measuredTable_;
  QSize measuredSize_;
  std::vector<QRect> boxes_;  // empty box: the slot draws nothing
  int measurements_ = 0;
};
