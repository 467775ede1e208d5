// The drawing date as the title block shows it: parsing what the user typed into day,
// month and year, and formatting the stored date back into text.
#include "document/date.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "document/decimal_reader.h"

namespace {

constexpr std::size_t maxDateText = 18;
constexpr const char* dateSeparators = ".,:;-_/|";

bool isSeparator(char c) { return c != '\0' && std::strchr(dateSeparators, c) != nullptr; }

// Splits at runs of separators, leading ones skipped; empty when no token is left.
std::string nextToken(const std::string& text, std::size_t& pos) {
  while (pos < text.size() && isSeparator(text[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && !isSeparator(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

long long completeYear(long long year) {
  if (year >= 30 && year <= 99) return year + 1900;
  if (year >= 0 && year <= 29) return year + 2000;
  return year;
}

}  // namespace

bool parseDate(std::string& text, DateRecord& date) {
  if (text.size() > maxDateText) return false;
  std::size_t pos = 0;
  long long parts[3];
  for (long long& part : parts) {
    const std::string token = nextToken(text, pos);
    if (token.empty()) return false;
    part = readDecimal(token).value;  // no digits read as 0; 65537 stays 65537
  }
  const long long day = parts[0], month = parts[1];
  const long long year = completeYear(parts[2]);
  if (day < 1 || day > 31 || month < 1 || month > 12) return false;
  if (year < 1900 || year > 2099) return false;

  date.day = std::uint8_t(day);
  date.month = std::uint8_t(month);
  date.year = std::int16_t(year);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02i.%02i.%i", int(day), int(month), int(year));
  text = buffer;
  return true;
}

std::string formatDate(const DateRecord& date) {
  if (date.isEmpty()) return {};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%hu.%hu.%i", static_cast<unsigned short>(date.day),
                static_cast<unsigned short>(date.month), int(date.year));
  return buffer;
}

DateRecord todaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  DateRecord date;
  date.year = std::int16_t(local.tm_year + 1900);
  date.day = std::uint8_t(local.tm_mday);
  date.month = std::uint8_t(local.tm_mon + 1);
  return date;
}
