// The one lookup of the texts a person reads, and the composition of counted texts and
// texts with values.
#include "document/words.h"

#include <atomic>
#include <vector>

namespace {

// The process-wide language (see installWordsLookup): one pointer, atomic so that worker
// threads reading it never race the start that sets it.
std::atomic<WordsLookup> installedLookup{nullptr};

const char* slovenianForm(long n, const CountedForms& f) {
  const long r = n % 100;
  if (r == 1) return f.one;
  if (r == 2) return f.two;
  if (r == 3 || r == 4) return f.few;
  return f.many;
}

// A form with "%n" where the number goes, or the number first.
std::string withNumber(long n, std::string_view form) {
  const std::size_t at = form.find("%n");
  if (at == std::string_view::npos) return std::to_string(n) + ' ' + std::string(form);
  return std::string(form.substr(0, at)) + std::to_string(n) + std::string(form.substr(at + 2));
}

}  // namespace

void installWordsLookup(WordsLookup lookup) { installedLookup.store(lookup); }

std::string words(const char* context, const char* text) {
  if (const WordsLookup lookup = installedLookup.load())
    if (std::optional<std::string> other = lookup(context, text, -1)) return std::move(*other);
  return text;
}

std::string countedWords(const char* context, long n, const CountedForms& forms) {
  // The lookup's count is an int; a count beyond it keeps the Slovenian forms.
  if (const WordsLookup lookup = installedLookup.load(); lookup && n >= 0 && n <= 0x7fffffff)
    if (std::optional<std::string> other = lookup(context, forms.many, int(n)))
      return withNumber(n, *other);
  return withNumber(n, slovenianForm(n, forms));
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && std::size_t(pattern[i + 1] - '1') < given.size()) {
      out += given[std::size_t(pattern[i + 1] - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
