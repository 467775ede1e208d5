// Finds the numbers that cover a line of the drawing or another number, and the dimension
// lines that cut through each other.
#include "document/check/legibility.h"

namespace {

bool boxHitsPath(const TurnedBox& box, const DrawnPath& path) {
  if (const auto* s = std::get_if<Segment>(&path)) return boxHitsSegment(box, *s);
  return boxHitsArc(box, std::get<ArcPath>(path));
}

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
  if (d.numberShown) f.value = d.value;
  f.prefix = d.prefix;
  f.problem = problem;
  f.otherSlot = other;
  return f;
}

class ProblemFinder {
 public:
  ProblemFinder(const CheckedTable& table, std::int16_t dimTextHeight,
                const LegibilityExcuse& excused, std::vector<CheckFinding>& out)
      : table_(table), height_(dimTextHeight), excused_(excused), out_(out) {}

  void findingsOf(std::size_t i) {
    const DimensionUnderCheck& d = table_.dimensions[i];
    if (d.numberShown) {
      for (std::size_t f = 0; f < table_.figures.size(); ++f)
        if (numberCoversFigure(d, table_.figures[f], height_) &&
            report(LegibilityProblem::NumberOnFigure, i, f, table_.figures[f].slot))
          break;
      for (std::size_t j = i + 1; j < table_.dimensions.size(); ++j)
        if (numbersOverlap(d, table_.dimensions[j], height_))
          report(LegibilityProblem::NumberOnNumber, i, j, table_.dimensions[j].slot);
    }
    for (std::size_t j = i + 1; j < table_.dimensions.size(); ++j)
      if (dimensionLinesCross(d, table_.dimensions[j]))
        report(LegibilityProblem::DimensionLinesCross, i, j, table_.dimensions[j].slot);
  }

 private:
  // Whether the problem was reported (not excused).
  bool report(LegibilityProblem problem, std::size_t i, std::size_t other, int otherSlot) {
    if (excused_ && excused_({problem, i, other})) return false;
    out_.push_back(legibilityFinding(table_.dimensions[i], problem, otherSlot));
    return true;
  }

  const CheckedTable& table_;
  std::int16_t height_;
  const LegibilityExcuse& excused_;
  std::vector<CheckFinding>& out_;
};

}  // namespace

bool numberCoversFigure(const DimensionUnderCheck& d, const CheckedFigure& figure,
                        std::int16_t dimTextHeight) {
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
