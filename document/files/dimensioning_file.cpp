// The dimensioning file (.zel): the drawing data of the title block and every shape of the
// table with its dimension, written atomically and read back without layout.
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "document/drawing.h"
#include "document/files/dimensioning_record.h"
#include "platform/file_writer.h"
#include "shapes/shape.h"

namespace {

constexpr char magic[] = "VORDAL@KJ-VER1.05";
constexpr int magicLength = dimensioningMagicLength;
constexpr int headerSize = 24;
// The first reserved header byte holds '5' for an A5 sheet; it stays 0 for A4, so an A4
// file has the same bytes as a file that does not know the sheet size.
constexpr int sheetSizeOffset = 18;
constexpr char a5Mark = '5';
// The next two hold the scale's numerator and denominator; 1:1 is written 0, 0 so that a
// file at 1:1 has the bytes of a file that does not know the scale.
constexpr int scaleNumeratorOffset = 19;
constexpr int scaleDenominatorOffset = 20;
constexpr int drawingDataSize = 25 + 19 + 4 + 25;

void writeDrawingData(std::ostream& out, const DrawingData& data) {
  unsigned char date[4];
  putInt16(date, data.drawingDate.year);
  date[2] = data.drawingDate.day;
  date[3] = data.drawingDate.month;
  out.write(data.drawingTitle, sizeof data.drawingTitle);
  out.write(data.drawnBy, sizeof data.drawnBy);
  out.write(reinterpret_cast<const char*>(date), sizeof date);
  out.write(data.schoolName, sizeof data.schoolName);
}

void writeInt16(std::ostream& out, std::int16_t v) {
  unsigned char bytes[2];
  putInt16(bytes, v);
  out.write(reinterpret_cast<const char*>(bytes), 2);
}

// True when all n bytes came.
bool readBytes(std::istream& in, void* to, int n) {
  in.read(static_cast<char*>(to), n);
  return in.gcount() == n;
}

// The fields keep their last byte as a terminator, so a damaged file cannot leave a text
// without its end.
void decodeDrawingData(const unsigned char* bytes, DrawingData& data) {
  std::memcpy(data.drawingTitle, bytes, 25);
  std::memcpy(data.drawnBy, bytes + 25, 19);
  data.drawingDate.year = getInt16(bytes + 44);
  data.drawingDate.day = bytes[46];
  data.drawingDate.month = bytes[47];
  std::memcpy(data.schoolName, bytes + 48, 25);
  data.drawingTitle[24] = '\0';
  data.drawnBy[18] = '\0';
  data.schoolName[24] = '\0';
}

// 0, 0 and 1, 1 are 1:1; a pair that is no standard scale is read as 1:1 and marked.
DrawingScale readScale(const char* header, DimensioningReadResult& result) {
  const int n = static_cast<unsigned char>(header[scaleNumeratorOffset]);
  const int d = static_cast<unsigned char>(header[scaleDenominatorOffset]);
  if (n == 0 && d == 0) return {};
  const std::optional<DrawingScale> scale = standardScale(n, d);
  result.unknownScale = !scale.has_value();
  return scale.value_or(DrawingScale{});
}

}  // namespace

bool isDimensioningHeader(std::string_view bytes) {
  return bytes.substr(0, magicLength) == std::string_view(magic, magicLength);
}

void TDrawing::writeDimensioningBytes(std::ostream& out, const DrawingData& data,
                                      std::int16_t canvasWidth) const {
  char header[headerSize] = {};
  std::memcpy(header, magic, magicLength);
  if (data.sheetSize == SheetSize::A5) header[sheetSizeOffset] = a5Mark;
  if (!scale.isOneToOne()) {
    header[scaleNumeratorOffset] = char(scale.numerator);
    header[scaleDenominatorOffset] = char(scale.denominator);
  }
  out.write(header, headerSize);
  writeDrawingData(out, data);
  writeInt16(out, canvasWidth);
  writeInt16(out, count);
  for (int i = 0; i < count; ++i) {
    DimensioningRecord record;
    encodeRecord(slots[i].kind, *slots[i].shape, record);
    out.write(reinterpret_cast<const char*>(record), dimensioningRecordSize);
  }
}

std::error_code TDrawing::writeDimensioningFile(const std::filesystem::path& path,
                                                const DrawingData& data,
                                                std::int16_t canvasWidth) const {
  std::ostringstream bytes;
  writeDimensioningBytes(bytes, data, canvasWidth);
  if (!bytes) return std::make_error_code(std::errc::not_enough_memory);
  return writeFileAtomically(path, bytes.str());
}

DimensioningReadResult TDrawing::readDimensioningFile(std::istream& in, DrawingData& data) {
  DimensioningReadResult result;
  char header[headerSize];
  const bool headerComplete = readBytes(in, header, headerSize);
  if (in.gcount() < magicLength || std::memcmp(header, magic, magicLength) != 0) {
    result.status = DimensioningReadStatus::Refused;
    return result;
  }

  clear();
  unsigned char dataBytes[drawingDataSize];
  unsigned char word[2];
  const bool dataComplete = headerComplete && readBytes(in, dataBytes, drawingDataSize);
  if (dataComplete) {
    decodeDrawingData(dataBytes, data);
    data.sheetSize = header[sheetSizeOffset] == a5Mark ? SheetSize::A5 : SheetSize::A4;
    scale = readScale(header, result);
  }
  // The canvas width is of no use on reading.
  const bool countComplete = dataComplete && readBytes(in, word, 2) && readBytes(in, word, 2);
  const int announced = countComplete ? getInt16(word) : 0;
  result.recordsExpected = announced;
  bool damaged = !countComplete;

  for (int r = 0; r < announced; ++r) {
    if (count >= maxShapes) {
      damaged = true;  // more records than the table holds: the first ones are kept
      break;
    }
    DimensioningRecord record;
    if (!readBytes(in, record, dimensioningRecordSize)) {
      damaged = true;
      break;
    }
    const std::int16_t kind = recordKind(record);
    if (!isKnownKind(kind)) {
      damaged = true;  // no class for it: it takes no slot
      continue;
    }
    place(decodeRecord(record));
  }
  loadedCount = count;
  result.recordsRead = count;
  if (damaged) result.status = DimensioningReadStatus::Damaged;
  // Bytes after the last record are no part of the drawing; a whole file was written alone.
  result.trailingBytes = !damaged && in.peek() != std::char_traits<char>::eof();
  repaint();
  return result;
}
