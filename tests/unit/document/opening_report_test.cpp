// The reports after opening a drawing: the grammatical number of every count, and the
// sentences for what a DXF drawing lost and a drawing file without figures or with too many.
#include "document/files/opening_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares whole Slovene sentences built from counters. A test fills just the fields it needs in a
// fresh report, and the text must name those and stay silent about the rest. Noun, verb and
// participle change with the count, so small differences in number matter as much as the facts.
TEST(OpeningReport, TellsWhatADxfDrawingLost) {
  DxfReport r;
  r.figures = 212;
  r.entities.leftOut[int(DxfLeftOutKind::Dimension)] = 3;
  r.entities.leftOut[int(DxfLeftOutKind::Hatch)] = 1;
  r.replacedCharacters = 2;
  EXPECT_EQ(dxfReportText(r),
            "Iz risbe je prebranih 212 likov. Izpuščeno: 3 kote, 1 šrafura; "
            "2 znaka zamenjana z '?'.");
}

TEST(OpeningReport, FirstSentenceAgreesWithTheCount) {
  DxfReport r;
  // A complete drawing with nothing lost gives an empty report, so the move is set to make the
  // first sentence appear.
  r.moved = true;
  // Slovene has a singular, a dual, a form for 3 and 4, and another from 5 on. The last two digits
  // decide, so 101 takes the singular like 1.
  const std::pair<int, const char*> cases[] = {
      {1, "Iz risbe je prebran 1 lik."},         {2, "Iz risbe sta prebrana 2 lika."},
      {3, "Iz risbe so prebrani 3 liki."},       {4, "Iz risbe so prebrani 4 liki."},
      {5, "Iz risbe je prebranih 5 likov."},     {101, "Iz risbe je prebran 101 lik."},
      {450, "Iz risbe je prebranih 450 likov."},
  };
  for (const auto& [n, sentence] : cases) {
    r.figures = n;
    EXPECT_EQ(dxfReportText(r), std::string(sentence) + " Risba je premaknjena na list.") << n;
  }
}

TEST(OpeningReport, ApproximationsMovesAndLimits) {
  DxfReport r;
  r.figures = 450;
  r.curves[int(DxfCurveKind::Ellipse)] = 2;
  r.curves[int(DxfCurveKind::Spline)] = 1;
  // Written with a decimal comma, as 0,3.
  r.chordError = 0.3;
  r.overLimit = 7;
  r.outsideRange = 1;
  r.textsWithWidthOrOblique = 1;
  r.moved = true;
  r.beyondSheet = true;
  EXPECT_EQ(dxfReportText(r),
            "Iz risbe je prebranih 450 likov. Izpuščeno: 1 lik zunaj lista, 7 likov nad mejo 450 "
            "likov; z daljicami nadomeščeno: 2 elipsi, 1 zlepek (z odstopanjem do 0,3 mm); pri 1 "
            "besedilu prezrta širina ali nagib črk. Risba je premaknjena na list, a sega čez "
            "njegov rob.");
}

TEST(OpeningReport, SplitTextsLargeArcsAndDashedArcs) {
  DxfReport r;
  r.figures = 30;
  r.textsSplit = 5;
  r.dashedArcs = 3;
  // With nothing left out, the replaced curves open the second sentence and take the capital
  // letter.
  r.curves[int(DxfCurveKind::LargeArc)] = 1;
  EXPECT_EQ(dxfReportText(r),
            "Iz risbe je prebranih 30 likov. Z daljicami nadomeščeno: 1 velik lok; 5 besedil "
            "razdeljenih; 3 loki s črtkano črto narisani polno.");
}

TEST(OpeningReport, NothingToTellAboutAFaithfulDrawing) {
  DxfReport r;
  r.figures = 12;
  r.chordError = 0.5;  // no curve was approximated, so there is nothing to say about it
  EXPECT_EQ(dxfReportText(r), "");
  // Zero figures is reported even though nothing was lost, so an empty drawing does not pass
  // silently.
  r.figures = 0;
  EXPECT_EQ(dxfReportText(r), "V datoteki ni nobenega lika.");
}

// The arguments are the figures read and the figures in the file. Equal counts give no text, even
// at 500, so the limit is reported once it is exceeded. The larger count sets the noun form, in
// the accusative: 503 takes like, where the DXF sentence has liki.
TEST(OpeningReport, DrawingFileWithoutFiguresOrWithTooMany) {
  EXPECT_EQ(drawingFileReportText(0, 0), "V datoteki ni nobenega lika.");
  EXPECT_EQ(drawingFileReportText(18, 18), "");
  EXPECT_EQ(drawingFileReportText(500, 500), "");
  EXPECT_EQ(drawingFileReportText(500, 600),
            "Risba ima 600 likov; prebranih je le prvih 500, kolikor jih sprejme tabela.");
  EXPECT_EQ(drawingFileReportText(500, 502),
            "Risba ima 502 lika; prebranih je le prvih 500, kolikor jih sprejme tabela.");
  EXPECT_EQ(drawingFileReportText(500, 503),
            "Risba ima 503 like; prebranih je le prvih 500, kolikor jih sprejme tabela.");
}

}  // namespace
