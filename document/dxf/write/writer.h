// Writing the drawing as a DXF drawing (R2000, millimetres): the figures on layers by kind,
// every dimension as a DIMENSION entity with a block that draws it as the canvas does,
// and on request the printed sheet's frame and title block.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "document/drawing_data.h"

class TDrawing;

// What goes into the file besides the figures.
struct DxfContents {
  // Also the frame and the title block filled from it, on layer "Okvir".
  const DrawingData* sheet = nullptr;
  bool withDimensions = true;
};

// The whole file's text.
std::string dxfDrawingText(TDrawing& drawing, const DxfContents& contents = {});

// Writes the file through a temporary file in the target's folder: the target changes only
// when every byte is written. The error says why it failed.
[[nodiscard]] std::error_code writeDxfFile(const std::filesystem::path& path, TDrawing& drawing,
                                           const DxfContents& contents = {});
