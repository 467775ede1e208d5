// TAbsLineUpTool: two clicks anywhere give a free linear dimension between them.
#pragma once

#include "app/tool.h"

class TAbsLineUpTool : public TTool {
 public:
  explicit TAbsLineUpTool(ToolContext& context);
  void leftDown(Point p) override;
  void abandonGesture() override;
  bool snapsToPoints() const override { return true; }

  Point firstPoint;
  Point secondPoint;
  bool waitingForSecond = false;

 protected:
  const char* laterStep() const override;
};
