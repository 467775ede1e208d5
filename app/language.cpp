// The start's language from the settings and LANGUAGE, and the switch of translators.
#include "app/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

#include "app/slovenian_texts.h"
#include "document/words.h"
#include "platform/english_words.h"
#include "platform/qt_words.h"

namespace {

const QString languageSetting = QStringLiteral("view/language");

QSettings programSettings() {
  return QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje"));
}

QString codeOf(UiLanguage language) {
  return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("sl");
}

// The translators installed for the language in use; they live as long as the application.
struct Installed {
  UiLanguage language = UiLanguage::Slovenian;
  std::vector<QTranslator*> translators;
};

Installed& installed() {
  static Installed state;
  return state;
}

std::vector<QTranslator*> englishTranslators() {
  std::vector<QTranslator*> translators;
  auto* program = new QTranslator(QCoreApplication::instance());
  if (program->load(QStringLiteral(":/i18n/zelbanje_en.qm")))
    translators.push_back(program);
  else
    delete program;
  return translators;
}

}  // namespace

UiLanguage startLanguage(const QString& remembered, const QByteArray& languageVariable) {
  if (remembered == codeOf(UiLanguage::English)) return UiLanguage::English;
  if (remembered == codeOf(UiLanguage::Slovenian)) return UiLanguage::Slovenian;
  return languageAsksForEnglish(languageVariable.constData()) ? UiLanguage::English
                                                              : UiLanguage::Slovenian;
}

UiLanguage startLanguage() {
  return startLanguage(programSettings().value(languageSetting).toString(), qgetenv("LANGUAGE"));
}

void rememberLanguage(UiLanguage language) {
  programSettings().setValue(languageSetting, codeOf(language));
}

void useLanguage(UiLanguage language) {
  Installed& state = installed();
  for (QTranslator* translator : state.translators) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  state.translators = language == UiLanguage::English
                          ? englishTranslators()
                          : slovenianTranslators(*QCoreApplication::instance());
  state.language = language;
  // The document layer's texts (opening reports, the check's and the audit's findings) follow.
  installWordsLookup(language == UiLanguage::English && loadEnglishWords() ? englishWords
                                                                           : nullptr);
  // Installed in order, so the last is asked first.
  for (QTranslator* translator : state.translators) QCoreApplication::installTranslator(translator);
}

UiLanguage languageInUse() { return installed().language; }
