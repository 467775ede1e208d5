// Walking a DXF drawing's model space in entity order, with every INSERT exploded where it
// stands (nested blocks, arrays, scale, rotation, extrusion): each visible entity becomes
// plane primitives in millimetres of the world, everything else is counted.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "document/dxf/read/geometry.h"
#include "document/dxf/read/model.h"
#include "document/dxf/read/text_decoding.h"
#include "document/dxf/units.h"
#include "document/reading_control.h"
#include "shapes/shape_kind.h"

// Curves drawn as segments; a circle or arc becomes one when its numbers leave 16 bits.
enum class DxfCurveKind { Ellipse, Spline, StretchedCircle, StretchedArc, LargeCircle, LargeArc };
inline constexpr int dxfCurveKinds = 6;

struct DxfPrimitive {
  enum class Type { Segment, Circle, Arc, Conic, Spline, Text };
  Type type = Type::Segment;
  ShapeKind lineKind = ShapeKind::Line;  // of a segment; the linetype of a circle or an arc
  Vec2 a, b;                             // a segment's ends
  ArcGeometry arc;                       // a circle (centre, radius) or an arc
  ConicArc conic;
  std::shared_ptr<const SplineCurve> spline;
  DxfCurveKind curveKind = DxfCurveKind::Ellipse;
  // a text: its justification point, height and rotation in the world, and its bytes
  Vec2 point;
  double height = 0.0, rotationDegrees = 0.0;
  TextJustification justification;
  std::string text;  // all of its code-page 1250 bytes
  int replacedCharacters = 0;
  bool widthOrOblique = false;
};

inline constexpr int dxfLeftOutKinds = 9;

struct DxfExplosionCounts {
  int leftOut[dxfLeftOutKinds] = {};  // by DxfLeftOutKind
  int hiddenLayer = 0;                // on a layer that is off or frozen
  int frameLayer = 0;                 // on the layer "Okvir"
  bool cut = false;                   // the walk stopped at its bound
  bool cancelled = false;             // the reading was cancelled during the walk
  long long work = 0;                 // what the walk was charged, by the bound's measure
};

// Who watches a walk: it ends when the reading is cancelled, and tells its progress as the
// percents from..to.
struct DxfWalkWatch {
  const ReadingControl* control = nullptr;
  int fromPercent = 0, toPercent = 100;
};

// Returns false to end the walk.
using DxfPrimitiveSink = std::function<bool(const DxfPrimitive&)>;

// The walk's bound: every visit of an entity costs 1, and more by the points it holds or
// declares and the bytes of its text; every copy an insert makes costs 1, empty or not, and
// so does each copy of a block that is not there.
inline constexpr long long maxWalkCost = 2000000;

// Whether the walk decodes the texts' bytes; a walk that only counts figures skips them,
// and its TEXT primitives carry no bytes.
enum class DxfTexts : bool { Skipped, Decoded };

void explodeDxfModel(const DxfModel& model, const DxfPrimitiveSink& sink,
                     DxfExplosionCounts& counts, DxfTexts texts = DxfTexts::Decoded,
                     const DxfWalkWatch& watch = {});
