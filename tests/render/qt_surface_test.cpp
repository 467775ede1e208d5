// The QPainter surface drawn into images: mapping, pens, mix modes, excluded edges, arc
// direction, text placement and the stand-in fonts.
#include "platform/qt_surface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QSvgGenerator>
#include <optional>

#include "platform/qt_font.h"

namespace {

// Draws lines, shapes and text through a QtSurface, mostly into raster images, and judges the
// result by exact pixel colours, bounding boxes and counts. Tests on the CanvasTest fixture select
// pen, brush, font or mix, draw in sheet units, then call done(), which ends painting before the
// pixels are read. Tests that need several rounds call restart() for a blank canvas or snapshot()
// to go on over the same pixels; both build a new surface, so selections have to be made again.
// The tests outside the fixture build their own painter, or check font choice and
// byte-to-character mapping without drawing.
constexpr int sheetUnits = 18500;
constexpr int canvasWidth = 740;  // 25 units per pixel
// 18500 / 740 is exactly 25, so the integer division loses nothing and coordinates that are
// multiples of 25 fall on whole pixels: unit 1000 is pixel 40.
constexpr int unitsPerPixel = sheetUnits / canvasWidth;

// QImage::pixel() gives an RGB32 pixel with full alpha, as qRgb() does, so these can be compared
// with == directly.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

// Pure red counts as dark too (its qGray is 87), while the mid-grey background of some tests, 128,
// does not.
bool isDark(QRgb p) { return qGray(p) < 128; }

// Bounding box of the pixels that satisfy pick; null when there are none.
template <class Pick>
QRect boundsOf(const QImage& image, Pick pick) {
  // A default QRect is null and uniting it with another rectangle gives that rectangle, so the
  // first hit sets the box and later ones grow it.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (pick(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// Same as boundsOf but limited to area, with the answer in the coordinates of the whole image.
template <class Pick>
QRect boundsIn(const QImage& image, const QRect& area, Pick pick) {
  // The copy starts at (0, 0), so the box is moved back by the area's corner. A null box stays
  // null when moved, so callers can still test isNull(). Keep area inside the image: copy() fills
  // what lies beyond with zeros, which would read as black.
  return boundsOf(image.copy(area), pick).translated(area.topLeft());
}

template <class Pick>
int countOf(const QImage& image, const QRect& area, Pick pick) {
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= here.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (pick(image.pixel(x, y))) ++n;
  return n;
}

// A negative height is the height of the characters, a positive one that of the whole cell;
// escapement is in tenths of a degree, so 900 reads upwards. The weight keeps Font's default.
Font font(const char* face, int height, int escapement = 0) {
  Font f;
  f.face = face;
  f.height = height;
  f.escapement = escapement;
  return f;
}

// A canvas-sized image with a surface on it in the screen mapping.
class CanvasTest : public testing::Test {
 protected:
  void SetUp() override { restart(QColor(white)); }
  void TearDown() override { finish(); }

  // Gives a blank canvas and a new surface in the screen mapping, whatever was drawn before. Tests
  // with a table of cases call it once per case so that no ink or selection carries over.
  void restart(const QColor& fill) {
    // The old painter must let go of the image before the image is replaced below.
    finish();
    image = QImage(canvasWidth, 500, QImage::Format_RGB32);
    image.fill(fill);
    painter.emplace(&image);
    surface.emplace(*painter, DeviceMetrics{96, 96, canvasWidth, 500});
    surface->setMapMode(MapMode::Anisotropic);
    surface->setWindowOrg(0, 0);
    surface->setWindowExt(sheetUnits, sheetUnits);
    surface->setViewportOrg(0, 0);
    // The width serves for both axes although the image is 500 high: 18500 units become 740 pixels
    // each way, so a circle stays round. The canvas therefore ends at unit 12500 downwards.
    surface->setViewportExt(canvasWidth, canvasWidth);
  }
  // Ends painting so the image can be read.
  const QImage& done() {
    // The reference is to the fixture's own image, so a later restart() or snapshot() changes what
    // the caller sees through it. The surface is gone after this call.
    finish();
    return image;
  }
  void finish() {
    // The surface works on the painter, so it goes first. Resetting an empty optional does
    // nothing, which lets SetUp, done() and TearDown all pass through here.
    surface.reset();
    painter.reset();
  }
  // Ends painting, keeps a copy, and starts painting again on the same pixels.
  QImage snapshot() {
    // copy() makes a picture of its own, so painting that continues on image does not alter it.
    const QImage copy = done().copy();
    painter.emplace(&image);
    // The new surface knows nothing of the pen, brush, font or mix selected before the snapshot;
    // the caller selects them again before drawing on.
    surface.emplace(*painter, DeviceMetrics{96, 96, canvasWidth, 500});
    surface->setMapMode(MapMode::Anisotropic);
    surface->setWindowExt(sheetUnits, sheetUnits);
    surface->setViewportExt(canvasWidth, canvasWidth);
    return copy;
  }
  bool line(int x1, int y1, int x2, int y2) {
    // Points hold 16-bit coordinates, so the arguments must lie within -32768..32767; the sheet's
    // 18500 fits. The casts are needed because braces refuse a narrowing int.
    const Point points[] = {{std::int16_t(x1), std::int16_t(y1)},
                            {std::int16_t(x2), std::int16_t(y2)}};
    return surface->polyline(points, 2);
  }

  // Members are destroyed from the last to the first, so this order lets the surface go before the
  // painter and the painter before the image.
  QImage image;
  std::optional<QPainter> painter;
  std::optional<QtSurface> surface;
};

// Units 1000 to 2000 are pixel edges 40 to 80; the end point is left out, so the last red pixel is
// 79. The second check finds no blended colours, so the line is drawn without smoothing.
TEST_F(CanvasTest, ScreenMappingPutsUnitsOnPixelsAndLeavesOutTheLineEnd) {
  surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(255, 0, 0)});
  line(1000, 1000, 2000, 1000);  // pixels 40..79 of row 40
  const QImage& img = done();
  EXPECT_EQ(boundsOf(img, [](QRgb p) { return p == red; }), QRect(QPoint(40, 40), QPoint(79, 40)));
  EXPECT_EQ(countOf(img, img.rect(), [](QRgb p) { return p != white && p != red; }), 0);
}

TEST_F(CanvasTest, GettersReturnTheMappingSet) {
  EXPECT_EQ(surface->windowExt(), (Extent{sheetUnits, sheetUnits}));
  EXPECT_EQ(surface->viewportExt(), (Extent{canvasWidth, canvasWidth}));
  // Origins come back in an Extent as well, x in its first member and y in its second.
  surface->setWindowOrg(5, 6);
  surface->setViewportOrg(176, 80);
  EXPECT_EQ(surface->windowOrg(), (Extent{5, 6}));
  EXPECT_EQ(surface->viewportOrg(), (Extent{176, 80}));
  // setMapMode answers with the mode that was in force before the call, here the one the fixture
  // set.
  EXPECT_EQ(surface->setMapMode(MapMode::Text), MapMode::Anisotropic);
  EXPECT_EQ(surface->deviceCaps(DeviceCap::HorzRes), canvasWidth);
  EXPECT_EQ(surface->deviceCaps(DeviceCap::LogPixelsY), 96);
}

TEST_F(CanvasTest, OriginsAndExtentsCombineAsLogicalToDeviceFormula) {
  // A printer-like mapping: 2560 units per 300 pixels, the sheet moved right and down.
  surface->setWindowExt(2560, 2560);
  surface->setViewportExt(300, 300);
  // A coordinate maps as (logical - window origin) * viewport extent / window extent + viewport
  // origin. For x: (2660 - 100) * 300 / 2560 + 176 = 476; for y: (256 + 256) * 300 / 2560 + 20 =
  // 80.
  surface->setWindowOrg(100, -256);
  surface->setViewportOrg(176, 20);
  surface->selectPen(Pen{});
  // (100 + 2560, -256 + 512) maps to (176 + 300, 20 + 60).
  line(2660, 256, 2660 + 256, 256);
  const QImage& img = done();
  EXPECT_EQ(boundsOf(img, isDark).topLeft(), QPoint(476, 80));
  // The line is 256 units long, 256 * 300 / 2560 = 30 pixels, with its end point left out.
  EXPECT_EQ(boundsOf(img, isDark).width(), 30);
}

TEST_F(CanvasTest, TextModeIsOnePixelPerUnit) {
  // The extents set by the fixture must stop counting in this mode: unit 5 is pixel 5, and the end
  // at 15 is left out.
  surface->setMapMode(MapMode::Text);
  surface->selectPen(Pen{});
  line(5, 7, 15, 7);
  EXPECT_EQ(boundsOf(done(), isDark), QRect(QPoint(5, 7), QPoint(14, 7)));
}

TEST_F(CanvasTest, PenWidthScalesButNeverFallsBelowOnePixel) {
  struct Case {
    int width;
    int rows;
  };
  // Pen width in units against rows of ink: 5 units are a fifth of a pixel and still give one row,
  // 75 units give 3 and 125 give 5.
  const Case cases[] = {
      {0, 1}, {5, 1}, {unitsPerPixel, 1}, {3 * unitsPerPixel, 3}, {5 * unitsPerPixel, 5}};
  for (const auto& c : cases) {
    restart(QColor(white));
    surface->selectPen(Pen{PenStyle::Solid, c.width, rgb(0, 0, 0)});
    line(1000, 5000, 3000, 5000);
    const QImage& img = done();
    // Column 80 is halfway along the line from pixel 40 to 120, so the dark pixels in that single
    // column are the line's thickness, clear of its ends.
    EXPECT_EQ(countOf(img, QRect(80, 0, 1, img.height()), isDark), c.rows) << "width " << c.width;
  }
}

TEST_F(CanvasTest, DottedPenAlternatesPixelsAndPaintsGapsInTheBackground) {
  // On grey, a gap the pen paints white can be told from a pixel it never touched; on the usual
  // white canvas both would look alike.
  restart(QColor(128, 128, 128));
  surface->selectPen(Pen{PenStyle::Dotted, unitsPerPixel, rgb(0, 0, 0)});
  line(1000, 1000, 1500, 1000);  // pixels 40..59
  const QImage& img = done();
  // Even steps from the start are black and odd ones white. Pixel 60, just past the end, must
  // still be grey.
  for (int x = 40; x < 60; ++x) EXPECT_EQ(img.pixel(x, 40), (x - 40) % 2 == 0 ? black : white) << x;
  EXPECT_EQ(img.pixel(60, 40), qRgb(128, 128, 128));
}

TEST_F(CanvasTest, NullPenDrawsNothing) {
  surface->selectPen(Pen{PenStyle::Null, 100, rgb(0, 0, 0)});
  // Without the hollow brush the rectangle could still be filled, since the null pen takes away
  // just the outline.
  surface->selectBrush(Brush::Hollow);
  EXPECT_TRUE(line(1000, 1000, 5000, 3000));
  EXPECT_TRUE(surface->rectangle(1000, 1000, 5000, 3000));
  // Start and end on the same ray mean the full ellipse, so a pen that drew would leave plenty to
  // see. The calls still answer true: drawing nothing is no failure.
  EXPECT_TRUE(surface->arc(1000, 1000, 5000, 5000, 1000, 1000, 1000, 1000));
  EXPECT_TRUE(boundsOf(done(), isDark).isNull());
}

TEST_F(CanvasTest, RectangleAndEllipseExcludeRightAndBottomEdges) {
  surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(255, 0, 0)});
  surface->selectBrush(Brush::Black);
  // Units 1000 to 2000 span pixel edges 40 to 80; the right and bottom edges are left out, so the
  // box ends at 79, and at 59 for unit 1500.
  surface->rectangle(1000, 1000, 2000, 1500);  // pixels 40..79 x 40..59
  surface->ellipse(3000, 1000, 4000, 2000);    // pixels 120..159 x 40..79
  const QImage& img = done();
  const auto drawn = [](QRgb p) { return p != white; };
  EXPECT_EQ(boundsIn(img, QRect(0, 0, 100, 100), drawn), QRect(QPoint(40, 40), QPoint(79, 59)));
  // The outline lies inside that box: columns 40 and 79 and row 59 carry the pen's red, and the
  // brush fills what they enclose.
  EXPECT_EQ(img.pixel(40, 50), red);
  EXPECT_EQ(img.pixel(79, 50), red);
  EXPECT_EQ(img.pixel(60, 59), red);
  EXPECT_EQ(img.pixel(60, 50), black);  // filled with the brush
  EXPECT_EQ(boundsIn(img, QRect(100, 0, 100, 100), drawn), QRect(QPoint(120, 40), QPoint(159, 79)));
  EXPECT_EQ(img.pixel(140, 60), black);
}

TEST_F(CanvasTest, HollowBrushLeavesTheInsideAndWhiteBrushPaintsIt) {
  // Grey shows both results: a hollow shape leaves it, a white one covers it.
  restart(QColor(128, 128, 128));
  surface->selectPen(Pen{});
  surface->selectBrush(Brush::Hollow);
  surface->rectangle(1000, 1000, 2000, 2000);
  surface->selectBrush(Brush::White);
  surface->ellipse(3000, 1000, 4000, 2000);
  const QImage& img = done();
  EXPECT_EQ(img.pixel(60, 60), qRgb(128, 128, 128));
  EXPECT_EQ(img.pixel(140, 60), white);
}

TEST_F(CanvasTest, FilledPolygonTakesTheBrush) {
  surface->selectPen(Pen{});
  surface->selectBrush(Brush::Black);
  const Point arrow[] = {{1000, 2000}, {1240, 1945}, {1240, 2055}};
  surface->polygon(arrow, 3);
  const QImage& img = done();
  // Pixel (47, 80) lies on the triangle's middle line, between the tip at x 40 and the back edge
  // at 49.6, so it belongs to the filling.
  EXPECT_EQ(img.pixel(47, 80), black);
  // Corners at x 49.6, y 77.8 and 82.2 fall in the pixels that contain them.
  EXPECT_EQ(boundsOf(img, isDark), QRect(QPoint(40, 77), QPoint(49, 82)));
}

// Every primitive once, so XOR and invert can be checked for exact erasure.
void drawEverything(QtSurface& surface) {
  // The caller selects pen, brush and mix first. The shapes stay inside the 740 x 500 canvas: the
  // farthest coordinates, 15000 across and 11000 down, are pixels 600 and 440.
  const Point zigzag[] = {{500, 500}, {3000, 900}, {1200, 2500}, {4000, 2600}};
  surface.polyline(zigzag, 4);
  surface.rectangle(600, 3000, 5000, 6000);
  surface.ellipse(5500, 500, 9000, 4000);
  surface.arc(1000, 7000, 5000, 11000, 5000, 9000, 3000, 7000);
  // Starts west of the centre (7500, 8500) and ends east of it, so counter-clockwise it is the
  // lower half.
  surface.arc(6000, 7000, 9000, 10000, 6000, 8500, 9000, 8500);
  surface.moveTo(10000, 500);
  surface.lineTo(12000, 4500);
  surface.lineTo(15000, 500);
}

TEST_F(CanvasTest, XorAndInvertDrawnTwiceRestoreTheImageExactly) {
  struct Case {
    const char* name;
    MixMode mix;
    Pen pen;
  };
  // Thin, wide and dotted pens are each tried because they can cover pixels in different ways; a
  // width of one unit also exercises the one-pixel minimum.
  const Case cases[] = {
      {"xor, thin blue", MixMode::XorPen, Pen{PenStyle::Solid, unitsPerPixel, rgb(0, 0, 255)}},
      {"xor, dotted black", MixMode::XorPen, Pen{PenStyle::Dotted, unitsPerPixel, rgb(0, 0, 0)}},
      {"xor, dotted one unit", MixMode::XorPen, Pen{PenStyle::Dotted, 1, rgb(0, 0, 0)}},
      {"xor, wide red", MixMode::XorPen, Pen{PenStyle::Solid, 3 * unitsPerPixel, rgb(255, 0, 0)}},
      {"invert, marker pen", MixMode::Invert, Pen{PenStyle::Solid, 50, rgb(0, 0, 0)}},
      {"invert, dotted", MixMode::Invert, Pen{PenStyle::Dotted, unitsPerPixel, rgb(0, 0, 0)}},
  };
  for (const auto& c : cases) {
    restart(QColor(white));
    // A background with figure lines under the feedback.
    surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(255, 0, 0)});
    // The slightly slanted red lines run beneath the feedback, so restoring is tried on coloured
    // pixels and not just on white ones.
    line(0, 2000, 18000, 2100);
    line(3000, 0, 3100, 12000);
    const QImage before = snapshot();

    surface->selectBrush(Brush::Hollow);
    surface->selectPen(c.pen);
    surface->setMixMode(c.mix);
    drawEverything(*surface);
    const QImage once = snapshot();
    // Guards the last check: if nothing were drawn, the image would equal its earlier state
    // without any erasing.
    EXPECT_NE(once, before) << c.name;

    // snapshot() made a new surface, so the hollow brush, the pen and the mix are selected again;
    // the second pass has to be the same as the first for the two to cancel.
    surface->selectBrush(Brush::Hollow);
    surface->selectPen(c.pen);
    surface->setMixMode(c.mix);
    drawEverything(*surface);
    EXPECT_EQ(done(), before) << c.name;
  }
}

TEST_F(CanvasTest, XorAndInvertCombineWithTheDestination) {
  surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(255, 0, 0)});
  line(1000, 1000, 3000, 1000);  // red on row 40
  surface->setMixMode(MixMode::XorPen);
  surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(0, 0, 255)});
  line(2000, 500, 2000, 1500);  // blue across it at column 80
  // The blue pen is still selected, but inverting does not use its colour: white turns black and
  // red turns cyan in the checks below.
  surface->setMixMode(MixMode::Invert);
  line(2500, 500, 2500, 1500);  // inverted across it at column 100
  const QImage& img = done();
  // XOR works on each colour channel: white (255, 255, 255) with blue (0, 0, 255) leaves (255,
  // 255, 0). Row 30 is above the red line and row 40 is on it.
  EXPECT_EQ(img.pixel(80, 30), qRgb(255, 255, 0));  // white xor blue
  EXPECT_EQ(img.pixel(80, 40), qRgb(255, 0, 255));  // red xor blue
  EXPECT_EQ(img.pixel(100, 30), black);
  EXPECT_EQ(img.pixel(100, 40), qRgb(0, 255, 255));
}

TEST_F(CanvasTest, BlackDottedXorBandShowsOnWhiteAndOnBlack) {
  surface->selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(0, 0, 0)});
  line(1000, 1000, 3000, 1000);  // a black line on row 40
  surface->selectPen(Pen{PenStyle::Dotted, unitsPerPixel, rgb(0, 0, 0)});
  // The dots are black and change nothing under XOR; the gaps are painted white and invert what is
  // there. So on either background half of the 80 pixels flip, 40 black and 40 white, and the band
  // shows.
  surface->setMixMode(MixMode::XorPen);
  line(1000, 1000, 3000, 1000);  // over the black line
  line(1000, 2000, 3000, 2000);  // over white, row 80
  const QImage& img = done();
  int blackOnLine = 0, whiteOnLine = 0, blackOnWhite = 0, whiteOnWhite = 0;
  for (int x = 40; x < 120; ++x) {
    (img.pixel(x, 40) == black ? blackOnLine : whiteOnLine)++;
    (img.pixel(x, 80) == black ? blackOnWhite : whiteOnWhite)++;
  }
  EXPECT_EQ(blackOnLine, 40);
  EXPECT_EQ(whiteOnLine, 40);
  EXPECT_EQ(blackOnWhite, 40);
  EXPECT_EQ(whiteOnWhite, 40);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartRayToEndRay) {
  // Circle about (5000, 5000), radius 2000 units = 80 pixels about (200, 200).
  struct Case {
    const char* name;
    int xs, ys, xe, ye;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  // The start and end points give just a direction from the centre and need not lie on the circle.
  // North to east goes the long way, through west and south, leaving the upper right empty. From
  // the centre, (7000, 3000) and (9000, 1000) are the same diagonal ray, so that arc is the full
  // circle.
  const Case cases[] = {
      {"east to north", 9000, 5000, 5000, 0, true, false, false, false},
      {"north to east", 5000, 1000, 8000, 5000, false, true, true, true},
      {"west to south", 0, 5000, 5000, 9999, false, false, true, false},
      {"start ray equals end ray", 7000, 3000, 9000, 1000, true, true, true, true},
      {"same point", 5000, 3000, 5000, 3000, true, true, true, true},
  };
  for (const auto& c : cases) {
    restart(QColor(white));
    surface->selectPen(Pen{});
    surface->arc(3000, 3000, 7000, 7000, c.xs, c.ys, c.xe, c.ye);
    const QImage& img = done();
    // Quadrants about the centre pixel, keeping 3 pixels clear of the axes.
    EXPECT_EQ(countOf(img, QRect(QPoint(203, 100), QPoint(300, 197)), isDark) > 0, c.upperRight)
        << c.name;
    EXPECT_EQ(countOf(img, QRect(QPoint(100, 100), QPoint(197, 197)), isDark) > 0, c.upperLeft)
        << c.name;
    EXPECT_EQ(countOf(img, QRect(QPoint(100, 203), QPoint(197, 300)), isDark) > 0, c.lowerLeft)
        << c.name;
    EXPECT_EQ(countOf(img, QRect(QPoint(203, 203), QPoint(300, 300)), isDark) > 0, c.lowerRight)
        << c.name;
  }
}

TEST_F(CanvasTest, ArcLiesOnTheEllipseOfTheSameBox) {
  surface->selectPen(Pen{});
  surface->ellipse(3000, 3000, 7000, 6000);
  // Keeps the ellipse by itself for comparison; the red arc is then drawn on the canvas that still
  // holds the black outline.
  const QImage ellipseOnly = snapshot();
  surface->selectPen(Pen{PenStyle::Solid, 0, rgb(255, 0, 0)});
  // From the east end of the box to the west end, counter-clockwise, is the half over the top.
  surface->arc(3000, 3000, 7000, 6000, 7000, 4500, 3000, 4500);  // upper half
  const QImage& img = done();
  const QRect arcPixels = boundsOf(img, [](QRgb p) { return p == red; });
  ASSERT_FALSE(arcPixels.isNull());
  const QRect outline = boundsOf(ellipseOnly, isDark);
  EXPECT_NEAR(arcPixels.left(), outline.left(), 1);
  EXPECT_NEAR(arcPixels.top(), outline.top(), 1);
  EXPECT_NEAR(arcPixels.right(), outline.right(), 1);
  EXPECT_LT(arcPixels.bottom(), outline.center().y() + 2);  // the upper half only
  // The arc follows the ellipse's outline to within a pixel (the two are rasterized apart).
  int offOutline = 0;
  // Starting at 1 and stopping one short of the far edges keeps the 3 x 3 neighbourhood inside the
  // image.
  for (int y = 1; y + 1 < img.height(); ++y)
    for (int x = 1; x + 1 < img.width(); ++x)
      if (img.pixel(x, y) == red && countOf(ellipseOnly, QRect(x - 1, y - 1, 3, 3), isDark) == 0)
        ++offOutline;
  EXPECT_EQ(offOutline, 0);
}

TEST_F(CanvasTest, BottomAlignedTextStandsAboveItsReferencePoint) {
  struct Case {
    const char* name;
    unsigned align;
    int escapement;
    QRect allowed;  // where every dark pixel must lie, reference at (200, 200)
  };
  // The allowed boxes meet the reference point without crossing it: bottom-aligned text ends at
  // row 199, top-aligned text starts at row 200. Turned by 90 degrees the characters' upper side
  // faces left, so the text lies in columns up to 199 and runs up from row 199.
  const Case cases[] = {
      {"left bottom", TextAlign::Left | TextAlign::Bottom, 0,
       QRect(QPoint(200, 170), QPoint(260, 199))},
      {"left top", TextAlign::Left, 0, QRect(QPoint(200, 200), QPoint(260, 230))},
      {"right bottom", TextAlign::Right | TextAlign::Bottom, 0,
       QRect(QPoint(140, 170), QPoint(199, 199))},
      {"reading upwards", TextAlign::Left | TextAlign::Bottom, 900,
       QRect(QPoint(170, 140), QPoint(199, 199))},
  };
  for (const auto& c : cases) {
    restart(QColor(white));
    surface->selectFont(font(dimensionFace, -400, c.escapement));
    surface->setTextAlign(c.align);
    EXPECT_TRUE(surface->textOut(5000, 5000, "125", 3));
    const QRect dark = boundsOf(done(), isDark);
    ASSERT_FALSE(dark.isNull()) << c.name;
    EXPECT_TRUE(c.allowed.contains(dark)) << c.name;
    // Lying in the allowed box would also hold for a speck; more than 20 dark pixels shows that
    // characters were drawn.
    EXPECT_GT(countOf(image, dark, isDark), 20) << c.name;
  }
}

TEST_F(CanvasTest, CentredTextSpreadsToBothSides) {
  surface->selectFont(font(dimensionFace, -400));
  surface->setTextAlign(TextAlign::Centre | TextAlign::Bottom);
  surface->textOut(5000, 5000, "125", 3);
  const QRect dark = boundsOf(done(), isDark);
  // Ink must reach more than 5 pixels to each side of column 200; the middle may be off by 3
  // because the blank space beside the first and last digit can differ.
  EXPECT_LT(dark.left(), 195);
  EXPECT_GT(dark.right(), 205);
  EXPECT_LE(std::abs(dark.center().x() - 200), 3);
}

TEST_F(CanvasTest, TextIsBlackOnAnOpaqueWhiteBoxWhateverTheMix) {
  surface->selectPen(Pen{PenStyle::Solid, 10 * unitsPerPixel, rgb(255, 0, 0)});
  // The pen is 10 pixels thick about row 192, and the text rises from row 200, so the characters
  // and their box lie across the band.
  line(4000, 4800, 8000, 4800);  // a thick red band through the text
  // If the text followed this mix, black characters would leave the red unchanged and the white
  // box would turn it cyan.
  surface->setMixMode(MixMode::XorPen);
  surface->selectFont(font("Arial", -400));
  surface->setTextAlign(TextAlign::Left | TextAlign::Bottom);
  surface->textOut(5000, 5000, "25", 2);
  const QImage& img = done();
  const auto isBlack = [](QRgb p) { return p == black; };
  const QRect text = boundsIn(img, QRect(200, 150, 40, 60), isBlack);
  ASSERT_FALSE(text.isNull());
  // Inside the glyphs' box nothing red is left: the box covers the band.
  EXPECT_EQ(countOf(img, text, [](QRgb p) { return p == red; }), 0);
  EXPECT_GT(countOf(img, text, isBlack), 20);
  EXPECT_EQ(img.pixel(180, 192), red);  // the band outside the box stays
}

TEST_F(CanvasTest, TextColourColoursTheCharactersNotTheirBox) {
  surface->selectFont(font("Arial", -400));
  surface->setTextAlign(TextAlign::Left | TextAlign::Bottom);
  // The setter answers with the colour that was in force, which shows that a new surface writes in
  // black.
  EXPECT_EQ(surface->setTextColour(rgb(0, 90, 230)), rgb(0, 0, 0));
  surface->textOut(5000, 5000, "25", 2);
  const QImage& img = done();
  const QRect area(200, 150, 40, 60);
  EXPECT_GT(countOf(img, area, [](QRgb p) { return p == qRgb(0, 90, 230); }), 20);
  // The colour's qGray is 80, so isDark finds it as well; equal counts mean no black or other dark
  // shade is left among the characters.
  EXPECT_EQ(countOf(img, area, isDark),
            countOf(img, area, [](QRgb p) { return p == qRgb(0, 90, 230); }))
      << "every dark pixel is in the text colour";
}

// The extent is the white box textOut leaves on black, in units (25 to a pixel here); a
// character width condenses the text in proportion.
TEST_F(CanvasTest, TextExtentIsTheBoxTextOutFills) {
  // On black the opaque white box stands out, while the black characters merge with the
  // background.
  restart(QColor(black));
  surface->setTextAlign(TextAlign::Left | TextAlign::Bottom);
  Font natural = font("Arial", -550);
  surface->selectFont(natural);
  // The length is in bytes: the escape is a single byte, which makes 12 with the space and the
  // letters.
  const Extent wide = surface->textExtent("OSNOVNA \x8aOLA", 12);
  Font condensed = natural;
  condensed.width = 100;
  surface->selectFont(condensed);
  const Extent narrow = surface->textExtent("OSNOVNA \x8aOLA", 12);
  surface->selectFont(natural);
  surface->textOut(1000, 5000, "OSNOVNA \x8aOLA", 12);
  surface->selectFont(condensed);
  surface->textOut(1000, 8000, "OSNOVNA \x8aOLA", 12);
  const QImage& img = done();
  const auto isWhite = [](QRgb p) { return p == white; };
  // The texts stand on rows 200 and 320, so the two search areas, rows 150..209 and 270..329, each
  // hold one box.
  const QRect wideBox = boundsIn(img, QRect(0, 150, canvasWidth, 60), isWhite);
  const QRect narrowBox = boundsIn(img, QRect(0, 270, canvasWidth, 60), isWhite);
  // Pixels are turned back into units before comparing; the tolerance is two pixels, 50 units, for
  // rounding at the edges.
  EXPECT_NEAR(wide.cx, wideBox.width() * unitsPerPixel, 2 * unitsPerPixel);
  EXPECT_NEAR(wide.cy, wideBox.height() * unitsPerPixel, 2 * unitsPerPixel);
  EXPECT_NEAR(narrow.cx, narrowBox.width() * unitsPerPixel, 2 * unitsPerPixel);
  EXPECT_LT(narrow.cx, wide.cx * 3 / 4);
  EXPECT_EQ(narrow.cy, wide.cy);
  EXPECT_EQ(surface->textExtent("", 0), (Extent{0, 0}));
}

// Height of the white box a text leaves on black: the character cell.
int cellHeight(int height) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    // No mapping is set, so the heights passed in are read as pixels.
    QtSurface surface(painter, DeviceMetrics{});
    surface.selectFont(font("Arial", height));
    surface.textOut(10, 10, "x", 1);
  }
  return boundsOf(image, [](QRgb p) { return p == white; }).height();
}

TEST(QtSurfaceFonts, PositiveHeightIsTheCellNegativeTheCharacterHeight) {
  EXPECT_NEAR(cellHeight(40), 40, 1);
  // Without the internal leading the cell of the same number is taller.
  const int withoutLeading = cellHeight(-40);
  EXPECT_GE(withoutLeading, 44);
  EXPECT_LE(withoutLeading, 48);
}

// QFontInfo tells the font that was really matched, not the one requested, so this depends on
// osifont and Liberation Sans being available to Qt.
TEST(QtSurfaceFonts, FacesResolveToTheInstalledStandIns) {
  EXPECT_EQ(QFontInfo(qtFontFor(font(dimensionFace, -400), 1.0, false)).family(), "osifont");
  EXPECT_EQ(QFontInfo(qtFontFor(font("Arial", -400), 1.0, false)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(qtFontFor(font("arial", -400), 1.0, false)).family(), "Liberation Sans");
  Font bold = font("Arial", 30);
  bold.weight = 700;
  EXPECT_TRUE(QFontInfo(qtFontFor(bold, 1.0, false)).bold());
}

TEST(QtSurfaceFonts, DimensionFaceShowsSquareAndDiameterForTheirCodes) {
  // The literal is split because a hex escape takes in all hex digits after it; written together,
  // the 2 and the 5 would become part of the escape.
  EXPECT_EQ(textForFace("\x7f"
                        "25",
                        dimensionFace),
            QString::fromUtf8("□25"));
  EXPECT_EQ(textForFace("f25\xb0", dimensionFace), QString::fromUtf8("⌀25°"));
  // The letter f becomes the diameter sign in the dimension face alone; in Arial it stays a
  // letter, while the degree byte means the same in both.
  EXPECT_EQ(textForFace("f25\xb0", "Arial"), QString::fromUtf8("f25°"));
  EXPECT_EQ(textForFace("\x8a"
                        "OLA",
                        "Arial"),
            QString::fromUtf8("ŠOLA"));
}

// The radius prefix, byte 82, is the plain letter R of the lettering face.
TEST(QtSurfaceFonts, DimensionFaceShowsTheRadiusPrefixAsTheLetterR) {
  EXPECT_EQ(textForFace("R25", dimensionFace), QStringLiteral("R25"));
  const QFontMetricsF metrics(qtFontFor(font(dimensionFace, -400), 1.0, false));
  // Asks the face itself for the letter, so one borrowed from another font would not pass. The
  // wider advance below shows that the prefix takes up room.
  EXPECT_TRUE(metrics.inFont(QChar(u'R')));
  EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("R25")),
            metrics.horizontalAdvance(QStringLiteral("25")));
}

// The pixels the surface leaves for one dimension-face byte, and those QPainter leaves
// for the expected character in osifont.
QImage glyphThroughSurface(const char* byte) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QtSurface surface(painter, DeviceMetrics{});
  surface.selectFont(font(dimensionFace, -40));
  surface.textOut(20, 20, byte, 1);
  return image;
}

TEST(QtSurfaceFonts, DiameterGlyphComesFromOsifont) {
  const QImage diameter = glyphThroughSurface("f");
  const QImage square = glyphThroughSurface("\x7f");
  EXPECT_GT(countOf(diameter, diameter.rect(), isDark), 30);
  EXPECT_GT(countOf(square, square.rect(), isDark), 30);
  // Two codes without glyphs could both come out as the same placeholder; different pictures rule
  // that out.
  EXPECT_NE(diameter, square);

  QImage expected(100, 100, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    QFont osifont(QStringLiteral("osifont"));
    // Size, smoothing and kerning have to match what the surface uses for a height of -40, as the
    // two images are compared pixel for pixel.
    osifont.setPixelSize(40);
    osifont.setStyleStrategy(QFont::NoAntialias);
    osifont.setKerning(false);
    painter.setFont(osifont);
    painter.setPen(Qt::black);
    // drawText takes the baseline, whereas the surface by default hangs text from its top edge;
    // adding the ascent brings both to the same place.
    painter.drawText(QPointF(20, 20 + QFontMetricsF(osifont).ascent()), QString(QChar(0x2300)));
  }
  EXPECT_EQ(diameter, expected);
}

TEST_F(CanvasTest, AbortCheckStopsThatAndEveryLaterPrimitive) {
  int asked = 0;
  // Answers true twice and false the third time. moveTo asks too although it draws nothing, so the
  // stop falls on lineTo.
  surface->setAbortCheck([&] { return ++asked < 3; });
  surface->selectPen(Pen{});
  EXPECT_TRUE(line(1000, 1000, 2000, 1000));
  EXPECT_TRUE(surface->moveTo(1000, 2000));
  EXPECT_FALSE(surface->lineTo(2000, 2000));
  EXPECT_FALSE(surface->rectangle(1000, 3000, 2000, 4000));
  EXPECT_FALSE(surface->textOut(1000, 5000, "1", 1));
  EXPECT_EQ(asked, 3);  // not asked again once it said stop
  const QImage& img = done();
  // What was drawn before the stop remains: the first line, pixels 40 to 79 of row 40, and nothing
  // of the later calls.
  EXPECT_EQ(boundsOf(img, isDark), QRect(QPoint(40, 40), QPoint(79, 40)));
}

TEST(QtSurfaceDevices, VectorOutputDrawsXorAsCopyAndWritesTheText) {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(740, 500));
  {
    // The inner block ends painting first, so the SVG is complete when the buffer is read.
    QPainter painter(&svg);
    QtSurface surface(painter, DeviceMetrics{96, 96, 740, 500}, TextSmoothing::Smoothed);
    surface.setMapMode(MapMode::Anisotropic);
    surface.setWindowExt(sheetUnits, sheetUnits);
    surface.setViewportExt(canvasWidth, canvasWidth);
    // Had the pen been combined with white, the stroke would not be plain red; the output has to
    // keep #ff0000.
    surface.setMixMode(MixMode::XorPen);
    surface.selectPen(Pen{PenStyle::Solid, unitsPerPixel, rgb(255, 0, 0)});
    const Point points[] = {{1000, 1000}, {5000, 1000}};
    EXPECT_TRUE(surface.polyline(points, 2));
    surface.selectFont(font(dimensionFace, -400));
    EXPECT_TRUE(surface.textOut(2000, 2000, "42", 2));
  }
  const QString out = QString::fromUtf8(buffer.data());
  EXPECT_TRUE(out.contains("stroke=\"#ff0000\"")) << out.toStdString();
  EXPECT_TRUE(out.contains("osifont"));
  EXPECT_TRUE(out.contains(">42<"));
}

TEST(QtSurfaceDevices, SurfaceLeavesThePainterAsItWas) {
  QImage image(50, 50, QImage::Format_RGB32);
  QPainter painter(&image);
  // A transform other than the identity tells putting the old one back from merely clearing it.
  painter.translate(3, 4);
  const QTransform before = painter.worldTransform();
  {
    QtSurface surface(painter, DeviceMetrics{});
    surface.setMapMode(MapMode::Anisotropic);
    surface.setWindowExt(10, 10);
    surface.setViewportExt(20, 20);
    surface.setMixMode(MixMode::Invert);
    surface.rectangle(0, 0, 5, 5);
  }
  EXPECT_EQ(painter.worldTransform(), before);
  EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST(QtSurfaceDevices, MappingComposesWithThePaintersOwnTransform) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // The surface's mapping applies first and the painter's shift after it: (20, 40) is halved to
    // (10, 20), then moved to (20, 40). The other way round the line would start at (15, 30).
    painter.translate(10, 20);
    QtSurface surface(painter, DeviceMetrics{});
    surface.setMapMode(MapMode::Anisotropic);
    surface.setWindowExt(100, 100);
    surface.setViewportExt(50, 50);
    surface.selectPen(Pen{});
    const Point points[] = {{20, 40}, {60, 40}};
    surface.polyline(points, 2);  // (10, 20) .. (30, 20), then moved by (10, 20)
  }
  EXPECT_EQ(boundsOf(image, isDark), QRect(QPoint(20, 40), QPoint(39, 40)));
}

}  // namespace
