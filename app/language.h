// The language the program speaks: Slovenian, or English on request ("Pogled → Jezik", or
// LANGUAGE starting with "en" while no choice is remembered), and the translators that make
// every text follow it.
#pragma once

#include <QByteArray>
#include <QString>

enum class UiLanguage { Slovenian, English };

// The language of a start: a choice remembered from the menu wins ("sl" or "en"); without
// one, English when the LANGUAGE variable starts with "en", else Slovenian, whatever LANG
// says (a school computer installed in English still speaks Slovenian to its pupils).
UiLanguage startLanguage(const QString& remembered, const QByteArray& languageVariable);
// The same from the program's settings and the environment.
UiLanguage startLanguage();
// The menu's choice, remembered for the following starts.
void rememberLanguage(UiLanguage language);

// Replaces the translators of the language in use by those of language: for Slovenian Qt's
// own Slovenian catalogue and QtDialogTexts, for English the program's English catalogue and
// the English lookup of the document layer's words. Qt then sends every widget a
// LanguageChange event.
void useLanguage(UiLanguage language);
UiLanguage languageInUse();
