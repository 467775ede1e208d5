// What the program draws, caught on a recording surface for the DXF output: one slot's
// dimension as the canvas draws it, and the printed sheet's frame and title block placed
// relative to the drawing as on paper.
#pragma once

#include <memory>
#include <vector>

#include "document/drawing_data.h"
#include "document/dxf/write/entity_writer.h"
#include "platform/recording_surface.h"

class TDrawing;

struct RecordedPieces {
  std::unique_ptr<RecordingSurface> surface;  // owns the calls the pieces point at
  std::vector<DxfEntityWriter::Piece> pieces;
};

RecordedPieces recordDimension(TDrawing& drawing, int slot);
RecordedPieces recordSheetFrame(TDrawing& drawing, const DrawingData& data);
