// Snapshots of the drawing through the dimensioning-file record encoding, restored by the
// path that keeps every stored field rather than the reader's, which derives some again.
#include "document/drawing_snapshot.h"

#include <cstring>

#include "document/drawing.h"
#include "document/files/dimensioning_record.h"
#include "shapes/shape.h"

namespace {

// Whole fields, bytes after a text's end included: they go to the file as they are.
bool sameData(const DrawingData& a, const DrawingData& b) {
  return std::memcmp(a.drawingTitle, b.drawingTitle, sizeof a.drawingTitle) == 0 &&
         std::memcmp(a.drawnBy, b.drawnBy, sizeof a.drawnBy) == 0 &&
         a.drawingDate == b.drawingDate &&
         std::memcmp(a.schoolName, b.schoolName, sizeof a.schoolName) == 0 &&
         a.sheetSize == b.sheetSize;
}

}  // namespace

bool operator==(const DrawingSnapshot& a, const DrawingSnapshot& b) {
  return a.records == b.records && a.loadedCount == b.loadedCount && a.scale == b.scale &&
         sameData(a.data, b.data);
}

DrawingSnapshot takeSnapshot(const TDrawing& drawing, const DrawingData& data) {
  DrawingSnapshot snapshot;
  snapshot.records.resize(std::size_t(drawing.count) * dimensioningRecordSize);
  for (int i = 0; i < drawing.count; ++i) {
    DimensioningRecord record;
    encodeRecord(drawing.slots[i].kind, *drawing.shapeAt(i), record);
    std::memcpy(snapshot.records.data() + std::size_t(i) * dimensioningRecordSize, record,
                dimensioningRecordSize);
  }
  snapshot.loadedCount = drawing.loadedCount;
  snapshot.scale = drawing.scale;
  snapshot.data = data;
  return snapshot;
}

void restoreSnapshot(const DrawingSnapshot& snapshot, TDrawing& drawing, DrawingData& data) {
  drawing.clear();
  const int n = int(snapshot.records.size() / dimensioningRecordSize);
  for (int i = 0; i < n; ++i) {
    DimensioningRecord record;
    std::memcpy(record, snapshot.records.data() + std::size_t(i) * dimensioningRecordSize,
                dimensioningRecordSize);
    drawing.place(decodeRecordAsStored(record));
  }
  drawing.loadedCount = snapshot.loadedCount;
  drawing.scale = snapshot.scale;
  data = snapshot.data;
}
