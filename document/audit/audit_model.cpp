// Reads the audit's model from the checked table in named steps: the features and centre
// lines, the parts their boxes form, then the nodes of each part's coordinates.
#include "document/audit/audit_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Turns the table's figures into features and centre lines, groups them into parts by their boxes,
// and gives the coordinates of each part shared nodes on the x and y axes. readAuditModel runs the
// three steps in that order, as each uses what the one before it filled in. Features, parts,
// centre lines and nodes refer to each other by index into the model's vectors, so none may be
// removed or reordered afterwards. The queries at the end need the finished model.
Box boxOf(Point a, Point b) {
  return {std::min<int>(a.x, b.x), std::min<int>(a.y, b.y), std::max<int>(a.x, b.x),
          std::max<int>(a.y, b.y)};
}

void extend(Box& box, Point p) {
  box.left = std::min<int>(box.left, p.x);
  box.top = std::min<int>(box.top, p.y);
  box.right = std::max<int>(box.right, p.x);
  box.bottom = std::max<int>(box.bottom, p.y);
}

// A gap of exactly nodeTolerance still counts as touching.
bool boxesTouch(const Box& a, const Box& b) {
  return a.left <= b.right + nodeTolerance && b.left <= a.right + nodeTolerance &&
         a.top <= b.bottom + nodeTolerance && b.top <= a.bottom + nodeTolerance;
}

// Angles run counter-clockwise in tenths of a degree while y grows downward, hence the minus:
// centre 100, 100 with radius 50 at 900 gives 100, 50.
Point onCircle(Point centre, int radius, double tenths) {
  const double a = tenths / 1800.0 * std::numbers::pi;
  return {std::int16_t(std::lround(centre.x + radius * std::cos(a))),
          std::int16_t(std::lround(centre.y - radius * std::sin(a)))};
}

// Whether direction (tenths) lies on the arc from start counter-clockwise to end.
bool onSweep(int direction, int start, int end) {
  const auto norm = [](int a) { return ((a % 3600) + 3600) % 3600; };
  // Equal start and end mean a full circle. From 2700 to 900 the sweep is 1800, so direction 0, at
  // 900 past the start, lies on it and 1800, at 2700, does not.
  const int sweep = norm(end - start) == 0 ? 3600 : norm(end - start);
  return norm(direction - start) <= sweep;
}

Feature lineFeature(const CheckedFigure& figure) {
  const auto& s = std::get<Segment>(*figure.outline);
  Feature f;
  f.kind = FeatureKind::Line;
  f.points = {sheetPoint(s.a), sheetPoint(s.b)};
  f.box = boxOf(f.points[0], f.points[1]);
  return f;
}

Feature circleFeature(const CheckedFigure& figure) {
  Feature f;
  f.kind = FeatureKind::Circle;
  const Point c{std::int16_t(figure.identity[0]), std::int16_t(figure.identity[1])};
  f.radius = std::abs(figure.identity[2]);
  f.points = {c};
  f.box = {c.x - f.radius, c.y - f.radius, c.x + f.radius, c.y + f.radius};
  return f;
}

Feature arcFeature(const CheckedFigure& figure) {
  Feature f;
  f.kind = FeatureKind::Arc;
  const Point c{std::int16_t(figure.identity[0]), std::int16_t(figure.identity[1])};
  f.radius = std::abs(figure.identity[2]);
  f.start = std::int16_t(figure.identity[3]);
  f.end = std::int16_t(figure.identity[4]);
  f.points = {c, onCircle(c, f.radius, f.start), onCircle(c, f.radius, f.end)};
  // The curve's extremes are its ends or the quarter directions it crosses; the centre point is
  // not added. For centre 100, 100 and radius 50, from 0 to 1800, the ends give top 100 and the
  // quarter at 900 lifts it to 50.
  f.box = boxOf(f.points[1], f.points[2]);
  for (int quarter = 0; quarter < 3600; quarter += 900)
    if (onSweep(quarter, f.start, f.end)) extend(f.box, onCircle(c, f.radius, quarter));
  return f;
}

// Step 1: every figure but texts; horizontal and vertical dash-dot lines become centre
// lines, slanted ones take no part.
void readFeatures(const CheckedTable& table, AuditModel& model) {
  for (const CheckedFigure& figure : table.figures) {
    if (!figure.outline || !figure.place) continue;
    if (figure.kind == ShapeKind::DashDotLine) {
      const auto& s = std::get<Segment>(*figure.outline);
      const Point a = sheetPoint(s.a), b = sheetPoint(s.b);
      CentreLine c;
      c.slot = figure.slot;
      c.a = a;
      c.b = b;
      c.place = *figure.place;
      // An upright line fixes an x, so its axis is X. A line within the tolerance both ways counts
      // as upright, since this test comes first.
      if (std::abs(a.x - b.x) <= nodeTolerance) {
        c.axis = Axis::X;
        c.coordinate = a.x;
      } else if (std::abs(a.y - b.y) <= nodeTolerance) {
        c.axis = Axis::Y;
        c.coordinate = a.y;
      } else {
        continue;
      }
      model.centreLines.push_back(c);
      continue;
    }
    Feature f;
    if (figure.kind == ShapeKind::Circle)
      f = circleFeature(figure);
    else if (figure.kind == ShapeKind::Arc)
      f = arcFeature(figure);
    else if (figure.kind == ShapeKind::Line || figure.kind == ShapeKind::DashedLine)
      f = lineFeature(figure);
    else
      continue;
    f.slot = figure.slot;
    f.place = *figure.place;
    model.features.push_back(f);
  }
}

// Each step hangs i under its grandparent, which shortens later searches: with 3 under 2 under 1
// under 0, starting at 3 moves 3 under 1.
int findRoot(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

Box unite(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Step 2: figures whose boxes overlap or touch are one part, and so is a figure within the
// box the others of a part span (a hole inside its plate); a centre line joins each part its
// box crosses without joining them.
void formParts(AuditModel& model) {
  const std::size_t n = model.features.size();
  std::vector<int> parent(n);
  std::vector<Box> boxes(n);
  for (std::size_t i = 0; i < n; ++i) {
    parent[i] = int(i);
    boxes[i] = model.features[i].box;
  }
  // Merge the wholes' boxes until none touches another.
  for (bool merged = true; merged;) {
    merged = false;
    // The list is taken once per pass, and a merge may absorb roots still in it, so each pair
    // looks its roots up again. Another pass follows a merge because the wider box may reach one
    // already compared; this ends because each merge leaves one whole fewer.
    std::vector<int> roots;
    for (std::size_t i = 0; i < n; ++i)
      if (findRoot(parent, int(i)) == int(i)) roots.push_back(int(i));
    for (std::size_t i = 0; i < roots.size(); ++i)
      for (std::size_t j = i + 1; j < roots.size(); ++j) {
        const int a = findRoot(parent, roots[i]), b = findRoot(parent, roots[j]);
        if (a == b) continue;
        if (!boxesTouch(boxes[a], boxes[b])) continue;
        // The lowest index stays the root, so parts are numbered by their first feature. Only a
        // root's box is kept up to date.
        const int keep = std::min(a, b), gone = std::max(a, b);
        parent[gone] = keep;
        boxes[keep] = unite(boxes[a], boxes[b]);
        merged = true;
      }
  }
  std::vector<int> partOfRoot(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    Feature& f = model.features[i];
    const int root = findRoot(parent, int(i));
    if (partOfRoot[root] < 0) {
      partOfRoot[root] = int(model.parts.size());
      model.parts.push_back(Part{boxes[root], {}, {}, {}});
    }
    f.part = partOfRoot[root];
    model.parts[f.part].features.push_back(int(i));
  }
  for (std::size_t c = 0; c < model.centreLines.size(); ++c) {
    // A centre line that touches no part's box gets no parts and later no nodes.
    CentreLine& line = model.centreLines[c];
    for (std::size_t p = 0; p < model.parts.size(); ++p)
      if (boxesTouch(boxOf(line.a, line.b), model.parts[p].box)) {
        line.parts.push_back(int(p));
        model.parts[p].centreLines.push_back(int(c));
      }
  }
}

int openNode(AuditModel& model, int part, Axis axis, int c) {
  const int found = model.findNode(part, axis, c);
  if (found >= 0) return found;
  auto& nodes = model.nodes[int(axis)];
  nodes.push_back(Node{c, part});
  model.parts[part].nodes[int(axis)].push_back(int(nodes.size() - 1));
  return int(nodes.size() - 1);
}

// Step 3: in slot order, each coordinate joins the first node of its part whose opening
// coordinate lies within the tolerance, or opens a new one.
void gatherNodes(AuditModel& model) {
  // Merges the two lists by slot, relying on both being in slot order. Order matters: with
  // tolerance t, coordinates 0, t, 2t taken in that order make two nodes, but t taken first draws
  // in both others.
  std::size_t f = 0, c = 0;
  while (f < model.features.size() || c < model.centreLines.size()) {
    const bool featureNext =
        c == model.centreLines.size() ||
        (f < model.features.size() && model.features[f].slot < model.centreLines[c].slot);
    if (featureNext) {
      Feature& feature = model.features[f++];
      for (Point p : feature.points)
        feature.nodes.push_back({openNode(model, feature.part, Axis::X, p.x),
                                 openNode(model, feature.part, Axis::Y, p.y)});
    } else {
      CentreLine& line = model.centreLines[c++];
      for (int part : line.parts)
        line.nodes.push_back(openNode(model, part, line.axis, line.coordinate));
    }
  }
}

}  // namespace

int AuditModel::findNode(int part, Axis axis, int c) const {
  if (part < 0 || part >= int(parts.size())) return -1;
  for (int node : parts[part].nodes[int(axis)])
    if (std::abs(nodes[int(axis)][node].first - c) <= nodeTolerance) return node;
  return -1;
}

// Matches both coordinates against the features' own points, not the nodes' opening coordinates,
// and takes the first hit; centre lines are not searched. On false, xNode and yNode keep their
// values.
bool AuditModel::locate(int part, Point p, int& xNode, int& yNode) const {
  const auto near = [](Point a, Point b) {
    return std::abs(a.x - b.x) <= nodeTolerance && std::abs(a.y - b.y) <= nodeTolerance;
  };
  for (int i : parts[part].features) {
    const Feature& f = features[i];
    for (std::size_t k = 0; k < f.points.size(); ++k)
      if (near(f.points[k], p)) {
        xNode = f.nodes[k][0];
        yNode = f.nodes[k][1];
        return true;
      }
  }
  return false;
}

// Ends whose y coordinates share a node count as level, so a slight tilt is allowed.
bool isHorizontal(const AuditModel& model, const Feature& line) {
  return line.kind == FeatureKind::Line &&
         model.nodeOf(line, 0, Axis::Y) == model.nodeOf(line, 1, Axis::Y);
}

bool isVertical(const AuditModel& model, const Feature& line) {
  return line.kind == FeatureKind::Line &&
         model.nodeOf(line, 0, Axis::X) == model.nodeOf(line, 1, Axis::X);
}

bool isSlanted(const AuditModel& model, const Feature& f) {
  return f.kind == FeatureKind::Line && !isHorizontal(model, f) && !isVertical(model, f);
}

AuditModel readAuditModel(const CheckedTable& table) {
  AuditModel model;
  readFeatures(table, model);
  formParts(model);
  gatherNodes(model);
  return model;
}
