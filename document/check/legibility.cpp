// Finds the numbers that cover a line of the drawing or another number, and the dimension
// lines that cut through each other.
#include "document/check/legibility.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Turns a table of dimensions and figures into findings about hard-to-read numbers and crossing
// dimension lines. Number boxes and upright bounds are worked out once, in lists that run parallel
// to the table, and the bounds screen out distant pairs before the exact geometry is asked. A
// problem that passes the exact test goes to the caller's excuse, and only if that declines does
// it become a finding. The dimensions are taken in table order and findings are appended as met,
// so the output order follows the loops.
bool boxHitsPath(const TurnedBox& box, const DrawnPath& path) {
  if (const auto* s = std::get_if<Segment>(&path)) return boxHitsSegment(box, *s);
  return boxHitsArc(box, std::get<ArcPath>(path));
}

// Once the pair of segments is ruled out, a segment on one side means an arc on the other, so
// std::get finds the alternative it asks for. The mixed cases swap the arguments because
// segmentCrossesArc takes the segment first.
bool pathsCross(const DrawnPath& a, const DrawnPath& b) {
  const auto* sa = std::get_if<Segment>(&a);
  const auto* sb = std::get_if<Segment>(&b);
  if (sa && sb) return segmentsCross(*sa, *sb);
  if (sa) return segmentCrossesArc(*sa, std::get<ArcPath>(b));
  if (sb) return segmentCrossesArc(*sb, std::get<ArcPath>(a));
  return arcsCross(std::get<ArcPath>(a), std::get<ArcPath>(b));
}

CheckFinding legibilityFinding(const DimensionUnderCheck& d, LegibilityProblem problem, int other) {
  CheckFinding f;
  f.verdict = Verdict::Legibility;
  f.dimension = d.kind;
  f.pupilSlot = d.slot;
  // Without a shown number the value stays unset, which the report words as a dimension without
  // its number.
  if (d.numberShown) f.value = d.value;
  f.prefix = d.prefix;
  f.problem = problem;
  f.otherSlot = other;
  return f;
}

// An upright rectangle around a box or a path: what cannot meet is told apart cheaply.
struct Bounds {
  // A right edge below the left one marks the empty state that add and meets test for.
  double left = 0, bottom = 0, right = -1, top = -1;  // empty until something is added
  void add(Vec p) {
    // The first point replaces the starting zeros; merging with them would stretch a box at 100 to
    // 200 back to the origin.
    if (right < left) {
      left = right = p.x;
      bottom = top = p.y;
      return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  // Touching edges count as meeting, and empty bounds meet nothing, not even other empty ones.
  bool meets(const Bounds& o) const {
    return right >= left && o.right >= o.left && left <= o.right && o.left <= right &&
           bottom <= o.top && o.bottom <= top;
  }
};

Bounds boundsOf(const TurnedBox& box) {
  // Half the upright extent is the sum of both half axes projected on x, then on y. A box of half
  // sizes 30 and 10 turned by 90 degrees gives dx 10 and dy 30.
  const double dx = std::abs(box.u.x) * box.halfWidth + std::abs(box.v.x) * box.halfHeight;
  const double dy = std::abs(box.u.y) * box.halfWidth + std::abs(box.v.y) * box.halfHeight;
  Bounds b;
  // The extra unit on each side keeps this screening looser than the exact test, so rounding does
  // not drop a pair that barely touches.
  b.add({box.centre.x - dx - 1, box.centre.y - dy - 1});
  b.add({box.centre.x + dx + 1, box.centre.y + dy + 1});
  return b;
}

// A path's bounds, an arc's as of its whole circle.
Bounds boundsOf(const DrawnPath& path) {
  Bounds b;
  if (const auto* s = std::get_if<Segment>(&path)) {
    // The ends may come in either order, so both get the margin in both directions. From (10, 0)
    // to (0, 5) the first two points span x only from 1 to 9; the last two widen it to -1 to 11.
    b.add({s->a.x - 1, s->a.y - 1});
    b.add({s->b.x + 1, s->b.y + 1});
    b.add({s->a.x + 1, s->a.y + 1});
    b.add({s->b.x - 1, s->b.y - 1});
  } else {
    const ArcPath& a = std::get<ArcPath>(path);
    b.add({a.centre.x - a.radius - 1, a.centre.y - a.radius - 1});
    b.add({a.centre.x + a.radius + 1, a.centre.y + a.radius + 1});
  }
  return b;
}

// The table's number boxes and figure bounds, made once for all the pairs compared.
class ProblemFinder {
 public:
  ProblemFinder(const CheckedTable& table, std::int16_t dimTextHeight,
                const LegibilityExcuse& excused, std::vector<CheckFinding>& out)
      : table_(table), excused_(excused), out_(out) {
    for (const DimensionUnderCheck& d : table.dimensions) {
      // A dimension without a number still gets an entry, so one index serves the table and all
      // these lists.
      boxes_.push_back(d.numberShown ? std::optional(numberBox(d, dimTextHeight)) : std::nullopt);
      boxBounds_.push_back(boxes_.back() ? boundsOf(*boxes_.back()) : Bounds{});
      lineBounds_.push_back(boundsOf(d.dimensionLine));
    }
    // A figure without an outline gets empty bounds; their failing meets keeps findingsOf from
    // dereferencing the absent outline.
    for (const CheckedFigure& f : table.figures)
      figureBounds_.push_back(f.outline ? boundsOf(*f.outline) : Bounds{});
  }

  void findingsOf(std::size_t i) {
    if (const auto& box = boxes_[i]) {
      // Only a reported hit ends the loop. If figures 2 and 5 are both covered and 2 is excused, 5
      // is still reported.
      for (std::size_t f = 0; f < table_.figures.size(); ++f)
        if (boxBounds_[i].meets(figureBounds_[f]) &&
            boxHitsPath(*box, *table_.figures[f].outline) &&
            report(LegibilityProblem::NumberOnFigure, i, f, table_.figures[f].slot))
          break;
      for (std::size_t j = i + 1; j < table_.dimensions.size(); ++j)
        if (boxes_[j] && boxBounds_[i].meets(boxBounds_[j]) && boxesOverlap(*box, *boxes_[j]))
          report(LegibilityProblem::NumberOnNumber, i, j, table_.dimensions[j].slot);
    }
    // This loop stands outside the number test because lines can cross whether or not their
    // numbers are shown.
    for (std::size_t j = i + 1; j < table_.dimensions.size(); ++j)
      if (lineBounds_[i].meets(lineBounds_[j]) &&
          dimensionLinesCross(table_.dimensions[i], table_.dimensions[j]))
        report(LegibilityProblem::DimensionLinesCross, i, j, table_.dimensions[j].slot);
  }

 private:
  // Whether the problem was reported (not excused).
  bool report(LegibilityProblem problem, std::size_t i, std::size_t other, int otherSlot) {
    // An empty std::function tests false, so nothing is excused then. The excuse is given table
    // indices, while the finding carries slots.
    if (excused_ && excused_({problem, i, other})) return false;
    out_.push_back(legibilityFinding(table_.dimensions[i], problem, otherSlot));
    return true;
  }

  const CheckedTable& table_;
  const LegibilityExcuse& excused_;
  std::vector<std::optional<TurnedBox>> boxes_;
  std::vector<Bounds> boxBounds_, lineBounds_, figureBounds_;
  std::vector<CheckFinding>& out_;
};

}  // namespace

bool numberCoversFigure(const DimensionUnderCheck& d, const CheckedFigure& figure,
                        std::int16_t dimTextHeight) {
  // The order matters: the outline is dereferenced only after both tests have passed.
  return d.numberShown && figure.outline &&
         boxHitsPath(numberBox(d, dimTextHeight), *figure.outline);
}

bool numbersOverlap(const DimensionUnderCheck& a, const DimensionUnderCheck& b,
                    std::int16_t dimTextHeight) {
  return a.numberShown && b.numberShown &&
         boxesOverlap(numberBox(a, dimTextHeight), numberBox(b, dimTextHeight));
}

bool dimensionLinesCross(const DimensionUnderCheck& a, const DimensionUnderCheck& b) {
  return pathsCross(a.dimensionLine, b.dimensionLine);
}

std::vector<CheckFinding> legibilityFindings(const CheckedTable& table, std::int16_t dimTextHeight,
                                             const LegibilityExcuse& excused) {
  std::vector<CheckFinding> findings;
  ProblemFinder finder(table, dimTextHeight, excused, findings);
  for (std::size_t i = 0; i < table.dimensions.size(); ++i) finder.findingsOf(i);
  return findings;
}
