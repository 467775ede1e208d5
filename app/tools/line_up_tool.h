// TLineUpTool: two clicks on the same undimensioned line (its two ends), circle or arc
// (two points of its curve) give that shape its dimension.
#pragma once

#include <cstdint>
#include <memory>

#include "app/pick_lists.h"
#include "app/tool.h"

class TLineUpTool : public TTool {
 public:
  // firstPickList is the one the Arrow tool shares; a tool alone gets a list of its own.
  explicit TLineUpTool(ToolContext& context,
                       std::shared_ptr<PickList> firstPickList = std::make_shared<PickList>());
  void leftDown(Point p) override;
  void abandonGesture() override;

  std::int16_t firstHits = 0;   // candidates of the accepted first click; 0 while none
  std::int16_t secondHits = 0;  // candidates of the click that ends the gesture

 private:
  // The slot named in both pick lists with two different values and no dimension yet; -1.
  std::int16_t commonShape() const;
  // Whether the clicks found one shape at two places but it has its dimension already.
  bool sameShapeDimensioned() const;
  const char* laterStep() const override;

  std::shared_ptr<PickList> firstPickList_;
  PickList secondPickList_{};
  Point lineUpFirstPoint;  // the accepted first click, where its marker is
};
