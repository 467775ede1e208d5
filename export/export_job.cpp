// Running one conversion on a drawing table of its own.
#include "export/export_job.h"

#include "document/drawing.h"
#include "export/export_output.h"
#include "shapes/metrics.h"

// Carries one conversion through a drawing table of its own, from the fixed canvas scale through
// reading to writing, and tells beforehand whether Qt must be running for it.
bool needsQt(const Conversion& o) {
  if (o.print) return true;
  if (o.outputFormat == FileFormatId::Pdf) return false;  // drawn through cairo
  const FormatKind kind = fileFormat(o.outputFormat).kind;
  return kind == FormatKind::Picture || kind == FormatKind::Sheet;
}

JobOutcome runExportJob(const Conversion& o) {
  TDrawing drawing;
  drawing.layout.fixCanvasScale(std::int16_t(o.width), std::int16_t(canvasHeightFor(o.width)));
  DrawingData data;
  JobOutcome outcome;
  outcome.error = loadInput(o, drawing, data, outcome.warning);
  if (outcome.error.empty()) outcome.error = writeOutput(o, drawing, data);
  // An empty drawing is reported only after a successful write; a failed job leaves this false.
  outcome.empty = outcome.error.empty() && drawing.count == 0;
  return outcome;
}
