// The English texts of the document layer and of zelbanje-export, from the translation
// embedded in this library (QtCore only). The desktop program and the export's Qt companions
// link it; zelbanje-export, which links no Qt, loads it as libzelbanje-words.so
// (platform/english_words.h) only when English is asked for.
//
// A program chooses the language once at start:
//   if (languageAsksForEnglish(std::getenv("LANGUAGE")) && loadEnglishWords())
//     installWordsLookup(englishWords);            // document/words.h
// and may choose again later: installWordsLookup(nullptr) is Slovenian again.
#pragma once

#include <optional>
#include <string>

// Loads the English translation once; false (the texts stay Slovenian) when it cannot be
// read. Needs no QCoreApplication. Call it before englishWords, from one thread.
bool loadEnglishWords();

// A WordsLookup: the English text for the Slovenian one in its context, with "%n" left in
// counted texts in the English form for the count; nothing before loadEnglishWords or for a
// text the translation lacks. Safe from several threads once loaded.
std::optional<std::string> englishWords(const char* context, const char* text, int count);

// Where the English translation is, as a Qt resource path (for a QTranslator of its own).
inline constexpr char englishWordsResource[] = ":/zelbanje/words/zelbanje-words_en.qm";
