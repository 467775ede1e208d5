// The teacher's check: tells whether the pupil drew on the key's drawing, pairs each key
// dimension with the pupil's dimension of the same feature, and turns the pairing and the
// legibility problems into numbered findings with their marks.
#include "document/check/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/check/checked_table.h"
#include "document/check/legibility.h"
#include "document/check/marker_placement.h"
#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// 0.5 mm at 100 units per millimetre, squared for comparing squared distances.
constexpr std::int64_t pointToleranceSquared = 50 * 50;
constexpr int rayToleranceTenths = 10;  // 1 degree
constexpr int valueTolerance = 1;       // whole millimetres or degrees

bool sameFigures(const CheckedTable& key, const CheckedTable& pupil) {
  return std::equal(key.figures.begin(), key.figures.end(), pupil.figures.begin(),
                    pupil.figures.end(), [](const CheckedFigure& a, const CheckedFigure& b) {
                      return a.kind == b.kind && a.identity == b.identity;
                    });
}

bool pointsAgree(Point a, Point b) {
  const std::int64_t dx = int(a.x) - int(b.x);
  const std::int64_t dy = int(a.y) - int(b.y);
  return dx * dx + dy * dy <= pointToleranceSquared;
}

bool raysAgree(std::int16_t a, std::int16_t b) {
  const int d = std::abs(int(a) - int(b)) % 3600;
  return std::min(d, 3600 - d) <= rayToleranceTenths;
}

bool measuredPointsAgree(const DimensionUnderCheck& k, const DimensionUnderCheck& p) {
  return (pointsAgree(k.p1, p.p1) && pointsAgree(k.p2, p.p2)) ||
         (pointsAgree(k.p1, p.p2) && pointsAgree(k.p2, p.p1));
}

// Whether two dimensions give the same feature: the same figure and kind, the same two
// measured points when one of them is free, or the same angle.
bool dimensionsMatch(const DimensionUnderCheck& k, const DimensionUnderCheck& p) {
  if (k.kind != p.kind) return false;
  if (k.kind == CheckedDimension::Angle)
    return pointsAgree(k.vertex, p.vertex) && raysAgree(k.ray1, p.ray1) &&
           raysAgree(k.ray2, p.ray2);
  if (k.kind == CheckedDimension::Linear && k.orientation != p.orientation) return false;
  if (k.figureOrdinal && p.figureOrdinal) return *k.figureOrdinal == *p.figureOrdinal;
  return (k.twoPoint || p.twoPoint) && k.kind == CheckedDimension::Linear &&
         measuredPointsAgree(k, p);
}

// Each key dimension takes the first pupil dimension of the same feature not yet taken;
// a pupil dimension left over names the first key dimension it gives again, if any.
struct Pairing {
  std::vector<std::optional<std::size_t>> pupilOfKey;
  std::vector<std::optional<std::size_t>> keyOfPupil;
  std::vector<bool> taken;  // per pupil dimension: the match of its key dimension
};

Pairing pairDimensions(const CheckedTable& key, const CheckedTable& pupil) {
  Pairing pairing{std::vector<std::optional<std::size_t>>(key.dimensions.size()),
                  std::vector<std::optional<std::size_t>>(pupil.dimensions.size()),
                  std::vector<bool>(pupil.dimensions.size(), false)};
  for (std::size_t k = 0; k < key.dimensions.size(); ++k)
    for (std::size_t p = 0; p < pupil.dimensions.size(); ++p)
      if (!pairing.taken[p] && dimensionsMatch(key.dimensions[k], pupil.dimensions[p])) {
        pairing.taken[p] = true;
        pairing.pupilOfKey[k] = p;
        pairing.keyOfPupil[p] = k;
        break;
      }
  for (std::size_t p = 0; p < pupil.dimensions.size(); ++p)
    for (std::size_t k = 0; k < key.dimensions.size() && !pairing.taken[p]; ++k)
      if (dimensionsMatch(key.dimensions[k], pupil.dimensions[p])) {
        pairing.keyOfPupil[p] = k;
        break;
      }
  return pairing;
}

class FindingMaker {
 public:
  explicit FindingMaker(std::int16_t dimTextHeight) : dimTextHeight_(dimTextHeight) {}

  // A finding about dimension d, marked at d's number, or at the middle of its line when
  // the number was never placed.
  CheckFinding about(Verdict verdict, const DimensionUnderCheck& d) const {
    CheckFinding f;
    f.verdict = verdict;
    f.dimension = d.kind;
    f.prefix = d.prefix;
    if (d.figureOrdinal) {
      f.figureSlot = d.slot;
      f.figureKind = d.figureKind;
    }
    f.place = d.place;
    f.mark =
        d.numberShown ? sheetPoint(numberBox(d, dimTextHeight_).centre) : dimensionLineMiddle(d);
    f.marker = f.mark;
    return f;
  }

 private:
  std::int16_t dimTextHeight_;
};

const DimensionUnderCheck& dimensionInSlot(const CheckedTable& table, int slot) {
  return *std::find_if(table.dimensions.begin(), table.dimensions.end(),
                       [&](const DimensionUnderCheck& x) { return x.slot == slot; });
}

std::optional<FigurePlace> placeOfFigure(const CheckedTable& table, int slot) {
  for (const CheckedFigure& figure : table.figures)
    if (figure.slot == slot) return figure.place;
  return std::nullopt;
}

void keyFindings(const DimensionUnderCheck& k, const DimensionUnderCheck* p,
                 const FindingMaker& maker, CheckResult& result) {
  if (p == nullptr) {
    CheckFinding f = maker.about(Verdict::Missing, k);
    f.keySlot = k.slot;
    f.expected = k.value;
    result.findings.push_back(f);
    return;
  }
  auto paired = [&](Verdict verdict) {
    CheckFinding f = maker.about(verdict, *p);
    if (k.figureOrdinal) {
      f.figureSlot = k.slot;
      f.figureKind = k.figureKind;
    } else {
      f.figureSlot.reset();
    }
    f.keySlot = k.slot;
    f.pupilSlot = p->slot;
    f.expected = k.value;
    if (p->numberShown) f.value = p->value;
    return f;
  };
  // A number never placed has no value to compare: the finding is the missing number.
  if (!p->numberShown) {
    CheckFinding f = paired(Verdict::NoNumber);
    f.prefix = k.prefix;
    result.findings.push_back(f);
    return;
  }
  if (std::abs(p->value - k.value) > valueTolerance)
    result.findings.push_back(paired(Verdict::Wrong));
  else
    ++result.present;
  if (k.prefix != 0 && p->prefix != k.prefix) {
    CheckFinding f = paired(Verdict::Prefix);
    f.prefix = k.prefix;
    result.findings.push_back(f);
  }
}

void pupilFindings(const CheckedTable& key, const CheckedTable& pupil, const Pairing& pairing,
                   const FindingMaker& maker, CheckResult& result) {
  for (std::size_t i = 0; i < pupil.dimensions.size(); ++i) {
    if (pairing.taken[i]) continue;
    const DimensionUnderCheck& p = pupil.dimensions[i];
    const auto& twiceOf = pairing.keyOfPupil[i];
    CheckFinding f = maker.about(twiceOf ? Verdict::Twice : Verdict::Extra, p);
    f.pupilSlot = p.slot;
    if (p.numberShown) f.value = p.value;
    if (twiceOf) {
      f.keySlot = key.dimensions[*twiceOf].slot;
      f.expected = key.dimensions[*twiceOf].value;
    }
    result.findings.push_back(f);
  }
}

// A legibility finding completed with what about() knows of its dimension in table.
CheckFinding placedLegibility(CheckFinding f, const CheckedTable& table,
                              const FindingMaker& maker) {
  const CheckFinding placed =
      maker.about(Verdict::Legibility, dimensionInSlot(table, *f.pupilSlot));
  f.figureSlot = placed.figureSlot;
  f.figureKind = placed.figureKind;
  f.place = placed.place;
  f.mark = placed.mark;
  f.marker = placed.marker;
  if (f.problem == LegibilityProblem::NumberOnFigure)
    f.coveredPlace = placeOfFigure(table, *f.otherSlot);
  return f;
}

// A pupil's problem is excused when the key dimension paired with the pupil's has the same
// problem with the key's counterpart of the other party: the pupil copied the key's layout.
// The figures of both are the same sequence, so a figure's index names it in both.
LegibilityExcuse sharedWithKey(const CheckedTable& key, const Pairing& pairing,
                               std::int16_t dimTextHeight) {
  return [&key, &pairing, dimTextHeight](const LegibilityProblemAt& at) {
    auto pairedKey = [&](std::size_t p) -> const DimensionUnderCheck* {
      if (!pairing.taken[p] || !pairing.keyOfPupil[p]) return nullptr;
      return &key.dimensions[*pairing.keyOfPupil[p]];
    };
    const DimensionUnderCheck* k = pairedKey(at.dimension);
    if (k == nullptr) return false;
    switch (at.problem) {
      case LegibilityProblem::NumberOnFigure:
        return at.other < key.figures.size() &&
               numberCoversFigure(*k, key.figures[at.other], dimTextHeight);
      case LegibilityProblem::NumberOnNumber: {
        const DimensionUnderCheck* other = pairedKey(at.other);
        return other != nullptr && numbersOverlap(*k, *other, dimTextHeight);
      }
      case LegibilityProblem::DimensionLinesCross: {
        const DimensionUnderCheck* other = pairedKey(at.other);
        return other != nullptr && dimensionLinesCross(*k, *other);
      }
      case LegibilityProblem::None: break;
    }
    return false;
  };
}

void addLegibility(const CheckedTable& key, const CheckedTable& pupil, const Pairing& pairing,
                   std::int16_t dimTextHeight, const FindingMaker& maker, CheckResult& result) {
  for (const CheckFinding& f :
       legibilityFindings(pupil, dimTextHeight, sharedWithKey(key, pairing, dimTextHeight)))
    result.findings.push_back(placedLegibility(f, pupil, maker));
}

std::vector<CheckFinding> keyProblems(const CheckedTable& key, std::int16_t dimTextHeight) {
  const FindingMaker maker(dimTextHeight);
  std::vector<CheckFinding> problems;
  for (const CheckFinding& found : legibilityFindings(key, dimTextHeight)) {
    CheckFinding f = placedLegibility(found, key, maker);
    f.number = int(problems.size()) + 1;
    f.keySlot = f.pupilSlot;
    f.pupilSlot.reset();
    problems.push_back(f);
  }
  return problems;
}

// What a numbered circle must not cover: every number drawn on the sheet (the pupil's, and
// the key's missing ones drawn as ghosts) and the drawing's texts.
std::vector<TurnedBox> markerObstacles(const CheckedTable& key, const CheckedTable& pupil,
                                       const CheckResult& result, std::int16_t dimTextHeight) {
  std::vector<TurnedBox> boxes;
  for (const CheckedFigure& figure : pupil.figures)
    if (figure.textBox) boxes.push_back(*figure.textBox);
  for (const DimensionUnderCheck& d : pupil.dimensions)
    if (d.numberShown) boxes.push_back(numberBox(d, dimTextHeight));
  for (const CheckFinding& f : result.findings)
    if (f.verdict == Verdict::Missing && f.keySlot) {
      const DimensionUnderCheck& ghost = dimensionInSlot(key, *f.keySlot);
      if (ghost.numberShown) boxes.push_back(numberBox(ghost, dimTextHeight));
    }
  return boxes;
}

void placeCircles(const CheckedTable& key, const CheckedTable& pupil, std::int16_t dimTextHeight,
                  CheckResult& result) {
  std::vector<Point> marks;
  for (const CheckFinding& f : result.findings) marks.push_back(f.mark);
  const std::vector<Point> placed =
      placeMarkers(marks, markerObstacles(key, pupil, result, dimTextHeight));
  for (std::size_t i = 0; i < placed.size(); ++i) result.findings[i].marker = placed[i];
}

void countAndNumber(CheckResult& result) {
  int number = 0;
  for (CheckFinding& f : result.findings) {
    f.number = ++number;
    switch (f.verdict) {
      case Verdict::Missing: ++result.missing; break;
      case Verdict::Wrong: ++result.wrong; break;
      case Verdict::Extra: ++result.extra; break;
      case Verdict::Twice: ++result.twice; break;
      case Verdict::Legibility: ++result.legibility; break;
      case Verdict::NoNumber:
      case Verdict::Prefix:
      case Verdict::OtherScale: break;
    }
  }
}

}  // namespace

CheckResult checkDimensioning(const TDrawing& key, const TDrawing& pupil,
                              const CheckMetrics& metrics) {
  CheckResult result;
  const CheckedTable keyTable = readForCheck(key);
  const CheckedTable pupilTable = readForCheck(pupil);
  if (!sameFigures(keyTable, pupilTable)) return result;
  result.sameDrawing = true;
  result.keyDimensions = int(keyTable.dimensions.size());
  result.keyLegibility = keyProblems(keyTable, metrics.dimTextHeight);
  if (pupil.scale != key.scale) {
    result.otherScale = true;
    CheckFinding f;
    f.number = 1;
    f.verdict = Verdict::OtherScale;
    f.scale = pupil.scale;
    f.keyScale = key.scale;
    result.findings.push_back(f);
    return result;
  }

  const FindingMaker maker(metrics.dimTextHeight);
  const Pairing pairing = pairDimensions(keyTable, pupilTable);
  for (std::size_t k = 0; k < keyTable.dimensions.size(); ++k) {
    const auto& p = pairing.pupilOfKey[k];
    keyFindings(keyTable.dimensions[k], p ? &pupilTable.dimensions[*p] : nullptr, maker, result);
  }
  pupilFindings(keyTable, pupilTable, pairing, maker, result);
  addLegibility(keyTable, pupilTable, pairing, metrics.dimTextHeight, maker, result);
  countAndNumber(result);
  placeCircles(keyTable, pupilTable, metrics.dimTextHeight, result);
  return result;
}

std::vector<CheckFinding> keyLegibilityFindings(const TDrawing& key, const CheckMetrics& metrics) {
  return keyProblems(readForCheck(key), metrics.dimTextHeight);
}
