// The English texts for programs that link no Qt: when a person asks for them, and the
// private library that holds them (libzelbanje-words.so: platform/qt_words on QtCore),
// loaded only then.
#pragma once

#include <optional>
#include <string>

// Whether the LANGUAGE variable asks for English: it starts with "en" ("en", "en_GB:en").
// Nothing else of the locale counts, so a machine set up in English still speaks Slovenian.
bool languageAsksForEnglish(const char* language);

// The English text for a Slovenian one, as englishWords of platform/qt_words.h gives it (a
// WordsLookup of document/words.h).
using EnglishWordsLookup = std::optional<std::string> (*)(const char* context, const char* text,
                                                          int count);

// The library's one symbol: its lookup with the translation loaded, or null when the
// translation cannot be read or the library is of another interface version.
inline constexpr int englishWordsVersion = 1;
inline constexpr char englishWordsEntryPoint[] = "zelbanjeEnglishWords";
using MakeEnglishWords = EnglishWordsLookup (*)(int version);

// The lookup, or why there is none (in English, as the person asked for English). The
// library stays loaded.
struct LoadedEnglishWords {
  EnglishWordsLookup lookup = nullptr;
  std::string failure;
};

// Loads the program's library (privateLibraryPath of platform/private_library.h); call it
// once, from one thread, before anything is read or reported.
LoadedEnglishWords loadEnglishWordsLibrary();
