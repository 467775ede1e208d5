// Applies the figures' own ties and then the dimensions one by one to the model's nodes,
// settling the slanted lines and the symmetries after each step.
#include "document/audit/determination.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shapes/line.h"
#include "shapes/units.h"

namespace {

constexpr int tangentToleranceTenths = 10;  // 1 degree

// The remainder of a negative number is negative in C++, hence the added turn and the second
// remainder: -900 becomes 2700, and 3600 becomes 0.
int normTenths(int a) { return ((a % 3600) + 3600) % 3600; }

// Each axis is tested by itself, as coordinates are for nodes, so points 10 apart in both x and y
// still meet although their distance is about 14.
bool near(Point a, Point b) {
  return std::abs(a.x - b.x) <= nodeTolerance && std::abs(a.y - b.y) <= nodeTolerance;
}

// Projects p onto the line and clamps the foot to the segment. With a (0, 0), b (100, 0) and p
// (130, 40), t is 1.3 and becomes 1, so the distance is measured to b and is 50. A segment of no
// length keeps t at 0, which gives the distance to a without dividing by zero.
double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The direction of a line from its end k to its other end, tenths, y upwards.
int directionFrom(const Feature& line, std::size_t k) {
  const Point a = line.points[k], b = line.points[1 - k];
  return directionAngle(a.x, a.y, b.x, b.y);
}

// Whether the point lies on a feature other than skip.
bool meetsFigure(const AuditModel& model, int skip, Point p) {
  const Feature& own = model.features[skip];
  // Only figures of the arc's own part are looked at. Lines are measured as segments, circles and
  // arcs by how far the point's distance from the centre differs from the radius.
  for (int i : model.parts[own.part].features) {
    if (i == skip) continue;
    const Feature& f = model.features[i];
    if (f.kind == FeatureKind::Line) {
      if (distanceToSegment(p, f.points[0], f.points[1]) <= nodeTolerance) return true;
    } else if (std::abs(std::hypot(p.x - f.centre().x, p.y - f.centre().y) - f.radius) <=
               nodeTolerance) {
      return true;
    }
  }
  return false;
}

// The line end meeting the arc's end k tangentially, as {feature, its end}; -1 when none.
std::pair<int, int> tangentLineAt(const AuditModel& model, int arc, std::size_t k) {
  const Feature& a = model.features[arc];
  // The radius to end k points in the arc's start or end direction, and a tangent line stands at
  // right angles to it. k must be 1 or 2, matching the arc's points, where 0 is the centre.
  const int radial = k == 1 ? a.start : a.end;
  for (int i : model.parts[a.part].features) {
    const Feature& f = model.features[i];
    if (f.kind != FeatureKind::Line) continue;
    for (std::size_t e = 0; e < 2; ++e) {
      // A line whose ends coincide has no direction to compare, so it is passed over.
      if (!near(f.points[e], a.points[k]) || f.points[0] == f.points[1]) continue;
      // The remainder by 1800 folds the two opposite directions into one: with the radius at 0,
      // lines leaving at 900 and at 2700 both give 900. Anything from 890 to 910 counts as
      // tangent.
      const int across = normTenths(directionFrom(f, e) - radial) % 1800;
      if (std::abs(across - 900) <= tangentToleranceTenths) return {i, int(e)};
    }
  }
  return {-1, -1};
}

// Binary search, which relies on the features being in slot order. Gives -1 when the slot belongs
// to no feature, and meaningOf then reads the dimension as giving nothing.
int featureOfSlot(const AuditModel& model, int slot) {
  const auto it = std::lower_bound(model.features.begin(), model.features.end(), slot,
                                   [](const Feature& f, int s) { return f.slot < s; });
  return it != model.features.end() && it->slot == slot ? int(it - model.features.begin()) : -1;
}

// The part holding both coordinates on the axis near both points, with their nodes.
bool freeTie(const AuditModel& model, Axis axis, Point p1, Point p2, DimensionMeaning& m) {
  const auto inside = [](const Box& b, Point p) {
    return p.x >= b.left - nodeTolerance && p.x <= b.right + nodeTolerance &&
           p.y >= b.top - nodeTolerance && p.y <= b.bottom + nodeTolerance;
  };
  const int c1 = axis == Axis::X ? p1.x : p1.y, c2 = axis == Axis::X ? p2.x : p2.y;
  // The first part that holds both points and has a node for each coordinate wins. When none does,
  // m is left untouched and so keeps its Gives::Nothing.
  for (std::size_t part = 0; part < model.parts.size(); ++part) {
    if (!inside(model.parts[part].box, p1) || !inside(model.parts[part].box, p2)) continue;
    const int a = model.findNode(int(part), axis, c1), b = model.findNode(int(part), axis, c2);
    if (a < 0 || b < 0) continue;
    m.gives = DimensionMeaning::Gives::Tie;
    m.axis = axis;
    m.a = a;
    m.b = b;
    return true;
  }
  return false;
}

// Finds the line with an end at the vertex that lies closest to the ray's direction, or -1. The
// index in other is passed over so that both rays cannot pick the same line; -1 excludes none.
int angleLine(const AuditModel& model, Point vertex, std::int16_t ray, int other) {
  // Starting one above the tolerance lets a deviation of exactly 10 tenths through the strict
  // comparison below. Of equally good lines the first is kept.
  int best = -1, bestOff = tangentToleranceTenths + 1;
  for (std::size_t i = 0; i < model.features.size(); ++i) {
    const Feature& f = model.features[i];
    if (f.kind != FeatureKind::Line || int(i) == other || f.points[0] == f.points[1]) continue;
    for (std::size_t e = 0; e < 2; ++e) {
      if (!near(f.points[e], vertex)) continue;
      const int d = normTenths(directionFrom(f, e) - ray) % 1800;
      // The line may run along the ray or directly against it. A difference of 1795 is thus only 5
      // off, which the smaller of d and 1800 - d brings out.
      const int off = std::min(d, 1800 - d);
      if (off < bestOff) {
        bestOff = off;
        best = int(i);
      }
    }
  }
  return best;
}

}  // namespace

// Every node starts as its own root, a whole of one.
NodeTies::NodeTies(const AuditModel& model) {
  for (int axis = 0; axis < 2; ++axis) {
    parent_[axis].resize(model.nodes[axis].size());
    for (std::size_t i = 0; i < parent_[axis].size(); ++i) parent_[axis][i] = int(i);
  }
}

int NodeTies::root(Axis axis, int node) const {
  // Each step of the walk also points the node at its grandparent, which shortens later walks.
  // That is why parent_ is mutable: the wholes stay the same, only the paths to their roots
  // change.
  auto& parent = parent_[int(axis)];
  while (parent[node] != node) node = parent[node] = parent[parent[node]];
  return node;
}

bool NodeTies::join(Axis axis, int a, int b) {
  // Nodes already in one whole are fixed relative to each other, so joining them again returns
  // false. This is what marks a closing dimension of a chain as redundant.
  const int ra = root(axis, a), rb = root(axis, b);
  if (ra == rb) return false;
  // The smaller root stays, so a whole is named by its earliest node.
  parent_[int(axis)][std::max(ra, rb)] = std::min(ra, rb);
  return true;
}

// Looks for the least opening coordinate among the part's nodes and returns the root of its whole,
// or -1 when the part has no node on the axis. A later join may change that root, so it must not
// be kept across joins.
int Determination::mainRoot(const AuditModel& model, int part, Axis axis) const {
  const auto& nodes = model.parts[part].nodes[int(axis)];
  if (nodes.empty()) return -1;
  int least = nodes.front();
  for (int n : nodes)
    if (model.nodesOf(axis)[n].first < model.nodesOf(axis)[least].first) least = n;
  return ties.root(axis, least);
}

// An arc whose centre is the angle's vertex and whose ends its rays point at: its angle.
int arcOfAngle(const AuditModel& model, const DimensionUnderCheck& d) {
  const auto close = [](int a, int b) {
    // Measures the shorter way round the circle: 3595 and 5 differ by 3590 one way and 10 the
    // other, so they are close.
    const int diff = normTenths(a - b);
    return std::min(diff, 3600 - diff) <= tangentToleranceTenths;
  };
  for (std::size_t i = 0; i < model.features.size(); ++i) {
    const Feature& f = model.features[i];
    if (f.kind != FeatureKind::Arc || !near(f.centre(), d.vertex)) continue;
    // The two rays may come in either order, so both pairings with the arc's ends are tried.
    if ((close(d.ray1, f.start) && close(d.ray2, f.end)) ||
        (close(d.ray1, f.end) && close(d.ray2, f.start)))
      return int(i);
  }
  return -1;
}

DimensionMeaning meaningOf(const AuditModel& model, const DimensionUnderCheck& d) {
  DimensionMeaning m;
  if (d.kind == CheckedDimension::Angle) {
    // An arc about the vertex takes precedence over lines meeting there; only when none fits are
    // two lines sought.
    if (const int arc = arcOfAngle(model, d); arc >= 0) {
      m.gives = DimensionMeaning::Gives::ArcAngle;
      m.feature = arc;
      return m;
    }
    const int first = angleLine(model, d.vertex, d.ray1, -1);
    // Both rays need a line of their own. If either is missing, the meaning stays Nothing.
    const int second = first < 0 ? -1 : angleLine(model, d.vertex, d.ray2, first);
    if (second >= 0) {
      m.gives = DimensionMeaning::Gives::Angle;
      m.a = first;
      m.b = second;
    }
    return m;
  }
  if (d.twoPoint) {
    if (d.orientation == horizontalDimension) freeTie(model, Axis::X, d.p1, d.p2, m);
    if (d.orientation == verticalDimension) freeTie(model, Axis::Y, d.p1, d.p2, m);
    // An aligned dimension between two points is a tie only when the points are level or plumb
    // within the tolerance. Between points apart in both directions it fixes neither axis by
    // itself and gives nothing.
    if (d.orientation == alignedDimension) {
      if (std::abs(d.p1.y - d.p2.y) <= nodeTolerance)
        freeTie(model, Axis::X, d.p1, d.p2, m);
      else if (std::abs(d.p1.x - d.p2.x) <= nodeTolerance)
        freeTie(model, Axis::Y, d.p1, d.p2, m);
    }
    return m;
  }
  const int f = featureOfSlot(model, d.slot);
  if (f < 0) return m;
  const Feature& feature = model.features[f];
  // A dimension attached to a circle or an arc gives its size, whatever the orientation says.
  if (feature.kind != FeatureKind::Line) {
    m.gives = DimensionMeaning::Gives::Size;
    m.feature = f;
    return m;
  }
  Axis axis = Axis::X;
  if (d.orientation == verticalDimension) {
    axis = Axis::Y;
  } else if (d.orientation == alignedDimension) {
    // The length of a slanted line ties no nodes directly; it is one of the facts settle counts.
    // On a horizontal or vertical line the aligned length is the same as a tie of its ends along
    // that axis.
    if (isSlanted(model, feature)) {
      m.gives = DimensionMeaning::Gives::Length;
      m.feature = f;
      return m;
    }
    axis = isHorizontal(model, feature) ? Axis::X : Axis::Y;
  }
  m.gives = DimensionMeaning::Gives::Tie;
  m.axis = axis;
  m.a = model.nodeOf(feature, 0, axis);
  m.b = model.nodeOf(feature, 1, axis);
  return m;
}

// Order matters here: the per-feature lists and the symmetries must be filled before settle reads
// them. Figure ties are applied and settled before any dimension, so a dimension that repeats what
// the figures already give counts as redundant.
Determiner::Determiner(const AuditModel& model, const CheckedTable&)
    : model_(model), state_(model) {
  const std::size_t n = model.features.size();
  state_.sized.assign(n, false);
  state_.fixed.assign(n, false);
  state_.fillet.assign(n, false);
  state_.openArc.assign(n, false);
  state_.sizeOwner.resize(n);
  hasLength_.assign(n, false);
  angledTo_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    state_.sizeOwner[i] = int(i);
    const Feature& f = model.features[i];
    if (f.kind == FeatureKind::Line) continue;
    for (int j : model.parts[f.part].features) {
      // Only earlier features can own the size, and copying the owner of the match leads back to
      // the first. With centres together and radii 100, 108 and 116, the third matches only the
      // second yet gets the first as owner.
      if (j >= int(i)) break;
      const Feature& g = model.features[j];
      if (g.kind == f.kind && near(g.centre(), f.centre()) &&
          std::abs(g.radius - f.radius) <= nodeTolerance) {
        state_.sizeOwner[i] = state_.sizeOwner[j];
        break;
      }
    }
  }
  // Pairs of nodes symmetric about a centre line of their part.
  for (const CentreLine& line : model.centreLines)
    for (std::size_t k = 0; k < line.parts.size(); ++k) {
      const int c = line.nodes[k];
      std::vector<int> nodes = model.parts[line.parts[k]].nodes[int(line.axis)];
      const auto& all = model.nodesOf(line.axis);
      // The copy is sorted by coordinate because lower_bound below needs that order, while the
      // part keeps its nodes in the order they were opened.
      std::sort(nodes.begin(), nodes.end(),
                [&](int a, int b) { return all[a].first < all[b].first; });
      // Mirrored coordinates add up to twice the centre line's. For a line at 500 and a node at
      // 200 the partner is sought at 800, accepting 790 to 810.
      const int twice = 2 * all[c].first;
      for (int a : nodes) {
        // Stopping short of the centre line means each pair is found from its lower side only,
        // once per centre line.
        if (all[a].first >= all[c].first - nodeTolerance) break;
        const int want = twice - all[a].first;
        auto it = std::lower_bound(nodes.begin(), nodes.end(), want - nodeTolerance,
                                   [&](int n, int v) { return all[n].first < v; });
        for (; it != nodes.end() && all[*it].first <= want + nodeTolerance; ++it)
          if (*it != c && *it != a) symmetries_.push_back({line.axis, a, *it, c});
      }
    }
  figureTies();
  settle();
}

void Determiner::figureTies() {
  NodeTies& ties = state_.ties;
  for (std::size_t i = 0; i < model_.features.size(); ++i) {
    const Feature& f = model_.features[i];
    if (f.kind == FeatureKind::Line) continue;
    // A centre on a centre line shares its node.
    for (int c : model_.parts[f.part].centreLines) {
      const CentreLine& line = model_.centreLines[c];
      const int at = line.axis == Axis::X ? f.centre().x : f.centre().y;
      if (std::abs(at - line.coordinate) > nodeTolerance) continue;
      // The node is looked up by the part's position in the line's list. A part that lists a
      // centre line must therefore appear in that line's parts, or the index would run past nodes.
      const auto k = std::find(line.parts.begin(), line.parts.end(), f.part) - line.parts.begin();
      ties.join(line.axis, model_.nodeOf(f, 0, line.axis), line.nodes[k]);
    }
    if (f.kind != FeatureKind::Arc) continue;
    const auto first = tangentLineAt(model_, int(i), 1);
    const auto second = tangentLineAt(model_, int(i), 2);
    // Both ends must meet a line tangentially; one alone leaves the arc an ordinary one.
    state_.fillet[i] = first.first >= 0 && second.first >= 0;
    // A whole circle drawn as an arc, or one too small to part its ends from its centre, has
    // no end of its own to place.
    const bool hasEnds = f.radius > nodeTolerance && normTenths(f.end) != normTenths(f.start);
    if (!state_.fillet[i] && hasEnds)
      state_.openArc[i] =
          !meetsFigure(model_, int(i), f.points[1]) || !meetsFigure(model_, int(i), f.points[2]);
    // A fillet or a slot's end follows from its lines given its radius; another arc's ends
    // follow from its centre and radius where they meet the figures.
    for (Axis axis : {Axis::X, Axis::Y}) {
      for (std::size_t k = 1; k < 3; ++k)
        ties.join(axis, model_.nodeOf(f, 0, axis), model_.nodeOf(f, k, axis));
      // The fillet test also guards the lookup: without a tangent line the pair holds -1, which
      // must not be used as an index.
      for (const auto& [line, end] : {first, second})
        if (state_.fillet[i])
          ties.join(axis, model_.nodeOf(f, 0, axis),
                    model_.nodeOf(model_.features[line], std::size_t(end), axis));
    }
  }
}

bool Determiner::directionKnown(int feature) const {
  const Feature& f = model_.features[feature];
  return f.kind == FeatureKind::Line && (!isSlanted(model_, f) || state_.fixed[feature]);
}

// Repeats until a full pass changes nothing, since fixing one line can make a direction known for
// another, or join nodes that complete a symmetry. It ends because lines only go from loose to
// fixed and wholes only merge.
void Determiner::settle() {
  NodeTies& ties = state_.ties;
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < model_.features.size(); ++i) {
      const Feature& f = model_.features[i];
      if (state_.fixed[i] || !isSlanted(model_, f)) continue;
      const int x0 = model_.nodeOf(f, 0, Axis::X), x1 = model_.nodeOf(f, 1, Axis::X);
      const int y0 = model_.nodeOf(f, 0, Axis::Y), y1 = model_.nodeOf(f, 1, Axis::Y);
      // A slanted line has its x extent, y extent, length and direction, and any two of them give
      // the others. With its x-nodes joined and its length known, given is 2 and the y-nodes are
      // joined as well.
      int given = (ties.joined(Axis::X, x0, x1) ? 1 : 0) + (ties.joined(Axis::Y, y0, y1) ? 1 : 0) +
                  (hasLength_[i] ? 1 : 0);
      // An angle helps only when the other line's direction is known. Several such angles give the
      // same fact, so the first one ends the search.
      for (int other : angledTo_[i])
        if (directionKnown(other)) {
          ++given;
          break;
        }
      if (given < 2) continue;
      state_.fixed[i] = true;
      ties.join(Axis::X, x0, x1);
      ties.join(Axis::Y, y0, y1);
      changed = true;
    }
    for (const Symmetry& s : symmetries_) {
      const bool ab = ties.joined(s.axis, s.a, s.b);
      const bool ac = ties.joined(s.axis, s.a, s.c);
      const bool bc = ties.joined(s.axis, s.b, s.c);
      // One known distance among a, b and c gives the rest: with nodes at 200 and 800 about 500,
      // tying the outer two also ties both to the centre. The second half of the test skips
      // triples already joined, without which the loop would not end.
      if ((ab || ac || bc) && !(ac && bc)) {
        ties.join(s.axis, s.a, s.c);
        ties.join(s.axis, s.b, s.c);
        changed = true;
      }
    }
  }
}

// Records what the dimension gives, then lets settle draw the consequences. Returns whether it was
// new, judged against the state before this dimension.
bool Determiner::apply(const DimensionMeaning& m) {
  bool gave = false;
  switch (m.gives) {
    // A dimension that could not be read against the model counts as new, so it is not reported as
    // redundant.
    case DimensionMeaning::Gives::Nothing: return true;
    case DimensionMeaning::Gives::Tie: gave = state_.ties.join(m.axis, m.a, m.b); break;
    case DimensionMeaning::Gives::Size: {
      // Features lying on each other share one size through their owner, so a size on the second
      // makes a later one on the first redundant. Others in the group are not marked, so readers
      // should ask through sizeOwner.
      const int owner = state_.sizeOwner[m.feature];
      gave = !state_.sized[owner];
      state_.sized[owner] = true;
      state_.sized[m.feature] = true;
      break;
    }
    case DimensionMeaning::Gives::ArcAngle:
      // An arc's angle is news only while one of its ends is open, and giving it closes the arc.
      gave = state_.openArc[m.feature];
      state_.openArc[m.feature] = false;
      break;
    case DimensionMeaning::Gives::Length:
      gave = !state_.fixed[m.feature] && !hasLength_[m.feature];
      hasLength_[m.feature] = true;
      break;
    case DimensionMeaning::Gives::Angle: {
      const bool slantedA = isSlanted(model_, model_.features[m.a]);
      const bool slantedB = isSlanted(model_, model_.features[m.b]);
      // Nothing is gained when both directions are already known or the same pair has been tied
      // before. The pair is stored both ways, so settle can reach either line from the other.
      gave = !(directionKnown(m.a) && directionKnown(m.b)) && (slantedA || slantedB) &&
             std::find(angledTo_[m.a].begin(), angledTo_[m.a].end(), m.b) == angledTo_[m.a].end();
      angledTo_[m.a].push_back(m.b);
      angledTo_[m.b].push_back(m.a);
      break;
    }
  }
  settle();
  return gave;
}

Determination determine(const AuditModel& model, const CheckedTable& table) {
  Determiner determiner(model, table);
  // Order decides which dimension is called redundant. With 40 and 80 in a row and 120 over both,
  // the first two join all three nodes, and the 120 finds its ends already joined.
  for (std::size_t i = 0; i < table.dimensions.size(); ++i) {
    const DimensionUnderCheck& d = table.dimensions[i];
    const DimensionMeaning m = meaningOf(model, d);
    // Must be read before apply, which marks the owner as sized and would make every size look
    // like a second one.
    const bool secondSize = m.gives == DimensionMeaning::Gives::Size &&
                            determiner.result().sized[determiner.result().sizeOwner[m.feature]];
    // Any repeat other than a size, including a length or an angle, is recorded as a closed chain.
    if (!determiner.apply(m))
      determiner.result().redundant.push_back(
          {int(i), secondSize ? Redundancy::SecondSize : Redundancy::ClosedChain});
  }
  return determiner.result();
}
