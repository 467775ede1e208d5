// Code-page 1250 at the Qt boundary: Slovenian letters both ways, byte counts of the
// fixed-width fields, and characters the code page cannot hold.
#include "platform/cp1250.h"

#include <gtest/gtest.h>

namespace {

// Runs text through toCp1250 and fromCp1250 and compares the bytes exactly. Tables cover letters
// that have a code and characters that have none, and a loop covers the upper half of the code
// page. The ok flag and representableInCp1250 must agree: both true when nothing is replaced, both
// false once a question mark stands in.
TEST(Cp1250, SlovenianLettersBothWays) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"č", "\xe8"}, {"š", "\x9a"}, {"ž", "\x9e"}, {"Č", "\xc8"}, {"Š", "\x8a"}, {"Ž", "\x8e"},
      {"ć", "\xe6"}, {"đ", "\xf0"}, {"°", "\xb0"}, {"€", "\x80"}, {"ő", "\xf5"}, {"A1", "A1"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.utf8);
    bool ok = false;
    EXPECT_EQ(toCp1250(text, &ok), c.bytes) << c.utf8;
    EXPECT_TRUE(ok) << c.utf8;
    EXPECT_EQ(fromCp1250(c.bytes), text) << c.utf8;
    EXPECT_TRUE(representableInCp1250(text)) << c.utf8;
  }
}

TEST(Cp1250, SchoolHeadingIsTwelveBytes) {
  const std::string bytes = toCp1250(QString::fromUtf8("OSNOVNA ŠOLA"));
  // The same text is 13 bytes in UTF-8, where Š takes two.
  EXPECT_EQ(bytes.size(), 12u);
  EXPECT_EQ(bytes, "OSNOVNA \x8aOLA");
}

TEST(Cp1250, EveryByteOfTheUpperHalfDecodesToOneCharacterAndBack) {
  // The counter is an int so that it can pass 0xFF and end the loop. Bytes to which the code page
  // assigns no character must survive the round trip too.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string byte(1, char(b));
    const QString text = fromCp1250(byte);
    ASSERT_EQ(text.size(), 1) << std::hex << b;
    EXPECT_EQ(toCp1250(text), byte) << std::hex << b;
  }
}

TEST(Cp1250, UnrepresentableCharactersBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"ñ", "?"},
      {"aña", "a?a"},
      {"Ž日x", "\x8e?x"},
      {"😀z", "?z"},  // one character outside the basic plane: one question mark
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.utf8);
    // Starts as the opposite of the expected value, so the check proves that the call wrote it.
    bool ok = true;
    EXPECT_EQ(toCp1250(text, &ok), c.bytes) << c.utf8;
    EXPECT_FALSE(ok) << c.utf8;
    EXPECT_FALSE(representableInCp1250(text)) << c.utf8;
  }
}

TEST(Cp1250, ZeroBytesAndEmptyTextsPassThrough) {
  // The explicit length 3 carries the zero byte; a plain C string would end after "a".
  EXPECT_EQ(fromCp1250(std::string_view("a\0b", 3)), QString::fromUtf8("a\0b", 3));
  EXPECT_TRUE(fromCp1250("").isEmpty());
  bool ok = false;
  EXPECT_EQ(toCp1250(QString(), &ok), "");
  EXPECT_TRUE(ok);
}

}  // namespace
