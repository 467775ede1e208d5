// The audit's run: each file read as a single conversion reads it, audited at the canvas's
// default layout, and reported as text or as one JSON array.
#include "export/audit_run.h"

#include <iostream>
#include <string>
#include <vector>

#include "document/audit/audit.h"
#include "document/audit/audit_report.h"
#include "document/audit/proposal.h"
#include "document/drawing.h"
#include "export/export_output.h"
#include "shapes/metrics.h"

namespace {

constexpr int auditCanvasWidth = 1850;

// The file read by its name's kind, with the messages of a single conversion.
std::string readFile(const std::string& path, TDrawing& drawing) {
  Conversion o;
  o.input = path;
  // A name that is refused returns its message here, before anything is loaded into the drawing.
  if (std::string e = classifyInput(o); !e.empty()) return e;
  DrawingData data;
  std::string warning;
  return loadInput(o, drawing, data, warning);
}

}  // namespace

// Text reports go out as each file is done, while JSON objects are collected and printed after the
// loop as one array. The exit status reflects reading only; what an audit finds does not change
// it.
int runAudit(const AuditCommand& options) {
  LayoutContext layout;
  layout.fixCanvasScale(std::int16_t(auditCanvasWidth),
                        std::int16_t(canvasHeightFor(auditCanvasWidth)));
  bool allRead = true;
  std::vector<std::string> objects;
  int printed = 0;
  for (const std::string& path : options.files) {
    // A fresh table for each file, so no shape of one file can reach the audit of the next.
    TDrawing drawing(layout);
    if (const std::string error = readFile(path, drawing); !error.empty()) {
      std::cerr << ("zelbanje-export: " + error + '\n') << std::flush;
      allRead = false;
      continue;
    }
    const AuditResult result = auditDrawing(drawing, drawing.layout.dimTextHeight);
    if (options.json) {
      objects.push_back(auditReportJson(path, result));
    } else {
      // The blank line separates reports. Only printed reports are counted, so an unreadable first
      // file leaves no blank line at the top.
      std::cout << (printed++ > 0 ? "\n" : "") << auditReportText(path, result) << std::flush;
    }
  }
  if (options.json) {
    std::cout << '[';
    for (std::size_t i = 0; i < objects.size(); ++i)
      std::cout << (i == 0 ? "\n" : ",\n") << objects[i];
    // With no file read the output is still a complete array, "[]".
    std::cout << (objects.empty() ? "]\n" : "\n]\n") << std::flush;
  }
  return allRead ? 0 : 1;
}

int runPropose(const ProposeCommand& options) {
  const Conversion& o = options.conversion;
  LayoutContext layout;
  // The layout follows the width of the conversion, not the fixed audit width; it must fit in 16
  // bits.
  layout.fixCanvasScale(std::int16_t(o.width), std::int16_t(canvasHeightFor(o.width)));
  TDrawing drawing(layout);
  DrawingData data;
  std::string warning;
  if (const std::string error = loadInput(o, drawing, data, warning); !error.empty()) {
    std::cerr << ("zelbanje-export: " + error + '\n') << std::flush;
    return 1;
  }
  // The proposals go into the drawing itself, so this has to come before writeOutput.
  const ProposalResult proposal = proposeDimensions(drawing);
  // The notes are printed before the output is written, so they appear even when writing fails.
  for (const std::string& note : proposal.notes) std::cout << note << '\n';
  if (const std::string error = writeOutput(o, drawing, data); !error.empty()) {
    std::cerr << ("zelbanje-export: " + error + '\n') << std::flush;
    return 1;
  }
  return 0;
}
