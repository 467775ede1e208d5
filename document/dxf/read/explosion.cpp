// The walk over a DXF drawing: layers and linetypes resolved (BYLAYER, BYBLOCK, layer "0"
// inside blocks), blocks exploded with their transforms, each entity turned into plane
// primitives in world millimetres.
#include "document/dxf/read/explosion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// An insert met in a context this deep is counted as left out instead of expanded, which bounds
// the recursion through walk.
constexpr int maxBlockDepth = 32;
// MTEXT lines are five thirds of the text height apart at a spacing factor of 1.
constexpr double mtextLineSpacing = 5.0 / 3.0;
// Compared with the layer after "0" inside a block has been resolved; whatever lies on it is
// counted and not drawn, and an insert on it takes its whole block along.
const std::string frameLayerName = "OKVIR";

// The state handed down the recursion: the top context holds only the unit scale, and each
// expanded insert builds a child whose matrix already contains all the outer ones.
struct Context {
  Affine2 m;                                 // the entity's coordinates to world millimetres
  std::string layer;                         // what layer "0" stands for inside a block
  std::string blockLinetype = "CONTINUOUS";  // what BYBLOCK stands for
  bool inBlock = false;
  int depth = 0;
};

double radians(double degrees) { return degrees * pi / 180.0; }
// In -180..180; a zero vector gives 0.
double degreesOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0 / pi; }
double lengthOf(Vec2 v) { return std::hypot(v.x, v.y); }

// t1 after t0 by the sweep of a counter-clockwise arc; a full turn when they coincide.
double sweepEnd(double t0, double t1) {
  while (t1 <= t0) t1 += 2.0 * pi;
  // An end already more than a turn ahead skips the loop and is cut to one turn here. From 350 to
  // 10 degrees, the loop makes the end 370, a sweep of 20.
  return std::min(t1, t0 + 2.0 * pi);
}

ShapeKind lineKindOf(LinetypeFamily family) {
  switch (family) {
    case LinetypeFamily::DashDot: return ShapeKind::DashDotLine;
    case LinetypeFamily::Dashed: return ShapeKind::DashedLine;
    case LinetypeFamily::Solid: break;
  }
  return ShapeKind::Line;
}

// A text's glyphs stretched by a width factor or slanted, which the sheet cannot show.
enum class Distortion : bool { None, WidthOrOblique };

// Control runs from walk through entity to the draw overload of the shape, and from there by
// segment, arc, conic or text to emit, which calls the sink; an insert calls walk again. Once
// stopped_ is set it stays set, and all levels of the recursion unwind on it.
class Walker {
 public:
  // The model, the sink and the counts are held by reference and must outlive the walker.
  Walker(const DxfModel& model, const DxfPrimitiveSink& sink, DxfExplosionCounts& counts,
         DxfTexts texts, const DxfWalkWatch& watch)
      : model_(model),
        sink_(sink),
        counts_(counts),
        encoding_(dxfEncoding(model.acadver, model.codePage)),
        texts_(texts),
        watch_(watch) {}

  // The charge comes before the entity is drawn, so the one that crosses the bound is not drawn.
  // The added 1 makes shapes without a cost of their own count too.
  void walk(const std::vector<DxfEntity>& entities, const Context& context) {
    for (std::size_t k = 0; k < entities.size(); ++k) {
      if (!charge(1 + costOf(entities[k].shape))) return;
      entity(entities[k], context);
      // Only the top level reports: a nested walk would start its own fraction again from the
      // beginning.
      if (context.depth == 0 && watch_.control != nullptr)
        watch_.control->report(watch_.fromPercent, watch_.toPercent, double(k + 1),
                               double(entities.size()));
    }
  }

  // The work is written however the walk ended, so it can be read only once the walker is gone.
  // Copying is deleted, as a copy would write it a second time.
  ~Walker() { counts_.work = cost_; }
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

 private:
  // The work between two looks at whether the reading was cancelled.
  static constexpr long long cancelCheckWork = 4096;

  // False once the walk has reached its bound, the reading was cancelled or the sink wants
  // no more.
  bool charge(long long cost) {
    if (stopped_) return false;
    cost_ += cost;
    // A cost equal to the bound still passes; only exceeding it marks the walk as cut.
    if (cost_ > maxWalkCost) counts_.cut = stopped_ = true;
    // The mark starts at 0, so the first charge looks at once. If that charge was 1, the next look
    // comes when the cost reaches 4097.
    if (cost_ >= nextCancelCheck_) {
      nextCancelCheck_ = cost_ + cancelCheckWork;
      if (watch_.control != nullptr && watch_.control->cancelled())
        counts_.cancelled = stopped_ = true;
    }
    return !stopped_;
  }

  static long long costOf(const DxfShape& shape) {
    // What an entity declares costs as much as what it holds, so that a promise of many
    // absent items is no free ride.
    if (const auto* p = std::get_if<DxfPolyline>(&shape))
      return std::max((long long)(p->vertices.size()), p->declaredVertices);
    if (const auto* s = std::get_if<DxfSpline>(&shape))
      return std::max((long long)(s->control.size() + s->fit.size() + s->knots.size()),
                      s->declaredItems);
    if (const auto* t = std::get_if<DxfText>(&shape)) return (long long)(t->raw.size());
    if (const auto* m = std::get_if<DxfMText>(&shape)) return (long long)(m->raw.size());
    // Other shapes cost just the 1 added by walk; an insert is charged for its copies in its own
    // draw.
    return 0;
  }

  // The order of the tests decides the counter: a left-out kind is counted as such whatever its
  // layer, and the frame layer is tested before the frozen and off states.
  void entity(const DxfEntity& e, const Context& c) {
    if (const auto* left = std::get_if<DxfLeftOut>(&e.shape)) {
      ++counts_.leftOut[int(left->kind)];
      return;
    }
    // Inside nested blocks "0" passes through level by level, because c.layer is itself the
    // resolved layer of the insert.
    const std::string& layer = e.layer == "0" && c.inBlock ? c.layer : e.layer;
    if (layer == frameLayerName) return void(++counts_.frameLayer);
    // Null for a layer the model does not list; its entities are then drawn, with BYLAYER meaning
    // CONTINUOUS.
    const DxfLayer* state = findLayer(layer);
    const bool insert = std::holds_alternative<DxfInsert>(e.shape);
    // An insert on a layer that is only off still shows its entities on other layers.
    if (state != nullptr && (state->frozen || (state->off && !insert)))
      return void(++counts_.hiddenLayer);
    const std::string linetype = resolvedLinetype(e.linetype, state, c);
    // The visit compiles only if each alternative of the shape has a draw overload, so a new shape
    // needs one here.
    std::visit([&](const auto& shape) { draw(shape, e, c, layer, linetype); }, e.shape);
  }

  const DxfLayer* findLayer(const std::string& name) const {
    const auto found = model_.layers.find(name);
    return found == model_.layers.end() ? nullptr : &found->second;
  }

  static std::string resolvedLinetype(const std::string& linetype, const DxfLayer* layer,
                                      const Context& c) {
    if (linetype == "BYLAYER") return layer != nullptr ? layer->linetype : "CONTINUOUS";
    if (linetype == "BYBLOCK") return c.blockLinetype;
    return linetype;
  }

  // Only there to complete the visit: entity returns before a left-out shape gets this far.
  void draw(const DxfLeftOut&, const DxfEntity&, const Context&, const std::string&,
            const std::string&) {}

  // The ends of a DXF line are in world coordinates, so the extrusion plays no part, unlike for
  // circles, arcs, polylines and texts.
  void draw(const DxfLine& l, const DxfEntity&, const Context& c, const std::string&,
            const std::string& linetype) {
    segment(c.m.apply(toVec2(l.a)), c.m.apply(toVec2(l.b)), linetype);
  }

  void draw(const DxfCircle& circle, const DxfEntity& e, const Context& c, const std::string&,
            const std::string& linetype) {
    const Affine2 m = c.m * ocsToWorld(e.extrusion, circle.centre.z);
    Similarity s;
    // A circle stays one only under equal scaling: radius 5 scaled by 2 both ways becomes 10,
    // while 2 by 1 gives an ellipse with half-axes 10 and 5, sent as a conic.
    if (asSimilarity(m, s)) {
      DxfPrimitive p;
      p.type = DxfPrimitive::Type::Circle;
      p.arc.centre = m.apply(toVec2(circle.centre));
      p.arc.radius = circle.radius * s.scale;
      p.lineKind = lineKindOf(linetypeFamily(linetype));
      return emit(p);
    }
    conic(m, toVec2(circle.centre), circle.radius, 0.0, 2.0 * pi, DxfCurveKind::StretchedCircle);
  }

  void draw(const DxfArc& a, const DxfEntity& e, const Context& c, const std::string&,
            const std::string& linetype) {
    const Affine2 m = c.m * ocsToWorld(e.extrusion, a.centre.z);
    arc(m, ArcGeometry{toVec2(a.centre), a.radius, a.startDegrees, a.endDegrees}, linetype);
  }

  void draw(const DxfPolyline& polyline, const DxfEntity& e, const Context& c, const std::string&,
            const std::string& linetype) {
    const Affine2 m = c.m * ocsToWorld(e.extrusion, polyline.elevation);
    const std::size_t n = polyline.vertices.size();
    // The count is unsigned, so n - 1 on an empty polyline would wrap to a huge number.
    const std::size_t segments = polyline.closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < segments && !stopped_; ++i) {
      const DxfVertex& v1 = polyline.vertices[i];
      // The remainder closes the outline: with four vertices, segment 3 runs from vertex 3 back to
      // vertex 0.
      const DxfVertex& v2 = polyline.vertices[(i + 1) % n];
      const Vec2 p1{v1.x, v1.y}, p2{v2.x, v2.y};
      // Coinciding neighbours have no chord, hence no direction on which a bulge could be built.
      if (p1.x == p2.x && p1.y == p2.y) continue;
      ArcGeometry bulge;
      // The bulge belongs to the segment that starts at its vertex. When bulgeArc finds no arc,
      // the chord is drawn straight.
      if (v1.bulge != 0.0 && bulgeArc(p1, p2, v1.bulge, bulge))
        arc(m, bulge, linetype);
      else
        segment(m.apply(p1), m.apply(p2), linetype);
    }
  }

  void draw(const DxfEllipse& ellipse, const DxfEntity& e, const Context& c, const std::string&,
            const std::string&) {
    // The minor axis is the major one turned a quarter about the extrusion, times the ratio.
    const DxfPoint& n = e.extrusion;
    const DxfPoint& a = ellipse.majorAxis;
    const double norm = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Dividing by the norm keeps an extrusion that is not of unit length from changing the minor
    // axis.
    const double k = norm > 0.0 ? ellipse.ratio / norm : ellipse.ratio;
    // The x and y of the cross product of extrusion and major axis. For (0, 0, 1), a major axis
    // (10, 0) and ratio 0.5 it is (0, 5); with the extrusion reversed, (0, -5), and the parameter
    // runs the other way round.
    const Vec2 minor{k * (n.y * a.z - n.z * a.y), k * (n.z * a.x - n.x * a.z)};
    DxfPrimitive p;
    p.type = DxfPrimitive::Type::Conic;
    p.curveKind = DxfCurveKind::Ellipse;
    p.conic.centre = c.m.apply(toVec2(ellipse.centre));
    p.conic.u = c.m.applyLinear({a.x, a.y});
    // A zero extrusion gives no cross product, so the quarter turn is then taken counter-clockwise
    // in the plane.
    p.conic.v =
        c.m.applyLinear(norm > 0.0 ? minor : Vec2{-ellipse.ratio * a.y, ellipse.ratio * a.x});
    p.conic.t0 = ellipse.startParameter;
    p.conic.t1 = sweepEnd(ellipse.startParameter, ellipse.endParameter);
    emit(p);
  }

  void draw(const DxfSpline& spline, const DxfEntity&, const Context& c, const std::string&,
            const std::string&) {
    // The points are mapped on a copy, as the model is read-only and a block's spline is mapped
    // anew for each insertion. An affine map of the points maps the curve itself, so knots and
    // weights can stay.
    DxfSpline world = spline;
    for (DxfPoint& q : world.control) mapPoint(c.m, q);
    for (DxfPoint& q : world.fit) mapPoint(c.m, q);
    DxfPrimitive p;
    p.type = DxfPrimitive::Type::Spline;
    p.curveKind = DxfCurveKind::Spline;
    p.spline = std::make_shared<const SplineCurve>(world);
    if (p.spline->polygon().size() < 2 && p.spline->breaks().empty()) return;
    emit(p);
  }

  void draw(const DxfText& t, const DxfEntity& e, const Context& c, const std::string&,
            const std::string&) {
    const Affine2 m = c.m * ocsToWorld(e.extrusion, t.insertion.z);
    const bool byTwoPoints = t.horizontal == 3 || t.horizontal == 5;
    Vec2 point = toVec2(t.insertion);
    double rotation = t.rotationDegrees;
    // The text sits midway between its two points and follows the line through them: (0, 0) and
    // (10, 10) give (5, 5) at 45 degrees. Coinciding points keep the text's own rotation.
    if (byTwoPoints) {
      point = {(t.insertion.x + t.alignment.x) / 2.0, (t.insertion.y + t.alignment.y) / 2.0};
      const Vec2 along{t.alignment.x - t.insertion.x, t.alignment.y - t.insertion.y};
      if (along.x != 0.0 || along.y != 0.0) rotation = degreesOf(along);
    } else if (t.horizontal != 0 || t.vertical != 0) {
      point = toVec2(t.alignment);
    }
    // Without decoding, the text is still emitted with its place and height, only with an empty
    // string.
    const std::u32string decoded = texts_ == DxfTexts::Decoded
                                       ? decodeTextEscapes(decodeDxfBytes(t.raw, encoding_))
                                       : std::u32string();
    text(m, point, rotation, t.height, {t.horizontal, t.vertical}, decoded,
         t.widthOrObliqueSet ? Distortion::WidthOrOblique : Distortion::None);
  }

  void draw(const DxfMText& t, const DxfEntity&, const Context& c, const std::string&,
            const std::string&) {
    Vec2 direction = toVec2(t.direction);
    // A direction vector takes precedence over the angle, which serves only when the vector is
    // zero in the plane.
    if (direction.x == 0.0 && direction.y == 0.0)
      direction = {std::cos(radians(t.rotationDegrees)), std::sin(radians(t.rotationDegrees))};
    const double rotation = degreesOf(direction);
    const Vec2 up{-std::sin(radians(rotation)), std::cos(radians(rotation))};
    // Decoded whatever texts_ says, since the paragraphs determine how many texts are emitted and
    // where.
    const std::vector<std::u32string> lines = mtextParagraphs(decodeDxfBytes(t.raw, encoding_));
    const double spacing = t.height * mtextLineSpacing * t.lineSpacingFactor;
    // From the top of the first line to the baseline of the last: three lines of height 3 at
    // factor 1 are 5 apart, so 3 + 2 * 5 = 13.
    const double blockHeight = t.height + double(lines.size() - 1) * spacing;
    // Attachments count along the rows from the top left: 5 is row 1, column 1, and 8 is row 2,
    // column 1.
    const int row = (std::clamp(t.attachment, 1, 9) - 1) / 3;
    const int column = (std::clamp(t.attachment, 1, 9) - 1) % 3;
    const double top = row == 0 ? 0.0 : (row == 1 ? blockHeight / 2.0 : blockHeight);
    const Vec2 insertion = toVec2(t.insertion);
    for (std::size_t k = 0; k < lines.size() && !stopped_; ++k) {
      // An empty line emits nothing but keeps its place, because the rise is computed from k.
      if (lines[k].empty()) continue;
      // For the block of 13 attached at its middle, top is 6.5 and the baselines lie at 3.5, -1.5
      // and -6.5 along up.
      const double rise = top - t.height - double(k) * spacing;
      const Vec2 baseline{insertion.x + up.x * rise, insertion.y + up.y * rise};
      text(c.m, baseline, rotation, t.height, {column, 0}, lines[k], Distortion::None);
    }
  }

  void draw(const DxfInsert& insert, const DxfEntity& e, const Context& c, const std::string& layer,
            const std::string& linetype) {
    const auto block = model_.blocks.find(insert.block);
    // A block already being expanded would contain itself, directly or through others, and never
    // end.
    const bool cyclic = std::find(active_.begin(), active_.end(), insert.block) != active_.end();
    if (block == model_.blocks.end() || cyclic || c.depth >= maxBlockDepth) {
      // Widened before the multiplication, so that the product of two ints cannot overflow. The
      // result is not needed here: a stop is seen by the loops above.
      charge((long long)insert.rows * insert.columns);  // the copies it declares
      return void(++counts_.leftOut[int(DxfLeftOutKind::Other)]);
    }
    Context child;
    child.layer = layer;
    child.blockLinetype = linetype;
    child.inBlock = true;
    child.depth = c.depth + 1;
    // The rightmost factor applies first: base removed, scaled, shifted to the copy's cell,
    // rotated, moved to the insertion point, then taken to the parent. With base (1, 0), scale 2,
    // column offset 10, angle 90 and insertion at (100, 0), the point (3, 0) goes to (4, 0), (14,
    // 0), (0, 14) and (100, 14). The spacing is thus rotated but not scaled.
    const Affine2 placed = c.m * ocsToWorld(e.extrusion, insert.point.z) *
                           translation(insert.point.x, insert.point.y) *
                           rotation(insert.angleDegrees);
    const Affine2 inner = scaling(insert.scaleX, insert.scaleY) *
                          translation(-block->second.base.x, -block->second.base.y);
    // The loops end on a stop instead of returning, so the push is matched by the pop below.
    active_.push_back(insert.block);
    for (int r = 0; r < insert.rows && !stopped_; ++r)
      for (int k = 0; k < insert.columns && charge(1); ++k) {
        child.m = placed * translation(k * insert.columnSpacing, r * insert.rowSpacing) * inner;
        walk(block->second.entities, child);
      }
    active_.pop_back();
  }

  static void mapPoint(const Affine2& m, DxfPoint& q) {
    const Vec2 w = m.apply(toVec2(q));
    q.x = w.x;
    q.y = w.y;
  }

  void segment(Vec2 a, Vec2 b, const std::string& linetype) {
    DxfPrimitive p;
    p.type = DxfPrimitive::Type::Segment;
    p.lineKind = lineKindOf(linetypeFamily(linetype));
    p.a = a;
    p.b = b;
    emit(p);
  }

  void arc(const Affine2& m, const ArcGeometry& a, const std::string& linetype) {
    Similarity s;
    if (asSimilarity(m, s)) {
      DxfPrimitive p;
      p.type = DxfPrimitive::Type::Arc;
      p.arc = mapArc(a, m, s);
      p.lineKind = lineKindOf(linetypeFamily(linetype));
      return emit(p);
    }
    const double t0 = radians(a.startDegrees);
    conic(m, a.centre, a.radius, t0, sweepEnd(t0, radians(a.endDegrees)),
          DxfCurveKind::StretchedArc);
  }

  // The curve is centre + u cos t + v sin t. The stretch is carried by u and v, so t0 and t1
  // remain angles on the original circle.
  void conic(const Affine2& m, Vec2 centre, double r, double t0, double t1, DxfCurveKind kind) {
    DxfPrimitive p;
    p.type = DxfPrimitive::Type::Conic;
    p.curveKind = kind;
    p.conic.centre = m.apply(centre);
    p.conic.u = m.applyLinear({r, 0.0});
    p.conic.v = m.applyLinear({0.0, r});
    p.conic.t0 = t0;
    p.conic.t1 = t1;
    emit(p);
  }

  // A text at its justification point in the entity's coordinates m maps from.
  void text(const Affine2& m, Vec2 point, double rotation, double height, TextJustification j,
            const std::u32string& decoded, Distortion distortion) {
    // Mapping both directions lets the matrix turn and scale the text: upright height 2.5 under a
    // scale of 2 by 3 becomes 7.5, and its rotation stays 0.
    const Vec2 along = m.applyLinear({std::cos(radians(rotation)), std::sin(radians(rotation))});
    const Vec2 up = m.applyLinear({-std::sin(radians(rotation)), std::cos(radians(rotation))});
    DxfPrimitive p;
    p.type = DxfPrimitive::Type::Text;
    p.point = m.apply(point);
    p.rotationDegrees = degreesOf(along);
    p.height = height * lengthOf(up);
    p.justification = j;
    p.text = toCp1250Bytes(decoded, p.replacedCharacters);
    p.widthOrOblique = distortion == Distortion::WidthOrOblique;
    emit(p);
  }

  // A sink that returns false ends the whole walk and is not called again; neither cut nor
  // cancelled is set for it.
  void emit(const DxfPrimitive& p) {
    if (!stopped_ && !sink_(p)) stopped_ = true;
  }

  const DxfModel& model_;
  const DxfPrimitiveSink& sink_;
  DxfExplosionCounts& counts_;
  DxfEncoding encoding_;
  DxfTexts texts_;
  DxfWalkWatch watch_;
  long long cost_ = 0;
  long long nextCancelCheck_ = 0;
  bool stopped_ = false;
  // The blocks being expanded, outermost first.
  std::vector<std::string> active_;
};

}  // namespace

void explodeDxfModel(const DxfModel& model, const DxfPrimitiveSink& sink,
                     DxfExplosionCounts& counts, DxfTexts texts, const DxfWalkWatch& watch) {
  Context top;
  const double k = millimetresPerDrawingUnit(model.insunits);
  top.m = scaling(k, k);
  // The walker is a temporary, so its destructor has written the work before this function
  // returns.
  Walker(model, sink, counts, texts, watch).walk(model.modelSpace, top);
}
