// lineDDA: one point per step along the longer axis from the start, the end excluded, each
// point within half a unit of the true line.
#include "platform/line_dda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

// The callback appends to a local vector by reference, so the result holds the points in exactly
// the order lineDDA reported them. Both tests of the walk and the LineSteps comparison rely on
// that order.
Points walk(int x1, int y1, int x2, int y2) {
  Points points;
  lineDDA(x1, y1, x2, y2, [&](int x, int y) { points.emplace_back(x, y); });
  return points;
}

TEST(LineDDA, AxisLinesAndDiagonalsExcludeTheEnd) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    Points expected;
  };
  // Coordinates grow downwards, so an upward line has a falling y. Coincident ends have zero steps
  // and must give an empty list, not the single shared point.
  const Case cases[] = {
      {"right", 0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"left", 3, 7, 0, 7, {{3, 7}, {2, 7}, {1, 7}}},
      {"up on the sheet", 5, 0, 5, -3, {{5, 0}, {5, -1}, {5, -2}}},
      {"down", -2, -2, -2, 0, {{-2, -2}, {-2, -1}}},
      {"diagonal up-right", 0, 0, 3, -3, {{0, 0}, {1, -1}, {2, -2}}},
      {"diagonal down-left", 0, 0, -2, 2, {{0, 0}, {-1, 1}}},
      {"one step", 10, 10, 11, 10, {{10, 10}}},
      {"coincident ends", 4, 4, 4, 4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(walk(c.x1, c.y1, c.x2, c.y2), c.expected) << c.name;
}

TEST(LineDDA, SlantedLinesStepAlongTheLongerAxisNearTheTrueLine) {
  struct Line {
    int x1, y1, x2, y2;
  };
  // No line here may have coincident ends: the loop body calls front() and back(), which need at
  // least one point.
  const Line lines[] = {{0, 0, 7, 3},   {0, 0, 3, 7},   {10, 5, -4, 1},  {0, 0, -5, -13},
                        {2, 9, 11, -6}, {-8, 3, 9, 4},  {0, 0, 100, 37}, {0, 0, -37, 100},
                        {1, 1, 2, 100}, {50, 0, 0, -49}};
  for (const auto& l : lines) {
    const int dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const Points points = walk(l.x1, l.y1, l.x2, l.y2);
    // A wrong count has to end the test here, because the indexing below would otherwise run past
    // the vector.
    ASSERT_EQ(int(points.size()), steps) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
    EXPECT_EQ(points.front(), std::make_pair(l.x1, l.y1));
    for (int i = 0; i < steps; ++i) {
      const auto [x, y] = points[std::size_t(i)];
      // The longer axis advances exactly one unit per step toward the end.
      if (std::abs(dx) >= std::abs(dy)) {
        EXPECT_EQ(x, l.x1 + (dx > 0 ? i : -i));
        // The division is by the longer delta, which is nonzero for these lines, and the cast to
        // double keeps the fraction. For (0,0) to (7,3) at x = 3 the true y is 9/7, about 1.29, so
        // only y = 1 passes.
        EXPECT_LE(std::abs(y - (l.y1 + double(dy) * (x - l.x1) / dx)), 0.5) << "step " << i;
      } else {
        EXPECT_EQ(y, l.y1 + (dy > 0 ? i : -i));
        EXPECT_LE(std::abs(x - (l.x1 + double(dx) * (y - l.y1) / dy)), 0.5) << "step " << i;
      }
    }
    // The last point is one step short of the end, never the end itself.
    const auto [lx, ly] = points.back();
    // The shorter axis has at most one unit of true distance left and the rounding adds at most
    // half a unit, so as a whole number its gap is at most 1 too.
    EXPECT_LE(std::max(std::abs(l.x2 - lx), std::abs(l.y2 - ly)), 1);
    EXPECT_NE(points.back(), std::make_pair(l.x2, l.y2));
  }
}

TEST(LineDDA, LongHorizontalLineVisitsEveryUnitOnce) {
  const Points points = walk(0, 0, 1200, 0);
  ASSERT_EQ(points.size(), 1200u);
  for (int i = 0; i < 1200; ++i) EXPECT_EQ(points[std::size_t(i)], std::make_pair(i, 0));
}

}  // namespace

// The points by step number are the walk's points, on short, slanted, steep, backward and
// sheet-long lines (where the error products leave 32 bits).
TEST(LineSteps, GivesEveryPointOfTheWalkByItsStepNumber) {
  struct Line {
    int x1, y1, x2, y2;
  };
  // (0,0) to (2,1) is a tie: at step 1 the true y is 0.5, so 0 and 1 would both pass a half-unit
  // tolerance, but only the walk's own choice passes here. For the line from (-32768,-32768) to
  // (32767,32767) both deltas are 65535, and the last step number times a delta is 65534 * 65535 =
  // 4294770690, beyond a signed 32-bit int.
  const Line lines[] = {{0, 0, 7, 3},
                        {0, 0, 3, 7},
                        {10, 5, -4, 1},
                        {0, 0, -5, -13},
                        {4, 4, 4, 4},
                        {0, 0, 1, 0},
                        {0, 0, 2, 1},
                        {0, 0, 1, 2},
                        {0, 0, 18500, 1},
                        {0, 0, 1, -18500},
                        {-32768, -32768, 32767, 32767},
                        {32767, -32768, -32768, 30001},
                        {120, 9000, 17999, 431},
                        {5, 5, 5, -20000}};
  for (const auto& l : lines) {
    const Points walked = walk(l.x1, l.y1, l.x2, l.y2);
    const LineSteps steps(l.x1, l.y1, l.x2, l.y2);
    // Equal counts are required before the loop, since the step number also indexes the walked
    // points. Coincident ends must give 0 steps, and the loop is then skipped.
    ASSERT_EQ(steps.steps(), int(walked.size()))
        << l.x1 << ',' << l.y1 << ' ' << l.x2 << ',' << l.y2;
    for (int i = 0; i < steps.steps(); ++i) {
      const LineSteps::Position p = steps.at(i);
      ASSERT_EQ(std::make_pair(p.x, p.y), walked[std::size_t(i)])
          << "step " << i << " of " << l.x1 << ',' << l.y1 << ' ' << l.x2 << ',' << l.y2;
    }
  }
}
