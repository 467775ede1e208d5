// What the dimensioning audit reads of a drawing: its features (lines, circles, arcs), the
// centre lines that give reference coordinates, the parts the figures form, and the x- and
// y-nodes their points' coordinates gather into.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "document/check/checked_table.h"
#include "document/check/figure_place.h"
#include "platform/point.h"

// Coordinates this close (0.1 mm) are one node; ends this close meet.
inline constexpr int nodeTolerance = 10;

enum class Axis { X = 0, Y = 1 };

enum class FeatureKind { Line, Circle, Arc };

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Feature {
  int slot = 0;
  FeatureKind kind = FeatureKind::Line;
  FigurePlace place;
  // Line: its two ends; circle: its centre; arc: its centre, its start end, its end end.
  std::vector<Point> points;
  int radius = 0;
  std::int16_t start = 0, end = 0;  // an arc's directions in tenths, y upwards
  Box box;
  int part = 0;
  // Per point: its x-node and its y-node.
  std::vector<std::array<int, 2>> nodes;

  Point centre() const { return points[0]; }
};

// A horizontal or vertical dash-dot line: a reference coordinate, no feature of its own.
struct CentreLine {
  int slot = 0;
  Axis axis = Axis::X;  // X: a vertical line at a constant x
  int coordinate = 0;
  Point a, b;
  FigurePlace place;
  std::vector<int> parts;
  std::vector<int> nodes;  // its node in each of its parts, in the order of parts
};

struct Node {
  int first = 0;  // the coordinate that opened it
  int part = 0;
};

struct Part {
  Box box;
  std::vector<int> features;              // in slot order
  std::vector<int> centreLines;           // in slot order
  std::array<std::vector<int>, 2> nodes;  // per axis, in the order they were opened
};

struct AuditModel {
  std::vector<Feature> features;  // in slot order
  std::vector<CentreLine> centreLines;
  std::vector<Part> parts;
  std::array<std::vector<Node>, 2> nodes;  // per axis

  const std::vector<Node>& nodesOf(Axis axis) const { return nodes[int(axis)]; }
  int nodeOf(const Feature& f, std::size_t point, Axis axis) const {
    return f.nodes[point][int(axis)];
  }
  // The node of coordinate c in part, when one holds it.
  int findNode(int part, Axis axis, int c) const;
  // The node of a point that is a point of a feature or lies on a centre line of part.
  bool locate(int part, Point p, int& xNode, int& yNode) const;
};

// Lines take both ends; a line whose ends share a y-node is horizontal, an x-node vertical.
bool isHorizontal(const AuditModel& model, const Feature& line);
bool isVertical(const AuditModel& model, const Feature& line);
bool isSlanted(const AuditModel& model, const Feature& f);

// The steps, in order: features and centre lines, parts, nodes.
AuditModel readAuditModel(const CheckedTable& table);
