// The drawing data of the title block: title, drawer, date, school and sheet size, laid
// out byte for byte as the dimensioning file stores the first four (the sheet size has a
// header byte of its own).
#pragma once

#include <cstdint>

struct DateRecord {
  std::int16_t year = 0;
  std::uint8_t day = 0;
  std::uint8_t month = 0;
  bool isEmpty() const { return year == 0 && day == 0 && month == 0; }
  friend bool operator==(const DateRecord&, const DateRecord&) = default;
};
static_assert(sizeof(DateRecord) == 4);

// The printed sheet's size; the dimensioning file keeps it as a byte of its header.
enum class SheetSize : char { A4, A5 };

struct DrawingData {
  char drawingTitle[25] = {};  // at most 24 characters, code page 1250
  char drawnBy[19] = {};       // at most 18
  DateRecord drawingDate;
  char schoolName[25] = {};  // at most 24
  SheetSize sheetSize = SheetSize::A4;
};
