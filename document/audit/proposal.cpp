// Proposes one dimension at a time for what the audit finds missing, reading the drawing
// again after each: sizes first, then slanted lines, then per part and axis the tie that
// joins another whole to the main one, preferring the overall extent, then the nearest outer
// edge or centre line, a line's own length, and the shorter.
#include "document/audit/proposal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "document/audit/audit_model.h"
#include "document/audit/determination.h"
#include "document/check/checked_table.h"
#include "document/check/figure_place.h"
#include "document/check/legibility.h"
#include "document/drawing.h"
#include "document/quick_dimension.h"
#include "document/words.h"
#include "platform/recording_surface.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// The name is already worded by the caller, for example as a length with its place, so this line
// adds only why nothing came of it.
std::string notAddedTableFull(const std::string& name) {
  return fillIn(words("Proposal", "ni dodana: %1 (tabela je polna)"), {name});
}

std::string notAddedOffSheet(const std::string& name) {
  return fillIn(words("Proposal", "ni dodana: %1 (ne gre na list)"), {name});
}

constexpr int firstRow = 1000;  // 10 mm from the part's box
constexpr int rowStep = 800;    // 8 mm further for each further row
constexpr int rowGap = 200;     // dimension lines of one row keep this apart

// The numeric value is half of the rows_ key, so each side of a part keeps rows of its own.
enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// A stretch along the direction a dimension measures, x for a horizontal one and y for a vertical
// one. rowFor fills it through min and max, so from is at most to, and the overlap test there
// relies on that.
struct Interval {
  int from = 0, to = 0;
};

// Rounds to the nearest whole unit and holds the result within the 16-bit range of a coordinate:
// 1249.6 becomes 1250, and 40000 becomes 32000 where a plain cast would wrap to a negative number.
std::int16_t clamp16(double v) { return std::int16_t(std::clamp(std::lround(v), -32000L, 32000L)); }

bool onSheet(const TDrawing& drawing, Point p) {
  return !outsideSheetX(p.x) && !outsideSheetY(p.y, drawing.layout.canvasScale);
}

class Proposer {
 public:
  explicit Proposer(TDrawing& drawing) : drawing_(drawing) {}

  // A round counts as done even when it only left a note, so one failed proposal does not end the
  // run. The keys in tried_ keep a round from repeating an earlier one, and the fixed limit ends
  // the loop in any case.
  ProposalResult run() {
    for (int round = 0; round < 3 * maxShapes; ++round)
      if (!proposeOne()) break;
    // Comes last because a number that was clear when laid out can be covered by a dimension added
    // after it.
    noteIllegible();
    return result_;
  }

 private:
  // One proposal for the first thing missing; false when nothing is left to propose.
  bool proposeOne() {
    // Everything is read afresh because the previous addition may have settled more than its own
    // gap. Indices into model.features belong to this round alone, which is why the keys for
    // features use the slot.
    const CheckedTable table = readForCheck(drawing_);
    const AuditModel model = readAuditModel(table);
    const Determination det = determine(model, table);
    for (std::size_t i = 0; i < model.features.size(); ++i) {
      const Feature& f = model.features[i];
      // Only the feature that owns its size is asked for one, so several features sharing an owner
      // get a single dimension. attempt() has to stand last: it records the key, and a feature
      // that failed an earlier test would otherwise be marked as tried.
      if (f.kind != FeatureKind::Line && det.sizeOwner[i] == int(i) && !det.sized[i] &&
          attempt("s" + std::to_string(f.slot))) {
        proposeSize(model, f);
        return true;
      }
    }
    for (std::size_t i = 0; i < model.features.size(); ++i) {
      const Feature& f = model.features[i];
      // The key is spent whether the angle is added or only noted, so an arc with an end off the
      // sheet gives one note and the next round moves on.
      if (det.openArc[i] && attempt("o" + std::to_string(f.slot))) {
        // Rays to ends off the sheet would not be the arc's once the angle is laid out.
        if (!onSheet(drawing_, f.points[1]) || !onSheet(drawing_, f.points[2]))
          result_.notes.push_back(
              notAddedOffSheet(fillIn(words("Proposal", "kot (%1)"), {placeWords(f.place)})));
        else
          addAngle(f.centre(), f.points[1], f.points[2]);
        return true;
      }
    }
    for (std::size_t i = 0; i < model.features.size(); ++i) {
      const Feature& f = model.features[i];
      // A slanted line can get two proposals in different rounds: first its length, then, if the
      // new reading still does not find it fixed, an angle to a neighbour. One that already
      // carries its length goes straight to the angle.
      if (!isSlanted(model, f) || det.fixed[i]) continue;
      if (drawing_.shapeAt(f.slot)->hasDimension == 0 && attempt("l" + std::to_string(f.slot))) {
        proposeLength(model, f);
        return true;
      }
      const int adjacent = adjacentLine(model, int(i));
      if (adjacent >= 0 && attempt("a" + std::to_string(f.slot))) {
        proposeAngle(model, f, model.features[adjacent]);
        return true;
      }
    }
    // Ties wait until sizes and slanted lines have nothing left to try. One tie is laid per round,
    // since joining two wholes changes the roots that the next choice is made from.
    for (std::size_t p = 0; p < model.parts.size(); ++p)
      for (Axis axis : {Axis::X, Axis::Y})
        if (proposeTie(model, det, int(p), axis)) return true;
    return false;
  }

  // True just the first time a key is seen, and asking is what records it. The leading letter
  // separates the kinds, so "l5" and "a5" let slot 5 be tried once for its length and once for its
  // angle.
  bool attempt(const std::string& key) { return tried_.insert(key).second; }

  // A horizontal or vertical line sharing an end with the slanted one.
  static int adjacentLine(const AuditModel& model, int slanted) {
    // Looks only within the slanted line's own part and returns a feature index, or -1 when no end
    // meets. The first match wins. Lines of no length are passed over, as they give no direction
    // to measure an angle from.
    const Feature& s = model.features[slanted];
    for (int j : model.parts[s.part].features) {
      const Feature& f = model.features[j];
      if (f.kind != FeatureKind::Line || isSlanted(model, f) || f.points[0] == f.points[1])
        continue;
      for (Point a : s.points)
        for (Point b : f.points)
          if (std::abs(a.x - b.x) <= nodeTolerance && std::abs(a.y - b.y) <= nodeTolerance)
            return j;
    }
    return -1;
  }

  // The release point decides where the quick dimension ends up, so the work here is choosing a
  // direction from the centre and going firstRow beyond the radius.
  void proposeSize(const AuditModel& model, const Feature& f) {
    const Box& box = model.parts[f.part].box;
    const Point c = f.centre();
    // Toward the nearest side of the part; an arc outward through the middle of its sweep.
    double angle = 0;
    if (f.kind == FeatureKind::Arc) {
      // Angles are in tenths of a degree, and the double modulo keeps the sweep positive across
      // zero. From 3000 to 600 the difference is -2400, the sweep 1200 and the middle 3600, which
      // points right. Equal angles mean a full turn.
      int sweep = ((f.end - f.start) % 3600 + 3600) % 3600;
      if (sweep == 0) sweep = 3600;
      angle = (f.start + sweep / 2.0) / 1800.0 * std::numbers::pi;
    } else {
      // Both arrays run top, bottom, left, right and must stay in step, as the index found in one
      // is used in the other. On equal distances the earlier side is taken.
      const int distances[4] = {c.y - box.top, box.bottom - c.y, c.x - box.left, box.right - c.x};
      const int nearest = int(std::min_element(distances, distances + 4) - distances);
      const double angles[4] = {std::numbers::pi / 2, -std::numbers::pi / 2, std::numbers::pi, 0};
      angle = angles[nearest];
    }
    const double reach = f.radius + firstRow;
    // Sheet y grows downwards while the angles turn counterclockwise from the right, hence the
    // minus for y. When the point falls off the sheet, the centre serves as the release point
    // instead.
    Point release{clamp16(c.x + reach * std::cos(angle)), clamp16(c.y - reach * std::sin(angle))};
    if (!onSheet(drawing_, release)) release = c;
    add(makeDimension(f.slot, release), sizeName(f));
  }

  void proposeLength(const AuditModel& model, const Feature& f) {
    const Box& box = model.parts[f.part].box;
    const Point a = f.points[0], b = f.points[1];
    const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
    const double len = std::hypot(double(b.x - a.x), double(b.y - a.y));
    // The unit normal of the line, so that reach below is a true distance on the sheet. The
    // division needs two different ends.
    double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    // Away from the part's middle.
    if (nx * (mx - (box.left + box.right) / 2.0) + ny * (my - (box.top + box.bottom) / 2.0) < 0) {
      nx = -nx;
      ny = -ny;
    }
    Point release{clamp16(mx), clamp16(my)};
    // What kind of dimension results depends on the release point, so ever shorter distances,
    // 1000, 500, 200 and 10, are tried until one gives an aligned dimension and lies on the sheet.
    // If none does, the middle of the line stays as the release point.
    for (double reach : {double(firstRow), firstRow / 2.0, firstRow / 5.0, 10.0}) {
      const Point r{clamp16(mx + reach * nx), clamp16(my + reach * ny)};
      if (quickLineUpAnswer(a, b, r) == alignedDimension && onSheet(drawing_, r)) {
        release = r;
        break;
      }
    }
    add(makeDimension(f.slot, release),
        fillIn(words("Proposal", "dolžina (%1)"), {placeWords(f.place)}));
  }

  void proposeAngle(const AuditModel&, const Feature& slanted, const Feature& other) {
    Point vertex = slanted.points[0];
    std::size_t sEnd = 0, oEnd = 0;
    // Finds which end of each line is the shared one, with the same tolerance as adjacentLine, so
    // a pair is there to be found. The vertex is then taken from the slanted line.
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j)
        if (std::abs(slanted.points[i].x - other.points[j].x) <= nodeTolerance &&
            std::abs(slanted.points[i].y - other.points[j].y) <= nodeTolerance) {
          sEnd = i;
          oEnd = j;
        }
    vertex = slanted.points[sEnd];
    const auto along = [&](const Feature& f, std::size_t from) {
      const Point a = f.points[from], b = f.points[1 - from];
      const double len = std::hypot(double(b.x - a.x), double(b.y - a.y));
      const double t = std::min(1.0, firstRow / std::max(len, 1.0));
      return Point{clamp16(a.x + t * (b.x - a.x)), clamp16(a.y + t * (b.y - a.y))};
    };
    addAngle(vertex, along(other, oEnd), along(slanted, sEnd));
  }

  // An angle dimension at vertex between the rays to p and q, the one under 180 degrees.
  void addAngle(Point vertex, Point p, Point q) {
    // The sweep from p to q in tenths of a degree, brought into 0 to 3599. With p at 300 and q at
    // 3500 it is 3200, so the two are exchanged and the sweep becomes 400. Exactly 1800 keeps the
    // given order.
    const int sweep = ((directionAngle(vertex.x, vertex.y, q.x, q.y) -
                        directionAngle(vertex.x, vertex.y, p.x, p.y)) %
                           3600 +
                       3600) %
                      3600;
    if (sweep > 1800) std::swap(p, q);
    const std::int16_t i = drawing_.addAngleDimension(vertex, p, q);
    const FigurePlace place{PlaceKind::Angle, vertex, {}};
    // A negative slot means the table took no further dimension; it is reported and neither
    // counted nor kept in added_.
    if (i < 0) {
      result_.notes.push_back(
          notAddedTableFull(fillIn(words("Proposal", "kot (%1)"), {placeWords(place)})));
      return;
    }
    // Its number where a click in the middle of its arc puts it.
    const std::vector<NumberClick> clicks = numberClicks(drawing_, i);
    if (!clicks.empty()) drawing_.placeDimensionText(i, clicks.front().click);
    ++result_.added;
    added_.push_back(i);
  }

  // The nodes of a part that are a centre line's.
  static bool centreNode(const AuditModel& model, int part, Axis axis, int node) {
    for (int c : model.parts[part].centreLines) {
      const CentreLine& line = model.centreLines[c];
      if (line.axis != axis) continue;
      for (int n : line.nodes)
        if (n == node) return true;
    }
    return false;
  }

  // The points with that node on the axis: feature points, a centre line's ends.
  static std::vector<Point> pointsOf(const AuditModel& model, int part, Axis axis, int node) {
    // A node is one coordinate on one axis, so many points can share it. A centre line gives both
    // its ends, because it has the same coordinate along its whole length. Repeated points do no
    // harm: makeTie picks just the outermost.
    std::vector<Point> points;
    for (int i : model.parts[part].features) {
      const Feature& f = model.features[i];
      for (std::size_t k = 0; k < f.points.size(); ++k)
        if (f.nodes[k][int(axis)] == node) points.push_back(f.points[k]);
    }
    for (int c : model.parts[part].centreLines) {
      const CentreLine& line = model.centreLines[c];
      if (line.axis != axis) continue;
      for (int n : line.nodes)
        if (n == node) {
          points.push_back(line.a);
          points.push_back(line.b);
        }
    }
    return points;
  }

  // Two nodes of one axis to be joined by a dimension. The distance serves only to sort the
  // candidates; the overall extent goes in ahead of them and leaves it at 0.
  struct Tie {
    int a = 0, b = 0;
    int ownLine = -1;  // the line whose own length gives it
    int distance = 0;
  };

  static int ownLineOf(const AuditModel& model, const TDrawing& drawing, int part, Axis axis, int a,
                       int b) {
    for (int i : model.parts[part].features) {
      const Feature& f = model.features[i];
      if (f.kind != FeatureKind::Line) continue;
      // Only a line running along the axis measures it: a horizontal one for X, a vertical one for
      // Y. Its ends may match the nodes in either order, but it must not carry a dimension yet, as
      // its slot holds just one.
      if (axis == Axis::X ? !isHorizontal(model, f) : !isVertical(model, f)) continue;
      const int n0 = f.nodes[0][int(axis)], n1 = f.nodes[1][int(axis)];
      if (((n0 == a && n1 == b) || (n0 == b && n1 == a)) &&
          drawing.shapeAt(f.slot)->hasDimension == 0)
        return i;
    }
    return -1;
  }

  // Nodes with the same root are already joined by dimensions into one whole. A tie from another
  // whole to the main one leaves one whole fewer, so repeated rounds work towards a single one.
  bool proposeTie(const AuditModel& model, const Determination& det, int part, Axis axis) {
    const auto& nodes = model.parts[part].nodes[int(axis)];
    const auto& all = model.nodesOf(axis);
    if (nodes.size() < 2) return false;
    const int main = det.mainRoot(model, part, axis);
    // Node numbers say nothing about position, so the extremes are found by coordinate, which is
    // the first member of a node's entry.
    int least = nodes.front(), greatest = nodes.front();
    for (int n : nodes) {
      if (all[n].first < all[least].first) least = n;
      if (all[n].first > all[greatest].first) greatest = n;
    }
    // The overall extent is proposed only while its two ends lie in different wholes; otherwise it
    // would repeat what the existing dimensions already give.
    std::vector<Tie> ties;
    if (det.ties.root(axis, greatest) != det.ties.root(axis, least))
      ties.push_back({least, greatest, ownLineOf(model, drawing_, part, axis, least, greatest), 0});
    const auto outer = [&](int n) {
      return std::abs(all[n].first - all[least].first) <= nodeTolerance ||
             std::abs(all[n].first - all[greatest].first) <= nodeTolerance ||
             centreNode(model, part, axis, n);
    };
    // The first whole apart from the main one, by its earliest node.
    int apart = -1;
    for (int n : nodes)
      if (det.ties.root(axis, n) != main) {
        apart = det.ties.root(axis, n);
        break;
      }
    // With a single whole nothing is missing. This cannot drop the overall tie prepared above: if
    // its ends have different roots, at least one of them is not the main root, and apart is set.
    if (apart < 0) return false;
    std::vector<Tie> candidates;
    // The first pass accepts only outer edges and centre lines as the main whole's end. The
    // second, open to all its nodes, runs only if the first found nothing.
    for (bool outerOnly : {true, false}) {
      for (int n : nodes) {
        if (det.ties.root(axis, n) != apart) continue;
        for (int m : nodes)
          if (det.ties.root(axis, m) == main && (!outerOnly || outer(m)))
            candidates.push_back({n, m, ownLineOf(model, drawing_, part, axis, n, m),
                                  std::abs(all[n].first - all[m].first)});
      }
      if (!candidates.empty()) break;
    }
    // A line's own length comes before any free pair, even a closer one: an undimensioned line of
    // 5000 beats a free pair 800 apart. Within each group the shorter wins, and the stable sort
    // leaves equal ones in node order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Tie& x, const Tie& y) {
      if ((x.ownLine >= 0) != (y.ownLine >= 0)) return x.ownLine >= 0;
      return x.distance < y.distance;
    });
    ties.insert(ties.end(), candidates.begin(), candidates.end());
    // Takes the first tie not tried before. A tie that makeTie could not place still returns true,
    // so the next round goes on to the following candidate; false sends the search to the next
    // axis or part.
    for (const Tie& t : ties) {
      if (!attempt("t" + std::to_string(int(axis)) + ':' + std::to_string(t.a) + ':' +
                   std::to_string(t.b)))
        continue;
      makeTie(model, part, axis, t);
      return true;
    }
    return false;
  }

  // The side nearest the points, and the place of the dimension line in its first free row;
  // false when neither that side nor the opposite one has room on the sheet.
  bool rowFor(const Box& box, Axis axis, Point p, Point q, int part, Side& side, int& at) {
    const bool across = axis == Axis::X;  // a horizontal dimension: above or below
    const int low = across ? std::min(p.y, q.y) : std::min(p.x, q.x);
    const int high = across ? std::max(p.y, q.y) : std::max(p.x, q.x);
    const int boxLow = across ? box.top : box.left, boxHigh = across ? box.bottom : box.right;
    const Side nearLow = across ? Side::Top : Side::Left;
    const Side nearHigh = across ? Side::Bottom : Side::Right;
    // Compares the gap between the points and the box edge on both sides. Equal gaps go to the top
    // or the left.
    const Side first = low - boxLow <= boxHigh - high ? nearLow : nearHigh;
    const Side second = first == nearLow ? nearHigh : nearLow;
    const Interval span{across ? std::min(p.x, q.x) : std::min(p.y, q.y),
                        across ? std::max(p.x, q.x) : std::max(p.y, q.y)};
    for (Side s : {first, second}) {
      auto& rows = rows_[{part, int(s)}];
      // The count goes one past the existing rows, so the last step stands for a new, empty row,
      // which is created only once its place proves to be on the sheet.
      for (std::size_t k = 0; k < rows.size() + 1; ++k) {
        if (k < rows.size() &&
            std::any_of(rows[k].begin(), rows[k].end(), [&](const Interval& taken) {
              // Two spans clash when they overlap or come within rowGap. Beside 0 to 1000, a span
              // from 1150 clashes, as 1150 is not beyond 1200, and goes a row further out; one
              // from 1300 fits.
              return span.from <= taken.to + rowGap && taken.from <= span.to + rowGap;
            }))
          continue;
        // Rows lie 1000, 1800, 2600 and so on from the edge of the box.
        const int distance = firstRow + rowStep * int(k);
        const int place = (s == nearLow ? boxLow - distance : boxHigh + distance);
        const Point probe = across ? Point{std::int16_t(span.from), clamp16(place)}
                                   : Point{clamp16(place), std::int16_t(span.from)};
        const Point probe2 = across ? Point{std::int16_t(span.to), clamp16(place)}
                                    : Point{clamp16(place), std::int16_t(span.to)};
        // Both ends of the dimension line must be on the sheet. If they are not, further rows on
        // this side lie even further out, so the search turns to the other side.
        if (!onSheet(drawing_, probe) || !onSheet(drawing_, probe2)) break;
        if (k == rows.size()) rows.emplace_back();
        // Reserves the place for later rounds. side and at are written only here, together with
        // the true result, so a caller must not read them after false.
        rows[k].push_back(span);
        side = s;
        at = place;
        return true;
      }
    }
    return false;
  }

  void makeTie(const AuditModel& model, int part, Axis axis, const Tie& t) {
    const Box& box = model.parts[part].box;
    // A tie that matches a line uses the line's own slot for the dimension; any other takes a new
    // slot for a two-point dimension.
    if (t.ownLine >= 0) {
      const Feature& line = model.features[t.ownLine];
      Side side;
      int at = 0;
      const FigurePlace place = line.place;
      if (!rowFor(box, axis, line.points[0], line.points[1], part, side, at)) {
        result_.notes.push_back(
            notAddedOffSheet(fillIn(words("Proposal", "dolžina (%1)"), {placeWords(place)})));
        return;
      }
      const Point release =
          axis == Axis::X
              ? Point{clamp16((line.points[0].x + line.points[1].x) / 2.0), clamp16(at)}
              : Point{clamp16(at), clamp16((line.points[0].y + line.points[1].y) / 2.0)};
      add(makeDimension(line.slot, release),
          fillIn(words("Proposal", "dolžina (%1)"), {placeWords(place)}));
      return;
    }
    const std::vector<Point> pa = pointsOf(model, part, axis, t.a);
    const std::vector<Point> pb = pointsOf(model, part, axis, t.b);
    if (pa.empty() || pb.empty()) return;
    // Of the candidates, the points nearest the side the dimension goes to: first guess by
    // the nearest pair, then choose on that side.
    const auto towards = [&](const std::vector<Point>& ps, Side s) {
      // The outermost point on the given side, so that the extension to the dimension line starts
      // as close to it as the candidates allow.
      return *std::min_element(ps.begin(), ps.end(), [&](Point x, Point y) {
        switch (s) {
          case Side::Top: return x.y < y.y;
          case Side::Bottom: return x.y > y.y;
          case Side::Left: return x.x < y.x;
          case Side::Right: return x.x > y.x;
        }
        return false;
      });
    };
    const bool across = axis == Axis::X;
    // How near the outermost candidates come to each of the two edges. With 300 to the top and 900
    // to the bottom, the top is preferred; on equal distances the top or left is.
    const int toLow =
        across
            ? std::min(towards(pa, Side::Top).y - box.top, towards(pb, Side::Top).y - box.top)
            : std::min(towards(pa, Side::Left).x - box.left, towards(pb, Side::Left).x - box.left);
    const int toHigh = across ? std::min(box.bottom - towards(pa, Side::Bottom).y,
                                         box.bottom - towards(pb, Side::Bottom).y)
                              : std::min(box.right - towards(pa, Side::Right).x,
                                         box.right - towards(pb, Side::Right).x);
    const Side preferred =
        toLow <= toHigh ? (across ? Side::Top : Side::Left) : (across ? Side::Bottom : Side::Right);
    Point p = towards(pa, preferred), q = towards(pb, preferred);
    const FigurePlace place{PlaceKind::FreeDimension, p, q};
    Side side;
    int at = 0;
    if (!rowFor(box, axis, p, q, part, side, at)) {
      result_.notes.push_back(
          notAddedOffSheet(fillIn(words("Proposal", "kota %1"), {placeWords(place)})));
      return;
    }
    // rowFor may have gone to the opposite side for lack of room, and there other points of the
    // same nodes can be the outermost, so the pair is chosen again.
    if (side != preferred) {
      p = towards(pa, side);
      q = towards(pb, side);
    }
    const std::int16_t i = drawing_.addLinearDimension(p, q);
    if (i < 0) {
      result_.notes.push_back(
          notAddedTableFull(fillIn(words("Proposal", "kota %1"), {placeWords(place)})));
      return;
    }
    const std::int16_t answer = across ? horizontalDimension : verticalDimension;
    // The direction is answered in advance with the one the axis needs, whatever point is asked
    // about, because a dimension in the other direction would not join these nodes.
    drawing_.applyLineUp(i, p, [answer](Point) { return answer; });
    const Point release = across ? Point{clamp16((p.x + q.x) / 2.0), clamp16(at)}
                                 : Point{clamp16(at), clamp16((p.y + q.y) / 2.0)};
    // Goes through the steps of a drag by hand, in that order: grab at the end of the dimension
    // line, drag to the release point, finish. The surface only records, so nothing of this
    // reaches the screen.
    RecordingSurface unseen;
    const Pen dragPen{PenStyle::Dotted, 1, rgb(0, 0, 0)};
    drawing_.showGrabbed(unseen, i, drawing_.shapeAt(i)->dimEnd, dragPen);
    drawing_.dragDimension(unseen, i, release);
    finishLinearDimension(drawing_, i);
    ++result_.added;
    added_.push_back(i);
  }

  // Runs the quick dimension against a recording surface, so its drawing is not seen. The returned
  // slot is negative on failure, which add() turns into a note.
  std::int16_t makeDimension(int slot, Point release) {
    RecordingSurface unseen;
    return makeQuickDimension(drawing_, std::int16_t(slot), release, unseen);
  }

  void add(std::int16_t i, const std::string& name) {
    if (i < 0) {
      result_.notes.push_back(notAddedTableFull(name));
      return;
    }
    ++result_.added;
    added_.push_back(i);
  }

  static std::string sizeName(const Feature& f) {
    return fillIn(f.kind == FeatureKind::Circle ? words("Proposal", "premer (%1)")
                                                : words("Proposal", "polmer (%1)"),
                  {placeWords(f.place)});
  }

  void noteIllegible() {
    const CheckedTable table = readForCheck(drawing_);
    std::set<int> illegible;
    // Both dimensions of a clash count as illegible. With NumberOnFigure the other slot is left
    // out: a figure shares its slot with its own dimension, whose number would then be reported
    // without cause.
    for (const CheckFinding& f : legibilityFindings(table, drawing_.layout.dimTextHeight)) {
      if (f.pupilSlot) illegible.insert(*f.pupilSlot);
      if (f.otherSlot && f.problem != LegibilityProblem::NumberOnFigure)
        illegible.insert(*f.otherSlot);
    }
    // Only numbers added in this run are reported, not those that were in the drawing before it.
    for (std::int16_t slot : added_) {
      if (!illegible.contains(slot)) continue;
      for (const DimensionUnderCheck& d : table.dimensions)
        if (d.slot == slot) {
          // Writes the number with its sign, so a diameter of 12 reads "⌀12", an angle of 90 reads
          // "90°" and a length stays bare.
          const std::string prefix = d.kind == CheckedDimension::Diameter ? "⌀"
                                     : d.kind == CheckedDimension::Radius ? "R"
                                                                          : "";
          const std::string suffix = d.kind == CheckedDimension::Angle ? "°" : "";
          result_.notes.push_back(
              fillIn(words("Proposal", "brez čitljive lege: %1 (%2)"),
                     {prefix + std::to_string(d.value) + suffix, placeWords(d.place)}));
        }
    }
  }

  TDrawing& drawing_;
  ProposalResult result_;
  std::set<std::string> tried_;
  std::vector<std::int16_t> added_;
  // For each part and side the rows from the box outwards, each with the spans already taken. It
  // outlasts the rounds, unlike the model, so later ties keep clear of earlier ones.
  std::map<std::pair<int, int>, std::vector<std::vector<Interval>>> rows_;
};

}  // namespace

ProposalResult proposeDimensions(TDrawing& drawing) { return Proposer(drawing).run(); }
