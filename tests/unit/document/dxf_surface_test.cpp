// The DXF surface: points through its mapping and sheet origin, filled polygons as solids,
// arcs in the direction the sheet shows them, ellipses, and text boxes in the face's widths.
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "document/dxf/write/string_writer.h"
#include "document/dxf/write/surface.h"
#include "dxf_records.h"
#include "shapes/units.h"

namespace {

using namespace dxf_records;

// The entities drawn on a fresh surface.
std::vector<Entity> drawn(const std::function<void(DxfSurface&)>& draw) {
  DL_Dxf dxf;
  DxfStringWriter out;
  DxfEntityWriter entities(dxf, out);
  DxfSurface surface(entities, "Okvir");
  draw(surface);
  return recordsIn(out.text());
}

// DXF millimetres (y up from the 297 mm sheet's bottom) of a point in sheet units.
double mmX(double x) { return x / 100.0; }
double mmY(double y) { return (29700.0 - y) / 100.0; }

TEST(DxfSurface, PointsGoThroughTheMappingAndTheSheetOrigin) {
  struct Case {
    const char* name;
    std::function<void(DxfSurface&)> map;
    SheetPoint a, b;  // where logical (100, 200) and (300, 400) land, in sheet units
  };
  const Case cases[] = {
      {"default", [](DxfSurface&) {}, {100, 200}, {300, 400}},
      {"extents count only when anisotropic",
       [](DxfSurface& s) {
         s.setWindowExt(2, 2);
         s.setViewportOrg(5, 7);
       },
       {105, 207},
       {305, 407}},
      {"halved, both origins and the sheet origin",
       [](DxfSurface& s) {
         s.setMapMode(MapMode::Anisotropic);
         s.setWindowExt(2, 2);
         s.setWindowOrg(100, 0);
         s.setViewportOrg(50, 30);
         s.setSheetOrigin({10, 10});
       },
       {40, 120},
       {140, 220}},
      {"mirrored y",
       [](DxfSurface& s) {
         s.setMapMode(MapMode::Anisotropic);
         s.setViewportExt(1, -1);
         s.setViewportOrg(0, 1000);
       },
       {100, 800},
       {300, 600}},
      {"a zero extent is refused",
       [](DxfSurface& s) {
         s.setMapMode(MapMode::Anisotropic);
         s.setWindowExt(0, 5);
         s.setViewportExt(3, 0);
       },
       {100, 200},
       {300, 400}},
      // The sheet frame: the origin where the drawing lies, then the frame's own origin
      // 420/256 inch higher on an A4 sheet.
      {"the printed frame above the drawing",
       [](DxfSurface& s) {
         setPrinterMapping(s);
         moveToSheetDrawing(s, SheetSize::A4);
         s.setSheetOrigin(s.viewportOrg());
         s.setViewportOrg(s.viewportOrg().cx, 800);
       },
       {100, 200 - 4200},
       {300, 400 - 4200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = ofType(drawn([&](DxfSurface& s) {
                                c.map(s);
                                const Point points[2] = {{100, 200}, {300, 400}};
                                s.polyline(points, 2);
                              }),
                              "LINE");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first(8), "Okvir");
    EXPECT_DOUBLE_EQ(lines[0].number(10), mmX(c.a.x));
    EXPECT_DOUBLE_EQ(lines[0].number(20), mmY(c.a.y));
    EXPECT_DOUBLE_EQ(lines[0].number(11), mmX(c.b.x));
    EXPECT_DOUBLE_EQ(lines[0].number(21), mmY(c.b.y));
  }
}

// Whatever is drawn under a mapping comes out as the same drawing made at the mapped points
// and sizes under the plain one.
TEST(DxfSurface, EveryPrimitiveIsMappedAlike) {
  const auto scene = [](DxfSurface& s, int k, int dx, int dy) {
    const auto p = [&](int x, int y) {
      return Point{std::int16_t(x * k + dx), std::int16_t(y * k + dy)};
    };
    const Point quad[4] = {p(0, 0), p(40, 0), p(40, 20), p(0, 20)};
    s.polygon(quad, 4);
    s.selectBrush(Brush::Black);
    s.polygon(quad, 4);
    s.ellipse(p(10, 10).x, p(10, 10).y, p(30, 30).x, p(30, 30).y);
    s.selectBrush(Brush::Hollow);
    s.ellipse(p(10, 10).x, p(10, 10).y, p(50, 30).x, p(50, 30).y);
    s.arc(p(0, 0).x, p(0, 0).y, p(60, 60).x, p(60, 60).y, p(60, 30).x, p(60, 30).y, p(30, 0).x,
          p(30, 0).y);
    s.rectangle(p(5, 5).x, p(5, 5).y, p(15, 25).x, p(15, 25).y);
    s.moveTo(p(70, 70).x, p(70, 70).y);
    s.lineTo(p(90, 75).x, p(90, 75).y);
    s.selectFont(Font{.height = -20 * k, .face = "Arial"});
    s.setTextAlign(TextAlign::Centre | TextAlign::Bottom);
    s.textOut(p(50, 50).x, p(50, 50).y, "Ab", 2);
  };
  const auto withoutHandles = [](std::vector<Entity> entities) {
    for (Entity& e : entities) e.groups.erase(5);
    return entities;
  };
  const auto plain = withoutHandles(drawn([&](DxfSurface& s) { scene(s, 2, 1000, 3000); }));
  const auto mapped = withoutHandles(drawn([&](DxfSurface& s) {
    s.setMapMode(MapMode::Anisotropic);
    s.setWindowExt(1, 1);
    s.setViewportExt(2, 2);
    s.setViewportOrg(1200, 3300);
    s.setSheetOrigin({200, 300});
    scene(s, 1, 0, 0);
  }));
  ASSERT_EQ(plain.size(), mapped.size());
  ASSERT_EQ(plain.size(), 4u + 1u + 16u + 1u + 1u + 4u + 1u + 1u);
  // The line from moveTo's point to lineTo's.
  const Entity& drawnLine = plain[27];
  ASSERT_EQ(drawnLine.type, "LINE");
  EXPECT_DOUBLE_EQ(drawnLine.number(10), mmX(2 * 70 + 1000));
  EXPECT_DOUBLE_EQ(drawnLine.number(20), mmY(2 * 70 + 3000));
  EXPECT_DOUBLE_EQ(drawnLine.number(11), mmX(2 * 90 + 1000));
  EXPECT_DOUBLE_EQ(drawnLine.number(21), mmY(2 * 75 + 3000));
  for (std::size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(plain[i].type + " " + std::to_string(i));
    EXPECT_EQ(mapped[i].type, plain[i].type);
    EXPECT_EQ(mapped[i].groups, plain[i].groups);
  }
}

TEST(DxfSurface, BlackPolygonsOfThreeOrFourCornersAreSolids) {
  const Point corners[5] = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {-200, 250}};
  struct Case {
    Brush brush;
    int count;
    std::size_t solids, lines;
    std::vector<int> solidCorners;  // the corners at groups 10, 11, 12 and 13
  };
  const Case cases[] = {
      {Brush::Black, 4, 1, 0, {0, 1, 3, 2}}, {Brush::Black, 3, 1, 0, {0, 1, 2, 2}},
      {Brush::Black, 5, 0, 5, {}},           {Brush::Hollow, 4, 0, 4, {}},
      {Brush::White, 3, 0, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.brush == Brush::Black ? " black" : " not black"));
    const auto entities = drawn([&](DxfSurface& s) {
      s.selectBrush(c.brush);
      s.polygon(corners, c.count);
    });
    const auto solids = ofType(entities, "SOLID");
    const auto lines = ofType(entities, "LINE");
    ASSERT_EQ(solids.size(), c.solids);
    ASSERT_EQ(lines.size(), c.lines);
    for (std::size_t k = 0; k < c.solidCorners.size(); ++k) {
      const Point p = corners[c.solidCorners[k]];
      EXPECT_DOUBLE_EQ(solids[0].number(10 + int(k)), mmX(p.x)) << k;
      EXPECT_DOUBLE_EQ(solids[0].number(20 + int(k)), mmY(p.y)) << k;
    }
    // An outline closes on its first corner.
    if (!lines.empty()) {
      EXPECT_DOUBLE_EQ(lines.back().number(11), mmX(corners[0].x));
      EXPECT_DOUBLE_EQ(lines.back().number(21), mmY(corners[0].y));
    }
  }
}

// The box (0, 0)-(2000, 2000): its centre (1000, 1000), radius 10 mm.
TEST(DxfSurface, ArcsRunCounterClockwiseAsTheSheetShowsThem) {
  const Point east{2000, 1000}, north{1000, 0}, west{0, 1000};
  struct Case {
    const char* name;
    Point from, to;
    bool mirrored;
    double start, end;
  };
  const Case cases[] = {
      {"east to north: the upper right quarter", east, north, false, 0.0, 90.0},
      {"north to east: three quarters", north, east, false, 90.0, 0.0},
      {"east to west over the top", east, west, false, 0.0, 180.0},
      {"mirrored: the upper right quarter becomes the lower right", east, north, true, 270.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto arcs = ofType(drawn([&](DxfSurface& s) {
                               if (c.mirrored) {
                                 s.setMapMode(MapMode::Anisotropic);
                                 s.setViewportExt(1, -1);
                                 s.setViewportOrg(0, 2000);
                               }
                               s.arc(0, 0, 2000, 2000, c.from.x, c.from.y, c.to.x, c.to.y);
                             }),
                             "ARC");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(arcs[0].number(10), 10.0);
    EXPECT_DOUBLE_EQ(arcs[0].number(20), mmY(1000));
    EXPECT_DOUBLE_EQ(arcs[0].number(40), 10.0);
    EXPECT_NEAR(arcs[0].number(50), c.start, 1e-9);
    EXPECT_NEAR(arcs[0].number(51), c.end, 1e-9);
  }
  // Equal rays draw the whole circle.
  const auto whole = drawn([](DxfSurface& s) { s.arc(0, 0, 2000, 2000, 0, 0, 0, 0); });
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].type, "CIRCLE");
}

// Ellipses keep both radii: the major axis along the longer side, the parameters of an arc
// those of the circle the ellipse was stretched from.
TEST(DxfSurface, EllipsesThatAreNoCirclesStayEllipses) {
  struct Case {
    const char* name;
    int right, bottom;  // of a box from (0, 0)
    bool asArc;
    double majorX, majorY, ratio, start, end;  // mm and radians
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {"wide", 4000, 2000, false, 20.0, 0.0, 0.5, 0.0, 2 * pi},
      {"tall", 2000, 4000, false, 0.0, 20.0, 0.5, -pi / 2, 1.5 * pi},
      {"wide, east to north", 4000, 2000, true, 20.0, 0.0, 0.5, 0.0, pi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ellipses =
        ofType(drawn([&](DxfSurface& s) {
                 if (c.asArc)
                   s.arc(0, 0, c.right, c.bottom, c.right, c.bottom / 2, c.right / 2, 0);
                 else
                   s.ellipse(0, 0, c.right, c.bottom);
               }),
               "ELLIPSE");
    ASSERT_EQ(ellipses.size(), 1u);
    const Entity& e = ellipses[0];
    EXPECT_DOUBLE_EQ(e.number(10), mmX(c.right / 2.0));
    EXPECT_DOUBLE_EQ(e.number(20), mmY(c.bottom / 2.0));
    EXPECT_NEAR(e.number(11), c.majorX, 1e-9);
    EXPECT_NEAR(e.number(21), c.majorY, 1e-9);
    EXPECT_NEAR(e.number(40), c.ratio, 1e-9);
    EXPECT_NEAR(e.number(41), c.start, 1e-9);
    EXPECT_NEAR(e.number(42), c.end, 1e-9);
  }
}

// The printed sheet measures its fields by these boxes to decide whether they fit.
TEST(DxfSurface, TextBoxesInTheFacesWidthsAtTheFontsEm) {
  DL_Dxf dxf;
  DxfStringWriter out;
  DxfEntityWriter entities(dxf, out);
  DxfSurface s(entities, "Okvir");
  s.selectFont(Font{.height = -550, .face = "Arial"});
  const Extent wide = s.textExtent("WWW", 3), narrow = s.textExtent("iii", 3);
  EXPECT_GT(wide.cx, 2 * narrow.cx);
  EXPECT_GT(wide.cy, 550);  // the cell is taller than the em
  // A condensed font does not narrow a DXF text.
  s.selectFont(Font{.height = -550, .width = 100, .face = "Arial"});
  EXPECT_EQ(s.textExtent("WWW", 3), wide);
  s.selectFont(Font{.height = -1100, .face = "Arial"});
  EXPECT_NEAR(s.textExtent("WWW", 3).cx, 2 * wide.cx, 1);
  EXPECT_EQ(s.textExtent("WWW", 0), (Extent{}));
  EXPECT_TRUE(out.text().empty());  // measuring draws nothing
}

}  // namespace
