// The English translation of the Qt-free texts, read through a QTranslator of its own so that
// it works before, and without, a QCoreApplication.
#include "platform/qt_words.h"

#include <QString>
#include <QTranslator>

namespace {

QTranslator& translator() {
  static QTranslator english;
  return english;
}

bool loaded = false;

}  // namespace

bool loadEnglishWords() {
  if (!loaded) loaded = translator().load(QString::fromLatin1(englishWordsResource));
  return loaded;
}

std::optional<std::string> englishWords(const char* context, const char* text, int count) {
  if (!loaded) return std::nullopt;
  const QString english = translator().translate(context, text, nullptr, count);
  if (english.isEmpty()) return std::nullopt;
  return english.toStdString();
}
