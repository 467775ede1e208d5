// Reading a drawing file (.vor): one figure per text line, its letter followed by numbers in
// file units, turned into the shapes of the drawing table.
#include "document/files/drawing_file_reader.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <istream>
#include <string>

#include "document/decimal_reader.h"
#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace {

constexpr int lineBufferSize = 250;  // 249 characters and the terminating zero
constexpr int angleScale = 10;       // whole degrees of the file to tenths

// Reads lines as a text-mode stream delivers them: a CR LF pair becomes one LF, and a line
// longer than the buffer comes in parts, the LF kept when it fits.
class LineSource {
 public:
  explicit LineSource(std::istream& in) : buf_(in.rdbuf()) {}

  bool next(char (&line)[lineBufferSize]) {
    int n = 0;
    while (n < lineBufferSize - 1) {
      const int c = get();
      if (c == EOF) break;
      line[n++] = char(c);
      if (c == '\n') break;
    }
    line[n] = '\0';
    return n > 0;
  }

 private:
  int get() {
    if (buf_ == nullptr) return EOF;
    const int c = buf_->sbumpc();
    if (c == '\r' && buf_->sgetc() == '\n') return buf_->sbumpc();
    return c == std::char_traits<char>::eof() ? EOF : c;
  }

  std::streambuf* buf_;
};

// The numbers after the record letter, read as "%d %d ..." would: each skips white space,
// takes a sign and digits, and the first field without digits ends the reading. Fields
// not read stay 0. Values saturate far outside 16 bits so range checks see them.
template <int N>
void readNumbers(const char* text, long long (&values)[N]) {
  for (long long& v : values) v = 0;
  for (long long& v : values) {
    const DecimalRead read = readDecimal(text);
    if (!read.hasDigits) return;
    v = read.value;
    text += read.end;
  }
}

bool fits16(long long v) { return v >= INT16_MIN && v <= INT16_MAX; }

// Scales a file value; false when the result would not fit a coordinate.
bool scaled(long long v, long long factor, std::int16_t& out) {
  const long long s = v * factor;
  if (!fits16(s)) return false;
  out = std::int16_t(s);
  return true;
}

bool scaledAll(const long long* values, int n, long long factor, std::int16_t* out) {
  for (int k = 0; k < n; ++k)
    if (!scaled(values[k], factor, out[k])) return false;
  return true;
}

// The text between the first double quote and the next; without a closing quote up to
// the end of the line as read; without any quote empty. At most 24 characters.
void quotedText(char* line, char (&text)[maxTextLength + 1]) {
  char* open = std::strchr(line, '"');
  if (open == nullptr) {
    text[0] = '\0';
    return;
  }
  char* close = std::strchr(open + 1, '"');
  if (close != nullptr) *close = '\0';
  copyBounded(text, open + 1, maxTextLength);
}

// The figure of one record line (letter first); false for a letter that makes none or a
// value that leaves the 16-bit range.
bool makeFigure(char* line, FigureRecord& f) {
  const char* numbers = line + 1;
  std::int16_t* p = f.values;
  switch (line[0]) {
    case 'L':
    case 'M':
    case 'U': {
      long long v[4];
      readNumbers(numbers, v);
      if (!scaledAll(v, 4, unitFactor, p)) return false;
      f.kind = line[0] == 'L'   ? ShapeKind::Line
               : line[0] == 'M' ? ShapeKind::DashDotLine
                                : ShapeKind::DashedLine;
      return true;
    }
    case 'C': {
      long long v[3];
      readNumbers(numbers, v);
      if (!scaledAll(v, 3, unitFactor, p)) return false;
      f.kind = ShapeKind::Circle;
      return true;
    }
    case 'A': {
      long long v[5];
      readNumbers(numbers, v);
      if (!scaledAll(v, 3, unitFactor, p) || !scaledAll(v + 3, 2, angleScale, p + 3)) return false;
      f.kind = ShapeKind::Arc;
      return true;
    }
    case 'T': {
      long long v[4];
      readNumbers(numbers, v);
      if (!scaledAll(v, 2, unitFactor, p) || !fits16(v[2]) || !fits16(v[3])) return false;
      p[2] = std::int16_t(v[2]);
      p[3] = std::int16_t(v[3]);
      quotedText(line, f.text);
      f.kind = ShapeKind::Text;
      return true;
    }
    default: return false;
  }
}

}  // namespace

DrawingFileFigures readDrawingFileFigures(std::istream& in) {
  DrawingFileFigures result;
  LineSource source(in);
  char line[lineBufferSize];
  while (source.next(line)) {
    if (trimLeadingSpace(line) == 0) continue;
    FigureRecord figure;
    if (!makeFigure(line, figure)) continue;
    // Beyond the table's slots a figure is only counted.
    if (result.found++ < maxShapes) result.figures.push_back(figure);
  }
  return result;
}

void TDrawing::readDrawingFile(std::istream& in) {
  placeFigures(readDrawingFileFigures(in).figures);
}
