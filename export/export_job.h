// One conversion of zelbanje-export: a drawing read into the table and written out in one
// form, as a single run or as one input of a batch does it.
#pragma once

#include <string>

#include "export/export_options.h"

struct JobOutcome {
  std::string error;    // empty on success
  std::string warning;  // what the user is told about an opened drawing, if anything
  bool empty = false;   // written, but the drawing holds no figure
};

// Whether the output is drawn by Qt (pictures, print job); a dimensioning file, a DXF
// drawing or the sheet's PDF needs nothing of it.
bool needsQt(const Conversion& options);

// Fixes the canvas scale of the options' width, reads the input and writes the output.
JobOutcome runExportJob(const Conversion& options);
