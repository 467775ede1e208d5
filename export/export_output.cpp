// Reading the input of zelbanje-export and producing its output: the dimensioning file, the
// DXF drawing and the sheet's PDF here, without Qt; the pictures and the print job through
// the writers the programs with Qt set. Every file is replaced only once it is complete.
#include "export/export_output.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "document/drawing.h"
#include "document/dxf/write/writer.h"
#include "document/files/drawing_opening.h"
#include "document/files/input_file.h"
#include "document/files/opening_report.h"
#include "document/words.h"
#include "export/sheet_pdf.h"
#include "platform/file_writer.h"

namespace {

// Both pointers stay null until a program installs its writers through the setters below;
// writeOutput tests them before calling, so a program that installs none gets an error message for
// those outputs.
QueuePrinter queuePrinter = nullptr;
OutputWriter pictureWriter = nullptr;

std::string writeDimensioning(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  std::ostringstream bytes;
  // The whole file is built in memory, so a failure here returns before the target is touched. The
  // width is narrowed to 16 bits and must not exceed 32767 to be stored unchanged.
  drawing.writeDimensioningBytes(bytes, data, std::int16_t(o.width));
  if (!bytes)
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"),
                  {o.output, std::make_error_code(std::errc::not_enough_memory).message()});
  return writeOutputBytes(o.output, o.atOutputLink, bytes.str());
}

std::string writeDxf(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  // A null pointer stands for no sheet; otherwise it borrows the caller's data, which outlives
  // this call.
  const DxfContents contents{o.sheet ? &data : nullptr, o.withDimensions};
  return writeOutputBytes(o.output, o.atOutputLink, dxfDrawingText(drawing, contents));
}

std::string damageReport(const DimensioningReadResult& r) {
  // Without a positive expected count there is no total to quote. With 12 records read of 40
  // expected, the text below says 12 of 40.
  if (r.recordsExpected <= 0) return words("Export", "datoteka se konča pred svojimi zapisi");
  return fillIn(words("Export", "prebranih je %1 od %2 zapisov"),
                {std::to_string(r.recordsRead), std::to_string(r.recordsExpected)});
}

}  // namespace

std::string writeOutputBytes(const std::string& path, AtLink atLink, std::string_view bytes) {
  const std::error_code failed = writeFileAtomically(path, bytes, atLink);
  if (failed) return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {path, failed.message()});
  return {};
}

void setPictureWriter(OutputWriter writer) { pictureWriter = writer; }

void setQueuePrinter(QueuePrinter printer) { queuePrinter = printer; }

bool canPrint() { return queuePrinter != nullptr; }

// Rounds to the nearest pixel, halves upwards: the default width 1850 gives 2497.5, so 2498. The
// canvas SVG declares its millimetres with the same 1.35, so the two must change together.
int canvasHeightFor(int width) { return int(std::lround(width * 1.35)); }

std::string loadInput(const Conversion& o, TDrawing& drawing, DrawingData& data,
                      std::string& warning) {
  // A FIFO or a device would keep the reader waiting, or reading, without end.
  if (const std::string what = notARegularFile(o.input); !what.empty())
    return fillIn(words("Export", "ni mogoče prebrati %1: %2"), {o.input, what});
  std::ifstream in(o.input, std::ios::binary);
  if (!in)
    return fillIn(words("Export", "ni mogoče odpreti %1: %2"), {o.input, std::strerror(errno)});
  // Starts from defaults, so nothing of a previously loaded input remains in data.
  data = DrawingData{};
  DimensioningReadResult r;
  if (o.inputKind == InputKind::Drawing) {
    // By its contents, as the program's "Odpri risbo" reads it.
    DxfPlacing placing;
    // A drawing takes A4 when no size was asked for.
    placing.sheetSize = o.sheetSize.value_or(SheetSize::A4);
    placing.scale = o.scale;
    placing.insunits = o.insunits;
    const DrawingOpening opened = openDrawingFile(in, drawing, data, o.input, placing);
    if (opened.refused)
      return fillIn(words("Export", "%1: Vsebina datoteke ni zapisana v pravilnem formatu ! (%2)"),
                    {o.input, opened.refusalReason});
    warning = opened.report;
    r = opened.dimensioning;
  } else {
    r = drawing.readDimensioningFile(in, data);
    if (r.status == DimensioningReadStatus::Refused)
      return fillIn(words("Export", "%1 ni zelbanje (nima glave VORDAL@KJ-VER1.05)"), {o.input});
    warning = dimensioningReportText(r);
  }
  // Shared by both branches: a damaged file is an error even though part of it was read, and
  // warning may already be set by then.
  if (r.status == DimensioningReadStatus::Damaged)
    return fillIn(words("Export", "datoteka %1 je poškodovana: %2"), {o.input, damageReport(r)});
  // Checked last, so a read failure that also left the records incomplete is reported as damage
  // above.
  if (in.bad()) return fillIn(words("Export", "ni mogoče prebrati %1"), {o.input});
  // Must follow the reading, which fills data: a size asked for replaces the one a dimensioning
  // file brought, and without one the file's own stays.
  if (o.sheetSize) data.sheetSize = *o.sheetSize;
  return {};
}

std::string writeOutput(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  // Printing is decided before the format, because outputFormat is unused then.
  if (o.print) {
    if (!queuePrinter) return words("Export", "tiskanje v tem programu ni na voljo");
    return queuePrinter(o, drawing, data);
  }
  switch (o.outputFormat) {
    case FileFormatId::Dimensioning: return writeDimensioning(o, drawing, data);
    case FileFormatId::Pdf: return writeSheetPdf(o, drawing, data);
    case FileFormatId::Dxf: return writeDxf(o, drawing, data);
    case FileFormatId::DrawingFile:
      return fillIn(words("Export", "ni mogoče zapisati %1: to ni izhodna oblika"), {o.output});
    case FileFormatId::Png:
    // Both picture formats leave the switch for the installed writer below, as would a newly added
    // format without a case of its own.
    case FileFormatId::Svg: break;
  }
  if (!pictureWriter) return words("Export", "slike v tem programu niso na voljo");
  return pictureWriter(o, drawing, data);
}
