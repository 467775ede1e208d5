// Fuzzes the dimensioning audit: a dimensioning file (first byte even) or a drawing file
// (odd) is read and audited. The findings must come in the report's order, the legibility
// findings numbered 1, 2, ..., and every report must be valid UTF-8. A small drawing then
// gets the proposals: unless one could not be added, only the dimensions it had given twice
// may be left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "document/audit/audit.h"
#include "document/audit/audit_report.h"
#include "document/audit/proposal.h"
#include "document/utf8_text.h"
#include "fuzz/fuzz_support.h"

namespace {

void requireValidUtf8(const std::string& text) {
  if (validUtf8(text) != text) std::abort();
}

void requireOrdered(const AuditResult& r) {
  for (std::size_t i = 1; i < r.findings.size(); ++i)
    if (r.findings[i].issue < r.findings[i - 1].issue) std::abort();
  for (std::size_t i = 0; i < r.legibility.size(); ++i)
    if (r.legibility[i].number != int(i + 1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 1) return 0;
  TDrawing& drawing = fuzzedDrawing();
  std::istringstream in{std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1)};
  if ((bytes[0] & 1) == 0) {
    DrawingData data;
    if (drawing.readDimensioningFile(in, data).status == DimensioningReadStatus::Refused) {
      drawing.clear();
      return 0;
    }
  } else {
    drawing.readDrawingFile(in);
  }
  const AuditResult result = auditDrawing(drawing, drawing.layout.dimTextHeight);
  requireOrdered(result);
  requireValidUtf8(auditReportText("risba.zel", result));
  requireValidUtf8(auditReportJson("risba.zel", result));
  // Each proposal reads the drawing again, so only small drawings stay quick.
  constexpr int proposedUpTo = 40;
  if (drawing.count <= proposedUpTo) {
    const ProposalResult proposal = proposeDimensions(drawing);
    bool notAdded = false;
    for (const std::string& note : proposal.notes) {
      requireValidUtf8(note);
      if (note.rfind("ni dodana", 0) == 0) notAdded = true;
    }
    if (!notAdded)
      for (const AuditFinding& f : auditDrawing(drawing, drawing.layout.dimTextHeight).findings)
        if (f.issue != AuditIssue::Redundant) std::abort();
  }
  drawing.clear();
  return 0;
}
