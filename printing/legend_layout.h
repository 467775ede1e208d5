// Where the lines of the check's legend stand: its texts wrapped to the page's width and
// broken into pages, measured by the face tables, so every surface that draws the legend
// (Qt's printer and PDF writer, the export's cairo PDF) breaks it at the same words and pages.
#pragma once

#include <string>
#include <vector>

#include "document/check/report.h"
#include "platform/fonts/face_tables.h"

// One line of text in a table face of em device pixels, its baseline starting at x, y.
struct LegendLine {
  std::u32string text;
  FaceId face = FaceId::Sans;
  int em = 0;
  double x = 0;
  double baseline = 0;
};
using LegendPage = std::vector<LegendLine>;

// The legend's pages on pages of width × height device pixels at dpi, with margins of their
// own: long lines wrap between words (a word longer than the line stands alone), long lists
// go on to further pages headed by legend.continued. Never empty.
std::vector<LegendPage> legendPages(const CheckLegendText& legend, int dpi, int width, int height);
