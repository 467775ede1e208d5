// TLineUpTool: two clicks on the same undimensioned line (its two ends), circle or arc
// (two points of its curve) give that shape its dimension.
#pragma once

#include "app/tool.h"

class TLineUpTool : public TTool {
 public:
  explicit TLineUpTool(ToolContext& context);
  void leftDown(Point p) override;
  void abandonGesture() override;

 private:
  // The slot named in both pick lists with two different values and no dimension yet; -1.
  std::int16_t commonShape() const;
};
