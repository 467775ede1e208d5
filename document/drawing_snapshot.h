// DrawingSnapshot: the whole editable state of a drawing (every slot as its dimensioning
// record, loadedCount, the scale and the drawing data with the sheet size), taken and put back
// exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "document/drawing_data.h"
#include "shapes/drawing_scale.h"

class TDrawing;

struct DrawingSnapshot {
  std::vector<unsigned char> records;  // count records of dimensioningRecordSize bytes
  std::int16_t loadedCount = 0;
  DrawingScale scale;
  DrawingData data;

  friend bool operator==(const DrawingSnapshot& a, const DrawingSnapshot& b);
};

DrawingSnapshot takeSnapshot(const TDrawing& drawing, const DrawingData& data);
// Replaces the table and the drawing data by the snapshot's, every stored field as it is
// (nothing laid out or derived again) and loadedCount from the snapshot. Repaints nothing.
void restoreSnapshot(const DrawingSnapshot& snapshot, TDrawing& drawing, DrawingData& data);
