// The lookup of the texts a person reads: Slovenian without a lookup, the lookup's text where
// it has one, the counted forms and the values put in their places.
#include "document/words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CountedForms kota{"kota", "koti", "kote", "kot"};

// A language with one text, a counted one that puts its number in the middle, and nothing
// else; it says which context asked.
std::optional<std::string> testLanguage(const char* context, const char* text, int count) {
  const std::string t = text;
  if (t == "Risba je v merilu %1.") return std::string(context) + ": The scale is %1.";
  if (t == "kot") return std::string(count == 1 ? "one dimension (%n)" : "dimensions: %n");
  if (t == "%1 od %2") return std::string("%2 of %1");
  return std::nullopt;
}

struct TestLanguage {
  TestLanguage() { installWordsLookup(testLanguage); }
  ~TestLanguage() { installWordsLookup(nullptr); }
};

TEST(Words, SlovenianCountsInTheirGrammaticalNumber) {
  struct Case {
    long n;
    const char* text;
  } cases[] = {
      {1, "1 kota"},       {2, "2 koti"},     {3, "3 kote"},     {4, "4 kote"},
      {5, "5 kot"},        {11, "11 kot"},    {12, "12 kot"},    {20, "20 kot"},
      {21, "21 kot"},      {0, "0 kot"},      {101, "101 kota"}, {102, "102 koti"},
      {103, "103 kote"},   {104, "104 kote"}, {111, "111 kot"},  {201, "201 kota"},
      {1002, "1002 koti"},
  };
  for (const Case& c : cases) EXPECT_EQ(countedWords("Ctx", c.n, kota), c.text) << c.n;
  const CountedForms placed{"%n. lik", "%n. lika", "%n. liki", "%n. likov"};
  EXPECT_EQ(countedWords("Ctx", 2, placed), "2. lika");
}

TEST(Words, ALookupReplacesOnlyTheTextsItKnows) {
  EXPECT_EQ(words("Ctx", "Risba je v merilu %1."), "Risba je v merilu %1.");
  const TestLanguage english;
  EXPECT_EQ(words("Ctx", "Risba je v merilu %1."), "Ctx: The scale is %1.");
  EXPECT_EQ(words("Ctx", "V datoteki ni nobenega lika."), "V datoteki ni nobenega lika.");
  // Its own form for the count, the number where it says; 101 is not singular there.
  EXPECT_EQ(countedWords("Ctx", 1, kota), "one dimension (1)");
  EXPECT_EQ(countedWords("Ctx", 101, kota), "dimensions: 101");
  // A counted text it lacks keeps all four Slovenian forms.
  EXPECT_EQ(countedWords("Ctx", 2, {"lik", "lika", "liki", "likov"}), "2 lika");
}

TEST(Words, FillInPutsEachValueInItsPlaceOnce) {
  struct Case {
    const char* pattern;
    const char* first;
    const char* second;
    const char* text;
  } cases[] = {
      {"%1 od %2", "3", "5", "3 od 5"},
      {"%2 of %1", "3", "5", "5 of 3"},
      {"%1, %1", "a", "b", "a, a"},
      {"%1 in %2", "%2", "x", "%2 in x"},        // a value is not read again
      {"100 % in %3", "a", "b", "100 % in %3"},  // no such value: the text as it stands
      {"konec %", "a", "b", "konec %"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fillIn(c.pattern, {c.first, c.second}), c.text) << c.pattern;
  const TestLanguage english;
  EXPECT_EQ(fillIn(words("Ctx", "%1 od %2"), {"3", "5"}), "5 of 3");
}

}  // namespace
