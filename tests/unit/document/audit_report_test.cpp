// The audit's words: each finding as the report writes it, the first line by whether there
// is a structural finding, and the legibility findings in their own list.
#include "document/audit/audit_report.h"

#include <gtest/gtest.h>

#include <string>

#include "audit_drawings.h"
#include "document/audit/audit.h"
#include "table_fixture.h"

namespace {

using namespace audit_drawings;

TEST_F(TableTest, AuditReportWordsEachFinding) {
  // A hole without size or position, a slanted line of its own without anything, a loose arc;
  // a free dimension without its number is named by what it measures.
  readFigures(drawing, rectangle + "C 600 400 100\nL 1500 200 1700 400\nA 1500 700 100 0 90\n");
  quick(drawing, 0, aboveTop);
  quick(drawing, 3, leftOfLeft);
  free(drawing, {2000, 2000}, {12000, 2000}, 1);  // the top side once more
  const std::string text = auditSummaryText(auditDrawing(drawing, 0));
  EXPECT_EQ(text,
            "Kotiranje ni popolno: 9 ugotovitev.\n"
            "1. manjka premer: krožnica pri 60, 40 mm\n"
            "2. manjka polmer: lok pri 150, 70 mm\n"
            "3. nedoločena lega (vodoravno): krožnica pri 60, 40 mm\n"
            "4. nedoločena lega (vodoravno): črta od 150, 20 do 170, 40 mm\n"
            "5. nedoločena lega (navpično): krožnica pri 60, 40 mm\n"
            "6. nedoločena lega (navpično): črta od 150, 20 do 170, 40 mm\n"
            "7. nedoločena poševna črta: črta od 150, 20 do 170, 40 mm\n"
            "8. nedoločen lok: lok pri 150, 70 mm\n"
            "9. odvečna kota: 100 (sklenjena veriga)\n");
}

TEST_F(TableTest, AuditReportOfACompleteDrawing) {
  readFigures(drawing, rectangle);
  quick(drawing, 0, aboveTop);
  quick(drawing, 3, leftOfLeft);
  EXPECT_EQ(auditSummaryText(auditDrawing(drawing, 0)), "Kotiranje je popolno.\n");
}

}  // namespace
