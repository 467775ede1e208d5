// The DXF library's creation adapter: collects the entities of model space and of every
// block in file order, the layers, and the header's units and encoding; plus the entry point
// that runs the pre-pass, the library and the conversion on a file's bytes.
#include "document/dxf/read/reader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <numbers>
#include <sstream>

#include "document/dxf/read/prepass.h"
#include "document/words.h"

namespace {

constexpr std::size_t modelBytesPerPairByte = 16;
constexpr std::size_t modelAllowanceBytes = std::size_t(16) << 20;

// An MTEXT's text beyond this is not read: every paragraph of a text is cut to 24
// characters anyway, and no drawing holds a page of text in one entity.
constexpr std::size_t maxMTextBytes = 65536;

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Entity types that are never drawn, by the report's name for them.
const std::map<std::string, DxfLeftOutKind>& leftOutTypes() {
  static const std::map<std::string, DxfLeftOutKind> types = {
      {"DIMENSION", DxfLeftOutKind::Dimension},
      {"ARC_DIMENSION", DxfLeftOutKind::Dimension},
      {"LEADER", DxfLeftOutKind::Leader},
      {"MULTILEADER", DxfLeftOutKind::Leader},
      {"MLEADER", DxfLeftOutKind::Leader},
      {"HATCH", DxfLeftOutKind::Hatch},
      {"MPOLYGON", DxfLeftOutKind::Hatch},
      {"SOLID", DxfLeftOutKind::Solid},
      {"TRACE", DxfLeftOutKind::Solid},
      {"WIPEOUT", DxfLeftOutKind::Solid},
      {"POINT", DxfLeftOutKind::Point},
      {"IMAGE", DxfLeftOutKind::Image},
      {"OLE2FRAME", DxfLeftOutKind::Image},
      {"OLEFRAME", DxfLeftOutKind::Image},
      {"PDFUNDERLAY", DxfLeftOutKind::Image},
      {"DWFUNDERLAY", DxfLeftOutKind::Image},
      {"DGNUNDERLAY", DxfLeftOutKind::Image},
      {"3DFACE", DxfLeftOutKind::ThreeD},
      {"3DSOLID", DxfLeftOutKind::ThreeD},
      {"BODY", DxfLeftOutKind::ThreeD},
      {"REGION", DxfLeftOutKind::ThreeD},
      {"MESH", DxfLeftOutKind::ThreeD},
      {"SURFACE", DxfLeftOutKind::ThreeD},
      {"PLANESURFACE", DxfLeftOutKind::ThreeD},
      {"EXTRUDEDSURFACE", DxfLeftOutKind::ThreeD},
      {"LOFTEDSURFACE", DxfLeftOutKind::ThreeD},
      {"REVOLVEDSURFACE", DxfLeftOutKind::ThreeD},
      {"SWEPTSURFACE", DxfLeftOutKind::ThreeD},
      {"NURBSURFACE", DxfLeftOutKind::ThreeD},
      {"VIEWPORT", DxfLeftOutKind::Viewport},
      {"XLINE", DxfLeftOutKind::Other},
      {"RAY", DxfLeftOutKind::Other},
      {"SHAPE", DxfLeftOutKind::Other},
      {"MLINE", DxfLeftOutKind::Other},
      {"TOLERANCE", DxfLeftOutKind::Other},
      {"ACAD_TABLE", DxfLeftOutKind::Other},
      {"ACAD_PROXY_ENTITY", DxfLeftOutKind::Other},
      {"HELIX", DxfLeftOutKind::Other},
      {"LIGHT", DxfLeftOutKind::Other},
      {"ARCALIGNEDTEXT", DxfLeftOutKind::Other},
  };
  return types;
}

// Object types the adapter builds from the library's calls, or that are no entity.
bool isHandledType(const std::string& type) {
  return isConvertedDxfType(type) || type == "SECTION" || type == "ENDSEC" || type == "EOF";
}

// The pairs of one object as they pass, for what the library's calls do not carry. The
// library reports an object when the next one begins, so the one just finished is kept.
struct RawObject {
  std::string type;
  std::string section;
  std::map<int, std::string> values;  // the last value of each code
  std::string mtextChunks;
  // The points and knots the object holds: the library reports as many as the entity
  // declares, present or not, and only these are kept.
  long points = 0, fitPoints = 0, knots = 0;
};

// Where an entity's layer, linetype, extrusion and paper-space flag come from: the
// library's attributes of the call that reported it, or only the pairs seen (for entities
// the library has no call for, whose attributes are not yet the library's).
enum class EntitySource : bool { GroupsOnly, LibraryCall };

class Adapter : public DL_CreationAdapter {
 public:
  // storeBound: the bytes the model's entities, layers and blocks may take.
  Adapter(DxfModel& model, std::size_t storeBound) : model_(model), storeBound_(storeBound) {}

  void processCodeValuePair(unsigned int code, const std::string& value) override {
    if (code == 0) return beginObject(value);
    if (code == 2 && current_.type == "SECTION") section_ = value;
    if (code < 1000) current_.values[int(code)] = value;
    if (code == 10) ++current_.points;
    if (code == 11) ++current_.fitPoints;
    if (code == 40) ++current_.knots;
  }

  void addMTextChunk(const std::string& text) override {
    if (current_.mtextChunks.size() < maxMTextBytes) current_.mtextChunks += text;
  }

  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") model_.insunits = value;
  }
  void setVariableDouble(const std::string& key, double value, int) override {
    if (key == "$DIMSCALE") model_.dimscale = value;
  }
  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$ACADVER") model_.acadver = value;
    if (key == "$DWGCODEPAGE") model_.codePage = value;
  }

  void addLayer(const DL_LayerData& data) override {
    DxfLayer layer;
    layer.frozen = (data.flags & 1) != 0;
    layer.off = getAttributes().getColor() < 0 || data.off;
    layer.linetype = upper(getAttributes().getLinetype());
    if (!store(sizeof(DxfLayer) + mapNodeBytes)) return;
    model_.layers[upper(data.name)] = layer;
  }

  void addBlock(const DL_BlockData& data) override {
    closePolyline();
    if (!store(sizeof(DxfBlock) + mapNodeBytes)) {
      block_ = &discarded_;  // its entities are not kept either
      return;
    }
    block_ = &model_.blocks[upper(data.name)];
    *block_ = DxfBlock{{data.bpx, data.bpy, data.bpz}, {}};
  }
  void endBlock() override {
    closePolyline();
    block_ = nullptr;
  }

  void addLine(const DL_LineData& d) override {
    add(DxfLine{{d.x1, d.y1, d.z1}, {d.x2, d.y2, d.z2}});
  }
  void addCircle(const DL_CircleData& d) override { add(DxfCircle{{d.cx, d.cy, d.cz}, d.radius}); }
  void addArc(const DL_ArcData& d) override {
    add(DxfArc{{d.cx, d.cy, d.cz}, d.radius, d.angle1, d.angle2});
  }
  void addEllipse(const DL_EllipseData& d) override {
    add(DxfEllipse{{d.cx, d.cy, d.cz}, {d.mx, d.my, d.mz}, d.ratio, d.angle1, d.angle2});
  }

  void addPolyline(const DL_PolylineData& d) override {
    // 3D polylines, polygon meshes and polyface meshes are not plane figures.
    if ((d.flags & (8 | 16 | 64)) != 0) {
      add(DxfLeftOut{DxfLeftOutKind::ThreeD});
      return;
    }
    DxfPolyline polyline;
    polyline.closed = (d.flags & 1) != 0;
    if (completed_.type == "LWPOLYLINE") polyline.declaredVertices = d.number;
    polyline.elevation = getExtrusion()->getElevation();
    if (!add(polyline)) return;
    polyline_ = container().size() - 1;
    polylineOpen_ = true;
  }
  void addVertex(const DL_VertexData& d) override {
    if (!polylineOpen_) return;
    // A spline frame's control points are not on the curve.
    if (completed_.type == "VERTEX" && (intValue(70) & 16) != 0) return;
    DxfPolyline& polyline = std::get<DxfPolyline>(container()[polyline_].shape);
    if (completed_.type == "LWPOLYLINE" && long(polyline.vertices.size()) >= completed_.points)
      return;
    polyline.vertices.push_back({d.x, d.y, d.bulge});
  }
  void endSequence() override { closePolyline(); }

  void addSpline(const DL_SplineData& d) override {
    DxfSpline spline;
    spline.degree = int(d.degree);
    spline.closed = (d.flags & 1) != 0;
    spline.declaredItems = (long long)d.nKnots + d.nControl + d.nFit;
    if (!add(spline)) return;
    spline_ = container().size() - 1;
    splineOpen_ = true;
  }
  void addControlPoint(const DL_ControlPointData& d) override {
    if (!splineOpen_) return;
    DxfSpline& s = openSpline();
    if (long(s.control.size()) >= completed_.points) return;
    s.control.push_back({d.x, d.y, d.z});
    s.weights.push_back(d.w);
  }
  void addKnot(const DL_KnotData& d) override {
    if (splineOpen_ && long(openSpline().knots.size()) < completed_.knots)
      openSpline().knots.push_back(d.k);
  }
  void addFitPoint(const DL_FitPointData& d) override {
    if (splineOpen_ && long(openSpline().fit.size()) < completed_.fitPoints)
      openSpline().fit.push_back({d.x, d.y, d.z});
  }

  void addText(const DL_TextData& d) override { add(text(d)); }
  void addAttribute(const DL_AttributeData& d) override {
    if ((intValue(70) & 1) != 0) return;  // an invisible attribute
    add(text(d));
  }

  void addMText(const DL_MTextData& d) override {
    DxfMText m;
    m.raw = (completed_.mtextChunks + d.text).substr(0, maxMTextBytes);
    m.insertion = {d.ipx, d.ipy, d.ipz};
    m.direction = {finiteOr(d.dirx), finiteOr(d.diry), finiteOr(d.dirz)};
    m.height = d.height;
    m.rotationDegrees = finiteOr(degrees(d.angle));
    m.attachment = d.attachmentPoint;
    m.lineSpacingFactor = d.lineSpacingFactor > 0 ? d.lineSpacingFactor : 1.0;
    add(m);
  }

  void addInsert(const DL_InsertData& d) override {
    DxfInsert insert;
    insert.block = upper(d.name);
    insert.point = {d.ipx, d.ipy, d.ipz};
    insert.scaleX = d.sx;
    insert.scaleY = d.sy;
    insert.angleDegrees = d.angle;
    insert.columns = std::max(1, d.cols);
    insert.rows = std::max(1, d.rows);
    insert.columnSpacing = d.colSp;
    insert.rowSpacing = d.rowSp;
    add(insert);
  }

 private:
  void beginObject(const std::string& type) {
    completed_ = std::move(current_);
    current_ = RawObject{type, section_, {}, {}};
    if (type == "ENDSEC") section_.clear();
    noteLeftOut();
  }

  // Entities the library has no call for, or whose call the adapter does not take, are
  // counted where they stand.
  void noteLeftOut() {
    if (completed_.type.empty() || isHandledType(completed_.type)) return;
    const auto kind = leftOutTypes().find(completed_.type);
    add(DxfLeftOut{kind != leftOutTypes().end() ? kind->second : DxfLeftOutKind::Other},
        EntitySource::GroupsOnly);
  }

  bool inEntitySection() const { return block_ != nullptr || completed_.section == "ENTITIES"; }

  int intValue(int code) const {
    const auto v = completed_.values.find(code);
    return v == completed_.values.end() ? 0 : std::atoi(v->second.c_str());
  }
  double realValue(int code, double otherwise) const {
    const auto v = completed_.values.find(code);
    return v == completed_.values.end() ? otherwise : std::atof(v->second.c_str());
  }

  static double finiteOr(double v) { return std::isfinite(v) ? v : 0.0; }

  DxfText text(const DL_TextData& d) const {
    DxfText t;
    t.raw = d.text;
    t.insertion = {d.ipx, d.ipy, d.ipz};
    const bool aligned = std::isfinite(d.apx) && std::isfinite(d.apy);
    t.alignment = aligned ? DxfPoint{d.apx, d.apy, finiteOr(d.apz)} : t.insertion;
    t.height = d.height;
    t.rotationDegrees = finiteOr(degrees(d.angle));
    t.horizontal = aligned ? d.hJustification : 0;
    t.vertical = aligned ? d.vJustification : 0;
    t.widthOrObliqueSet = std::fabs(d.xScaleFactor - 1.0) > 1e-9 || realValue(51, 0.0) != 0.0;
    return t;
  }

  std::vector<DxfEntity>& container() {
    return block_ != nullptr ? block_->entities : model_.modelSpace;
  }

  DxfSpline& openSpline() { return std::get<DxfSpline>(container()[spline_].shape); }

  void closePolyline() { polylineOpen_ = false; }

  // Stores an entity of the current block or of model space; false when it belongs to
  // neither (paper space is only counted). The library's attributes belong to the entity
  // in its own calls, not yet when a pair begins the next object.
  bool add(DxfShape shape, EntitySource source = EntitySource::LibraryCall) {
    const bool fromLibraryCall = source == EntitySource::LibraryCall;
    if (!std::holds_alternative<DxfPolyline>(shape)) closePolyline();
    splineOpen_ = false;
    if (!inEntitySection()) return false;
    const bool paperSpace =
        intValue(67) == 1 || (fromLibraryCall && getAttributes().isInPaperSpace());
    if (block_ == nullptr && paperSpace) {
      ++model_.paperSpaceEntities;
      return false;
    }
    // Twice its size: the vector it goes into may hold as much again in reserve.
    if (!store(2 * sizeof(DxfEntity))) return false;
    DxfEntity e{std::move(shape), "0", "BYLAYER", {}};
    if (fromLibraryCall) {
      e.layer = upper(getAttributes().getLayer());
      e.linetype = upper(getAttributes().getLinetype());
      const double* n = getExtrusion()->getDirection();
      e.extrusion = {n[0], n[1], n[2]};
    }
    container().push_back(std::move(e));
    return true;
  }

  // What a map's node takes beside its value: links, colour and the key's string.
  static constexpr std::size_t mapNodeBytes = 96;

  // Counts bytes the model takes; false, and the model marked as cut, beyond the bound.
  bool store(std::size_t bytes) {
    if (model_.cut || stored_ + bytes > storeBound_) {
      model_.cut = true;
      return false;
    }
    stored_ += bytes;
    return true;
  }

  DxfModel& model_;
  std::size_t storeBound_;
  std::size_t stored_ = 0;
  DxfBlock discarded_;  // where the entities of a block that is not kept go: nowhere
  RawObject current_, completed_;
  std::string section_;
  DxfBlock* block_ = nullptr;  // owned by the model
  std::size_t polyline_ = 0, spline_ = 0;
  bool polylineOpen_ = false, splineOpen_ = false;
};

// A read-only stream over the bytes, closed on scope exit.
struct MemoryFile {
  explicit MemoryFile(std::string_view bytes)
      : file(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r")) {}
  ~MemoryFile() {
    if (file != nullptr) std::fclose(file);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  FILE* file;
};

}  // namespace

bool readDxfModel(std::string_view acceptedPairs, DxfModel& model, std::string& reason,
                  const ReadingControl* control) {
  try {
    // The model may take a small multiple of what the library reads, and a fixed allowance
    // for small drawings.
    Adapter adapter(model, modelBytesPerPairByte * acceptedPairs.size() + modelAllowanceBytes);
    auto dxf = std::make_unique<DL_Dxf>();
    // Reading an empty stream sets the reader's start state, which only its in() sets;
    // the pairs themselves go through the FILE reader, the one that reports every pair.
    std::istringstream empty;
    dxf->in(empty, &adapter);
    MemoryFile memory(acceptedPairs);
    if (memory.file == nullptr) {
      reason = words("DxfReading", "risbe ni mogoče brati iz pomnilnika");
      return false;
    }
    // The groups between two looks at the control.
    constexpr unsigned groupsPerLook = 65536;
    for (unsigned groups = 1; dxf->readDxfGroups(memory.file, &adapter); ++groups) {
      if (control == nullptr || groups % groupsPerLook != 0) continue;
      if (control->cancelled()) {
        reason = words("DxfReading", "branje je bilo preklicano");
        return false;
      }
      control->report(0, 50, double(std::ftell(memory.file)), double(acceptedPairs.size()));
    }
    return true;
  } catch (const std::exception& e) {
    reason = fillIn(words("DxfReading", "knjižnica DXF je odnehala: %1"), {e.what()});
  } catch (...) {
    reason = words("DxfReading", "knjižnica DXF je odnehala");
  }
  return false;
}

DxfReadResult readDxf(std::string_view bytes, const DxfPlacing& placing,
                      const ReadingControl* control) {
  DxfReadResult result;
  try {
    DxfPrepassResult prepass = prepassDxf(bytes);
    if (!prepass.accepted) {
      result.refused = true;
      result.reason = prepass.reason;
      return result;
    }
    DxfModel model;
    if (!readDxfModel(prepass.pairs, model, result.reason, control)) {
      result.refused = true;
      result.cancelled = control != nullptr && control->cancelled();
      return result;
    }
    prepass.pairs = std::string();
    if (placing.insunits) model.insunits = *placing.insunits;
    result.insunits = model.insunits;
    result.conversion = convertDxfModel(model, placing, control);
    if (result.conversion.cancelled) {
      result = DxfReadResult{};
      result.refused = result.cancelled = true;
      result.reason = words("DxfReading", "branje je bilo preklicano");
      return result;
    }
    if (control != nullptr) control->report(0, 100, 1.0, 1.0);
  } catch (const std::exception& e) {
    result = DxfReadResult{
        true, fillIn(words("DxfReading", "branje se je ustavilo: %1"), {e.what()}), false, {}};
  }
  return result;
}
