// Opening a DXF drawing: the pre-pass, the DXF library's reading into the drawing's model
// (through a creation adapter; the library stays behind this file's .cpp), and the
// conversion into the table's figures with the report of what was left out.
#pragma once

#include <string>
#include <string_view>

#include "document/dxf/read/conversion.h"
#include "document/dxf/read/model.h"

struct DxfReadResult {
  bool refused = false;
  std::string reason;      // why it was refused, for diagnostics
  bool cancelled = false;  // refused because the reading was cancelled
  DxfConversion conversion;
  int insunits = 0;  // the unit the drawing was read in (the header's or the one chosen)
};

// The whole file's bytes. Never throws; a refused file leaves nothing to place. The
// control, when given, can cancel the reading from another thread and hears its progress.
DxfReadResult readDxf(std::string_view bytes, const DxfPlacing& placing = {},
                      const ReadingControl* control = nullptr);

// The library's reading of pairs the pre-pass accepted; false (with a reason) when the
// library gave up or the reading was cancelled.
[[nodiscard]] bool readDxfModel(std::string_view acceptedPairs, DxfModel& model,
                                std::string& reason, const ReadingControl* control = nullptr);
