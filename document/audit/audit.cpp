// Turns the determination of a drawing's nodes into the audit's findings, part by part and
// kind by kind, and adds the teacher's check's legibility findings.
#include "document/audit/audit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "document/audit/audit_model.h"
#include "document/audit/determination.h"
#include "document/check/checked_table.h"
#include "document/check/legibility.h"
#include "document/check/marker_placement.h"
#include "shapes/line.h"

namespace {

// Judges a checked table in two separate passes, one structural and one for legibility. The
// structural pass reads a model of features, parts and nodes, lets determine work out what the
// dimensions fix, and turns what is left open or given twice into findings paired with their slot,
// which are sorted at the end. Vectors in the determination that are indexed by i run parallel to
// the model's features. Nothing is kept between calls.
AuditFinding featureFinding(AuditIssue issue, const Feature& f) {
  AuditFinding finding;
  finding.issue = issue;
  finding.slot = f.slot;
  finding.place = f.place;
  finding.mark = f.kind == FeatureKind::Line
                     ? Point{std::int16_t((f.points[0].x + f.points[1].x) / 2),
                             std::int16_t((f.points[0].y + f.points[1].y) / 2)}
                     : f.centre();
  return finding;
}

AuditFinding centreLineFinding(AuditIssue issue, const CentreLine& line) {
  AuditFinding finding;
  finding.issue = issue;
  finding.slot = line.slot;
  finding.place = line.place;
  finding.mark = {std::int16_t((line.a.x + line.b.x) / 2), std::int16_t((line.a.y + line.b.y) / 2)};
  return finding;
}

// One finding per whole of the part's nodes that is not its main whole, naming the first
// feature (in slot order) with a node in it, else the centre line that opened it; a feature
// is named once per axis.
void looseWholes(const AuditModel& model, const Determination& det, int part, Axis axis,
                 std::vector<std::pair<int, AuditFinding>>& out) {
  const int main = det.mainRoot(model, part, axis);
  const AuditIssue issue =
      axis == Axis::X ? AuditIssue::LooseHorizontal : AuditIssue::LooseVertical;
  std::map<int, AuditFinding> named;  // by root
  for (int i : model.parts[part].features) {
    const Feature& f = model.features[i];
    for (const auto& nodes : f.nodes) {
      const int root = det.ties.root(axis, nodes[int(axis)]);
      if (root == main || named.contains(root)) continue;
      named.emplace(root, featureFinding(issue, f));
      // A feature with points in two loose wholes names the first one only; the second is left for
      // a later feature or centre line with a node in it.
      break;
    }
  }
  for (int c : model.parts[part].centreLines) {
    const CentreLine& line = model.centreLines[c];
    if (line.axis != axis) continue;
    // The line's nodes run parallel to its parts, so the part's position picks the node. The
    // search finds it because formParts enters line and part in each other's lists together.
    const auto k = std::find(line.parts.begin(), line.parts.end(), part) - line.parts.begin();
    const int root = det.ties.root(axis, line.nodes[k]);
    if (root != main && !named.contains(root)) named.emplace(root, centreLineFinding(issue, line));
  }
  for (const auto& [root, finding] : named) out.emplace_back(finding.slot, finding);
}

// What a dimension without its number measures, in whole millimetres or degrees.
int measuredValue(const DimensionUnderCheck& d) {
  if (d.kind == CheckedDimension::Angle) {
    // Rays are in tenths of a degree, and the double modulo brings a negative difference into 0 to
    // 3599: from 3500 to 100 gives 200, returned as 20 degrees. Adding 5 rounds to the nearest
    // degree.
    const int sweep = ((d.ray2 - d.ray1) % 3600 + 3600) % 3600;
    return (sweep + 5) / 10;
  }
  if (d.kind != CheckedDimension::Linear) return d.value;
  const double dx = std::abs(d.p1.x - d.p2.x), dy = std::abs(d.p1.y - d.p2.y);
  // Points 300 apart across and 400 down measure 300 as a horizontal dimension, 400 as a vertical
  // one and 500 otherwise.
  const double length = d.orientation == horizontalDimension ? dx
                        : d.orientation == verticalDimension ? dy
                                                             : std::hypot(dx, dy);
  return wholeMillimetres(int(std::lround(length)));
}

std::vector<AuditFinding> structuralFindings(const CheckedTable& table) {
  const AuditModel model = readAuditModel(table);
  const Determination det = determine(model, table);
  std::vector<std::pair<int, AuditFinding>> found;  // by slot within each kind
  for (std::size_t i = 0; i < model.features.size(); ++i) {
    const Feature& f = model.features[i];
    // The size is looked up through the owner, so features with the same owner share the verdict.
    if (f.kind == FeatureKind::Circle && !det.sized[det.sizeOwner[i]])
      found.emplace_back(f.slot, featureFinding(AuditIssue::MissingDiameter, f));
    // An arc can be named for its radius and again for being open, as these tests do not exclude
    // each other.
    if (f.kind == FeatureKind::Arc && !det.sized[det.sizeOwner[i]])
      found.emplace_back(f.slot, featureFinding(AuditIssue::MissingRadius, f));
    if (isSlanted(model, f) && !det.fixed[i])
      found.emplace_back(f.slot, featureFinding(AuditIssue::LooseSlanted, f));
    if (det.openArc[i]) found.emplace_back(f.slot, featureFinding(AuditIssue::LooseArc, f));
  }
  for (std::size_t p = 0; p < model.parts.size(); ++p) {
    looseWholes(model, det, int(p), Axis::X, found);
    looseWholes(model, det, int(p), Axis::Y, found);
  }
  for (const RedundantDimension& r : det.redundant) {
    const DimensionUnderCheck& d = table.dimensions[r.dimension];
    AuditFinding finding;
    finding.issue = AuditIssue::Redundant;
    finding.slot = d.slot;
    finding.place = d.place;
    finding.dimension = d.kind;
    finding.value = d.numberShown ? d.value : measuredValue(d);
    finding.prefix = d.prefix;
    finding.why =
        r.reason == Redundancy::SecondSize ? RedundantWhy::SecondSize : RedundantWhy::ClosedChain;
    finding.mark = dimensionLineMiddle(d);
    found.emplace_back(d.slot, finding);
  }
  // Issues compare in the order AuditIssue declares them. The sort is stable, so a centre line
  // loose in two parts keeps the lower part first.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.second.issue != b.second.issue) return a.second.issue < b.second.issue;
    return a.first < b.first;
  });
  std::vector<AuditFinding> findings;
  for (const auto& [slot, finding] : found) findings.push_back(finding);
  return findings;
}

}  // namespace

AuditResult auditTable(const CheckedTable& table, std::int16_t dimTextHeight) {
  AuditResult result;
  result.findings = structuralFindings(table);
  result.legibility = legibilityFindings(table, dimTextHeight);
  for (std::size_t i = 0; i < result.legibility.size(); ++i) {
    CheckFinding& f = result.legibility[i];
    f.number = int(i + 1);
    // A legibility finding has to name in pupilSlot a dimension of this same table, since its
    // place and mark are taken from there.
    const auto d =
        std::find_if(table.dimensions.begin(), table.dimensions.end(),
                     [&](const DimensionUnderCheck& u) { return u.slot == *f.pupilSlot; });
    f.place = d->place;
    // A shown number is marked at its text, a missing one at the middle of the dimension line.
    f.mark = d->numberShown ? d->textPos : dimensionLineMiddle(*d);
    if (f.problem == LegibilityProblem::NumberOnFigure)
      for (const CheckedFigure& figure : table.figures)
        if (figure.slot == *f.otherSlot) f.coveredPlace = figure.place;
  }
  return result;
}

AuditResult auditDrawing(const TDrawing& drawing, std::int16_t dimTextHeight) {
  return auditTable(readForCheck(drawing), dimTextHeight);
}
