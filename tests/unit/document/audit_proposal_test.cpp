// "Predlagaj kote" on the small drawings without dimensions and on the exercise: afterwards
// the audit finds nothing structural but what the proposal lists as not added, legibility
// problems only on dimensions it lists, nothing lies off the sheet, no two proposed
// dimension lines cross, and the small drawings get the fewest dimensions possible.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "audit_drawings.h"
#include "document/audit/audit.h"
#include "document/audit/audit_report.h"
#include "document/audit/proposal.h"
#include "document/check/checked_table.h"
#include "document/check/figure_place.h"
#include "document/check/legibility.h"
#include "shapes/line.h"
#include "table_fixture.h"

namespace {

using namespace audit_drawings;

struct ProposalCase {
  std::string name;
  std::string figures;
  int fewest;  // the smallest number of dimensions that determines it; -1: not counted
};

std::string exercise() {
  std::ifstream in(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::vector<ProposalCase> cases = {
    {"Rectangle", rectangle, 2},
    {"PlateWithFourHoles", rectangle + "C 400 400 50\nC 1000 400 50\nC 400 600 50\nC 1000 600 50\n",
     10},
    {"SymmetricHoles",
     rectangle + "M 700 150 700 850\nM 150 500 1250 500\nC 400 500 50\nC 1000 500 50\n", 5},
    {"LShapeWithFillet", lShape, 5},
    {"Slot", slot, 3},
    {"Triangle", triangle, 2},
    {"Exercise", "", -1},
};

class ProposalTest : public TableTest, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(ProposalTest, LeavesTheDrawingDetermined) {
  const ProposalCase& c = GetParam();
  readFigures(drawing, c.figures.empty() ? exercise() : c.figures);
  const int before = drawing.count;
  const ProposalResult proposal = proposeDimensions(drawing);
  std::string notes;
  for (const std::string& n : proposal.notes) notes += n + '\n';
  const AuditResult audit = auditDrawing(drawing, drawing.layout.dimTextHeight);
  EXPECT_TRUE(audit.complete()) << auditSummaryText(audit) << notes;
  if (c.fewest >= 0) {
    EXPECT_EQ(proposal.added, c.fewest) << notes;
  }
  // The legibility problems only of dimensions the proposal lists.
  for (const CheckFinding& f : audit.legibility) {
    ASSERT_TRUE(f.place.has_value());
    EXPECT_NE(notes.find("brez čitljive lege: "), std::string::npos) << auditSummaryText(audit);
    EXPECT_NE(notes.find(placeWords(*f.place)), std::string::npos)
        << auditSummaryText(audit) << notes;
  }
  const CheckedTable table = readForCheck(drawing);
  EXPECT_GE(int(table.dimensions.size()), proposal.added);
  EXPECT_GE(drawing.count, before);
  for (const DimensionUnderCheck& d : table.dimensions) {
    const TShape& s = *drawing.shapeAt(d.slot);
    for (Point p : {s.dimStart, s.dimEnd})
      EXPECT_FALSE(outsideSheetX(p.x) || outsideSheetY(p.y, layout.canvasScale))
          << "slot " << d.slot;
    for (const DimensionUnderCheck& e : table.dimensions)
      if (e.slot > d.slot) {
        EXPECT_FALSE(dimensionLinesCross(d, e)) << d.slot << " x " << e.slot;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, ProposalTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// Existing dimensions stay as they are.
TEST_F(TableTest, ProposalKeepsTheDimensionsGiven) {
  readFigures(drawing, rectangle);
  quick(drawing, 0, aboveTop);
  const Point top{drawing.shapeAt(0)->dimStart};
  const ProposalResult proposal = proposeDimensions(drawing);
  EXPECT_EQ(proposal.added, 1);
  EXPECT_EQ(drawing.shapeAt(0)->dimStart, top);
  EXPECT_TRUE(auditDrawing(drawing, drawing.layout.dimTextHeight).complete());
}

// An arc whose ends lie beyond the sheet's edge gets no angle there: it is listed instead.
TEST_F(TableTest, ArcEndingOffTheSheetIsListedNotDimensioned) {
  readFigures(drawing, "A 1200 400 1500 10 20\n");
  const int before = drawing.count;
  const ProposalResult proposal = proposeDimensions(drawing);
  std::string notes;
  for (const std::string& n : proposal.notes) notes += n + '\n';
  EXPECT_NE(notes.find("ni dodana: kot ("), std::string::npos) << notes;
  EXPECT_NE(notes.find("(ne gre na list)"), std::string::npos) << notes;
  for (std::int16_t i = std::int16_t(before); i < drawing.count; ++i) {
    const TShape& s = *drawing.shapeAt(i);
    for (Point p : {s.dimStart, s.dimEnd})
      EXPECT_FALSE(outsideSheetX(p.x) || outsideSheetY(p.y, layout.canvasScale)) << "slot " << i;
  }
}

}  // namespace
