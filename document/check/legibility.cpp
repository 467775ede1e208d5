// Finds the pupil's numbers that cover a line of the drawing or another number, and the
// dimension lines that cut through each other.
#include "document/check/legibility.h"

#include <optional>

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

std::optional<int> coveredFigure(const TurnedBox& box, const CheckedTable& table) {
  for (const CheckedFigure& figure : table.figures)
    if (figure.outline && boxHitsPath(box, *figure.outline)) return figure.slot;
  return std::nullopt;
}

CheckFinding legibilityFinding(const DimensionUnderCheck& d, LegibilityProblem problem, int other) {
  CheckFinding f;
  f.verdict = Verdict::Legibility;
  f.dimension = d.kind;
  f.pupilSlot = d.slot;
  if (d.numberShown) f.value = d.value;
  f.prefix = d.prefix;
  f.problem = problem;
  f.otherPupilSlot = other;
  return f;
}

void findingsOf(const CheckedTable& table, std::size_t i, std::int16_t dimTextHeight,
                std::vector<CheckFinding>& out) {
  const DimensionUnderCheck& d = table.dimensions[i];
  if (d.numberShown) {
    const TurnedBox box = numberBox(d, dimTextHeight);
    if (auto figure = coveredFigure(box, table))
      out.push_back(legibilityFinding(d, LegibilityProblem::NumberOnFigure, *figure));
    for (std::size_t j = i + 1; j < table.dimensions.size(); ++j) {
      const DimensionUnderCheck& other = table.dimensions[j];
      if (other.numberShown && boxesOverlap(box, numberBox(other, dimTextHeight)))
        out.push_back(legibilityFinding(d, LegibilityProblem::NumberOnNumber, other.slot));
    }
  }
  for (std::size_t j = i + 1; j < table.dimensions.size(); ++j) {
    const DimensionUnderCheck& other = table.dimensions[j];
    if (pathsCross(d.dimensionLine, other.dimensionLine))
      out.push_back(legibilityFinding(d, LegibilityProblem::DimensionLinesCross, other.slot));
  }
}

}  // namespace

std::vector<CheckFinding> legibilityFindings(const CheckedTable& pupil,
                                             std::int16_t dimTextHeight) {
  std::vector<CheckFinding> findings;
  for (std::size_t i = 0; i < pupil.dimensions.size(); ++i)
    findingsOf(pupil, i, dimTextHeight, findings);
  return findings;
}
