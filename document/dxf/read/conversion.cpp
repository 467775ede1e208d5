// From the primitives of a DXF drawing to the table's figures: the chord error chosen by
// counting, the figures made in sheet units, the placement on the sheet and the range test.
#include "document/dxf/read/conversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int chordErrorCount = 5;
constexpr int maxRefineDepth = 8;
constexpr long leavesPerSpline = 4096;
// Counting stops beyond this many spline evaluations: a drawing that needs them holds far
// more figures than are kept, whatever the chord error.
constexpr long long maxCountingWork = 5000000;

// A figure before the range test, in 64 bits so that the shift cannot wrap.
struct WideFigure {
  ShapeKind kind = ShapeKind::Line;
  long long v[5] = {0, 0, 0, 0, 0};
  std::string text;
  int replacedCharacters = 0;
  bool widthOrOblique = false;
  bool textSizeFits = true;
  bool enlarged = false;   // a text size held at 1
  bool dashedArc = false;  // a circle or an arc whose dashed linetype the figure cannot draw
};

struct Box {
  long long minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
  void add(long long x, long long y) {
    if (empty) {
      minX = maxX = x;
      minY = maxY = y;
      empty = false;
      return;
    }
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

double distanceToChord(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0.0)) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// How far the curve strays from the chord of [t0, t1], looked at in three places.
double chordDeviation(const SplineCurve& s, double t0, Vec2 p0, double t1, Vec2 p1,
                      long long& work) {
  double deviation = 0.0;
  for (double f : {0.25, 0.5, 0.75})
    deviation = std::max(deviation, distanceToChord(s.at(t0 + f * (t1 - t0)), p0, p1));
  work += 3;
  return deviation;
}

int refineDepth(const SplineCurve& s) {
  const long spans = long(s.breaks().size()) - 1;
  int depth = 0;
  while (depth < maxRefineDepth && (spans << (depth + 1)) <= leavesPerSpline) ++depth;
  return depth;
}

// Segments of a spline span at the chord errors from index first on, added into counts;
// the deviation is measured on the sheet, at the scale k.
void countSpan(const SplineCurve& s, double k, double t0, Vec2 p0, double t1, Vec2 p1, int depth,
               int last, long* counts, long long& work) {
  const double deviation = depth > 0 ? k * chordDeviation(s, t0, p0, t1, p1, work) : 0.0;
  int unresolved = 0;  // chord errors 0 .. unresolved-1 need finer steps
  while (unresolved < last && depth > 0 && chordErrors[unresolved] < deviation) ++unresolved;
  for (int k = unresolved; k < last; ++k) ++counts[k];
  if (unresolved == 0 || work > maxCountingWork) return;
  const double tm = (t0 + t1) / 2.0;
  const Vec2 pm = s.at(tm);
  countSpan(s, k, t0, p0, tm, pm, depth - 1, unresolved, counts, work);
  countSpan(s, k, tm, pm, t1, p1, depth - 1, unresolved, counts, work);
}

template <class Out>
void refineSpan(const SplineCurve& s, double t0, Vec2 p0, double t1, Vec2 p1, int depth, double e,
                long long& work, const Out& out) {
  if (depth == 0 || chordDeviation(s, t0, p0, t1, p1, work) <= e) return out(p0, p1);
  const double tm = (t0 + t1) / 2.0;
  const Vec2 pm = s.at(tm);
  refineSpan(s, t0, p0, tm, pm, depth - 1, e, work, out);
  refineSpan(s, tm, pm, t1, p1, depth - 1, e, work, out);
}

// The drawing's millimetres as sheet millimetres at the scale s (sheet size per true size);
// each number is rounded once, after the scaling.
struct SheetMapping {
  double s = 1.0;
  std::int32_t x(double mm) const { return sheetX(s * mm); }
  std::int32_t y(double mm) const { return sheetY(s * mm); }
  std::int32_t length(double mm) const { return sheetLength(s * mm); }
  // The chord error in the drawing's millimetres for an error on the sheet.
  double trueError(double sheetError) const { return sheetError / s; }
};

WideFigure lineFigure(Vec2 a, Vec2 b, ShapeKind kind, const SheetMapping& m) {
  WideFigure f;
  f.kind = kind;
  f.v[0] = m.x(a.x), f.v[1] = m.y(a.y), f.v[2] = m.x(b.x), f.v[3] = m.y(b.y);
  return f;
}

WideFigure circleFigure(const ArcGeometry& c, const SheetMapping& m) {
  WideFigure f;
  f.kind = ShapeKind::Circle;
  f.v[0] = m.x(c.centre.x), f.v[1] = m.y(c.centre.y), f.v[2] = m.length(c.radius);
  return f;
}

WideFigure arcFigure(const ArcGeometry& a, const SheetMapping& m) {
  WideFigure f = circleFigure(a, m);
  f.kind = ShapeKind::Arc;
  f.v[3] = arcAngleTenths(a.startDegrees);
  f.v[4] = arcAngleTenths(a.endDegrees);
  return f;
}

// Where the parts of a text begin: every maxTextLength characters, parts of only spaces
// after the first left out.
std::vector<std::size_t> textPartStarts(std::string_view text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = maxTextLength; at < text.size(); at += maxTextLength)
    if (text.substr(at, maxTextLength).find_first_not_of(' ') != std::string_view::npos)
      starts.push_back(at);
  return starts;
}

// A text as figures of maxTextLength characters each, one after another along its
// baseline, each starting where the text font's advances of the ones before end.
template <class Out>
bool textFigures(const DxfPrimitive& p, const SheetMapping& m, const Out& out) {
  std::int32_t size = textSizeFromHeight(m.s * p.height);
  // A text made smaller stays readable as the smallest size there is.
  const bool enlarged = m.s != 1.0 && size < 1;
  if (enlarged) size = 1;
  const bool sizeFits = fitsInt16(size);
  const std::int16_t size16 = sizeFits ? std::int16_t(size) : 0;
  const std::int16_t rotation = textRotationDegrees(p.rotationDegrees);
  double x, y;
  baselineStart(p.justification, unitsFromDxfX(m.s * p.point.x), unitsFromDxfY(m.s * p.point.y),
                textWidthUnits(p.text, size16), size16, rotation, x, y);
  const double a = double(rotation) * std::numbers::pi / 180.0;
  const std::string_view text = p.text;
  const std::vector<std::size_t> starts = textPartStarts(text);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    // On the sheet (y down) the text runs along (cos, -sin).
    const double advance = textWidthUnits(text.substr(0, starts[k]), size16);
    const UnitPoint anchor =
        anchorFromBaseline(x + advance * std::cos(a), y - advance * std::sin(a), size16, rotation);
    WideFigure f;
    f.kind = ShapeKind::Text;
    f.textSizeFits = sizeFits;
    f.v[0] = anchor.x, f.v[1] = anchor.y, f.v[2] = rotation, f.v[3] = size;
    f.text = std::string(text.substr(starts[k], maxTextLength));
    if (k == 0) {  // what the report says of a text is said once
      f.replacedCharacters = p.replacedCharacters;
      f.widthOrOblique = p.widthOrOblique;
      f.enlarged = enlarged;
    }
    if (!out(std::move(f))) return false;
  }
  return true;
}

// The 16-bit range of sheet units in sheet millimetres, a hundredth inside so that no
// rounding leaves it.
constexpr double rangeMinXMm = (INT16_MIN + 1) / unitsPerMillimetre;
constexpr double rangeMaxXMm = (INT16_MAX - 1) / unitsPerMillimetre;
constexpr double rangeMinYMm = (dxfOriginYUnits - (INT16_MAX - 1)) / unitsPerMillimetre;
constexpr double rangeMaxYMm = (dxfOriginYUnits - (INT16_MIN + 1)) / unitsPerMillimetre;

// A stretch of a circle's parameter, counter-clockwise, in radians.
struct Sweep {
  double t0 = 0.0, t1 = 0.0;
};

Vec2 onCircle(const ArcGeometry& c, double t) {
  return {c.centre.x + c.radius * std::cos(t), c.centre.y + c.radius * std::sin(t)};
}

// A circle or an arc whose centre or radius leaves 16 bits at the scale cannot be a figure
// of its own; when some of its ink lies within the range, that part becomes segments. The
// stretches of it within the range, and whether some of it lies beyond; false when it is a
// figure of its own (it fits, or none of it lies within the range and the placement may
// bring it in).
bool largeArcSweeps(const DxfPrimitive& p, const SheetMapping& m, std::vector<Sweep>& sweeps,
                    bool& cut) {
  const ArcGeometry& c = p.arc;
  if (fitsInt16(m.x(c.centre.x)) && fitsInt16(m.y(c.centre.y)) && fitsInt16(m.length(c.radius)))
    return false;
  if (!(c.radius > 0.0) || !std::isfinite(c.radius) || !std::isfinite(c.centre.x) ||
      !std::isfinite(c.centre.y) || !(m.s > 0.0))
    return false;
  // The range's edges in the drawing's millimetres.
  const double minX = rangeMinXMm / m.s, maxX = rangeMaxXMm / m.s;
  const double minY = rangeMinYMm / m.s, maxY = rangeMaxYMm / m.s;
  const auto inRange = [&](Vec2 q) {
    return q.x >= minX && q.x <= maxX && q.y >= minY && q.y <= maxY;
  };
  constexpr double turn = 2.0 * std::numbers::pi;
  const bool full = p.type == DxfPrimitive::Type::Circle;
  const double t0 = full ? 0.0 : c.startDegrees * std::numbers::pi / 180.0;
  double t1 = full ? turn : c.endDegrees * std::numbers::pi / 180.0;
  while (t1 <= t0) t1 += turn;
  t1 = std::min(t1, t0 + turn);
  // Where the circle crosses the range's edges, within the sweep.
  std::vector<double> cuts{t0, t1};
  const auto addCut = [&](double t) {
    t = t0 + std::fmod(std::fmod(t - t0, turn) + turn, turn);
    if (t > t0 && t < t1) cuts.push_back(t);
  };
  for (double x : {minX, maxX})
    if (const double q = (x - c.centre.x) / c.radius; std::fabs(q) <= 1.0) {
      addCut(std::acos(q));
      addCut(-std::acos(q));
    }
  for (double y : {minY, maxY})
    if (const double q = (y - c.centre.y) / c.radius; std::fabs(q) <= 1.0) {
      addCut(std::asin(q));
      addCut(std::numbers::pi - std::asin(q));
    }
  std::sort(cuts.begin(), cuts.end());
  sweeps.clear();
  cut = false;
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    if (!(cuts[k] > cuts[k - 1])) continue;
    if (!inRange(onCircle(c, (cuts[k - 1] + cuts[k]) / 2.0))) {
      cut = true;
      continue;
    }
    if (!sweeps.empty() && sweeps.back().t1 == cuts[k - 1])
      sweeps.back().t1 = cuts[k];
    else
      sweeps.push_back({cuts[k - 1], cuts[k]});
  }
  return !sweeps.empty();
}

long segmentsOf(const std::vector<Sweep>& sweeps, double radius, double e) {
  long n = 0;
  for (const Sweep& s : sweeps) n += chordSegments(s.t1 - s.t0, radius, e);
  return n;
}

// The figures of one primitive at a chord error; false from out ends the making.
template <class Out>
bool makeFigures(const DxfPrimitive& p, double e, const SheetMapping& m, long long& work,
                 const Out& out) {
  switch (p.type) {
    case DxfPrimitive::Type::Segment: return out(lineFigure(p.a, p.b, p.lineKind, m));
    case DxfPrimitive::Type::Circle:
    case DxfPrimitive::Type::Arc: {
      std::vector<Sweep> sweeps;
      bool cut = false;
      if (!largeArcSweeps(p, m, sweeps, cut)) {
        WideFigure f =
            p.type == DxfPrimitive::Type::Circle ? circleFigure(p.arc, m) : arcFigure(p.arc, m);
        f.dashedArc = p.lineKind != ShapeKind::Line;
        return out(std::move(f));
      }
      for (const Sweep& s : sweeps) {
        const long n = chordSegments(s.t1 - s.t0, p.arc.radius, e);
        Vec2 from = onCircle(p.arc, s.t0);
        for (long k = 1; k <= n; ++k) {
          const Vec2 to = onCircle(p.arc, s.t0 + (s.t1 - s.t0) * double(k) / double(n));
          if (!out(lineFigure(from, to, p.lineKind, m))) return false;
          from = to;
        }
      }
      return true;
    }
    case DxfPrimitive::Type::Text: return textFigures(p, m, out);
    case DxfPrimitive::Type::Conic: {
      const ConicArc& c = p.conic;
      const long n = chordSegments(c.t1 - c.t0, c.majorRadius(), e);
      Vec2 from = c.at(c.t0);
      for (long k = 1; k <= n; ++k) {
        const Vec2 to = c.at(c.t0 + (c.t1 - c.t0) * double(k) / double(n));
        if (!out(lineFigure(from, to, ShapeKind::Line, m))) return false;
        from = to;
      }
      return true;
    }
    case DxfPrimitive::Type::Spline: {
      const SplineCurve& s = *p.spline;
      bool going = true;
      const auto segment = [&](Vec2 a, Vec2 b) {
        if (going) going = out(lineFigure(a, b, ShapeKind::Line, m));
      };
      if (s.breaks().empty()) {
        for (std::size_t k = 1; k < s.polygon().size() && going; ++k)
          segment(s.polygon()[k - 1], s.polygon()[k]);
        return going;
      }
      const int depth = refineDepth(s);
      for (std::size_t k = 1; k < s.breaks().size() && going; ++k) {
        const double t0 = s.breaks()[k - 1], t1 = s.breaks()[k];
        refineSpan(s, t0, s.at(t0), t1, s.at(t1), depth, e, work, segment);
      }
      return going;
    }
  }
  return true;
}

bool isCurve(const DxfPrimitive& p) {
  return p.type == DxfPrimitive::Type::Conic || p.type == DxfPrimitive::Type::Spline;
}

bool isCircleOrArc(const DxfPrimitive& p) {
  return p.type == DxfPrimitive::Type::Circle || p.type == DxfPrimitive::Type::Arc;
}

// Figures per chord error (every curve's segments at each of them).
struct FigureCounts {
  long long atError[chordErrorCount] = {};
  bool cut = false;
  DxfExplosionCounts entities;
};

FigureCounts countFigures(const DxfModel& model, const SheetMapping& m,
                          const ReadingControl* control) {
  FigureCounts counts;
  long long work = 0;
  explodeDxfModel(
      model,
      [&](const DxfPrimitive& p) {
        long segments[chordErrorCount] = {};
        std::vector<Sweep> sweeps;
        bool cut = false;
        if (p.type == DxfPrimitive::Type::Conic) {
          for (int k = 0; k < chordErrorCount; ++k)
            segments[k] = chordSegments(p.conic.t1 - p.conic.t0, p.conic.majorRadius(),
                                        m.trueError(chordErrors[k]));
        } else if (p.type == DxfPrimitive::Type::Spline && !p.spline->breaks().empty()) {
          const SplineCurve& s = *p.spline;
          const int depth = refineDepth(s);
          for (std::size_t k = 1; k < s.breaks().size() && work <= maxCountingWork; ++k) {
            const double t0 = s.breaks()[k - 1], t1 = s.breaks()[k];
            work += 2;
            countSpan(s, m.s, t0, s.at(t0), t1, s.at(t1), depth, chordErrorCount, segments, work);
          }
        } else if (p.type == DxfPrimitive::Type::Spline) {
          std::fill(segments, segments + chordErrorCount, long(p.spline->polygon().size()) - 1);
        } else if (p.type == DxfPrimitive::Type::Text) {
          std::fill(segments, segments + chordErrorCount, long(textPartStarts(p.text).size()));
        } else if (isCircleOrArc(p) && largeArcSweeps(p, m, sweeps, cut)) {
          for (int k = 0; k < chordErrorCount; ++k)
            segments[k] = segmentsOf(sweeps, p.arc.radius, m.trueError(chordErrors[k]));
        } else {
          std::fill(segments, segments + chordErrorCount, 1L);
        }
        for (int k = 0; k < chordErrorCount; ++k) counts.atError[k] += segments[k];
        if (work > maxCountingWork) counts.cut = true;
        return !counts.cut;
      },
      counts.entities, DxfTexts::Decoded, {control, 50, 75});
  counts.entities.cut = counts.cut = counts.cut || counts.entities.cut;
  return counts;
}

int chooseChordError(const FigureCounts& counts) {
  if (counts.cut) return chordErrorCount - 1;
  for (int k = 0; k < chordErrorCount; ++k)
    if (counts.atError[k] <= maxDxfFigures) return k;
  return chordErrorCount - 1;
}

// The first figures at the chosen chord error, as many as are kept, and what was walked.
std::vector<WideFigure> firstFigures(const DxfModel& model, double e, const SheetMapping& m,
                                     DxfReport& report, const ReadingControl* control,
                                     bool& cancelled) {
  std::vector<WideFigure> figures;
  long long work = 0;
  DxfExplosionCounts walked;  // the counting walk has counted everything already
  explodeDxfModel(
      model,
      [&](const DxfPrimitive& p) {
        const std::size_t before = figures.size();
        makeFigures(p, m.trueError(e), m, work, [&](WideFigure f) {
          if (figures.size() >= std::size_t(maxDxfFigures)) return false;
          figures.push_back(std::move(f));
          return true;
        });
        const std::size_t made = figures.size() - before;
        if (isCurve(p) && made > 0) ++report.curves[int(p.curveKind)];
        if (p.type == DxfPrimitive::Type::Text && made > 1) ++report.textsSplit;
        if (isCircleOrArc(p) && made > 0) {
          std::vector<Sweep> sweeps;
          bool cut = false;
          if (largeArcSweeps(p, m, sweeps, cut)) {
            const bool circle = p.type == DxfPrimitive::Type::Circle;
            ++report.curves[int(circle ? DxfCurveKind::LargeCircle : DxfCurveKind::LargeArc)];
            if (cut) ++report.outsideRange;  // the part beyond the range
          }
        }
        return figures.size() < std::size_t(maxDxfFigures);
      },
      walked, DxfTexts::Decoded, {control, 75, 100});
  cancelled = walked.cancelled;
  return figures;
}

// The extents each kind adds: line ends, circle centres +- r, arc ends and the quadrant
// points of the arc's sweep, text anchors; an angle is never a figure.
void addLineToBox(const long long* v, Box& box) {
  box.add(v[0], v[1]);
  box.add(v[2], v[3]);
}

void addCircleToBox(const long long* v, Box& box) {
  box.add(v[0] - v[2], v[1] - v[2]);
  box.add(v[0] + v[2], v[1] + v[2]);
}

void addArcToBox(const long long* v, Box& box) {
  const double r = double(v[2]);
  const auto point = [&](long long tenths) {
    const double a = double(tenths) / 10.0 * std::numbers::pi / 180.0;
    box.add(v[0] + roundToUnits(r * std::cos(a)), v[1] - roundToUnits(r * std::sin(a)));
  };
  point(v[3]);
  point(v[4]);
  for (long long q = 0; q < 3600; q += 900) {
    const long long start = v[3], end = v[4];
    const bool inside =
        start == end || (start < end ? (q >= start && q <= end) : (q >= start || q <= end));
    if (inside) {
      const long long dx[] = {1, 0, -1, 0}, dy[] = {0, -1, 0, 1};
      box.add(v[0] + dx[q / 900] * v[2], v[1] + dy[q / 900] * v[2]);
    }
  }
}

void addTextToBox(const long long* v, Box& box) { box.add(v[0], v[1]); }

void addNothingToBox(const long long*, Box&) {}

// What the placement needs of each kind: how many numbers it has, how many of them are
// coordinates the placement moves (x and y in turn), and the extents it adds.
struct KindPlacement {
  int valueCount;
  int shiftedValues;
  void (*addToBox)(const long long* v, Box& box);
};

// Indexed by the kind code.
constexpr KindPlacement kindPlacements[] = {
    {4, 4, addLineToBox},     // Line
    {3, 2, addCircleToBox},   // Circle
    {5, 2, addArcToBox},      // Arc
    {4, 4, addLineToBox},     // DashDotLine
    {4, 4, addLineToBox},     // DashedLine
    {4, 2, addNothingToBox},  // Angle
    {4, 2, addTextToBox},     // Text
};
static_assert(std::size(kindPlacements) == std::size_t(ShapeKind::Text) + 1, "every kind placed");

const KindPlacement& placementOf(ShapeKind kind) { return kindPlacements[std::size_t(kind)]; }

bool narrowed(const WideFigure& f, long long dx, long long dy, FigureRecord& out) {
  if (!f.textSizeFits) return false;
  out.kind = f.kind;
  for (int k = 0; k < placementOf(f.kind).valueCount; ++k) {
    long long v = f.v[k];
    if (k < placementOf(f.kind).shiftedValues) v += (k % 2 == 0) ? dx : dy;
    if (v < INT16_MIN || v > INT16_MAX) return false;
    out.values[k] = std::int16_t(v);
  }
  std::strncpy(out.text, f.text.c_str(), sizeof out.text - 1);
  return true;
}

bool liesOnSheet(const Box& b, const DrawingArea& area) {
  return b.minX >= 0 && b.maxX <= sheetMaxX && b.minY >= 0 && b.maxY < area.keptEndY;
}

// The figures at one scale with their extents.
struct Mapped {
  DrawingScale scale;
  FigureCounts counts;
  int chordError = 0;
  std::vector<WideFigure> figures;
  Box box;
  DxfReport report;  // what the making found: curves
  bool cancelled = false;
};

Mapped mapAt(const DxfModel& model, DrawingScale scale, const ReadingControl* control) {
  Mapped m;
  m.scale = scale;
  const SheetMapping mapping{scale.factor()};
  m.counts = countFigures(model, mapping, control);
  m.cancelled = m.counts.entities.cancelled;
  if (m.cancelled) return m;
  m.chordError = chooseChordError(m.counts);
  m.figures =
      firstFigures(model, chordErrors[m.chordError], mapping, m.report, control, m.cancelled);
  for (const WideFigure& f : m.figures) placementOf(f.kind).addToBox(f.v, m.box);
  return m;
}

// The extents' size in sheet units at scale 1:1, from extents mapped at another scale.
struct Extents {
  double width = 0.0, height = 0.0;
};

Extents trueExtents(const Box& b, DrawingScale at) {
  return {double(b.maxX - b.minX) / at.factor(), double(b.maxY - b.minY) / at.factor()};
}

bool fitsAt(const Extents& e, DrawingScale s, const DrawingArea& area, double margin) {
  return e.width * s.factor() <= area.width - 2 * margin &&
         e.height * s.factor() <= area.height - 2 * margin;
}

// The scale at which a drawing that is not on the sheet is put there: its preferred one if
// it fits, else 1:1, else the mildest reduction with room to spare; none when even 1:100
// is too small.
std::optional<DrawingScale> fittingScale(const Extents& e, DrawingScale preferred,
                                         const DrawingArea& area) {
  if (fitsAt(e, preferred, area, 0.0)) return preferred;
  if (fitsAt(e, DrawingScale{}, area, 0.0)) return DrawingScale{};
  for (const DrawingScale& s : standardScales)
    if (s.numerator == 1 && s.denominator > 1 && fitsAt(e, s, area, reductionMarginUnits)) return s;
  return std::nullopt;
}

long long roundedHalfAway(double v) {
  return (long long)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

}  // namespace

DrawingArea drawingArea(SheetSize sheetSize) {
  return sheetSize == SheetSize::A5 ? DrawingArea{18400, 9969, a5KeptEndY} : DrawingArea{};
}

DrawingScale preferredDxfScale(double dimscale) {
  const auto near = [&](double v) { return std::fabs(dimscale - v) <= 1e-9 * std::fabs(v); };
  for (const DrawingScale& s : standardScales) {
    if (s.isOneToOne()) continue;
    if (s.numerator == 1 ? near(double(s.denominator)) : near(1.0 / double(s.numerator))) return s;
  }
  return {};
}

DxfConversion convertDxfModel(const DxfModel& model, const DxfPlacing& placing,
                              const ReadingControl* control) {
  DxfConversion result;
  DxfReport& report = result.report;
  report.paperSpace = model.paperSpaceEntities;
  const DrawingArea area = drawingArea(placing.sheetSize);
  const DrawingScale preferred = placing.scale.value_or(preferredDxfScale(model.dimscale));
  Mapped mapped = mapAt(model, preferred, control);

  long long dx = 0, dy = 0;
  if (!mapped.box.empty) {
    const Extents extents = trueExtents(mapped.box, preferred);
    for (const DrawingScale& s : standardScales)
      if (fitsAt(extents, s, area, 0.0)) report.fittingScales.push_back(s);
    const double k = millimetresPerDrawingUnit(model.insunits);
    const Extents asMillimetres{extents.width / k, extents.height / k};
    report.fitsAsMillimetres = k > 1.0 && !fittingScale(extents, preferred, area) &&
                               fittingScale(asMillimetres, DrawingScale{}, area).has_value();
    if (!liesOnSheet(mapped.box, area)) {
      const DrawingScale chosen =
          placing.scale ? *placing.scale
                        : fittingScale(extents, preferred, area).value_or(standardScales[6]);
      if (!(chosen == mapped.scale)) mapped = mapAt(model, chosen, control);
      const Box& b = mapped.box;
      dx = roundedHalfAway(area.width / 2.0 - (double(b.minX) + double(b.maxX)) / 2.0);
      dy = roundedHalfAway(area.height / 2.0 - (double(b.minY) + double(b.maxY)) / 2.0);
      report.moved = true;
      report.beyondSheet = b.minX + dx < 0 || b.maxX + dx > area.width || b.minY + dy < 0 ||
                           b.maxY + dy > area.height;
    }
  }
  if (mapped.cancelled) {
    result.cancelled = true;
    return result;
  }
  report.scale = mapped.scale;
  report.entities = mapped.counts.entities;
  report.entities.cut = report.entities.cut || model.cut;
  report.chordError = chordErrors[mapped.chordError];
  std::copy(std::begin(mapped.report.curves), std::end(mapped.report.curves), report.curves);
  report.textsSplit = mapped.report.textsSplit;
  report.outsideRange = mapped.report.outsideRange;
  report.overLimit = int(std::min<long long>(
      INT32_MAX, std::max<long long>(0, mapped.counts.atError[mapped.chordError] -
                                            (long long)mapped.figures.size())));
  for (const WideFigure& f : mapped.figures) {
    FigureRecord record;
    if (!narrowed(f, dx, dy, record)) {
      ++report.outsideRange;
      continue;
    }
    result.figures.push_back(record);
    report.replacedCharacters += f.replacedCharacters;
    if (f.widthOrOblique) ++report.textsWithWidthOrOblique;
    if (f.enlarged) ++report.textsEnlarged;
    if (f.dashedArc) ++report.dashedArcs;
  }
  report.figures = int(result.figures.size());
  return result;
}
