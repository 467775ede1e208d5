// Font descriptions to Qt fonts: face stand-ins resolved through fontconfig by family name,
// negative heights as the em size, positive heights as the cell height; the faces of the
// face tables sized by them.
#include "platform/qt_font.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/cp1250.h"

namespace {

constexpr char squareCode = 127;
constexpr char diameterCode = 102;
// The size given to a font whose height is 0, in device pixels.
constexpr double defaultDevicePixels = 12.0;

bool sameFace(const std::string& face, const char* name) {
  return QString::fromStdString(face).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The em size in logical units for a positive (cell) height: the cell is ascent plus
// descent, which the face relates to its em by a fixed ratio.
int emForCellHeight(const QString& family, int cellHeight) {
  QFont probe(family);
  probe.setPixelSize(1000);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  if (cell <= 0.0) return cellHeight;
  return std::max(1, int(std::lround(cellHeight * 1000.0 / cell)));
}

int emSize(const Font& font, const QString& family, double deviceScale) {
  if (font.height < 0) return -font.height;
  if (font.height > 0) return emForCellHeight(family, font.height);
  const double scale = deviceScale > 0.0 ? deviceScale : 1.0;
  return std::max(1, int(std::lround(defaultDevicePixels / scale)));
}

// A non-zero width asks for that average character width: stretch the face to it.
void applyWidth(QFont& qfont, int width) {
  if (width <= 0) return;
  const double natural = QFontMetricsF(qfont).averageCharWidth();
  if (natural <= 0.0) return;
  qfont.setStretch(std::clamp(int(std::lround(100.0 * width / natural)), 1, 4000));
}

}  // namespace

QString qtFamilyFor(const std::string& face) {
  if (sameFace(face, dimensionFace)) return QStringLiteral("osifont");
  if (face.empty() || sameFace(face, "Arial")) return QStringLiteral("Liberation Sans");
  return QString::fromStdString(face);
}

QString textForFace(std::string_view bytes, const std::string& face) {
  QString text = fromCp1250(bytes);
  if (!sameFace(face, dimensionFace)) return text;
  // One byte is one character in this code page, and only these bytes decode to these
  // characters, so replacing characters replaces exactly those bytes.
  text.replace(QChar(squareCode), QChar(0x25A1));
  text.replace(QChar(diameterCode), QChar(0x2300));
  // The radius prefix, byte 82, is the letter R itself and needs no replacement.
  return text;
}

QFont qtFontFor(const Font& font, double deviceScale, bool smooth) {
  const QString family = qtFamilyFor(font.face);
  QFont qfont(family);
  const std::optional<FaceId> tableFace = tableFaceFor(font);
  const SizedFace sized = tableFace ? sizedFace(font, *tableFace, deviceScale) : SizedFace{};
  qfont.setPixelSize(tableFace ? sized.em : emSize(font, family, deviceScale));
  // The classic weights use the same 1..1000 scale; 0 means "any", that is normal.
  qfont.setWeight(QFont::Weight(font.weight > 0 ? std::clamp(font.weight, 1, 1000) : 400));
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeOut);
  qfont.setKerning(false);
  qfont.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  if (!tableFace)
    applyWidth(qfont, font.width);
  else if (font.width > 0)
    qfont.setStretch(sized.stretch);
  return qfont;
}

namespace {

using FontKey = std::tuple<int, int, int, int, int, bool, bool, bool, std::uint8_t, std::string,
                           double, bool, int, int>;

// Drawings name few fonts, but every text shape may have its own size and rotation; past
// this many the cache starts afresh (surfaces keep the entries they hold).
constexpr std::size_t fontCacheLimit = 1024;

}  // namespace

std::shared_ptr<const FontEntry> cachedFont(const Font& font, double deviceScale, bool smooth,
                                            const QPaintDevice* device) {
  thread_local std::map<FontKey, std::shared_ptr<const FontEntry>> cache;
  const int dpiX = device ? device->logicalDpiX() : 0;
  const int dpiY = device ? device->logicalDpiY() : 0;
  FontKey key{font.height,  font.width,  font.escapement, font.orientation,
              font.weight,  font.italic, font.underline,  font.strikeOut,
              font.charSet, font.face,   deviceScale,     smooth,
              dpiX,         dpiY};
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  if (cache.size() >= fontCacheLimit) cache.clear();
  const QFont qfont = qtFontFor(font, deviceScale, smooth);
  auto entry = std::make_shared<const FontEntry>(FontEntry{qfont, QFontMetricsF(qfont, device)});
  cache.emplace(std::move(key), entry);
  return entry;
}
