// TLengthTool: a left click measures the nearest dimension and places its number by the
// click; a right click cycles the number's prefix character.
#pragma once

#include "app/tool.h"

class TLengthTool : public TTool {
 public:
  explicit TLengthTool(ToolContext& context);
  void leftDown(Point p) override;
  void rightDown(Point p) override;
  QString stepName(Qt::MouseButton button) const override;
};
