// Every text of the document layer that a person reads is looked up here: the Slovenian text
// is the key, and it is what comes back unless a lookup for another language is installed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The text of another language for a Slovenian one (UTF-8) in its context, or nothing when
// the language has none, so that the Slovenian text stands. A counted text (count >= 0)
// comes back with "%n" still in it, in the form that language uses for that count; an
// uncounted one is asked with count -1.
using WordsLookup = std::optional<std::string> (*)(const char* context, const char* text,
                                                   int count);

// The language is a setting of the whole process, chosen once at start (the desktop program
// may choose again from its one GUI thread): the program and the export command install the
// lookup of the chosen language before anything is read or reported, and nullptr goes back to
// Slovenian. Reading it from worker threads afterwards is safe.
void installWordsLookup(WordsLookup lookup);

// The text a person reads for the Slovenian text in its context, e.g.
// words("OpeningReport", "V datoteki ni nobenega lika."). The extraction of the English
// translation reads every words("Context", "literal") call and every WORDS_NOOP marker.
std::string words(const char* context, const char* text);

// A Slovenian text kept in a table and looked up later: marks it for the extraction.
#define WORDS_NOOP(context, text) text

// The four Slovenian forms of a counted noun, by n mod 100 = 1, 2, 3 or 4, and the rest; the
// number goes where "%n" is, or first. The form for the rest is the key of the lookup (mark
// it WORDS_N_NOOP), whose language chooses its own form for the number.
struct CountedForms {
  const char* one;
  const char* two;
  const char* few;
  const char* many;
};
#define WORDS_N_NOOP(context, text) text
// "3 kote", "1 šrafura", "105 kot"; with English installed "3 dimensions".
std::string countedWords(const char* context, long n, const CountedForms& forms);

// The pattern with %1 ... %9 replaced by the values, in one pass, so that a value holding
// "%2" stays as it is: fillIn(words("Ctx", "Risba je v merilu %1."), {scale}). A looked-up
// text may put the values in another order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
