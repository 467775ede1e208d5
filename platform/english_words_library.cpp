// libzelbanje-words.so: the English texts of platform/qt_words for zelbanje-export, which
// links no Qt and loads this library only when English is asked for.
#include <type_traits>

#include "platform/english_words.h"
#include "platform/qt_words.h"

extern "C" __attribute__((visibility("default"))) EnglishWordsLookup zelbanjeEnglishWords(
    int version) {
  if (version != englishWordsVersion || !loadEnglishWords()) return nullptr;
  return englishWords;
}

// The program calls the entry point through this type.
static_assert(std::is_same_v<decltype(&zelbanjeEnglishWords), MakeEnglishWords>);
