// What the teacher's check reads of a drawing table: the figures in slot order (to tell
// drawings apart and to find numbers written over them) and the laid-out dimensions (to
// match them with the key's and to check their numbers and lines).
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "document/check/comparison.h"
#include "document/check/figure_place.h"
#include "document/check/geometry.h"
#include "platform/point.h"
#include "shapes/shape_kind.h"

class TDrawing;

// A line of the drawing as it is drawn: a straight piece or an arc (a circle's is whole).
using DrawnPath = std::variant<Segment, ArcPath>;

struct CheckedFigure {
  int slot = 0;
  ShapeKind kind = ShapeKind::Line;
  // The fields that define the figure, in a fixed order per kind; two drawings are the
  // same when their figures' kinds and these agree.
  std::vector<int> identity;
  std::optional<DrawnPath> outline;  // none for a text
  std::optional<FigurePlace> place;  // none for a text
  std::optional<TurnedBox> textBox;  // a text's extent (approximate, as numberBox)
};

struct DimensionUnderCheck {
  int slot = 0;
  CheckedDimension kind = CheckedDimension::Linear;
  std::optional<int> figureOrdinal;  // place in the figure sequence, when on a figure
  ShapeKind figureKind = ShapeKind::Line;
  bool twoPoint = false;  // a free linear dimension between two points
  std::int16_t orientation = 0;
  FigurePlace place;  // its figure, its two measured points, or its vertex
  Point p1, p2;       // a linear dimension's measured points, in the line's order
  Point vertex;       // an angle's vertex and its rays' directions in tenths
  std::int16_t ray1 = 0;
  std::int16_t ray2 = 0;
  int value = 0;
  bool numberShown = false;
  std::uint8_t prefix = 0;
  std::uint8_t suffix = 0;
  Point textPos;
  std::int16_t textAngle = 0;
  std::int16_t textAlign = 0;
  DrawnPath dimensionLine;
};

struct CheckedTable {
  std::vector<CheckedFigure> figures;
  std::vector<DimensionUnderCheck> dimensions;  // in slot order
};

CheckedTable readForCheck(const TDrawing& drawing);

// The characters a number is drawn with: prefix, digits (and sign) and suffix.
int numberCharacters(int value, std::uint8_t prefix, std::uint8_t suffix);

// The box the number covers: |dimTextHeight| high and 0.6 |dimTextHeight| wide for each
// character drawn (prefix, digits, suffix), standing on textPos as drawText aligns it
// (textAlign across, the bottom edge on textPos) and turned by textAngle in tenths of a
// degree. An approximation of the font's real extent, which proportional digits keep
// within about a character.
TurnedBox numberBox(const DimensionUnderCheck& dimension, std::int16_t dimTextHeight);
// The middle of the dimension line: the middle of its segment or of its arc.
Point dimensionLineMiddle(const DimensionUnderCheck& dimension);
