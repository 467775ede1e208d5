// Reading a drawing file (.vor) into figure records: one figure per text line, its letter
// followed by numbers in file units.
#pragma once

#include <iosfwd>

#include "document/figure_record.h"

struct DrawingFileFigures {
  FigureList figures;  // the first figures, as many as the table holds
  int found = 0;       // every figure of the file, those beyond the table's slots included
};

DrawingFileFigures readDrawingFileFigures(std::istream& in);
