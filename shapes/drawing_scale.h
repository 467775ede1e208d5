// DrawingScale: the ratio of a drawing's sheet size to its true size, one of the nine
// standard scales (1:1, the reductions 1:2 to 1:100 and the enlargements 2:1 to 10:1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DrawingScale {
  std::uint8_t numerator = 1;
  std::uint8_t denominator = 1;

  bool isOneToOne() const { return numerator == denominator; }
  // Sheet size per true size.
  double factor() const { return double(numerator) / double(denominator); }
  // A true-size length from a sheet length: times the denominator, then divided by the
  // numerator, so that 1:1 leaves every value as it is.
  double trueSize(double sheetLength) const {
    return sheetLength * double(denominator) / double(numerator);
  }
  double sheetSize(double trueLength) const {
    return trueLength * double(numerator) / double(denominator);
  }
  // "1:2", "5:1"
  std::string text() const;

  friend bool operator==(DrawingScale, DrawingScale) = default;
};

inline constexpr int standardScaleCount = 10;
// 1:1 first, then the reductions from the mildest, then the enlargements.
inline constexpr DrawingScale standardScales[standardScaleCount] = {
    {1, 1}, {1, 2}, {1, 5}, {1, 10}, {1, 20}, {1, 50}, {1, 100}, {2, 1}, {5, 1}, {10, 1}};

// One of the standard scales with this ratio, read from a "N:M" text or a pair of numbers.
std::optional<DrawingScale> standardScale(int numerator, int denominator);
std::optional<DrawingScale> parseDrawingScale(std::string_view text);
