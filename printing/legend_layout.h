// Where the lines of the check's legend stand: its texts wrapped to the page's width and
// broken into pages, measured by the face tables, so every surface that draws the legend
// (Qt's printer and PDF writer, the export's cairo PDF) breaks it at the same words and pages.
#pragma once

#include <string>
#include <vector>

#include "document/check/report.h"
#include "platform/fonts/face_tables.h"

// A stretch of a line in one table face, starting at x: the line's face, or the dimension
// face for the dimension signs the line's face lacks (faceShowing).
struct LegendRun {
  std::u32string text;
  FaceId face = FaceId::Sans;
  double x = 0;
};
// One line of text in table faces of em device pixels, on the baseline at y.
struct LegendLine {
  std::vector<LegendRun> runs;
  int em = 0;
  double baseline = 0;
};
using LegendPage = std::vector<LegendLine>;

// The legend's pages on pages of width × height device pixels at dpi, with margins of their
// own: long lines wrap between words (a word longer than the line stands alone), long lists
// go on to further pages headed by legend.continued. Never empty.
std::vector<LegendPage> legendPages(const CheckLegendText& legend, int dpi, int width, int height);
