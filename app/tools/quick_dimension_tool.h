// TQuickDimensionTool, "Hitra kota": a press on a line, circle or arc and a drag put its
// whole dimension where the release is (line, terminators, number, prefix); a press on a
// dimension line moves that dimension as the Hand tool does.
#pragma once

#include <cstdint>
#include <memory>

#include "app/tool.h"
#include "app/tools/hand_tool.h"
#include "document/canvas_surface.h"
#include "document/drawing_snapshot.h"

class TDrawing;

class TQuickDimensionTool : public TTool {
 public:
  explicit TQuickDimensionTool(ToolContext& context);
  ~TQuickDimensionTool() override;

  QString toolTip() const override;
  QString stepName(Qt::MouseButton button) const override;
  void leftDown(Point p) override;
  void mouseMove(Point p) override;
  void leftUp() override;
  void abandonGesture() override;

  // Whether a new dimension is being dragged out (its feedback on the canvas).
  bool makingDimension() const { return figure_ >= 0; }

 protected:
  const char* laterStep() const override;

 private:
  // The dimension as the release at p would make it, drawn in XOR over the last one.
  void showFeedback(Point p);
  void toggleFeedback();
  void endFeedback();

  THandTool hand_;  // the drag of an existing dimension line
  bool movingDimension_ = false;
  bool lastWasMove_ = false;
  std::int16_t figure_ = -1;  // the picked figure while a new dimension is dragged
  Point release_;
  DrawingSnapshot before_;              // the table at the press
  std::unique_ptr<TDrawing> feedback_;  // the table as the release would leave it
  std::int16_t feedbackSlot_ = -1;      // the dimension's slot there; -1 when none is shown
  CanvasSurface dragDC_;
  bool captured_ = false;
};
