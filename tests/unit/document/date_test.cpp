// Date parsing and formatting: the accepted spellings, the refused ones and the text each
// gives back.
#include "document/date.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

struct ParseCase {
  const char* input;
  bool accepted;
  const char* rewritten;  // the text after a success
  int day, month, year;
};

const ParseCase parseCases[] = {
    {"5.3.95", true, "05.03.1995", 5, 3, 1995},
    {"5-3-29", true, "05.03.2029", 5, 3, 2029},
    {"5/3/30", true, "05.03.1930", 5, 3, 1930},
    {"7 . 11 . 2001", true, "07.11.2001", 7, 11, 2001},
    {"1..2.1995", true, "01.02.1995", 1, 2, 1995},
    {"..1,2;1995", true, "01.02.1995", 1, 2, 1995},
    {"3:4_5|6", true, "03.04.2005", 3, 4, 2005},
    {"31.2.1995", true, "31.02.1995", 31, 2, 1995},
    {"1.1.x", true, "01.01.2000", 1, 1, 2000},
    {"1.1.-5", true, "01.01.2005", 1, 1, 2005},  // the hyphen only separates
    {"+9.+10.2099", true, "09.10.2099", 9, 10, 2099},
    {"1.1.1999abc", true, "01.01.1999", 1, 1, 1999},
    {"1.1.1999.77", true, "01.01.1999", 1, 1, 1999},
    {"1.12.1900", true, "01.12.1900", 1, 12, 1900},
    {"0.1.1995", false, "", 0, 0, 0},
    {"32.1.1995", false, "", 0, 0, 0},
    {"1.0.1995", false, "", 0, 0, 0},
    {"1.13.1995", false, "", 0, 0, 0},
    {"1.1.1899", false, "", 0, 0, 0},
    {"1.1.2100", false, "", 0, 0, 0},
    {"1.1", false, "", 0, 0, 0},
    {"", false, "", 0, 0, 0},
    {"...", false, "", 0, 0, 0},
    {"65537.1.1995", false, "", 0, 0, 0},  // would be 1 if cut to 16 bits
    {"1.65548.1995", false, "", 0, 0, 0},
    {"1.1.67436", false, "", 0, 0, 0},                       // 1900 after cutting to 16 bits
    {"1.1.1995         ", true, "01.01.1995", 1, 1, 1995},   // 17 characters
    {"01.01.1995        ", true, "01.01.1995", 1, 1, 1995},  // exactly 18
    {"01.01.1995         ", false, "", 0, 0, 0},             // 19
};

TEST(ParseDate, AcceptsAndRefusesAsTabled) {
  for (const ParseCase& c : parseCases) {
    SCOPED_TRACE(c.input);
    std::string text = c.input;
    DateRecord date{1234, 9, 8};
    const bool accepted = parseDate(text, date);
    ASSERT_EQ(accepted, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(text, c.rewritten);
      EXPECT_EQ(date,
                (DateRecord{std::int16_t(c.year), std::uint8_t(c.day), std::uint8_t(c.month)}));
    } else {
      // A refusal leaves both the text and the date alone; the dialog empties the date.
      EXPECT_EQ(text, c.input);
      EXPECT_EQ(date, (DateRecord{1234, 9, 8}));
    }
  }
}

TEST(FormatDate, NoLeadingZerosAndEmptyForTheEmptyDate) {
  const struct {
    DateRecord date;
    const char* text;
  } cases[] = {
      {{2001, 7, 3}, "7.3.2001"},     {{1995, 5, 3}, "5.3.1995"},
      {{2099, 31, 12}, "31.12.2099"}, {{0, 0, 0}, ""},
      {{0, 1, 0}, "1.0.0"},  // not all four bytes zero: still written
      {{-5, 200, 255}, "200.255.-5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatDate(c.date), c.text);
  }
}

TEST(TodaysDate, IsTheLocalCalendarDay) {
  const std::time_t before = std::time(nullptr);
  const DateRecord date = todaysDate();
  const std::time_t after = std::time(nullptr);
  std::tm a{}, b{};
  localtime_r(&before, &a);
  localtime_r(&after, &b);
  // Around midnight the day may turn between the readings; either side is right.
  const bool matchesBefore =
      date.year == a.tm_year + 1900 && date.month == a.tm_mon + 1 && date.day == a.tm_mday;
  const bool matchesAfter =
      date.year == b.tm_year + 1900 && date.month == b.tm_mon + 1 && date.day == b.tm_mday;
  EXPECT_TRUE(matchesBefore || matchesAfter);
}

}  // namespace
