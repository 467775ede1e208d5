// What the DXF reader collects from a drawing before anything is converted: the entities of
// model space and of every block, in file order, with the layers, the header's units and
// encoding. Plain data, in the drawing's own units and coordinate systems.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

struct DxfPoint {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct DxfLine {
  DxfPoint a, b;
};
struct DxfCircle {
  DxfPoint centre;
  double radius = 0.0;
};
struct DxfArc {
  DxfPoint centre;
  double radius = 0.0;
  double startDegrees = 0.0, endDegrees = 0.0;
};
struct DxfVertex {
  double x = 0.0, y = 0.0, bulge = 0.0;
};
// LWPOLYLINE and 2D POLYLINE, in the entity's own coordinate system.
struct DxfPolyline {
  std::vector<DxfVertex> vertices;
  bool closed = false;
  double elevation = 0.0;
  long long declaredVertices = 0;  // an LWPOLYLINE's count, whether or not they came
};
struct DxfEllipse {
  DxfPoint centre, majorAxis;  // the major axis relative to the centre
  double ratio = 1.0;
  double startParameter = 0.0, endParameter = 0.0;  // radians
};
struct DxfSpline {
  int degree = 3;
  bool closed = false;
  std::vector<DxfPoint> control;
  std::vector<double> weights;
  std::vector<double> knots;
  std::vector<DxfPoint> fit;
  long long declaredItems = 0;  // knots, control and fit points the entity declares
};
struct DxfText {
  std::string raw;  // the drawing's bytes
  DxfPoint insertion, alignment;
  double height = 0.0, rotationDegrees = 0.0;
  int horizontal = 0, vertical = 0;
  bool widthOrObliqueSet = false;  // a width factor other than 1 or an obliquing angle
};
struct DxfMText {
  std::string raw;
  DxfPoint insertion;
  DxfPoint direction;  // the text's x axis in world coordinates; zero when not given
  double height = 0.0, rotationDegrees = 0.0;
  int attachment = 1;  // 1..9: top, middle, bottom rows of left, centre, right
  double lineSpacingFactor = 1.0;
};
struct DxfInsert {
  std::string block;  // upper case
  DxfPoint point;
  double scaleX = 1.0, scaleY = 1.0;
  double angleDegrees = 0.0;
  int columns = 1, rows = 1;
  double columnSpacing = 0.0, rowSpacing = 0.0;
};

// Entities that are never drawn, by what the report calls them.
enum class DxfLeftOutKind {
  Dimension,
  Leader,
  Hatch,
  Solid,
  Point,
  Image,
  ThreeD,
  Viewport,
  Other,
};
struct DxfLeftOut {
  DxfLeftOutKind kind = DxfLeftOutKind::Other;
};

using DxfShape = std::variant<DxfLine, DxfCircle, DxfArc, DxfPolyline, DxfEllipse, DxfSpline,
                              DxfText, DxfMText, DxfInsert, DxfLeftOut>;

struct DxfEntity {
  DxfShape shape;
  std::string layer = "0";           // upper case
  std::string linetype = "BYLAYER";  // upper case
  DxfPoint extrusion{0.0, 0.0, 1.0};
};

struct DxfBlock {
  DxfPoint base;
  std::vector<DxfEntity> entities;
};

struct DxfLayer {
  bool off = false;
  bool frozen = false;
  std::string linetype = "CONTINUOUS";  // upper case
};

struct DxfModel {
  std::vector<DxfEntity> modelSpace;
  std::map<std::string, DxfBlock> blocks;  // by upper-case name
  std::map<std::string, DxfLayer> layers;  // by upper-case name
  int paperSpaceEntities = 0;
  // Reading stopped keeping entities, layers and blocks: the model would have outgrown the
  // memory it may take for the file's size.
  bool cut = false;
  int insunits = 0;
  double dimscale = 1.0;  // $DIMSCALE: CAD programs set their plot scale's reciprocal
  std::string acadver;
  std::string codePage;
};
