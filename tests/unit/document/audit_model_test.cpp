// The dimensioning audit on a table of small drawings: each is dimensioned with the table's
// operations and must give exactly its findings (kind and the slot they name).
#include "document/audit/audit_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audit_drawings.h"
#include "document/audit/audit.h"
#include "document/check/checked_table.h"
#include "table_fixture.h"

namespace {

using namespace audit_drawings;

// The audit names a single slot for a coordinate that several figures share, so one expected entry
// can stand for a whole row of holes.
struct Expected {
  AuditIssue issue;
  int slot;
};

// Figures take slots from 0 in the order of their lines in the text, and free dimensions are added
// after them. The slot numbers in dimension and findings rest on that order, so a line inserted
// into figures shifts them.
struct AuditCase {
  std::string name;
  std::string figures;
  std::function<void(TDrawing&)> dimension;
  // Compared in order, so the findings must be listed in the sequence in which the audit reports
  // them.
  std::vector<Expected> findings;
};

class AuditTableTest : public TableTest, public ::testing::WithParamInterface<AuditCase> {};

// The holes are slots 4 to 7. File coordinates are tenths of a millimetre and table units
// hundredths, so the hole at 400, 400 is dimensioned at {4000, 4000}.
const std::string plate = rectangle + "C 400 400 50\nC 1000 400 50\nC 400 600 50\nC 1000 600 50\n";

// Gives width, height and the four diameters but no hole position, which each case adds for
// itself.
void plateSizes(TDrawing& d) {
  quick(d, 0, aboveTop);
  quick(d, 3, leftOfLeft);
  for (std::int16_t hole = 4; hole < 8; ++hole) quick(d, hole, {11000, 11000});
}

// The centre lines are slots 4 and 5, the holes 6 and 7. The vertical line at 700 halves the sides
// at 200 and 1200, and the holes at 400 and 1000 lie 300 to either side of it.
const std::string symmetricHoles =
    rectangle + "M 700 150 700 850\nM 150 500 1250 500\nC 400 500 50\nC 1000 500 50\n";

const std::vector<AuditCase> cases = {
    {"RectangleWithBothSides",
     rectangle,
     [](TDrawing& d) {
       quick(d, 0, aboveTop);
       quick(d, 3, leftOfLeft);
     },
     {}},
    {"RectangleWithoutItsHeight",
     rectangle,
     [](TDrawing& d) { quick(d, 0, aboveTop); },
     {{AuditIssue::LooseVertical, 1}}},
    {"ChainPlusOverallNamesTheOverall",
     "L 200 200 700 200\nL 700 200 1200 200\nL 1200 200 1200 800\nL 1200 800 200 800\n"
     "L 200 800 200 200\nL 700 200 700 800\n",
     [](TDrawing& d) {
       quick(d, 0, {4500, 1000});
       quick(d, 1, {9500, 1000});
       quick(d, 4, leftOfLeft);
       // Takes slot 6, after the six lines. Its 10000 units repeat the chain's 5000 + 5000, and
       // the finding must name this overall dimension, not a link of the chain.
       free(d, {2000, 8000}, {12000, 8000}, 1);
     },
     {{AuditIssue::Redundant, 6}}},
    {"PlateWithHolesFromTwoEdges",
     plate,
     [](TDrawing& d) {
       plateSizes(d);
       // Two columns and two rows place all four holes, because holes 4 and 6 share x 4000 and
       // holes 4 and 5 share y 4000.
       free(d, {2000, 2000}, {4000, 4000}, 1);
       free(d, {2000, 2000}, {10000, 4000}, 1);
       free(d, {2000, 2000}, {4000, 4000}, 2);
       free(d, {2000, 2000}, {4000, 6000}, 2);
     },
     {}},
    {"PlateWithOneHoleRowUnplacedInY",
     plate,
     [](TDrawing& d) {
       plateSizes(d);
       free(d, {2000, 2000}, {4000, 4000}, 1);
       free(d, {2000, 2000}, {10000, 4000}, 1);
       // The row at y 6000 stays without a dimension. Holes 6 and 7 both lie on it, yet only one
       // finding is expected, under the lower slot.
       free(d, {2000, 2000}, {4000, 4000}, 2);
     },
     {{AuditIssue::LooseVertical, 6}}},
    {"PlateWithoutDiameters",
     plate,
     [](TDrawing& d) {
       quick(d, 0, aboveTop);
       quick(d, 3, leftOfLeft);
       free(d, {2000, 2000}, {4000, 4000}, 1);
       free(d, {2000, 2000}, {10000, 4000}, 1);
       free(d, {2000, 2000}, {4000, 4000}, 2);
       free(d, {2000, 2000}, {4000, 6000}, 2);
     },
     {{AuditIssue::MissingDiameter, 4},
      {AuditIssue::MissingDiameter, 5},
      {AuditIssue::MissingDiameter, 6},
      {AuditIssue::MissingDiameter, 7}}},
    {"HolesSymmetricAboutCentreLinesByTheirDistance",
     symmetricHoles,
     [](TDrawing& d) {
       quick(d, 0, aboveTop);
       quick(d, 3, leftOfLeft);
       quick(d, 6, {11000, 11000});
       quick(d, 7, {11000, 11000});
       // The distance of 6000 is enough: halved about the centre line at 7000 it gives 4000 and
       // 10000. The height follows from the horizontal centre line through both holes.
       free(d, {4000, 5000}, {10000, 5000}, 1);
     },
     {}},
    {"SymmetricHolesWithoutTheirDistance",
     symmetricHoles,
     [](TDrawing& d) {
       quick(d, 0, aboveTop);
       quick(d, 3, leftOfLeft);
       quick(d, 6, {11000, 11000});
       quick(d, 7, {11000, 11000});
     },
     {{AuditIssue::LooseHorizontal, 6}, {AuditIssue::LooseHorizontal, 7}}},
    {"LShapeWithItsFilletRadius",
     lShape,
     [](TDrawing& d) {
       quick(d, 0, {5000, 1000});
       // The radius also fixes the right side: the top ends at 8000, and 1000 more gives 9000.
       // Without it the audit must report just the missing radius, not the positions that depend
       // on it.
       quick(d, 1, {9500, 1500});
       quick(d, 3, {7000, 4000});
       quick(d, 4, {4000, 6500});
       quick(d, 6, {1000, 5000});
     },
     {}},
    {"LShapeWithoutTheRadius",
     lShape,
     [](TDrawing& d) {
       quick(d, 0, {5000, 1000});
       quick(d, 3, {7000, 4000});
       quick(d, 4, {4000, 6500});
       quick(d, 6, {1000, 5000});
     },
     {{AuditIssue::MissingRadius, 1}}},
    {"SlotWithItsLengthAndRadii",
     slot,
     [](TDrawing& d) {
       // The top line runs between the arcs' centres, so its 4000 units are the slot's length; the
       // width follows from the radii.
       quick(d, 0, {6000, 3000});
       quick(d, 1, {9500, 4000});
       quick(d, 3, {2500, 4000});
     },
     {}},
    {"SlotWithoutItsLength",
     slot,
     [](TDrawing& d) {
       quick(d, 1, {9500, 4000});
       quick(d, 3, {2500, 4000});
     },
     {{AuditIssue::LooseHorizontal, 0}}},
    {"SlantedEdgeWithLengthAndAngle",
     triangle,
     [](TDrawing& d) {
       quick(d, 2, {6600, 4200});
       // The bottom and slanted edges meet at {10000, 8000}; the other two points lie one on each.
       // This angle and the length of 10000 determine the legs of 8000 and 6000.
       d.addAngleDimension({10000, 8000}, {6000, 8000}, {6000, 5000});
     },
     {}},
    {"SlantedEdgeWithItsLengthOnly",
     triangle,
     [](TDrawing& d) {
       quick(d, 2, {6600, 4200});
     },
     {{AuditIssue::LooseHorizontal, 0},
      {AuditIssue::LooseVertical, 0},
      {AuditIssue::LooseSlanted, 2}}},
    {"SlantedEdgeWithThreeGivens",
     triangle,
     [](TDrawing& d) {
       quick(d, 0, {6000, 9000});
       quick(d, 1, {1000, 5000});
       // Legs of 8000 and 6000 already give 10000 for the slanted edge, so its own dimension is
       // one too many.
       quick(d, 2, {6600, 4200});
     },
     {{AuditIssue::Redundant, 2}}},
    {"CircleGivenTwice",
     rectangle + "C 600 500 100\nC 600 500 100\n",
     [](TDrawing& d) {
       quick(d, 0, aboveTop);
       quick(d, 3, leftOfLeft);
       free(d, {2000, 2000}, {6000, 5000}, 1);
       free(d, {2000, 2000}, {6000, 5000}, 2);
       quick(d, 4, {11000, 11000});
       // Both circles have the same centre and radius, so the second diameter says nothing new and
       // is reported under its own slot.
       quick(d, 5, {11000, 11000});
     },
     {{AuditIssue::Redundant, 5}}},
};

TEST_P(AuditTableTest, GivesExactlyItsFindings) {
  const AuditCase& c = GetParam();
  // The figures must be read first, since the dimensioning step addresses them by slot.
  readFigures(drawing, c.figures);
  c.dimension(drawing);
  const AuditResult result = auditDrawing(drawing, 0);
  // Plain pairs can be compared and printed by GoogleTest without operators for the audit's own
  // types.
  std::vector<std::pair<AuditIssue, int>> got, want;
  for (const AuditFinding& f : result.findings) got.emplace_back(f.issue, f.slot);
  for (const Expected& e : c.findings) want.emplace_back(e.issue, e.slot);
  EXPECT_EQ(got, want);
  EXPECT_EQ(result.complete(), c.findings.empty());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Drawings, AuditTableTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// Nodes gather within the tolerance around the coordinate that opened them, without
// chaining through a later coordinate.
TEST_F(TableTest, AuditNodesDoNotChain) {
  readFigures(drawing, "L 200 200 200 800\nL 201 200 500 200\nL 202 800 500 800\n");
  const AuditModel model = readAuditModel(readForCheck(drawing));
  // 2000, 2010, 2020: the last lies 20 units from the first, so it opens a node of its own.
  const int first = model.findNode(0, Axis::X, 2000);
  EXPECT_EQ(model.findNode(0, Axis::X, 2010), first);
  EXPECT_EQ(model.nodeOf(model.features[1], 0, Axis::X), first);
  // 2020 is only 10 units from 2010, so it would join the first node if nodes grew with each
  // coordinate they took in.
  EXPECT_NE(model.nodeOf(model.features[2], 0, Axis::X), first);
}

// Separate views are separate parts; a centre line joins each part it crosses without
// joining them.
TEST_F(TableTest, AuditPartsAreSeparateViews) {
  // The centre line runs from 150 to 1800 at height 500, through the rectangle (200 to 1200) and
  // the circle (1500 to 1700).
  readFigures(drawing, rectangle + "C 1600 500 100\nM 150 500 1800 500\nT 200 100 0 35 \"A\"\n");
  const AuditModel model = readAuditModel(readForCheck(drawing));
  ASSERT_EQ(model.parts.size(), 2u);
  // Four sides and the circle; the centre line is kept in a list of its own.
  EXPECT_EQ(model.features.size(), 5u);  // the text takes no part
  // Stops the test here if the list is empty, before its first element is read.
  ASSERT_EQ(model.centreLines.size(), 1u);
  EXPECT_EQ(model.centreLines[0].parts, (std::vector<int>{0, 1}));
}

}  // namespace
