// The rule of LANGUAGE and the English texts' library loaded by its fixed path.
#include "platform/english_words.h"

#include <cstring>

#include "platform/private_library.h"

// Only the first two characters count, case-sensitively: "en_GB:en" passes, "sl:en" does not. An
// unset variable may be passed as null and means no.
bool languageAsksForEnglish(const char* language) {
  return language != nullptr && std::strncmp(language, "en", 2) == 0;
}

LoadedEnglishWords loadEnglishWordsLibrary() {
  const std::filesystem::path path = privateLibraryPath(ZELBANJE_WORDS_LIBRARY_NAME);
  const OpenedLibrary opened = openPrivateLibrary(path, englishWordsEntryPoint);
  if (opened.entryPoint == nullptr)
    return {nullptr,
            opened.failure.empty() ? path.string() + ": cannot be loaded" : opened.failure};
  // The symbol comes back untyped, so this cast must match the entry point's real signature; the
  // static_assert beside its definition checks that.
  const EnglishWordsLookup lookup =
      reinterpret_cast<MakeEnglishWords>(opened.entryPoint)(englishWordsVersion);
  if (lookup == nullptr)
    return {nullptr, path.string() +
                         ": the library is of another version of the program "
                         "or its translation cannot be read"};
  return {lookup, {}};
}
