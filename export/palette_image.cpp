// Building the palette image: one pass over the pixels, each looked up among the colours
// found so far. A drawing's pixels come in long runs of one colour, so whole blocks of the
// last colour are taken at once and only a change of colour searches the table.
#include "export/palette_image.h"

#include <QList>
#include <algorithm>
#include <cstring>

#include "export/large_image.h"

namespace {

constexpr qsizetype paletteLimit = 256;
constexpr int blockPixels = 8;

QRgb opaque(QRgb pixel) { return pixel | 0xFF000000u; }  // RGB32 keeps its alpha byte at 0xFF

// True when each of the block's pixels has the colour (no early exit: the compiler makes
// this a few wide comparisons).
bool blockHas(const QRgb* pixels, QRgb colour) {
  QRgb differs = 0;
  for (int k = 0; k < blockPixels; ++k) differs |= opaque(pixels[k]) ^ colour;
  return differs == 0;
}

// The colour's index in the table, added if new; -1 for a colour past the limit.
int indexOf(QList<QRgb>& colours, QRgb colour) {
  const auto at = std::find(colours.cbegin(), colours.cend(), colour);
  if (at != colours.cend()) return int(at - colours.cbegin());
  if (colours.size() == paletteLimit) return -1;
  colours.append(colour);
  return int(colours.size() - 1);
}

}  // namespace

std::optional<QImage> paletteImage(const QImage& image) {
  const QImage source =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  QImage indexed = largeImage(source.size(), QImage::Format_Indexed8);
  QList<QRgb> colours;
  const int width = source.width();  // not asked per pixel: it is a call into Qt
  const int height = source.height();
  QRgb last = 0;
  uchar lastIndex = 0;
  if (width > 0 && height > 0) {
    last = opaque(*reinterpret_cast<const QRgb*>(source.constScanLine(0)));
    colours.append(last);
  }
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < width;) {
      if (x + blockPixels <= width && blockHas(in + x, last)) {
        std::memset(out + x, lastIndex, blockPixels);
        x += blockPixels;
        continue;
      }
      const QRgb colour = opaque(in[x]);
      if (colour != last) {
        const int index = indexOf(colours, colour);
        if (index < 0) return std::nullopt;
        last = colour;
        lastIndex = uchar(index);
      }
      out[x++] = lastIndex;
    }
  }
  indexed.setColorTable(colours);
  indexed.setDotsPerMeterX(source.dotsPerMeterX());
  indexed.setDotsPerMeterY(source.dotsPerMeterY());
  return indexed;
}
