// Opening a file as "Odpri risbo" does, by the decision order: a dimensioning file, a DXF
// drawing or a drawing file into the table, a binary file refused. The callers tell the
// user what happened and set their titles.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "document/drawing.h"
#include "document/dxf/read/conversion.h"
#include "document/files/drawing_format.h"
#include "document/reading_control.h"

struct DrawingOpening {
  DrawingFormat format = DrawingFormat::DrawingFile;
  // Refused (the format or the DXF reader): the table and the drawing data are unchanged.
  bool refused = false;
  bool cancelled = false;               // refused because the control cancelled the reading
  std::string refusalReason;            // for diagnostics, in English
  DimensioningReadResult dimensioning;  // a dimensioning file's reading
  std::string report;                   // what to tell in Slovenian (UTF-8); may be empty
  // The report tells of something not read: left out, cut, over the limit, outside the
  // sheet, or no figure at all (else it only tells what was moved, approximated or recoded).
  bool reportWarns = false;
  DxfReport dxf;        // a DXF drawing's account: its scale, where it fits
  int dxfInsunits = 0;  // the unit a DXF drawing was read in
};

// The stream must be at the file's start and seekable. data receives a dimensioning
// file's drawing data; the other formats leave it to the caller. The file's name, when
// known, takes part in the decision (a ".dxf" is never read as a drawing file). The drawing
// takes the file's scale (a drawing file's is 1:1); placing says how a DXF drawing goes on
// the sheet. The control, when given, can cancel the reading from another thread and hears
// of its progress; the table is then left as the reading had it, so read into a table of
// its own.
DrawingOpening openDrawingFile(std::istream& in, TDrawing& drawing, DrawingData& data,
                               std::string_view fileName = {}, const DxfPlacing& placing = {},
                               const ReadingControl* control = nullptr);
