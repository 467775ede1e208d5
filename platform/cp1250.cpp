// Code-page 1250 conversion through Qt's own converter (this Qt resolves "windows-1250"
// through ICU). A fresh converter per call: the error flag of a used one stays set.
#include "platform/cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* codePage = "windows-1250";

// Encodes one character (a code point, so a surrogate pair stays whole); empty when the
// code page has no byte for it.
QByteArray encodeOne(QStringView character) {
  QStringEncoder e(codePage);
  QByteArray bytes = e.encode(character);
  return e.hasError() ? QByteArray() : bytes;
}

}  // namespace

QString fromCp1250(std::string_view bytes) {
  QStringDecoder decoder(codePage);
  return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string toCp1250(const QString& text, bool* ok) {
  QStringEncoder e(codePage);
  const QByteArray whole = e.encode(text);
  if (!e.hasError()) {
    if (ok) *ok = true;
    return whole.toStdString();
  }
  // The converter marks a failure but substitutes its own byte; redo it character by
  // character so the caller gets '?' where the code page has nothing.
  std::string result;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray bytes = encodeOne(QStringView(text).mid(i, length));
    result += bytes.isEmpty() ? std::string("?") : bytes.toStdString();
    i += length;
  }
  if (ok) *ok = false;
  return result;
}

bool representableInCp1250(const QString& text) {
  QStringEncoder e(codePage);
  const QByteArray bytes = e.encode(text);  // the conversion runs when it is taken
  return !e.hasError();
}
