// The teacher's check: compares a pupil's dimensioning of a drawing with the teacher's key
// (present, wrong, missing, extra, twice, without number, without prefix) and checks that
// every number and dimension line of the pupil's stays legible where the key's does.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/check/figure_place.h"
#include "platform/point.h"
#include "shapes/drawing_scale.h"
#include "shapes/shape_kind.h"

class TDrawing;

// Which dimension a finding is about.
enum class CheckedDimension { Linear, Diameter, Radius, Angle };
// JSON spellings: "missing" "wrong" "extra" "twice" "noNumber" "prefix" "legibility"
// "otherScale".
enum class Verdict { Missing, Wrong, Extra, Twice, NoNumber, Prefix, Legibility, OtherScale };
// What a legibility finding saw.
enum class LegibilityProblem { None, NumberOnFigure, NumberOnNumber, DimensionLinesCross };

struct CheckMetrics {
  std::int16_t dimTextHeight = 0;  // as the shapes' metrics hold it (negative = cell height)
};

struct CheckFinding {
  int number = 0;  // 1, 2, ... in report order
  Verdict verdict = Verdict::Missing;
  CheckedDimension dimension = CheckedDimension::Linear;
  std::optional<int> keySlot;    // slot in the key's table (0-based), when there is one
  std::optional<int> pupilSlot;  // slot in the pupil's table (0-based), when there is one
  std::optional<int> value;      // the pupil's value, when there is one
  std::optional<int> expected;   // the key's value, when there is one
  std::uint8_t prefix = 0;       // Prefix: the key's prefix the pupil lacks; else the
                                 // prefix of the dimension the finding names
  LegibilityProblem problem = LegibilityProblem::None;
  // Legibility: the other number or dimension line involved (its slot in the same table as
  // the finding's dimension), or for a number on a figure the slot of that figure.
  std::optional<int> otherSlot;
  std::optional<int> figureSlot;  // slot of the figure the dimension is on (key's for
                                  // missing/wrong/noNumber/prefix, pupil's otherwise), if any
  ShapeKind figureKind = ShapeKind::Line;  // that figure's kind
  // Where the dimension lies, as a person is told: its figure, its two points or its vertex.
  std::optional<FigurePlace> place;
  std::optional<FigurePlace> coveredPlace;  // a number on a figure: the figure it covers
  Point mark;    // what the finding is about (its number, or its line's middle), drawing units
  Point marker;  // the centre of the finding's numbered circle; a leader joins it to the
                 // mark when the two differ
  // OtherScale: the pupil's and the key's scales; such a finding has no place to circle.
  DrawingScale scale;
  DrawingScale keyScale;
};

struct CheckResult {
  bool sameDrawing = false;  // false: "druga risba", nothing else filled
  // The same figures at another scale: the one OtherScale finding and nothing else, since
  // every number would differ.
  bool otherScale = false;
  int keyDimensions = 0;  // dimensions in the key (the score's denominator)
  int present = 0, missing = 0, wrong = 0, extra = 0, twice = 0, legibility = 0;
  std::vector<CheckFinding> findings;
  // The key's own legibility problems (numbered 1, 2, ... of their own, keySlot set): the
  // same for every pupil and counted against none.
  std::vector<CheckFinding> keyLegibility;
};

// Compares the pupil's dimensioning with the key's; both tables are read, not changed. The
// drawings' scales decide before any number is compared.
CheckResult checkDimensioning(const TDrawing& key, const TDrawing& pupil,
                              const CheckMetrics& metrics);
// The key's own legibility problems, as checkDimensioning lists them in keyLegibility.
std::vector<CheckFinding> keyLegibilityFindings(const TDrawing& key, const CheckMetrics& metrics);
