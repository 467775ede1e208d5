// A recovery copy into the table through the snapshot path, which keeps every field.
#include "app/recovery/recovered_drawing.h"

#include <QFile>
#include <algorithm>
#include <sstream>

#include "document/drawing.h"
#include "document/drawing_snapshot.h"
#include "document/files/dimensioning_record.h"

// Lets the ordinary file reader fill drawing and data, then takes a snapshot of the result,
// overwrites its records with the file's raw ones and restores it, so values the reader
// recalculated give way to the stored ones.
bool readRecoveryCopy(const QString& path, int loadedCount, TDrawing& drawing, DrawingData& data) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  std::istringstream in(bytes.toStdString());
  const DimensioningReadResult read = drawing.readDimensioningFile(in, data);
  if (read.status == DimensioningReadStatus::Refused) return false;
  if (read.status == DimensioningReadStatus::Damaged) return true;
  // The records are the file's last bytes.
  const qsizetype recordBytes = qsizetype(read.recordsRead) * dimensioningRecordSize;
  DrawingSnapshot exact = takeSnapshot(drawing, data);
  const auto* records = reinterpret_cast<const unsigned char*>(bytes.constData());
  exact.records.assign(records + bytes.size() - recordBytes, records + bytes.size());
  // A negative count takes every record read as loaded; otherwise it is capped, so 5 with 3
  // records read becomes 3.
  exact.loadedCount =
      std::int16_t(loadedCount < 0 ? read.recordsRead : std::min(loadedCount, read.recordsRead));
  restoreSnapshot(exact, drawing, data);
  return true;
}
