// Building the palette image: one pass over the pixels, each looked up among the colours
// found so far (runs of one colour skip the search).
#include "tools/palette_image.h"

#include <QList>
#include <algorithm>

std::optional<QImage> paletteImage(const QImage& image) {
  constexpr int paletteLimit = 256;
  const QImage source =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  QImage indexed(source.size(), QImage::Format_Indexed8);
  QList<QRgb> colours;
  QRgb last = 0;
  uchar lastIndex = 0;
  bool haveLast = false;
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      const QRgb colour = in[x] | 0xFF000000u;  // RGB32 keeps its alpha byte at 0xFF
      if (!haveLast || colour != last) {
        const auto at = std::find(colours.cbegin(), colours.cend(), colour);
        if (at == colours.cend()) {
          if (colours.size() == paletteLimit) return std::nullopt;
          colours.append(colour);
          lastIndex = uchar(colours.size() - 1);
        } else {
          lastIndex = uchar(at - colours.cbegin());
        }
        last = colour;
        haveLast = true;
      }
      out[x] = lastIndex;
    }
  }
  indexed.setColorTable(colours);
  indexed.setDotsPerMeterX(source.dotsPerMeterX());
  indexed.setDotsPerMeterY(source.dotsPerMeterY());
  return indexed;
}
