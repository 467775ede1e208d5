// Writing a palette PNG directly: signature, header, palette, resolution, one compressed
// data chunk and the end chunk, each with its CRC.
#include "export/palette_png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Builds a complete PNG in memory from an image of palette indices. palettePng picks the bit depth
// from the colour count, packedRows packs the indices at that depth, compressed deflates them, and
// appendChunk frames each part with its length and checksum. Compression comes first, so its
// failure returns an empty result before any of the file is put together. Numbers go out high byte
// first, as PNG wants them.
void appendBigEndian(QByteArray& out, std::uint32_t value) {
  const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  out.append(bytes, 4);
}

// The length counts the data alone, while the CRC covers type and data: for the empty IEND the
// length is 0 and the CRC runs over four bytes. That is why start is taken after the length is
// appended.
void appendChunk(QByteArray& out, std::string_view type, const QByteArray& data) {
  appendBigEndian(out, std::uint32_t(data.size()));
  const qsizetype start = out.size();
  out.append(type.data(), qsizetype(type.size()));
  out.append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
  appendBigEndian(out, std::uint32_t(crc32(0, checked, uInt(out.size() - start))));
}

// PNG allows palette indices only 1, 2, 4 or 8 bits wide, so 3 colours take 2 bits and 5 already
// take 4.
int bitsFor(int colourCount) {
  if (colourCount <= 2) return 1;
  if (colourCount <= 4) return 2;
  if (colourCount <= 16) return 4;
  return 8;
}

// One row packed from the high bits of each byte down, Bits bits per pixel.
template <int Bits>
void packRow(const uchar* in, int width, Bytef* out) {
  constexpr int perByte = 8 / Bits;
  int x = 0;
  for (; x + perByte <= width; x += perByte, ++out) {
    unsigned byte = 0;
    // Two-bit indices 1, 2, 3, 0 become 01 10 11 00, or 0x6C. An index must fit in Bits, or it
    // would spill into its left neighbour.
    for (int k = 0; k < perByte; ++k) byte = (byte << Bits) | in[x + k];
    *out = Bytef(byte);
  }
  if (x == width) return;
  unsigned byte = 0;
  // A last partial byte keeps its pixels at the high end: of 10 one-bit pixels, the second byte
  // holds two, followed by six zero bits.
  for (int k = 0; k < perByte; ++k) byte = (byte << Bits) | (x + k < width ? in[x + k] : 0u);
  *out = Bytef(byte);
}

// Every row as PNG filters it with filter "none": a zero byte, then the packed pixels.
std::vector<Bytef> packedRows(const QImage& indexed, int bits) {
  const int width = indexed.width();
  const int height = indexed.height();
  // Rounded up to whole bytes: 10 pixels at 4 bits give 47 / 8 = 5.
  const std::size_t rowBytes = (std::size_t(width) * std::size_t(bits) + 7) / 8;
  std::vector<Bytef> rows((rowBytes + 1) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const uchar* in = indexed.constScanLine(y);
    Bytef* row = rows.data() + (rowBytes + 1) * std::size_t(y);
    row[0] = 0;
    switch (bits) {
      case 1: packRow<1>(in, width, row + 1); break;
      case 2: packRow<2>(in, width, row + 1); break;
      case 4: packRow<4>(in, width, row + 1); break;
      default: std::copy(in, in + width, row + 1); break;
    }
  }
  return rows;
}

QByteArray compressed(const std::vector<Bytef>& rows) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
  // deflateBound gives the most the output can take with these settings, so one deflate call with
  // Z_FINISH has room to end the stream, and any status but Z_STREAM_END is a failure.
  QByteArray out(qsizetype(deflateBound(&stream, uLong(rows.size()))), Qt::Uninitialized);
  stream.next_in = const_cast<Bytef*>(rows.data());
  stream.avail_in = uInt(rows.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int status = deflate(&stream, Z_FINISH);
  const uLong written = stream.total_out;
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return {};
  out.truncate(qsizetype(written));
  return out;
}

}  // namespace

QByteArray palettePng(const QImage& indexed) {
  if (indexed.colorCount() == 0 || indexed.isNull()) return {};
  const int bits = bitsFor(indexed.colorCount());
  const QByteArray data = compressed(packedRows(indexed, bits));
  if (data.isEmpty()) return {};

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  appendBigEndian(header, std::uint32_t(indexed.width()));
  appendBigEndian(header, std::uint32_t(indexed.height()));
  // bit depth, colour type 3 (palette), deflate, adaptive filtering, no interlace
  header.append(char(bits)).append(char(3)).append(char(0)).append(char(0)).append(char(0));
  appendChunk(png, "IHDR", header);

  QByteArray palette;
  for (const QRgb colour : indexed.colorTable())
    palette.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
  appendChunk(png, "PLTE", palette);

  // pHYs has to stand before IDAT, and it is left out unless both resolutions are positive.
  if (indexed.dotsPerMeterX() > 0 && indexed.dotsPerMeterY() > 0) {
    QByteArray resolution;
    appendBigEndian(resolution, std::uint32_t(indexed.dotsPerMeterX()));
    appendBigEndian(resolution, std::uint32_t(indexed.dotsPerMeterY()));
    resolution.append(char(1));  // per metre
    appendChunk(png, "pHYs", resolution);
  }
  appendChunk(png, "IDAT", data);
  appendChunk(png, "IEND", {});
  return png;
}
