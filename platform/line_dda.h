// Walks the points of a straight line one step at a time along its longer axis, from the
// start up to but not including the end, calling back for each point; and the same points
// by their step number, for walkers that only need a few of them.
#pragma once

#include <functional>

void lineDDA(int x1, int y1, int x2, int y2, const std::function<void(int x, int y)>& visit);

// The points lineDDA visits, without walking: steps() of them, the i-th by at(i).
class LineSteps {
 public:
  LineSteps(int x1, int y1, int x2, int y2);
  int steps() const { return longer_; }
  struct Position {
    int x;
    int y;
  };
  // The point of step i, 0 <= i < steps(), exactly as the walk reaches it.
  Position at(int i) const;

 private:
  int x1_, y1_, sx_, sy_;
  int longer_, shorter_;
  bool xMajor_;
};
