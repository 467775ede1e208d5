// The one way into the table for "Odpri risbo" and the export command: the format by the
// file's start, then its reader; a refused file changes nothing.
#include "document/files/drawing_opening.h"

#include <algorithm>
#include <istream>

#include "document/dxf/read/prepass.h"
#include "document/dxf/read/reader.h"
#include "document/files/drawing_file_reader.h"
#include "document/files/opening_report.h"
#include "document/words.h"

namespace {

// At most limit bytes from the stream's position on.
std::string readUpTo(std::istream& in, std::size_t limit) {
  std::string bytes;
  char chunk[65536];
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
    in.read(chunk, std::streamsize(want));
    bytes.append(chunk, std::size_t(in.gcount()));
    if (std::size_t(in.gcount()) < want) break;
  }
  return bytes;
}

void openDxf(std::istream& in, TDrawing& drawing, const DxfPlacing& placing, DrawingOpening& result,
             const ReadingControl* control) {
  // One byte more than a DXF drawing may have, so that the pre-pass sees it is too large.
  const DxfReadResult read = readDxf(readUpTo(in, maxDxfFileBytes + 1), placing, control);
  if (read.refused) {
    result.refused = true;
    result.cancelled = read.cancelled;
    result.refusalReason = read.reason;
    return;
  }
  drawing.placeFigures(read.conversion.figures);
  drawing.scale = read.conversion.report.scale;
  result.report = dxfReportText(read.conversion.report);
  result.reportWarns = dxfReportWarns(read.conversion.report);
  result.dxf = read.conversion.report;
  result.dxfInsunits = read.insunits;
}

void openDrawingFigures(std::istream& in, TDrawing& drawing, DrawingOpening& result) {
  const DrawingFileFigures read = readDrawingFileFigures(in);
  const int placed = drawing.placeFigures(read.figures);
  drawing.scale = {};  // a drawing file knows no scale
  result.report = drawingFileReportText(placed, read.found);
  result.reportWarns = !result.report.empty();  // no figure, or more than the table holds
}

}  // namespace

DrawingOpening openDrawingFile(std::istream& in, TDrawing& drawing, DrawingData& data,
                               std::string_view fileName, const DxfPlacing& placing,
                               const ReadingControl* control) {
  DrawingOpening result;
  const std::string start = readUpTo(in, formatProbeBytes);
  in.clear();
  in.seekg(0);
  result.format = detectDrawingFormat(start, fileName);
  switch (result.format) {
    case DrawingFormat::Dimensioning:
      result.dimensioning = drawing.readDimensioningFile(in, data);
      result.report = dimensioningReportText(result.dimensioning);
      break;
    case DrawingFormat::Dxf: openDxf(in, drawing, placing, result, control); break;
    case DrawingFormat::Refused:
      result.refused = true;
      result.refusalReason = start.find('\0') != std::string::npos || start.rfind("AutoCAD", 0) == 0
                                 ? words("DxfReading", "datoteka je dvojiška")
                                 : words("DxfReading", "pari DXF se ne začnejo z 0 SECTION");
      break;
    case DrawingFormat::DrawingFile: openDrawingFigures(in, drawing, result); break;
  }
  return result;
}
