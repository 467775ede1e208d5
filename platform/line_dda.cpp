// Bresenham walk: one point per step along the longer axis, the end point excluded.
#include "platform/line_dda.h"

#include <cstdlib>

void lineDDA(int x1, int y1, int x2, int y2, const std::function<void(int, int)>& visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  int x = x1;
  int y = y1;
  if (dx >= dy) {
    int error = dx / 2;
    for (int i = 0; i < dx; ++i) {
      visit(x, y);
      x += sx;
      error -= dy;
      if (error < 0) {
        y += sy;
        error += dx;
      }
    }
  } else {
    int error = dy / 2;
    for (int i = 0; i < dy; ++i) {
      visit(x, y);
      y += sy;
      error -= dx;
      if (error < 0) {
        x += sx;
        error += dy;
      }
    }
  }
}

LineSteps::LineSteps(int x1, int y1, int x2, int y2) : x1_(x1), y1_(y1) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  sx_ = x2 >= x1 ? 1 : -1;
  sy_ = y2 >= y1 ? 1 : -1;
  xMajor_ = dx >= dy;
  longer_ = xMajor_ ? dx : dy;
  shorter_ = xMajor_ ? dy : dx;
}

// The walk's error term after i steps is longer/2 - i*shorter + k*longer, kept in
// [0, longer) by k minor steps: k is the least count that keeps it from going negative.
LineSteps::Position LineSteps::at(int i) const {
  const long long excess = (long long)i * shorter_ - longer_ / 2;
  const int minor = excess <= 0 ? 0 : int((excess + longer_ - 1) / longer_);
  if (xMajor_) return {x1_ + sx_ * i, y1_ + sy_ * minor};
  return {x1_ + sx_ * minor, y1_ + sy_ * i};
}
