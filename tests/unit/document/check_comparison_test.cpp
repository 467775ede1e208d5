// The teacher's check on a small drawing dimensioned by a key and by a pupil who differs
// from it in one way per case: every verdict, the tolerances at their edges, free
// dimensions against a line's, another drawing, the legibility problems and the marks.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "document/check/comparison.h"
#include "document/check/marker_placement.h"
#include "document/check/overlay.h"
#include "document/check/report.h"
#include "document/drawing.h"
#include "document/drawing_data.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "table_fixture.h"

namespace {

// One dimension of a sheet: on a figure of the drawing (by its slot), free between two
// points, or an angle.
struct PlannedDimension {
  // Selects the branch dimension() takes. Figure annotates a shape that is already placed, while
  // Free and Angle place a new shape, which then gets its own slot after the figures.
  enum class On { Figure, Free, Angle } on = On::Figure;
  int figure = 0;
  Point a, b;    // Free: the measured points in the order given; Angle: unused
  Point vertex;  // Angle
  // Rays are in tenths of a degree, counted counter-clockwise from the right: 1800 points left and
  // 2700 down the sheet. Lengths and points are in hundredths of a millimetre, with y growing
  // downwards.
  std::int16_t ray1 = 0, ray2 = 0, radius = 0;
  std::int16_t orientation = horizontalDimension;
  std::int16_t value = 0;
  std::uint8_t prefix = 0;
  // False stands for a dimension line drawn without its number. annotate() still copies the value
  // in that case, so the cases can show that the check leaves it out of its findings.
  bool numbered = true;
  Point line1, line2;  // the dimension line (not used for angles)
  Point number;        // textPos
  std::int16_t textAngle = 0;
  std::int16_t textAlign = TextAlign::Centre;
};

// The drawing both sheets show: slots 0 to 5.
struct Figures {
  // The two lines share the corner (5000, 1000), which is also the vertex of the key's angle.
  // Moving one of these points moves the expected findings of many cases below.
  Point line0a{1000, 1000}, line0b{5000, 1000};  // 40 mm across
  Point line1a{5000, 1000}, line1b{5000, 4000};  // 30 mm down
  std::int16_t circleRadius = 800;               // at (3000, 2500)
  const char* text = "A";
  bool withCentreLine = true;
};

// Base of the three builders. What it leaves alone keeps the struct's defaults: horizontal,
// numbered, unturned, centred and without a prefix. Callers change single fields afterwards
// through dims.back().
PlannedDimension onFigure(int figure, std::int16_t value, Point line1, Point line2, Point number) {
  PlannedDimension d;
  d.figure = figure;
  d.value = value;
  d.line1 = line1;
  d.line2 = line2;
  d.number = number;
  return d;
}

// The figure slot 0 passed on here has no effect, because dimension() reads it for On::Figure
// alone. The orientation stays horizontal, so the value belongs to the horizontal distance of a
// and b: (1000, 1000) to (3000, 2500) gives 20, not the slanted 25.
PlannedDimension freeDimension(Point a, Point b, std::int16_t value, Point line1, Point line2,
                               Point number) {
  PlannedDimension d = onFigure(0, value, line1, line2, number);
  d.on = PlannedDimension::On::Free;
  d.a = a;
  d.b = b;
  return d;
}

// The dimension line is passed as two empty points, which annotate() does not copy for angles.
PlannedDimension angleDimension(Point vertex, std::int16_t ray1, std::int16_t ray2,
                                std::int16_t value, Point number) {
  PlannedDimension d = onFigure(0, value, {}, {}, number);
  d.on = PlannedDimension::On::Angle;
  d.vertex = vertex;
  d.ray1 = ray1;
  d.ray2 = ray2;
  // Several cases depend on this radius. Around (5000, 1000) the arc of the exchanged rays, from
  // 2700 on through zero to 1800, meets the dimension line y = 500 near x = 4668 and the one at x
  // = 5500 near y = 1332. Those are the two crossings which that case expects.
  d.radius = 600;
  return d;
}

// The key's dimensioning, laid out so that nothing is illegible: slots 0 to 3 on the
// figures, 6 free, 7 an angle.
std::vector<PlannedDimension> keyDimensions() {
  // Index and slot differ from the fifth entry on. Entries 0 to 3 annotate the figures in slots 0
  // to 3, but entry 4 is placed after six figures and gets slot 6, and entry 5 gets slot 7.
  // Whatever a case pushes next lands in slot 8, even if it erased a figure's dimension, since the
  // figure itself stays.
  std::vector<PlannedDimension> dims;
  dims.push_back(onFigure(0, 40, {1000, 500}, {5000, 500}, {3000, 450}));
  // The number is turned by 90 degrees, so its height of 400 reaches to the left of its point:
  // from 5050 to 5450, which leaves 50 units to the line at x = 5000.
  dims.push_back(onFigure(1, 30, {5500, 4000}, {5500, 1000}, {5450, 2500}));
  dims.back().orientation = verticalDimension;
  dims.back().textAngle = 900;
  // Both ends lie on the circle, 566 from its centre in x and y (800 times the cosine of 45
  // degrees). The left-aligned number covers x 1200 to 1920 and y 3400 to 3800, clear of the
  // circle's left edge at 2200.
  dims.push_back(onFigure(2, 16, {2434, 3066}, {3566, 1934}, {1200, 3800}));
  dims.back().prefix = diameterPrefix;
  dims.back().textAlign = TextAlign::Left;
  // Runs from the arc's centre to its point at 45 degrees, 707 right of the centre and 707 above
  // it. The number starts just outside the arc.
  dims.push_back(onFigure(3, 10, {8000, 3000}, {8707, 2293}, {8800, 2200}));
  dims.back().prefix = radiusPrefix;
  dims.back().textAlign = TextAlign::Left;
  dims.push_back(
      freeDimension({1000, 1000}, {3000, 2500}, 20, {1000, 6000}, {3000, 6000}, {2000, 5950}));
  dims.push_back(angleDimension({5000, 1000}, 1800, 2700, 90, {4300, 1900}));
  return dims;
}

// The names carry their own leading space, so that None adds nothing to a summary. The switch has
// no default, which lets a compiler warn when an enumerator is added without a name. The "?" after
// it is reached just for a value outside the enumeration.
const char* problemName(LegibilityProblem p) {
  switch (p) {
    case LegibilityProblem::None: return "";
    case LegibilityProblem::NumberOnFigure: return " on-figure";
    case LegibilityProblem::NumberOnNumber: return " on-number";
    case LegibilityProblem::DimensionLinesCross: return " lines-cross";
  }
  return "?";
}

// An unset value leaves no trace, while a zero is written out. That makes slot 0 (" k0")
// distinguishable from no slot at all, and "extra p8" states that the finding carries no value.
std::string optional(const char* name, const std::optional<int>& v) {
  return v ? std::string(" ") + name + std::to_string(*v) : std::string();
}

// "wrong k0 p0 v42 e40", "legibility p0 v40 on-number o6".
std::string summary(const CheckFinding& f) {
  // The order of the parts is fixed and the expected strings of all tests rely on it. Number,
  // mark, marker and figure of a finding are not part of the text and need checks of their own.
  return verdictJsonName(f.verdict) + optional("k", f.keySlot) + optional("p", f.pupilSlot) +
         optional("v", f.value) + optional("e", f.expected) + problemName(f.problem) +
         optional("o", f.otherSlot);
}

// Keeps the order of the findings, so comparing the result with a list also tests the report's
// order.
std::vector<std::string> summaries(const CheckResult& r) {
  std::vector<std::string> lines;
  for (const CheckFinding& f : r.findings) lines.push_back(summary(f));
  return lines;
}

std::vector<std::string> keySummaries(const CheckResult& r) {
  std::vector<std::string> lines;
  for (const CheckFinding& f : r.keyLegibility) lines.push_back(summary(f));
  return lines;
}

using Change =
    std::function<void(std::vector<PlannedDimension>& key, std::vector<PlannedDimension>& pupil)>;

// One row of a table: the change is applied to two fresh copies of the key's dimensioning, then
// the findings must match exactly and in order. An empty list means that nothing at all may be
// reported.
struct Case {
  const char* what;
  Change change;
  std::vector<std::string> findings;
  // Key dimensions counted as present. A wrong value or an unplaced number takes one off the six,
  // while a prefix or legibility finding alone does not.
  int present;
};

class DimensioningCheckTest : public ::testing::Test {
 protected:
  static void drawFigures(TDrawing& d, const Figures& f) {
    d.place(std::make_unique<TLine>(f.line0a.x, f.line0a.y, f.line0b.x, f.line0b.y, 1));
    d.place(std::make_unique<TLine>(f.line1a.x, f.line1a.y, f.line1b.x, f.line1b.y, 1));
    d.place(std::make_unique<TCircle>(3000, 2500, f.circleRadius));
    d.place(std::make_unique<TArc>(8000, 3000, 1000, 0, 900));
    if (f.withCentreLine)
      d.place(std::make_unique<TPatternLine>(ShapeKind::DashDotLine, 2000, 2500, 4000, 2500));
    d.place(std::make_unique<TText>(9000, 8000, 0, 35, f.text));
  }

  // Fills in the dimension of a shape without touching its geometry, so the same code serves
  // figures, free lines and angles.
  static void annotate(TShape& s, const PlannedDimension& planned) {
    // The planned line of an angle is two empty points. Copying them would put the ends of its
    // dimension at the sheet's origin.
    if (planned.on != PlannedDimension::On::Angle) {
      s.dimStart = s.outerStart = planned.line1;
      s.dimEnd = s.outerEnd = planned.line2;
    }
    s.hasDimension = 1;
    s.value = planned.value;
    s.prefixChar = planned.prefix;
    // Shown flag and placement have to agree: a number that was never placed is hidden here and
    // has placement None below.
    s.textShown = planned.numbered ? 1 : 0;
    s.textPos = planned.number;
    s.textAngle = planned.textAngle;
    s.textAlign = planned.textAlign;
    s.textPlacement = planned.numbered ? NumberPlacement::Middle : NumberPlacement::None;
  }

  // For Figure the slot must already be filled, because shapeAt() is dereferenced unchecked.
  // fill() ensures this by drawing the figures first.
  static void dimension(TDrawing& d, const PlannedDimension& planned) {
    switch (planned.on) {
      case PlannedDimension::On::Figure: {
        TShape& s = *d.shapeAt(planned.figure);
        // Of the figures dimensioned here just the lines have an orientation. For the circle and
        // the arc the cast gives null and the planned orientation is ignored.
        if (auto* line = dynamic_cast<TLine*>(&s)) line->orientation = planned.orientation;
        annotate(s, planned);
        break;
      }
      case PlannedDimension::On::Free: {
        auto line = std::make_unique<TLine>(planned.a.x, planned.a.y, planned.b.x, planned.b.y, 0);
        line->orientation = planned.orientation;
        annotate(*line, planned);
        // Comes last, since the move hands the line over to the drawing and leaves the local
        // pointer empty.
        d.place(std::move(line));
        break;
      }
      case PlannedDimension::On::Angle: {
        auto angle = std::make_unique<TAngle>(planned.vertex.x, planned.vertex.y, 0, 0, 0, 0);
        // The constructor gets the vertex alone. Radius and rays must be set before layoutAngle(),
        // which is passed nothing but the layout and so has to take them from the fields.
        // annotate() follows, so that the planned number position has the last word.
        angle->radius = planned.radius;
        angle->startAngle = planned.ray1;
        angle->endAngle = planned.ray2;
        angle->layoutAngle(d.layout);
        annotate(*angle, planned);
        d.place(std::move(angle));
        break;
      }
    }
  }

  // Adds to whatever the drawing holds. On a drawing that is not empty the slots would shift and
  // the planned figure numbers would hit other shapes.
  static void fill(TDrawing& d, const Figures& f, const std::vector<PlannedDimension>& dims) {
    drawFigures(d, f);
    for (const PlannedDimension& planned : dims) dimension(d, planned);
  }

  // Both drawings must be empty on entry, so a test that calls this in a loop clears them before
  // each round. The key is drawn with the standard figures in all cases; just the pupil's can
  // differ. The metrics stand for numbers 400 high, which makes a character 240 wide.
  CheckResult check(const std::vector<PlannedDimension>& keyDims,
                    const std::vector<PlannedDimension>& pupilDims,
                    const Figures& pupilFigures = {}) {
    fill(key, Figures{}, keyDims);
    fill(pupil, pupilFigures, pupilDims);
    return checkDimensioning(key, pupil, CheckMetrics{-400});
  }

  // Runs each case on new copies and cleared drawings, so no change leaks into the next one. The
  // trace adds the case's description to a failure.
  void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      std::vector<PlannedDimension> k = keyDimensions();
      std::vector<PlannedDimension> p = keyDimensions();
      c.change(k, p);
      key.clear();
      pupil.clear();
      const CheckResult r = check(k, p);
      // A failure here leaves runCases() and skips the remaining cases, as the lists compared
      // below would mean nothing for a drawing taken as another one. The expectations after it let
      // the loop go on.
      ASSERT_TRUE(r.sameDrawing);
      EXPECT_EQ(summaries(r), c.findings);
      EXPECT_EQ(r.present, c.present);
      // Compared with the changed list instead of a fixed 6, because a case may alter the key as
      // well.
      EXPECT_EQ(r.keyDimensions, int(k.size()));
    }
  }

  // Gives both sheets the same canvas scale before anything is placed, so that laying out an angle
  // starts from the same layout in key and pupil.
  DimensioningCheckTest() {
    key.layout.fixCanvasScale(740, 400);
    pupil.layout.fixCanvasScale(740, 400);
  }

  // The pair of sheets that the helpers fill and compare. The test framework builds a new fixture
  // for each test, so clearing matters just within one test.
  TDrawing key;
  TDrawing pupil;
};

TEST_F(DimensioningCheckTest, VerdictsAndTolerances) {
  // A free dimension below everything else.
  auto freeAt = [](Point a, Point b, std::int16_t value) {
    // The line lies at y = 7000, 1000 below the key's free dimension, and is the same whatever the
    // points are. This keeps the added dimension clear of numbers and other lines, so a case shows
    // its verdict and no legibility finding.
    return freeDimension(a, b, value, {1000, 7000}, {5000, 7000}, {3000, 6950});
  };
  // The limits are tested from both sides: a value may be off by 1, a point by 50 units and a ray
  // by 10 tenths of a degree, with the limit itself still accepted. Geometry decides which key
  // dimension is meant, and just then are value, number and prefix judged.
  const std::vector<Case> cases = {
      {"the key itself", [](auto&, auto&) {}, {}, 6},
      {"value one off is present", [](auto&, auto& p) { p[0].value = 41; }, {}, 6},
      {"value two off is wrong",
       [](auto&, auto& p) { p[0].value = 42; },
       {"wrong k0 p0 v42 e40"},
       5},
      {"angle two degrees off is wrong",
       [](auto&, auto& p) { p[5].value = 88; },
       {"wrong k7 p7 v88 e90"},
       5},
      {"a figure left undimensioned is missing",
       [](auto&, auto& p) { p.erase(p.begin() + 2); },
       {"missing k2 e16"},
       5},
      {"another orientation is another dimension",
       [](auto&, auto& p) { p[0].orientation = alignedDimension; },
       {"missing k0 e40", "extra p0 v40"},
       5},
      {"a number never placed",
       [](auto&, auto& p) { p[1].numbered = false; },
       {"noNumber k1 p1 e30"},
       5},
      {"the key's diameter sign left out, value right",
       [](auto&, auto& p) { p[2].prefix = 0; },
       {"prefix k2 p2 v16 e16"},
       6},
      {"a square instead of the diameter sign",
       [](auto&, auto& p) { p[2].prefix = squarePrefix; },
       {"prefix k2 p2 v16 e16"},
       6},
      {"a prefix the key lacks is no finding",
       [](auto&, auto& p) { p[0].prefix = squarePrefix; },
       {},
       6},
      {"wrong value and missing prefix both reported",
       [](auto&, auto& p) {
         // Two findings for one dimension. It is the wrong value that takes it out of the present
         // ones; with the prefix alone the count would stay at 6.
         p[2].value = 18;
         p[2].prefix = 0;
       },
       {"wrong k2 p2 v18 e16", "prefix k2 p2 v18 e16"},
       5},
      {"a line's length given again as a free dimension is twice",
       [&](auto&, auto& p) {
         p.push_back(freeAt({1000, 1000}, {5000, 1000}, 40));
       },
       {"twice k0 p8 v40 e40"},
       6},
      {"a free dimension of nothing in the key is extra",
       [&](auto&, auto& p) {
         // No dimension of the key ends at (9000, 3000), so nothing can be matched. There is no
         // key slot and no expected value in the finding.
         p.push_back(freeAt({1000, 1000}, {9000, 3000}, 80));
       },
       {"extra p8 v80"},
       6},
      {"a free dimension without its number is extra, without a value",
       [&](auto&, auto& p) {
         p.push_back(freeAt({1000, 1000}, {9000, 3000}, 80));
         p.back().numbered = false;
       },
       {"extra p8"},
       6},
      {"a free dimension stands for the line's, ends in the line's order",
       [&](auto&, auto& p) {
         // The figure stays in slot 0 and just loses its dimension, so the free one is again in
         // slot 8. It is found by its end points and not by its slot.
         p.erase(p.begin());
         p.push_back(freeAt({1000, 1000}, {5000, 1000}, 40));
       },
       {},
       6},
      {"a free dimension stands for the line's, ends exchanged",
       [&](auto&, auto& p) {
         p.erase(p.begin());
         p.push_back(freeAt({5000, 1000}, {1000, 1000}, 40));
       },
       {},
       6},
      {"the line's dimension stands for the key's free one",
       [&](auto& k, auto&) {
         // The reverse of the cases above: here the key has the free dimension and the pupil the
         // one on the line. The points are given right to left, so the exchange of ends is tested
         // in this direction too.
         k.erase(k.begin());
         k.push_back(freeAt({5000, 1000}, {1000, 1000}, 40));
       },
       {},
       6},
      {"a free dimension of another orientation does not stand for the line's",
       [&](auto&, auto& p) {
         // The line is level, so aligned and horizontal both measure 40. Neither the equal value
         // nor the equal points make up for the different orientation.
         p.erase(p.begin());
         PlannedDimension d = freeAt({1000, 1000}, {5000, 1000}, 40);
         d.orientation = alignedDimension;
         p.push_back(d);
       },
       {"missing k0 e40", "extra p8 v40"},
       5},
      {"free dimension's points exchanged",
       [](auto&, auto& p) { std::swap(p[4].a, p[4].b); },
       {},
       6},
      {"free dimension's point 0.5 mm away (30, 40)",
       [](auto&, auto& p) {
         // The distance counts, not each coordinate by itself: 30 and 40 give exactly 50 units,
         // which is still accepted. One unit more in y gives about 50.8 and no match.
         p[4].b = {3030, 2540};
       },
       {},
       6},
      {"free dimension's point just over 0.5 mm away (30, 41)",
       [](auto&, auto& p) {
         p[4].b = {3030, 2541};
       },
       {"missing k6 e20", "extra p6 v20"},
       5},
      {"free dimension's exchanged point 0.5 mm away",
       [](auto&, auto& p) {
         // Exchange and tolerance together: a lies 50 units from the key's second point and b
         // exactly on its first. The tolerance has to hold for the exchanged order as well.
         p[4].a = {3000, 2550}, p[4].b = {1000, 1000};
       },
       {},
       6},
      {"angle's vertex 0.5 mm away",
       [](auto&, auto& p) {
         p[5].vertex = {5050, 1000};
       },
       {},
       6},
      {"angle's vertex just over 0.5 mm away",
       [](auto&, auto& p) {
         p[5].vertex = {5051, 1000};
       },
       {"missing k7 e90", "extra p7 v90"},
       5},
      {"angle's rays 1 degree off",
       [](auto&, auto& p) {
         // Both rays are off by the full tolerance in opposite directions, so the opening is 88
         // degrees. The given value is still 90 and is accepted, which shows that the value is
         // compared with the key's and not with the drawn rays.
         p[5].ray1 = 1810;
         p[5].ray2 = 2690;
       },
       {},
       6},
      {"angle's ray just over 1 degree off",
       [](auto&, auto& p) { p[5].ray2 = 2711; },
       {"missing k7 e90", "extra p7 v90"},
       5},
      {"angle's ray 1 degree off across zero",
       [](auto& k, auto& p) {
         // 3595 and 5 are 3590 apart as plain numbers but just 10 around the circle, so the
         // difference has to be taken the short way round. The numbers move along with the
         // opening, which now lies up and to the right of the vertex.
         k[5].ray1 = 3595, k[5].ray2 = 900;
         p[5].ray1 = 5, p[5].ray2 = 900;
         k[5].number = p[5].number = {5800, 300};
       },
       {},
       6},
      {"angle's rays exchanged measure the other angle, whose arc crosses two lines",
       [](auto&, auto& p) { std::swap(p[5].ray1, p[5].ray2); },
       {"missing k7 e90", "extra p7 v90", "legibility p0 v40 lines-cross o7",
        "legibility p1 v30 lines-cross o7"},
       5},
  };
  runCases(cases);
}

TEST_F(DimensioningCheckTest, LegibilityOfThePupilsNumbersAndLines) {
  // The boxes behind these cases: 240 per character wide and 400 high, standing on the number's
  // point. "40" centred at (3000, 450) covers x 2760 to 3240 and y 50 to 450. A diameter or radius
  // sign counts as one more character.
  const std::vector<Case> cases = {
      {"a number standing on a line",
       [](auto&, auto& p) {
         // The box reaches from y 700 to 1100, so the line at y = 1000 runs through it. In the
         // next two cases its bottom edge is at 1000, where touching already counts, and at 999,
         // where it does not touch.
         p[0].number = {3000, 1100};
       },
       {"legibility p0 v40 on-figure o0"},
       6},
      {"a number whose bottom edge lies on the line",
       [](auto&, auto& p) {
         p[0].number = {3000, 1000};
       },
       {"legibility p0 v40 on-figure o0"},
       6},
      {"a number just above the line",
       [](auto&, auto& p) {
         p[0].number = {3000, 999};
       },
       {},
       6},
      {"a number on the circle",
       [](auto&, auto& p) {
         // The box starts at x = 3000 and covers y 1500 to 1900, so the circle's top point (3000,
         // 1700) lies on its left edge.
         p[2].number = {3000, 1900};
       },
       {"legibility p2 v16 on-figure o2"},
       6},
      {"a number inside the circle, clear of it",
       [](auto&, auto& p) {
         // The farthest corner (3420, 2000) is about 653 from the centre, less than the radius of
         // 800, so a number within the outline does not stand on it. The number's own dimension
         // line passes through the box, at (3200, 2300) for example, and causes no finding.
         p[2].number = {2700, 2400};
       },
       {},
       6},
      {"a number on the centre line",
       [](auto&, auto& p) {
         // The box covers y 2300 to 2700 and with it the centre line at y = 2500, but stays inside
         // the circle. Just slot 4 is named.
         p[2].number = {2700, 2700};
       },
       {"legibility p2 v16 on-figure o4"},
       6},
      {"a number on the arc",
       [](auto&, auto& p) {
         // The arc's point at 45 degrees, (8707, 2293), lies on the left edge of the box.
         p[3].number = {8707, 2493};
       },
       {"legibility p3 v10 on-figure o3"},
       6},
      {"a number on the arc's circle outside its sweep",
       [](auto&, auto& p) {
         // The mirrored place below the centre. The full circle would pass through (8707, 3707),
         // but the arc covers 0 to 90 degrees, which is up and to the right, so the sweep must be
         // taken into account.
         p[3].number = {8707, 3907};
       },
       {},
       6},
      {"a right-aligned number ends at its point",
       [](auto&, auto& p) {
         // Right-aligned the box covers x 8380 to 9100 and meets the arc. With the same point and
         // left alignment, in the next case, it starts at 9100, beyond the arc's rightmost x of
         // 9000.
         p[3].number = {9100, 2200};
         p[3].textAlign = TextAlign::Right;
       },
       {"legibility p3 v10 on-figure o3"},
       6},
      {"a left-aligned number starts at its point",
       [](auto&, auto& p) {
         p[3].number = {9100, 2200};
       },
       {},
       6},
      {"a turned number stands left of its point",
       [](auto&, auto& p) {
         // Turned by 90 degrees, the box covers x 4900 to 5300 and so the line at x = 5000. At
         // 4800 in the next case it ends 200 short of the line; a box lying on the wrong side of
         // the point would fail one of the two.
         p[1].number = {5300, 2500};
       },
       {"legibility p1 v30 on-figure o1"},
       6},
      {"a turned number does not reach right of its point",
       [](auto&, auto& p) {
         p[1].number = {4800, 2500};
       },
       {},
       6},
      {"two numbers on each other",
       [](auto&, auto& p) {
         // The boxes share x 2860 to 3240. A pair gives one finding, held by the lower slot with
         // the other slot after "o".
         p[4].number = {3100, 450};
       },
       {"legibility p0 v40 on-number o6"},
       6},
      {"a number never placed covers nothing",
       [](auto&, auto& p) {
         p[4].number = {3100, 450};
         p[4].numbered = false;
       },
       {"noNumber k6 p6 e20"},
       5},
      {"two dimension lines crossing",
       [](auto&, auto& p) {
         // Both lines are lengthened past (5500, 500), so the crossing is inside both. As with
         // numbers, the pair is reported once.
         p[0].line2 = {6000, 500};
         p[1].line2 = {5500, 0};
       },
       {"legibility p0 v40 lines-cross o1"},
       6},
      {"a dimension line without its number crossing another",
       [](auto&, auto& p) {
         // A missing number does not excuse the line from the crossing test. The legibility
         // finding then has no value to show.
         p[0].line2 = {6000, 500};
         p[1].line2 = {5500, 0};
         p[0].numbered = false;
       },
       {"noNumber k0 p0 e40", "legibility p0 lines-cross o1"},
       5},
      {"two dimension lines meeting at their ends",
       [](auto&, auto& p) {
         // Both lines end at (5500, 500). A shared end is no crossing, and neither is an end
         // standing on the middle of another line, as in the next case; a crossing has to go
         // through both.
         p[0].line2 = {5500, 500};
         p[1].line2 = {5500, 500};
       },
       {},
       6},
      {"a dimension line ending on another",
       [](auto&, auto& p) {
         p[0].line2 = {5500, 500};
         p[1].line2 = {5500, 0};
       },
       {},
       6},
      {"a dimension line through an angle's arc",
       [](auto&, auto& p) {
         // The upright line now passes 200 left of the vertex and cuts the arc of radius 600 near
         // y = 1566, inside its sweep from left to down.
         p[1].line1 = {4800, 4000};
         p[1].line2 = {4800, 1000};
       },
       {"legibility p1 v30 lines-cross o7"},
       6},
  };
  runCases(cases);
}

TEST_F(DimensioningCheckTest, LegibilityIsJudgedAgainstTheKeysLayout) {
  // Adds the key's own problems to the expectations, which runCases() does not look at; that is
  // why this test has its own loop.
  struct KeyCase {
    const char* what;
    Change change;
    std::vector<std::string> findings;
    std::vector<std::string> keyProblems;
  };
  const KeyCase cases[] = {
      {"the key's number on a line, copied",
       [](auto& k, auto& p) {
         // The pupil's layout repeats the key's problem, so it is not held against the pupil. It
         // is still listed for the teacher, apart from the findings.
         k[0].number = p[0].number = {3000, 1100};
       },
       {},
       {"legibility k0 v40 on-figure o0"}},
      {"the key's problems copied and one number moved onto the circle",
       [](auto& k, auto& p) {
         // Just the repeated problem is dropped. Having one problem in the key does not switch off
         // the legibility check for the other numbers.
         k[0].number = p[0].number = {3000, 1100};
         p[2].number = {3000, 1900};
       },
       {"legibility p2 v16 on-figure o2"},
       {"legibility k0 v40 on-figure o0"}},
      {"the key's number on the circle, the pupil's on the centre line",
       [](auto& k, auto& p) {
         // Same dimension and same kind of problem, but with another figure (slot 4 instead of 2).
         // The other shape belongs to the comparison, so the pupil's problem remains.
         k[2].number = {3000, 1900};
         p[2].number = {2700, 2700};
       },
       {"legibility p2 v16 on-figure o4"},
       {"legibility k2 v16 on-figure o2"}},
      {"the pupil's number on the key's figure and on another",
       [](auto& k, auto& p) {
         k[2].number = {3000, 1750};
         p[2].number = {3000, 1750};
         p[2].textAlign = TextAlign::Left;  // reaches on to the upright line as well
         p[2].number = {4700, 1750};
       },
       {"legibility p2 v16 on-figure o1"},
       {"legibility k2 v16 on-figure o2"}},
      {"two numbers on each other in both",
       [](auto& k, auto& p) {
         // For a pair both partners must have their counterpart in the key, as dimensions 0 and 6
         // have here.
         k[4].number = p[4].number = {3100, 450};
       },
       {},
       {"legibility k0 v40 on-number o6"}},
      {"dimension lines crossing in both",
       [](auto& k, auto& p) {
         k[0].line2 = p[0].line2 = {6000, 500};
         k[1].line2 = p[1].line2 = {5500, 0};
       },
       {},
       {"legibility k0 v40 lines-cross o1"}},
      {"a crossing with a dimension the key lacks is the pupil's own",
       [](auto& k, auto& p) {
         // The crossing of 0 and 1 repeats the key's and is dropped. The added line crosses
         // dimension 1 at (5500, 2000), and since slot 8 matches nothing in the key, that crossing
         // is reported.
         k[0].line2 = p[0].line2 = {6000, 500};
         k[1].line2 = p[1].line2 = {5500, 0};
         p.push_back(freeDimension({1000, 1000}, {9000, 3000}, 80, {5000, 2000}, {6000, 2000},
                                   {8000, 6950}));
       },
       {"extra p8 v80", "legibility p1 v30 lines-cross o8"},
       {"legibility k0 v40 lines-cross o1"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PlannedDimension> k = keyDimensions();
    std::vector<PlannedDimension> p = keyDimensions();
    c.change(k, p);
    key.clear();
    pupil.clear();
    const CheckResult r = check(k, p);
    ASSERT_TRUE(r.sameDrawing);
    EXPECT_EQ(summaries(r), c.findings);
    EXPECT_EQ(keySummaries(r), c.keyProblems);
    // The counter in the result must agree with the list it summarises: it includes the pupil's
    // remaining findings and not the key's own problems.
    int legibility = 0;
    for (const CheckFinding& f : r.findings) legibility += f.verdict == Verdict::Legibility;
    EXPECT_EQ(r.legibility, legibility);
  }
}

// The recorded circles of the overlay (radius markerRadius), by centre.
std::vector<Point> recordedCircles(const RecordingSurface& dc) {
  // Tells the marker circles from other ellipses by their width of twice markerRadius, and takes
  // the middle of the bounding box as the centre.
  std::vector<Point> centres;
  for (const RecordedCall& call : dc.primitives())
    if (call.op == "ellipse" && call.args[2] - call.args[0] == 2 * markerRadius)
      centres.push_back({std::int16_t((call.args[0] + call.args[2]) / 2),
                         std::int16_t((call.args[1] + call.args[3]) / 2)});
  return centres;
}

// At most one of the two differences per axis is positive, and between the edges the zero wins. A
// point inside the rectangle therefore has distance 0, and one that is 30 left of it and 40 above
// it has 50. Needs left <= right and top <= bottom.
double distanceToRectangle(Point c, int left, int top, int right, int bottom) {
  const double dx = std::max({double(left - c.x), 0.0, double(c.x - right)});
  const double dy = std::max({double(top - c.y), 0.0, double(c.y - bottom)});
  return std::hypot(dx, dy);
}

TEST_F(DimensioningCheckTest, CirclesOfFindingsCloseTogetherCoverNothing) {
  // Five free dimensions of nothing in the key with their numbers almost on one spot: five
  // extra findings and the numbers' overlaps, all marked within a few millimetres.
  std::vector<PlannedDimension> p = keyDimensions();
  // The second points are 100 units apart, twice the point tolerance, so no two of the five can be
  // taken for the same dimension. The numbers move by just 60 and 30 units, far less than their
  // box of 480 by 400, so they overlap.
  for (int i = 0; i < 5; ++i)
    p.push_back(freeDimension({1000, 1000}, {std::int16_t(9000 + 100 * i), 3000},
                              std::int16_t(80 + i), {1000, std::int16_t(7000 + 20 * i)},
                              {9000, std::int16_t(7000 + 20 * i)},
                              {std::int16_t(3000 + 60 * i), std::int16_t(6950 - 30 * i)}));
  const CheckResult r = check(keyDimensions(), p);
  ASSERT_TRUE(r.sameDrawing);
  ASSERT_GE(r.findings.size(), 5u);

  RecordingSurface drawn;
  drawCheckOverlay(drawn, key, r);
  const std::vector<Point> circles = recordedCircles(drawn);
  // One circle per finding. Without this, circles left out would make the distance checks below
  // pass too easily.
  ASSERT_EQ(circles.size(), r.findings.size());
  // Centres two radii apart mean that circles may touch but not overlap. Starting j at i + 1 tests
  // each pair once and no circle against itself.
  for (std::size_t i = 0; i < circles.size(); ++i)
    for (std::size_t j = i + 1; j < circles.size(); ++j)
      EXPECT_GE(
          std::hypot(double(circles[i].x) - circles[j].x, double(circles[i].y) - circles[j].y),
          2.0 * markerRadius)
          << i << " and " << j;
  // The pupil's numbers as its own drawing records them: text standing on its point, centred,
  // each character 0.6 of the height wide.
  RecordingSurface numbers;
  // Slots can be empty, so each is tested before it is drawn.
  for (int slot = 0; slot < pupil.count; ++slot)
    if (pupil.shapeAt(slot)) pupil.drawDimension(slot, numbers);
  int texts = 0;
  for (const RecordedCall& call : numbers.primitives()) {
    if (call.op != "textOut") continue;
    ++texts;
    // The recorded height can be negative, hence the absolute value; without a recorded height the
    // 400 of the check's metrics is used.
    const int h = std::abs(call.font.height != 0 ? call.font.height : 400);
    const int w = int(0.6 * h * double(call.text.size()));
    const int x = call.args[0], y = call.args[1];
    for (const Point& c : circles)
      EXPECT_GE(distanceToRectangle(c, x - w / 2, y - h, x + w / 2, y), markerRadius)
          << "the circle at " << c.x << ", " << c.y << " covers " << call.text;
  }
  // Six planned and five added dimensions all have a number. The bound keeps the loop above from
  // passing merely because no text was recorded.
  EXPECT_GE(texts, 10);
  // Every circle off its mark has its leader ending on the mark.
  std::size_t moved = 0;
  std::vector<Point> leaderEnds;
  for (const RecordedCall& call : drawn.primitives())
    if (call.op == "lineTo")
      leaderEnds.push_back({std::int16_t(call.args[0]), std::int16_t(call.args[1])});
  // A circle was moved if its marker differs from its mark. Its leader must end exactly on the
  // mark, or the reader could not tell what the circle refers to.
  for (const CheckFinding& f : r.findings)
    if (f.marker != f.mark) {
      ++moved;
      EXPECT_NE(std::find(leaderEnds.begin(), leaderEnds.end(), f.mark), leaderEnds.end());
    }
  // Equal counts also rule out a leader for a circle that stayed in place. The next bound makes
  // sure the crowding really forced circles away.
  EXPECT_EQ(leaderEnds.size(), moved);
  EXPECT_GE(moved, 5u);
}

TEST_F(DimensioningCheckTest, CircleStaysOnAFreeMark) {
  // A dimension line without its number: nothing is drawn at the middle of its line.
  std::vector<PlannedDimension> p = keyDimensions();
  // Entry 4 is the free dimension with its line from (1000, 6000) to (3000, 6000). With no number
  // to mark, the mark falls on the middle of the line, (2000, 6000), and the circle may stay
  // there.
  p[4].numbered = false;
  const CheckResult r = check(keyDimensions(), p);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0].marker, r.findings[0].mark);
  EXPECT_EQ(r.findings[0].mark, (Point{2000, 6000}));
}

// Puts one problem of each kind on a single sheet. The key's dimensions come first, by slot, then
// the extra one, then the repeated one, and legibility last.
TEST_F(DimensioningCheckTest, FindingsInReportOrderWithCountsAndMarks) {
  std::vector<PlannedDimension> k = keyDimensions();
  std::vector<PlannedDimension> p = keyDimensions();
  p[0].value = 42;
  p[1].numbered = false;
  p.erase(p.begin() + 2);
  // After the erase, index 2 is the arc's radius dimension, which was at 3 before. The number now
  // stands on the arc.
  p[2].number = {8707, 2493};
  p.push_back(
      freeDimension({1000, 1000}, {9000, 3000}, 80, {1000, 7000}, {9000, 7000}, {3000, 6950}));
  p.push_back(
      freeDimension({5000, 1000}, {1000, 1000}, 40, {1000, 7500}, {5000, 7500}, {3000, 7450}));

  const CheckResult r = check(k, p);
  ASSERT_TRUE(r.sameDrawing);
  EXPECT_EQ(summaries(r),
            (std::vector<std::string>{"wrong k0 p0 v42 e40", "noNumber k1 p1 e30", "missing k2 e16",
                                      "extra p8 v80", "twice k0 p9 v40 e40",
                                      "legibility p3 v10 on-figure o3"}));
  // The numbers start at 1 and follow the order of the list.
  for (std::size_t i = 0; i < r.findings.size(); ++i) EXPECT_EQ(r.findings[i].number, int(i) + 1);
  EXPECT_EQ(r.keyDimensions, 6);
  // Present are the radius, the free dimension and the angle. Together with one missing and one
  // wrong that makes five of six: the dimension without its number is in none of these counters.
  EXPECT_EQ(r.present, 3);
  EXPECT_EQ(r.missing, 1);
  EXPECT_EQ(r.wrong, 1);
  EXPECT_EQ(r.extra, 1);
  EXPECT_EQ(r.twice, 1);
  EXPECT_EQ(r.legibility, 1);

  // Stops the test before the indexed checks below if the list is shorter than expected.
  ASSERT_EQ(r.findings.size(), 6u);
  using D = CheckedDimension;
  // A free dimension counts as linear like one on a line.
  const D kinds[] = {D::Linear, D::Linear, D::Diameter, D::Linear, D::Linear, D::Radius};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(r.findings[i].dimension, kinds[i]) << i;
  // The wrong number: its box "42" is 480 wide and 400 high, centred over (3000, 450).
  EXPECT_EQ(r.findings[0].mark, (Point{3000, 250}));
  EXPECT_EQ(r.findings[0].figureSlot, 0);
  EXPECT_EQ(r.findings[0].figureKind, ShapeKind::Line);
  // Without a number: the middle of the pupil's dimension line.
  EXPECT_EQ(r.findings[1].mark, (Point{5500, 2500}));
  // Missing: where the key has its number "f16", left-aligned at (1200, 3800).
  EXPECT_EQ(r.findings[2].mark, (Point{1560, 3600}));
  // A missing dimension has no pupil slot, so figure, prefix and mark come from the key. The mark
  // is the middle of a box 720 wide and 400 high: 1200 + 360 and 3800 - 200.
  EXPECT_EQ(r.findings[2].figureSlot, 2);
  EXPECT_EQ(r.findings[2].figureKind, ShapeKind::Circle);
  EXPECT_EQ(r.findings[2].prefix, diameterPrefix);
  // The free dimensions are on no figure.
  EXPECT_FALSE(r.findings[3].figureSlot.has_value());
  EXPECT_FALSE(r.findings[4].figureSlot.has_value());
  EXPECT_EQ(r.findings[5].figureSlot, 3);
  EXPECT_EQ(r.findings[5].figureKind, ShapeKind::Arc);
}

TEST_F(DimensioningCheckTest, AnotherDrawingIsNotCompared) {
  struct DrawingCase {
    const char* what;
    Figures figures;
    bool same;
  };
  Figures bigger;
  // A tenth of a millimetre more is already another drawing. The tolerance for points of
  // dimensions does not apply to figures, as the line moved by a single unit shows too.
  bigger.circleRadius = 810;
  Figures otherText;
  otherText.text = "B";
  Figures noCentreLine;
  noCentreLine.withCentreLine = false;
  Figures lineTurnedRound;
  // The same two points in the other order. The order of a line's ends must not count.
  lineTurnedRound.line1a = {5000, 4000};
  lineTurnedRound.line1b = {5000, 1000};
  Figures lineMoved;
  lineMoved.line1b = {5000, 4001};
  const DrawingCase cases[] = {
      {"the key's drawing", {}, true},
      {"a line's ends exchanged, as a vertical dimension leaves them", lineTurnedRound, true},
      {"a circle of another radius", bigger, false},
      {"another text", otherText, false},
      {"a figure fewer", noCentreLine, false},
      {"a line's end moved by one unit", lineMoved, false},
  };
  for (const DrawingCase& c : cases) {
    SCOPED_TRACE(c.what);
    key.clear();
    pupil.clear();
    // The pupil has no dimensions at all. On the same drawing all six of the key's are therefore
    // missing; on another one the comparison stops before anything is counted, so even
    // keyDimensions stays 0.
    const CheckResult r = check(keyDimensions(), {}, c.figures);
    EXPECT_EQ(r.sameDrawing, c.same);
    if (c.same) {
      EXPECT_EQ(r.missing, 6);
      EXPECT_EQ(r.keyDimensions, 6);
    } else {
      EXPECT_TRUE(r.findings.empty());
      EXPECT_EQ(r.keyDimensions, 0);
    }
  }
}

// The scale is compared after the figures and before any number: another scale is one
// finding, with no value findings; both at the same scale compare as usual.
TEST_F(DimensioningCheckTest, AnotherScaleIsOneFindingWithoutValues) {
  std::vector<PlannedDimension> pupilDims = keyDimensions();
  // 80 instead of 40. At equal scales this must give one wrong value, while at different scales it
  // must stay unreported, which shows that no values were compared.
  pupilDims[0].value = std::int16_t(pupilDims[0].value * 2);  // as 1:2 would measure it
  const struct {
    const char* what;
    DrawingScale key, pupil;
    bool otherScale;
  } cases[] = {
      {"pupil at 1:2", {}, {1, 2}, true},
      {"key at 5:1", {5, 1}, {}, true},
      {"both at 1:2", {1, 2}, {1, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    key.clear();
    pupil.clear();
    // Set after the clearing and before check(), which fills in shapes but leaves the scales
    // alone.
    key.scale = c.key;
    pupil.scale = c.pupil;
    const CheckResult r = check(keyDimensions(), pupilDims);
    ASSERT_TRUE(r.sameDrawing);
    EXPECT_EQ(r.otherScale, c.otherScale);
    if (!c.otherScale) {
      EXPECT_EQ(r.wrong, 1);
      continue;
    }
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_EQ(r.findings[0].verdict, Verdict::OtherScale);
    EXPECT_EQ(r.findings[0].number, 1);
    // The pupil's scale is named first and the key's second.
    EXPECT_EQ(describeFinding(r.findings[0]),
              "drugo merilo: " + c.pupil.text() + " namesto " + c.key.text());
    // The counters stay at zero, so that a sum over several pupils is not distorted by a sheet
    // that was not compared.
    EXPECT_EQ(r.present + r.missing + r.wrong + r.extra + r.twice + r.legibility, 0);
    // The count columns are left empty instead of showing zeros, which would read as a result.
    EXPECT_EQ(checkSummaryRow("ana.zel", "Ana", r), "ana.zel;Ana;;;;;;;drugo merilo\r\n");
    // The closing brace is part of the searched text, so the finding may carry no fields besides
    // these four, such as a mark or slots.
    EXPECT_NE(checkReportJson("ana.zel", "Ana", r)
                  .find("{\"n\":1,\"verdict\":\"otherScale\",\"scale\":\"" + c.pupil.text() +
                        "\",\"keyScale\":\"" + c.key.text() + "\"}"),
              std::string::npos);
  }

  // Another drawing stays "druga risba" whatever its scale.
  key.clear();
  // Figures and scale both differ here. The figures are decided first, so there is not even the
  // finding about the scale.
  pupil.clear();
  pupil.scale = {1, 2};
  Figures bigger;
  bigger.circleRadius = 810;
  const CheckResult other = check(keyDimensions(), keyDimensions(), bigger);
  EXPECT_FALSE(other.sameDrawing);
  EXPECT_TRUE(other.findings.empty());
}

TEST_F(DimensioningCheckTest, FreeDimensionsAndAnglesAreNoFigures) {
  // A pupil's free dimensions and angles stand after the figures or between them once the
  // file is reopened; they never make it another drawing.
  fill(key, Figures{}, {});
  drawFigures(pupil, Figures{});
  // Entries 4 and 5 are placed directly after the six figures, in slots 6 and 7. The key holds
  // figures alone, so both are extra while the drawing stays the same.
  dimension(pupil, keyDimensions()[4]);
  dimension(pupil, keyDimensions()[5]);
  const CheckResult r = checkDimensioning(key, pupil, CheckMetrics{-400});
  EXPECT_TRUE(r.sameDrawing);
  EXPECT_EQ(r.keyDimensions, 0);
  EXPECT_EQ(summaries(r), (std::vector<std::string>{"extra p6 v20", "extra p7 v90"}));
}

// The program's own sample sheet: its lines, arcs, circles, centre lines, texts, a free
// dimension and an angle as the file stores them. Its ⌀24 and ⌀12 stand on each other and
// on the inner circle, and the ⌀16 touches its circle (as the rendered sheet shows).
class SampleSheetCheckTest : public DimensioningCheckTest {
 protected:
  // A failed assertion leaves read() but not the test that called it, which then goes on with
  // whatever was loaded.
  static void read(TDrawing& drawing) {
    std::ifstream in(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel", std::ios::binary);
    DrawingData data;
    ASSERT_EQ(drawing.readDimensioningFile(in, data).status, DimensioningReadStatus::Ok);
  }
  // Reads the key afresh, so the pupil must have been read, and changed if need be, before this
  // call. The text height comes from the pupil's layout instead of the fixed 400.
  CheckResult checkSample() {
    read(key);
    return checkDimensioning(key, pupil, CheckMetrics{pupil.layout.dimTextHeight});
  }
};

TEST_F(SampleSheetCheckTest, TheKeyAgainstItselfHasOnlyTheKeysOwnProblems) {
  read(pupil);
  const CheckResult r = checkSample();
  ASSERT_TRUE(r.sameDrawing);
  EXPECT_EQ(r.keyDimensions, 13);
  EXPECT_EQ(r.present, 13);
  EXPECT_EQ(summaries(r), std::vector<std::string>{});
  EXPECT_EQ(r.legibility, 0);
  EXPECT_EQ(keySummaries(r),
            (std::vector<std::string>{
                "legibility k6 v24 on-figure o7", "legibility k6 v24 on-number o7",
                "legibility k7 v12 on-figure o7", "legibility k8 v16 on-figure o8"}));
  // The key's problems must be the same whether found along with a pupil or by checking the key
  // alone. Both ways use the text height of a sheet read from the same file.
  EXPECT_EQ(keySummaries(r), [&] {
    std::vector<std::string> alone;
    for (const CheckFinding& f : keyLegibilityFindings(key, CheckMetrics{key.layout.dimTextHeight}))
      alone.push_back(summary(f));
    return alone;
  }());
  // The key's list is numbered from 1 by itself, independent of the pupil's findings.
  for (std::size_t i = 0; i < r.keyLegibility.size(); ++i)
    EXPECT_EQ(r.keyLegibility[i].number, int(i) + 1);
}

TEST_F(SampleSheetCheckTest, DimensionsDeletedAndChangedInTheProgram) {
  read(pupil);
  // The higher slot goes first, so that its removal cannot shift the other one. From here on the
  // angle stands in different slots in key and pupil, yet it must still be matched.
  pupil.deleteDimension(18);  // the free dimension: the angle moves down to slot 18
  pupil.deleteDimension(4);   // the arc keeps its slot
  // Two away from the key's 90 and thus just beyond the tolerance of 1.
  pupil.shapeAt(0)->value = 92;
  const CheckResult r = checkSample();
  ASSERT_TRUE(r.sameDrawing);
  // Thirteen less the two deleted and the one changed. The findings name the key's slots, which
  // the deletions in the pupil's sheet do not move.
  EXPECT_EQ(r.present, 10);
  EXPECT_EQ(summaries(r),
            (std::vector<std::string>{"wrong k0 p0 v92 e90", "missing k4 e10", "missing k18 e30"}));
}

}  // namespace
