// The teacher's check: tells whether the pupil drew on the key's drawing, pairs each key
// dimension with the pupil's dimension of the same feature, and turns the pairing and the
// legibility problems into numbered findings with their marks.
#include "document/check/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/check/checked_table.h"
#include "document/check/legibility.h"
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
  explicit FindingMaker(std::int16_t dimTextHeight)
      : dimTextHeight_(dimTextHeight),
        height_(dimTextHeight != 0 ? std::abs(int(dimTextHeight)) : 40 * unitFactor) {}

  // A finding about dimension d, circled at d's number, or at the middle of its line when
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
    circle(f, d);
    return f;
  }

  void circle(CheckFinding& f, const DimensionUnderCheck& d) const {
    if (d.numberShown) {
      const TurnedBox box = numberBox(d, dimTextHeight_);
      f.mark = sheetPoint(box.centre);
      f.markRadius = roundToInt(std::hypot(box.halfWidth, box.halfHeight) + height_ / 4.0);
    } else {
      f.mark = dimensionLineMiddle(d);
      f.markRadius = std::int16_t(height_);
    }
  }

 private:
  std::int16_t dimTextHeight_;
  int height_;
};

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

void addLegibility(const CheckedTable& pupil, std::int16_t dimTextHeight, const FindingMaker& maker,
                   CheckResult& result) {
  for (CheckFinding f : legibilityFindings(pupil, dimTextHeight)) {
    const auto d =
        std::find_if(pupil.dimensions.begin(), pupil.dimensions.end(),
                     [&](const DimensionUnderCheck& x) { return x.slot == *f.pupilSlot; });
    const CheckFinding placed = maker.about(Verdict::Legibility, *d);
    f.figureSlot = placed.figureSlot;
    f.figureKind = placed.figureKind;
    f.mark = placed.mark;
    f.markRadius = placed.markRadius;
    result.findings.push_back(f);
  }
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
  addLegibility(pupilTable, metrics.dimTextHeight, maker, result);
  countAndNumber(result);
  return result;
}
