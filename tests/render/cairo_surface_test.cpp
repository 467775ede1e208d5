// The cairo surface against the Qt surface, primitive by primitive: each case is drawn on
// both at 25 units a pixel, and every dark pixel of either lies within one pixel of a mark
// of the other. Arc direction, left-out far edges, pen widths, dotted pens, text alignment,
// rotation, condensed widths and the dimension face's glyphs all show here.
#include "platform/cairo_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/qt_surface.h"

namespace {

constexpr int width = 740, height = 300;
constexpr int sheetUnits = 18500;  // 25 units a pixel

void screenMapping(DrawingSurface& s) {
  s.setMapMode(MapMode::Anisotropic);
  s.setWindowExt(sheetUnits, sheetUnits);
  s.setViewportExt(width, width);
}

using Drawing = std::function<void(DrawingSurface&)>;

QImage throughQt(const Drawing& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    QtSurface surface(painter, DeviceMetrics{96, 96, width, height}, TextSmoothing::Smoothed);
    screenMapping(surface);
    draw(surface);
  }
  painter.end();
  return image;
}

QImage throughCairo(const Drawing& draw) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // lines as the Qt surface draws them
  // A one-pixel line at a whole coordinate lies between two rows of pixel centres, and the
  // two rasterisers take different ones; a quarter pixel makes both take the lower row and
  // leaves every edge of a filled box on its row.
  cairo_translate(cr, 0.25, 0.25);
  {
    CairoSurface surface(cr, DeviceMetrics{96, 96, width, height});
    screenMapping(surface);
    draw(surface);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
  QImage image(width, height, QImage::Format_RGB32);
  const unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (int y = 0; y < height; ++y) std::copy_n(data + y * stride, width * 4, image.scanLine(y));
  cairo_surface_destroy(target);
  return image;
}

int darkness(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}); }

// Ink pixels (darker than mid-grey) of a farther than one pixel from every mark (any pixel
// clearly not white) of b; the count of a's ink goes to inked.
int strayInk(const QImage& a, const QImage& b, int& inked) {
  int stray = 0;
  inked = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (darkness(a.pixel(x, y)) >= 128) continue;
      ++inked;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && darkness(b.pixel(nx, ny)) < 192;
        }
      if (!near) ++stray;
    }
  return stray;
}

bool line(DrawingSurface& s, int x1, int y1, int x2, int y2) {
  const Point points[] = {{std::int16_t(x1), std::int16_t(y1)},
                          {std::int16_t(x2), std::int16_t(y2)}};
  return s.polyline(points, 2);
}

Font font(const char* face, int height, int escapement = 0, int width = 0, int weight = 400) {
  Font f;
  f.face = face;
  f.height = height;
  f.escapement = escapement;
  f.width = width;
  f.weight = weight;
  return f;
}

void text(DrawingSurface& s, const Font& f, unsigned align, int x, int y,
          const std::string& bytes) {
  s.selectFont(f);
  s.setTextAlign(align);
  s.textOut(x, y, bytes.data(), int(bytes.size()));
}

constexpr Pen thin{PenStyle::Solid, 0, rgb(0, 0, 0)};
constexpr Pen wide{PenStyle::Solid, 100, rgb(0, 0, 0)};
constexpr Pen dotted{PenStyle::Dotted, 0, rgb(0, 0, 0)};

struct PrimitiveCase {
  const char* name;
  Drawing draw;
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class CairoAgainstQt : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(CairoAgainstQt, InkWithinAPixel) {
  const QImage qt = throughQt(GetParam().draw), cairo = throughCairo(GetParam().draw);
  int qtInk = 0, cairoInk = 0;
  EXPECT_EQ(strayInk(cairo, qt, cairoInk), 0) << "cairo's ink away from Qt's";
  EXPECT_EQ(strayInk(qt, cairo, qtInk), 0) << "Qt's ink away from cairo's";
  EXPECT_GT(qtInk, 0) << "the case draws nothing";
  if (HasFailure()) {
    qt.save(QString::fromLatin1("/tmp/zelbanje-cairo-case-%1-qt.png").arg(GetParam().name));
    cairo.save(QString::fromLatin1("/tmp/zelbanje-cairo-case-%1-cairo.png").arg(GetParam().name));
  }
}

const PrimitiveCase cases[] = {
    {"lines",
     [](DrawingSurface& s) {
       s.selectPen(thin);
       line(s, 500, 500, 9000, 500);
       line(s, 500, 500, 500, 6000);
       line(s, 1000, 1000, 8000, 6000);
       s.selectPen(wide);
       line(s, 10000, 1000, 17000, 5000);
       s.moveTo(10000, 6000);
       s.lineTo(12000, 6500);
       s.lineTo(14000, 6000);
     }},
    {"dotted",
     [](DrawingSurface& s) {
       s.selectPen(dotted);
       line(s, 500, 3000, 17000, 3000);
       line(s, 9000, 200, 9000, 7000);
     }},
    {"boxes",
     [](DrawingSurface& s) {
       s.selectPen(thin);
       s.selectBrush(Brush::Hollow);
       s.rectangle(1000, 1000, 6000, 5000);
       s.ellipse(7000, 1000, 12000, 6000);
       s.selectBrush(Brush::Black);
       s.ellipse(13000, 1000, 15000, 3000);
       const Point triangle[] = {{13000, 4000}, {17000, 4000}, {15000, 7000}};
       s.polygon(triangle, 3);
       s.selectBrush(Brush::White);
       s.rectangle(14000, 4500, 16000, 5000);
     }},
    {"arcs",
     [](DrawingSurface& s) {
       s.selectPen(thin);
       // A quarter counter-clockwise from the right to the top, and the other three quarters.
       s.arc(1000, 1000, 6000, 6000, 6000, 3500, 3500, 1000);
       s.arc(7000, 1000, 12000, 6000, 9500, 1000, 12000, 3500);
       s.selectPen(wide);
       s.arc(13000, 1000, 17000, 5000, 15000, 1000, 15000, 1000);  // the same ray: all of it
     }},
    {"texts",
     [](DrawingSurface& s) {
       text(s, font("Arial", -550), TextAlign::Left | TextAlign::Bottom, 500, 2000,
            "OSNOVNA \x8aOLA");
       text(s, font("Arial", -550, 0, 137), TextAlign::Left | TextAlign::Bottom, 500, 4000,
            "Ploscica z luknjami");
       text(s, font("Arial", -400, 0, 0, 700), TextAlign::Centre | TextAlign::Bottom, 12000, 2000,
            "12 34");
       text(s, font("Arial", -400), TextAlign::Right | 24, 17500, 4000, "desno");
     }},
    {"rotated_numbers",
     [](DrawingSurface& s) {
       s.selectPen(thin);
       line(s, 500, 3000, 17500, 3000);  // under the numbers' white boxes
       text(s, font("GreekMathSymbols", 400, 900), TextAlign::Centre | TextAlign::Bottom, 3000,
            3000, "f25");
       text(s, font("GreekMathSymbols", 400, 450), TextAlign::Centre | TextAlign::Bottom, 8000,
            3000,
            "\x7f"
            "40");
       text(s, font("GreekMathSymbols", 400, 0), TextAlign::Centre | TextAlign::Bottom, 13000, 3000,
            "R12 34\xb0");
     }},
};

INSTANTIATE_TEST_SUITE_P(Primitives, CairoAgainstQt, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                           return std::string(info.param.name);
                         });

// Both surfaces answer the layout's extents from the face tables: the same integers.
TEST(CairoSurfaceText, ExtentsAreTheQtSurfacesIntegers) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  QtSurface qt(painter, DeviceMetrics{600, 600, 4958, 7017}, TextSmoothing::Smoothed);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(target);
  {
    CairoSurface cairo(cr, DeviceMetrics{600, 600, 4958, 7017});
    for (DrawingSurface* s :
         {static_cast<DrawingSurface*>(&qt), static_cast<DrawingSurface*>(&cairo)}) {
      s->setMapMode(MapMode::Anisotropic);
      s->setWindowExt(2540, 2540);
      s->setViewportExt(600, 600);
    }
    for (const Font& f :
         {font("Arial", -550), font("Arial", -550, 0, 120), font("Arial", -240, 0, 0, 700),
          font("GreekMathSymbols", -400), font("GreekMathSymbols", 400)})
      for (const std::string bytes : {"OSNOVNA \x8aOLA", "Janez Novak", "f25\xb0",
                                      "\x7f"
                                      "40"}) {
        qt.selectFont(f);
        cairo.selectFont(f);
        EXPECT_EQ(cairo.textExtent(bytes.data(), int(bytes.size())),
                  qt.textExtent(bytes.data(), int(bytes.size())))
            << f.face << " " << f.height << " " << f.width << " " << bytes;
      }
    EXPECT_EQ(cairo.textExtent("", 0), (Extent{}));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

}  // namespace
