// The dimensioning file: the exact bytes of header, drawing data and records, reading them
// back kind by kind, refused and damaged files, and the atomic save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "document/drawing.h"
#include "document/files/opening_report.h"
#include "fake_canvas_services.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// The test's own little-endian access, independent of the writer's.
void put16(Bytes& b, std::size_t at, int v) {
  // Masking keeps the low eight bits of the two's complement value, so negative numbers need no
  // special case: -2 is stored as FE, then FF.
  b[at] = std::uint8_t(v & 0xFF);
  b[at + 1] = std::uint8_t((v >> 8) & 0xFF);
}
// A point takes four bytes, x before y, each a 16-bit value.
void putPoint(Bytes& b, std::size_t at, Point p) {
  put16(b, at, p.x);
  put16(b, at + 2, p.y);
}
// The double's bit pattern is copied into an integer and shifted out low byte first, so the
// expected bytes don't depend on the byte order of the machine running the test.
void putD(Bytes& b, std::size_t at, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int k = 0; k < 8; ++k) b[at + k] = std::uint8_t(bits >> (8 * k));
}
// Both bytes go through uint8_t first, because a negative char would spread its sign bits over the
// high byte. The cast to int16_t at the end restores the sign, so FE FF reads as -2.
int get16(const std::string& b, std::size_t at) {
  return std::int16_t(std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8)));
}

// Patches two bytes of a finished file in place. The tests use it to falsify the record count at
// 99 or a record's kind word without touching anything else.
void set16(std::string& b, std::size_t at, int v) {
  b[at] = char(v & 0xFF);
  b[at + 1] = char((v >> 8) & 0xFF);
}

// Distinct values in every annotation field, negative ones among them.
void fillAnnotation(TShape& s, int base) {
  // The values follow from base, so two fields swapped by the writer or reader show up as a wrong
  // number: base 1000 gives dimStart (1001, -1002) and arrow2Corners[1] (1018, 1019). The bases in
  // use, 1000 to 4000, keep each sum inside 16 bits.
  s.dimStart = {std::int16_t(base + 1), std::int16_t(-base - 2)};
  s.dimEnd = {std::int16_t(base + 3), std::int16_t(base + 4)};
  s.outerStart = {std::int16_t(base + 5), std::int16_t(base + 6)};
  s.outerEnd = {std::int16_t(-base - 7), std::int16_t(base + 8)};
  // The fraction 0.125 is exact in binary, so the value can be compared with == after a round
  // trip.
  s.dimAngle = -0.125 - base;
  s.value = std::int16_t(base + 9);
  s.textPos = {std::int16_t(base + 10), std::int16_t(base + 11)};
  s.textAngle = std::int16_t(-900);
  s.textPlacement = 2;
  s.textAlign = 6;
  s.offset = std::int16_t(-580 - base);
  s.arrow1Corners[0] = {std::int16_t(base + 12), std::int16_t(base + 13)};
  s.arrow1Corners[1] = {std::int16_t(base + 14), std::int16_t(base + 15)};
  s.arrow2Corners[0] = {std::int16_t(base + 16), std::int16_t(base + 17)};
  s.arrow2Corners[1] = {std::int16_t(base + 18), std::int16_t(base + 19)};
  s.suffixChar = 176;
  s.prefixChar = 102;
  s.hasDimension = 1;
  s.arrow1Shown = 1;
  s.arrow2Shown = 1;
  s.arrow1Kind = 2;
  s.arrow2Kind = 3;
  s.textShown = 1;
}

// The annotation bytes of a record as the file layout places them.
Bytes expectedAnnotation(int kind, const TShape& s) {
  // The record starts as 140 zeros, and bytes that no field claims stay zero. Comparing a whole
  // record therefore also checks that the writer leaves the fields of other kinds and the tail
  // empty.
  Bytes r(140, 0);
  put16(r, 0, kind);
  putPoint(r, 2, s.anchor);
  putPoint(r, 6, s.dimStart);
  putPoint(r, 10, s.dimEnd);
  putPoint(r, 14, s.outerStart);
  putPoint(r, 18, s.outerEnd);
  putD(r, 22, s.dimAngle);
  put16(r, 30, s.value);
  putPoint(r, 32, s.textPos);
  put16(r, 36, s.textAngle);
  put16(r, 38, s.textPlacement);
  put16(r, 40, s.offset);
  putPoint(r, 42, s.arrow1Corners[0]);
  putPoint(r, 46, s.arrow1Corners[1]);
  putPoint(r, 50, s.arrow2Corners[0]);
  putPoint(r, 54, s.arrow2Corners[1]);
  put16(r, 58, s.hasDimension);
  put16(r, 60, s.arrow1Shown);
  put16(r, 62, s.arrow2Shown);
  put16(r, 64, s.arrow1Kind);
  put16(r, 66, s.arrow2Kind);
  put16(r, 68, s.textShown);
  // Bytes 70 to 103 between the annotation and these characters belong to the individual kinds.
  // They are left zero here, and the caller fills in what its kind stores.
  r[104] = s.suffixChar;
  r[105] = s.prefixChar;
  put16(r, 106, s.textAlign);
  return r;
}

// The size check keeps the loop from reading past the end of a short file. A failed ASSERT leaves
// only this helper, so the calling test goes on to its next record.
void expectBytes(const std::string& file, std::size_t at, const Bytes& expected) {
  ASSERT_GE(file.size(), at + expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(std::uint8_t(file[at + k]), expected[k]) << "at record offset " << k;
}

// The title holds two bytes above 127, so a field that was converted or stopped at such bytes
// would not match. The sheet is A5, which differs from the zero mark of A4 in the header.
DrawingData sampleData() {
  DrawingData data;
  std::strcpy(data.drawingTitle, "Plo\x9a\xe8ica");
  std::strcpy(data.drawnBy, "Janez Novak");
  data.drawingDate = {2001, 7, 3};
  std::strcpy(data.schoolName, "OS Trnovo");
  data.sheetSize = SheetSize::A5;
  return data;
}

// Numbers go to the constructors as 16-bit values, texts as they are.
template <class T>
auto ctorArg(T v) {
  // Integer literals arrive as int and are narrowed here. An enum such as ShapeKind is not an
  // integral type, so it passes through unchanged, as does a string pointer.
  if constexpr (std::is_integral_v<T>)
    return std::int16_t(v);
  else
    return v;
}

// Holds one drawing that the tests fill with add, save with write and load again with read. Since
// read works on the same drawing, it replaces the table that was just saved, and a test must take
// its expected bytes before it reads.
class DimensioningFileTest : public ::testing::Test {
 protected:
  // The fake canvas counts repaints, which is how the tests see whether a read reached the screen.
  void SetUp() override { drawing.setCanvasServices(&canvas); }

  template <class Shape, class... Args>
  Shape& add(Args... args) {
    // The reference is taken before ownership moves into the drawing. It stays good while the
    // table keeps that shape, so after a read the tests fetch shapes again through shapeAt.
    auto shape = std::make_unique<Shape>(ctorArg(args)...);
    Shape& s = *shape;
    drawing.place(std::move(shape));
    return s;
  }

  // One shape of every kind, every field set.
  void buildEveryKind() {
    // The shapes are added in the order of their kind numbers, so slot 0 holds kind 0 and slot 6
    // holds kind 6. The byte tests rely on this when they pass the kind to expectedAnnotation.
    auto& line = add<TLine>(100, 200, 300, -400, 1);
    fillAnnotation(line, 1000);
    line.ext1End = {11, 12};
    line.ext2End = {13, -14};
    line.orientation = 3;
    auto& circle = add<TCircle>(1000, 1100, 500);
    fillAnnotation(circle, 2000);
    circle.diameterDirection = 450;
    auto& arc = add<TArc>(2000, 2100, 600, 100, 900);
    fillAnnotation(arc, 3000);
    // 451 differs from the circle's 450 because both directions are stored at offset 88 of their
    // records, and a mix-up would otherwise go unseen.
    arc.requestedDirection = 451;
    arc.radiusDirection = 0.7853981;
    arc.centreFirst = 1;
    add<TPatternLine>(ShapeKind::DashDotLine, 10, 20, 30, 40);
    add<TPatternLine>(ShapeKind::DashedLine, -50, 60, 70, -80);
    auto& angle = add<TAngle>(3000, 3000, 4000, 3000, 3000, 2000);
    fillAnnotation(angle, 4000);
    // fillAnnotation has just overwritten the ray points, and the reader derives radius and
    // directions from them. With centre (3000, 3000) these two give radius 1000 and directions 0
    // and 900, so a reopened file can be rewritten byte for byte.
    angle.dimStart = {4000, 3000};  // the ray points the constructor gets back
    angle.dimEnd = {3000, 2000};
    angle.ray1End = {4170, 3000};
    angle.ray2End = {3000, 1830};
    add<TText>(5, 6, 90, 35, "Merilo 1:1");
    // Two of seven differs from the full count on purpose: a successful read must raise it to 7,
    // and a refused one must leave it at 2.
    drawing.loadedCount = 2;
  }

  // The canvas width is not returned by a read. Round-trip comparisons hold because both writes
  // use the same default of 1850.
  std::string write(const DrawingData& data = sampleData(), std::int16_t width = 1850) {
    std::ostringstream out;
    drawing.writeDimensioningBytes(out, data, width);
    return out.str();
  }

  // Loads into the fixture's own drawing. The sheet texts, date and sheet size come back through
  // data, and the scale goes into the drawing itself.
  DimensioningReadResult read(const std::string& bytes, DrawingData& data) {
    std::istringstream in(bytes);
    return drawing.readDimensioningFile(in, data);
  }

  // Declared before the drawing and so destroyed after it, which keeps the address given in SetUp
  // valid for the drawing's whole life.
  FakeCanvasServices canvas;
  TDrawing drawing;
};

TEST_F(DimensioningFileTest, HeaderAndDrawingDataBytes) {
  DrawingData a4 = sampleData();
  a4.sheetSize = SheetSize::A4;
  const std::string file = write(a4, -2);
  // With no shapes the file is the fixed part alone: 17 magic, 7 reserved, 25 title, 19 name, 4
  // date, 25 school, 2 width and 2 count make 101.
  ASSERT_EQ(file.size(), 101u);
  EXPECT_EQ(file.substr(0, 17), "VORDAL@KJ-VER1.05");
  // The reserved bytes are zero here because an A4 sheet at 1:1 is written without marks.
  EXPECT_EQ(file.substr(17, 7), std::string(7, '\0'));
  // The whole field is compared, padding included: 8 characters and 17 zeros fill its 25 bytes.
  EXPECT_EQ(file.substr(24, 25), std::string("Plo\x9a\xe8ica") + std::string(17, '\0'));
  EXPECT_EQ(file.substr(49, 19), std::string("Janez Novak") + std::string(8, '\0'));
  EXPECT_EQ(get16(file, 68), 2001);
  // The year takes two bytes, but month and day take one each, so they are read as single
  // characters.
  EXPECT_EQ(file[70], 7);
  EXPECT_EQ(file[71], 3);
  EXPECT_EQ(file.substr(72, 25), std::string("OS Trnovo") + std::string(16, '\0'));
  // A negative width shows that the field is written as a signed 16-bit number.
  EXPECT_EQ(get16(file, 97), -2);
  EXPECT_EQ(get16(file, 99), 0);
}

TEST_F(DimensioningFileTest, EveryKindWritesItsRecordAtTheTabledOffsets) {
  buildEveryKind();
  const std::string file = write();
  ASSERT_EQ(file.size(), 101u + 7 * 140);
  EXPECT_EQ(get16(file, 99), 7);
  // Records follow the fixed part without gaps, so record 0 starts at 101 and record 6 at 941.
  auto record = [&](int i) { return std::size_t(101 + 140 * i); };

  ASSERT_NE(drawing.shapeAt(0), nullptr);
  // The annotation part is common to the kinds. What follows adds the fields a line keeps for
  // itself, at 70 to 85.
  Bytes line = expectedAnnotation(0, *drawing.shapeAt(0));
  putPoint(line, 70, {300, -400});
  putPoint(line, 74, {11, 12});
  putPoint(line, 78, {13, -14});
  put16(line, 82, 3);
  put16(line, 84, 1);
  expectBytes(file, record(0), line);

  ASSERT_NE(drawing.shapeAt(1), nullptr);
  Bytes circle = expectedAnnotation(1, *drawing.shapeAt(1));
  // Offsets 86 and 88 are shared between kinds: the circle keeps its radius and diameter direction
  // there, the arc its radius and requested direction.
  put16(circle, 86, 500);
  put16(circle, 88, 450);
  expectBytes(file, record(1), circle);

  ASSERT_NE(drawing.shapeAt(2), nullptr);
  Bytes arc = expectedAnnotation(2, *drawing.shapeAt(2));
  put16(arc, 86, 600);
  put16(arc, 88, 451);
  put16(arc, 90, 100);
  put16(arc, 92, 900);
  putD(arc, 94, 0.7853981);
  put16(arc, 102, 1);
  expectBytes(file, record(2), arc);

  ASSERT_NE(drawing.shapeAt(3), nullptr);
  // No annotation was filled in for the pattern lines, so this compares the default values of a
  // new shape. The end point sits at 70, as it does for a line.
  Bytes dashDot = expectedAnnotation(3, *drawing.shapeAt(3));
  putPoint(dashDot, 70, {30, 40});
  expectBytes(file, record(3), dashDot);
  ASSERT_NE(drawing.shapeAt(4), nullptr);
  Bytes dashed = expectedAnnotation(4, *drawing.shapeAt(4));
  putPoint(dashed, 70, {70, -80});
  expectBytes(file, record(4), dashed);

  ASSERT_NE(drawing.shapeAt(5), nullptr);
  const auto& a = static_cast<const TAngle&>(*drawing.shapeAt(5));
  Bytes angle = expectedAnnotation(5, a);
  putPoint(angle, 74, {4170, 3000});
  putPoint(angle, 78, {3000, 1830});
  // Radius and directions are taken from the shape, because the constructor works them out from
  // its points. The test checks where they are stored, not how they are calculated.
  put16(angle, 86, a.radius);
  put16(angle, 90, a.startAngle);
  put16(angle, 92, a.endAngle);
  expectBytes(file, record(5), angle);

  // The text: rotation and size in dimStart at 6..9, its 25 bytes over 10..34.
  ASSERT_NE(drawing.shapeAt(6), nullptr);
  // The order matters: the annotation goes in first and the text is laid over it, from dimEnd up
  // to the low byte of textPos.y. Byte 35, the high byte of that y, still comes from the
  // annotation.
  Bytes text = expectedAnnotation(6, *drawing.shapeAt(6));
  // The array is longer than the literal and the rest is zero, so the comparison also covers the
  // padding after the text.
  const char words[25] = "Merilo 1:1";
  std::memcpy(text.data() + 10, words, 25);
  expectBytes(file, record(6), text);
  // These two compare with the numbers given to the constructor, since the expectation above was
  // built from the shape's own dimStart.
  EXPECT_EQ(get16(file, record(6) + 6), 90);
  EXPECT_EQ(get16(file, record(6) + 8), 35);
}

TEST_F(DimensioningFileTest, ReadingRestoresEveryKindAndRewritesIdentically) {
  buildEveryKind();
  const std::string file = write();
  DrawingData data;
  const DimensioningReadResult result = read(file, data);
  EXPECT_EQ(result.status, DimensioningReadStatus::Ok);
  EXPECT_EQ(result.recordsRead, 7);
  EXPECT_EQ(result.recordsExpected, 7);
  EXPECT_EQ(drawing.count, 7);
  EXPECT_EQ(drawing.loadedCount, 7);
  // One repaint for the one read, so placing the shapes and writing the file asked for none.
  EXPECT_EQ(canvas.repaints, 1);
  EXPECT_STREQ(data.drawingTitle, "Plo\x9a\xe8ica");
  EXPECT_STREQ(data.drawnBy, "Janez Novak");
  EXPECT_EQ(data.drawingDate, (DateRecord{2001, 7, 3}));
  EXPECT_STREQ(data.schoolName, "OS Trnovo");
  EXPECT_EQ(data.sheetSize, SheetSize::A5);  // the sample is an A5 sheet

  const ShapeKind kinds[] = {ShapeKind::Line,        ShapeKind::Circle,     ShapeKind::Arc,
                             ShapeKind::DashDotLine, ShapeKind::DashedLine, ShapeKind::Angle,
                             ShapeKind::Text};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(drawing.slots[i].kind, kinds[i]);
    ASSERT_NE(drawing.shapeAt(i), nullptr);
    // A shape carries its own position, which has to agree with the slot it was put into.
    EXPECT_EQ(drawing.shapeAt(i)->slotIndex, i);
  }
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const auto& line = static_cast<const TLine&>(*drawing.shapeAt(0));
  EXPECT_EQ(line.anchor, (Point{100, 200}));  // not reordered
  EXPECT_EQ(line.endPoint, (Point{300, -400}));
  EXPECT_EQ(line.ext2End, (Point{13, -14}));
  EXPECT_EQ(line.orientation, 3);
  EXPECT_EQ(line.dimAngle, -1000.125);
  EXPECT_EQ(line.outerEnd, (Point{-1007, 1008}));
  EXPECT_EQ(line.arrow2Corners[1], (Point{1018, 1019}));
  EXPECT_EQ(line.prefixChar, 102);
  EXPECT_EQ(line.suffixChar, 176);
  EXPECT_EQ(line.textAlign, 6);
  ASSERT_NE(drawing.shapeAt(2), nullptr);
  const auto& arc = static_cast<const TArc&>(*drawing.shapeAt(2));
  // The start point of the arc is not in the record, so the reader must work it out again. Radius
  // 600 at 100 tenths, which is 10 degrees, lands near (2591, 1996). The sine is subtracted
  // because y grows downwards.
  EXPECT_EQ(arc.arcStart,
            (Point{std::int16_t(2000 + roundToInt(600 * std::cos(100 / tenthsPerRadian))),
                   std::int16_t(2100 - roundToInt(600 * std::sin(100 / tenthsPerRadian)))}));
  EXPECT_EQ(arc.radiusDirection, 0.7853981);
  EXPECT_EQ(arc.requestedDirection, 451);
  ASSERT_NE(drawing.shapeAt(6), nullptr);
  EXPECT_EQ(static_cast<const TText&>(*drawing.shapeAt(6)).rotation(), 90);
  ASSERT_NE(drawing.shapeAt(6), nullptr);
  EXPECT_STREQ(static_cast<const TText&>(*drawing.shapeAt(6)).text, "Merilo 1:1");

  // Writing what was read must give the same bytes, which also covers the fields not checked one
  // by one above.
  EXPECT_EQ(write(data), file);
}

TEST_F(DimensioningFileTest, SheetSizeIsTheFirstReservedHeaderByte) {
  add<TCircle>(1000, 1100, 500);
  DrawingData a4 = sampleData();
  a4.sheetSize = SheetSize::A4;
  DrawingData a5 = sampleData();
  a5.sheetSize = SheetSize::A5;
  const std::string a4File = write(a4);
  const std::string a5File = write(a5);
  // Only byte 18 tells them apart; A4 leaves it 0 as before.
  ASSERT_EQ(a5File.size(), a4File.size());
  EXPECT_EQ(a4File[18], '\0');
  EXPECT_EQ(a5File[18], '5');
  EXPECT_EQ(a5File.substr(0, 18), a4File.substr(0, 18));
  EXPECT_EQ(a5File.substr(19), a4File.substr(19));

  const struct {
    const char* name;
    std::string file;
    SheetSize expected;
  } cases[] = {
      {"A5", a5File, SheetSize::A5},
      {"A4", a4File, SheetSize::A4},
      {"another mark", a4File.substr(0, 18) + "4" + a4File.substr(19), SheetSize::A4},
      {"a letter", a4File.substr(0, 18) + "x" + a4File.substr(19), SheetSize::A4},
  };
  // Any mark other than '5' in this table is read as A4 with status Ok, so a strange byte does not
  // make the file unreadable.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingData data;
    data.sheetSize = c.expected == SheetSize::A5 ? SheetSize::A4
                                                 : SheetSize::A5;  // the reader sets it either way
    ASSERT_EQ(read(c.file, data).status, DimensioningReadStatus::Ok);
    EXPECT_EQ(data.sheetSize, c.expected);
    // An unknown mark is not carried along: a file marked '4' or 'x' is written back with 0, the
    // same as the A4 file.
    EXPECT_EQ(write(data), c.expected == SheetSize::A5 ? a5File : a4File);
  }
}

// The scale is numerator and denominator in bytes 19 and 20; 1:1 keeps them 0, so a file at
// 1:1 has the bytes it always had.
TEST_F(DimensioningFileTest, ScaleIsTheHeaderBytesAfterTheSheetSize) {
  add<TCircle>(1000, 1100, 500);
  DrawingData data = sampleData();
  data.sheetSize = SheetSize::A5;
  const std::string oneToOne = write(data);
  EXPECT_EQ(oneToOne[19], '\0');
  EXPECT_EQ(oneToOne[20], '\0');
  const struct {
    DrawingScale scale;
    unsigned char n, d;
  } written[] = {{{1, 2}, 1, 2}, {{1, 100}, 1, 100}, {{5, 1}, 5, 1}, {{10, 1}, 10, 1}};
  // The comparisons before byte 19 and from byte 21 on show that a scale changes nothing else in
  // the file.
  for (const auto& c : written) {
    SCOPED_TRACE(c.scale.text());
    drawing.scale = c.scale;
    const std::string file = write(data);
    EXPECT_EQ((unsigned char)file[19], c.n);
    EXPECT_EQ((unsigned char)file[20], c.d);
    EXPECT_EQ(file.substr(0, 19), oneToOne.substr(0, 19));
    EXPECT_EQ(file.substr(21), oneToOne.substr(21));
    // Back to 1:1 before reading, so the scale found afterwards can only have come from the file.
    drawing.scale = {};
    DrawingData back;
    const DimensioningReadResult result = read(file, back);
    EXPECT_EQ(result.status, DimensioningReadStatus::Ok);
    EXPECT_FALSE(result.unknownScale);
    EXPECT_EQ(drawing.scale, c.scale);
  }

  const struct {
    const char* name;
    unsigned char n, d;
    bool unknown;
  } read1to1[] = {{"0, 0", 0, 0, false}, {"1, 1", 1, 1, false},
                  {"1:3", 1, 3, true},   {"only a numerator", 2, 0, true},
                  {"0:5", 0, 5, true},   {"255:255", 255, 255, true}};
  // A pair the reader does not know falls back to 1:1 and sets unknownScale, while the status
  // stays Ok. Equal numbers are not reduced: 255:255 counts as unknown, though 1:1 is accepted.
  for (const auto& c : read1to1) {
    SCOPED_TRACE(c.name);
    std::string file = oneToOne;
    file[19] = char(c.n);
    file[20] = char(c.d);
    DrawingData back;
    drawing.scale = {1, 2};  // the reader sets it either way
    const DimensioningReadResult result = read(file, back);
    EXPECT_EQ(result.status, DimensioningReadStatus::Ok);
    EXPECT_EQ(result.unknownScale, c.unknown);
    EXPECT_EQ(drawing.scale, DrawingScale{});
    // The next save drops the foreign pair. Even 1, 1 goes back to the two zeros that 1:1 is
    // written with.
    EXPECT_EQ(write(back), oneToOne);
  }
}

// A free dimension saved and opened again counts as loaded; deleting it removes its record
// and keeps the order of the others, as if it had never been made.
TEST_F(DimensioningFileTest, BytesAfterTheLastRecordAreNotedAndNotRead) {
  add<TCircle>(1000, 1100, 500);
  DrawingData data = sampleData();
  const std::string file = write(data);
  DrawingData back;
  const DimensioningReadResult whole = read(file, back);
  EXPECT_FALSE(whole.trailingBytes);
  EXPECT_EQ(dimensioningReportText(whole), "");
  // Six extra bytes, zeros first and then letters, follow one complete record. They are reported
  // but do not damage the file.
  const DimensioningReadResult longer = read(file + std::string(3, '\0') + "abc", back);
  EXPECT_EQ(longer.status, DimensioningReadStatus::Ok);
  EXPECT_EQ(longer.recordsRead, 1);
  EXPECT_TRUE(longer.trailingBytes);
  EXPECT_EQ(dimensioningReportText(longer), trailingBytesReport());
  // The extra bytes are not kept, so saving again gives the file without them.
  EXPECT_EQ(write(back), file);
  // A file cut short is damaged, and has nothing after its records.
  const DimensioningReadResult cut = read(file.substr(0, file.size() - 1), back);
  EXPECT_EQ(cut.status, DimensioningReadStatus::Damaged);
  EXPECT_FALSE(cut.trailingBytes);
}

TEST_F(DimensioningFileTest, FreeDimensionDeletedAfterReopeningLeavesNoRecord) {
  add<TLine>(100, 200, 900, 200, 1);
  // The free dimensions stand at slots 1 and 3, between others, so a deletion has to close a gap
  // instead of just dropping the last record.
  fillAnnotation(add<TLine>(100, 900, 500, 900, 0), 1000);
  add<TCircle>(1000, 1100, 500);
  // The fill moves dimStart to (2001, -2002). The reader takes the radius from that point, about
  // 5101 from the centre, so the first save and the reopened table differ in this record.
  fillAnnotation(add<TAngle>(3000, 3000, 4000, 3000, 3000, 2000), 2000);
  add<TText>(5, 6, 0, 35, "A");
  drawing.loadedCount = 3;
  const std::string saved = write();
  DrawingData data;
  // The reference is the reopened table as it saves (an angle re-derives its radius).
  ASSERT_EQ(read(saved, data).status, DimensioningReadStatus::Ok);
  const std::string reopened = write(data);
  auto record = [&](int i) { return reopened.substr(std::size_t(101 + 140 * i), 140); };
  // Builds the expected file by hand: the fixed part with the count lowered from 5 to 4, then the
  // remaining records in their old order. The loop's 5 must match the number of shapes added
  // above.
  auto withoutRecord = [&](int gone) {
    std::string file = reopened.substr(0, 101);
    set16(file, 99, get16(reopened, 99) - 1);
    for (int i = 0; i < 5; ++i)
      if (i != gone) file += record(i);
    return file;
  };

  ASSERT_EQ(read(saved, data).status, DimensioningReadStatus::Ok);
  ASSERT_EQ(drawing.loadedCount, 5);
  drawing.deleteDimension(1);  // the free linear dimension
  EXPECT_EQ(drawing.count, 4);
  // The deleted dimension counted as loaded after the reopening, so both counters go down
  // together.
  EXPECT_EQ(drawing.loadedCount, 4);
  EXPECT_EQ(write(data), withoutRecord(1));

  // Reading again brings back all five records, so the second deletion starts from the same table
  // as the first.
  ASSERT_EQ(read(saved, data).status, DimensioningReadStatus::Ok);
  drawing.deleteDimension(3);  // the angle
  EXPECT_EQ(drawing.loadedCount, 4);
  EXPECT_EQ(write(data), withoutRecord(3));
}

TEST_F(DimensioningFileTest, EmptyTableIs101BytesAndReadsBack) {
  const std::string file = write();
  EXPECT_EQ(file.size(), 101u);
  // The table is filled after the empty file was written, so a count of 0 shows that the read
  // cleared the old shapes.
  buildEveryKind();
  DrawingData data;
  EXPECT_EQ(read(file, data).status, DimensioningReadStatus::Ok);
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.loadedCount, 0);
  EXPECT_STREQ(data.schoolName, "OS Trnovo");
}

TEST_F(DimensioningFileTest, TextOf24CharactersEndsAtOffset34) {
  // 24 characters are the longest text that fits, because the field's 25th byte holds the closing
  // zero.
  add<TText>(1, 2, 0, 35, "ABCDEFGHIJKLMNOPQRSTUVWX");
  const std::string file = write();
  EXPECT_EQ(file.substr(101 + 10, 24), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(file[101 + 34], '\0');
  DrawingData data;
  ASSERT_EQ(read(file, data).status, DimensioningReadStatus::Ok);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  EXPECT_STREQ(static_cast<const TText&>(*drawing.shapeAt(0)).text, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(DimensioningFileTest, FreeLinearDimensionStaysFreeAndBecomesLoaded) {
  add<TLine>(1, 1, 2, 2, 1);
  add<TLine>(100, 900, 500, 900, 0);
  // At the time of saving the second line is not among the loaded shapes. The reader sets
  // loadedCount to the number of shapes it placed, which is why 2 is expected below.
  drawing.loadedCount = 1;
  DrawingData data;
  ASSERT_EQ(read(write(), data).status, DimensioningReadStatus::Ok);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(static_cast<const TLine&>(*drawing.shapeAt(0)).fromDrawing, 1);
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(static_cast<const TLine&>(*drawing.shapeAt(1)).fromDrawing, 0);
  EXPECT_EQ(drawing.loadedCount, 2);
}

TEST_F(DimensioningFileTest, AngleTakesRadiusAndDirectionsFromItsStoredPoints) {
  auto& angle = add<TAngle>(1000, 1000, 1500, 1000, 1000, 1000);
  angle.dimStart = {1707, 293};  // 45 degrees, about 1000 units out
  angle.dimEnd = {1000, 0};
  angle.radius = 1234;  // stale values the reader must not use
  angle.startAngle = 11;
  angle.endAngle = 22;
  const std::string file = write();
  // The writer stores the stale numbers as they are. That the next read returns others is
  // therefore the reader's doing.
  EXPECT_EQ(get16(file, 101 + 86), 1234);
  EXPECT_EQ(get16(file, 101 + 90), 11);
  EXPECT_EQ(get16(file, 101 + 92), 22);
  DrawingData data;
  ASSERT_EQ(read(file, data).status, DimensioningReadStatus::Ok);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const auto& back = static_cast<const TAngle&>(*drawing.shapeAt(0));
  EXPECT_EQ(back.radius, pointDistance(1000, 1000, 1707, 293));
  // The offset from the centre is (707, -707), a distance of 999.85, which rounds to 1000.
  EXPECT_EQ(back.radius, 1000);
  // The stored point lies above the centre, and a smaller y counts as a positive angle, so 45
  // degrees comes back as 450 tenths. The second point is straight up and gives 900.
  EXPECT_EQ(back.startAngle, 450);
  EXPECT_EQ(back.endAngle, 900);
}

TEST_F(DimensioningFileTest, WrongMagicIsRefusedAndChangesNothing) {
  buildEveryKind();
  DrawingData data = sampleData();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a drawing file", "L 300 300 1200 300\nC 550 600 120\n"},
      {"one letter off", "VORDAL@KJ-VER1.04" + std::string(200, '\0')},
      {"shorter than the magic", "VORDAL@KJ"},
      {"empty", ""},
  };
  // The cases share one drawing and one data record, so each also shows that the refusals before
  // it left both as they were.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DimensioningReadResult result = read(c.bytes, data);
    EXPECT_EQ(result.status, DimensioningReadStatus::Refused);
    EXPECT_EQ(drawing.count, 7);
    EXPECT_EQ(drawing.loadedCount, 2);
    EXPECT_STREQ(data.drawingTitle, "Plo\x9a\xe8ica");
    EXPECT_EQ(data.drawingDate, (DateRecord{2001, 7, 3}));
    EXPECT_EQ(data.sheetSize, SheetSize::A5);
  }
  // Four refused reads and no repaint, since nothing on the screen has changed.
  EXPECT_EQ(canvas.repaints, 0);
}

TEST_F(DimensioningFileTest, ReservedHeaderBytesAreIgnored) {
  add<TCircle>(1, 2, 3);
  std::string file = write();
  // Fills bytes 17 to 23 with the letters R to X. Byte 18 is then no '5', and bytes 19 and 20 hold
  // an unknown scale, yet the file still opens with status Ok.
  for (int k = 17; k < 24; ++k) file[k] = char(0x41 + k);
  file[97] = 'x';  // the canvas width is not read either
  DrawingData data;
  const DimensioningReadResult result = read(file, data);
  EXPECT_EQ(result.status, DimensioningReadStatus::Ok);
  EXPECT_EQ(drawing.count, 1);
}

// The cast is unchecked and the slots are not tested for null, so this suits only tables that hold
// nothing but circles.
std::vector<int> radii(const TDrawing& d) {
  std::vector<int> r;
  for (int i = 0; i < d.count; ++i) r.push_back(static_cast<const TCircle&>(*d.shapeAt(i)).radius);
  return r;
}

TEST_F(DimensioningFileTest, DamagedFilesKeepEveryCompleteRecord) {
  // Three circles of radius 10, 20, 30; the cases cut or spoil this file.
  for (int r = 1; r <= 3; ++r) add<TCircle>(r, r, 10 * r);
  // The file is 521 bytes long: 101 and three records of 140. The cut positions and patched
  // offsets in the cases below depend on that.
  const std::string good = write();
  // Changes one word in a copy. Offset 99 is the count, 101 the kind of the first record and 241
  // the kind of the second.
  auto withWord = [&](std::size_t at, int v) {
    std::string b = good;
    set16(b, at, v);
    return b;
  };
  // dataRead tells whether the sheet texts were replaced. They are complete at byte 97, so a file
  // cut at 96 leaves the old ones and a file cut at 98 has already delivered them. The expected
  // count stays 0 if the file ends before it.
  const struct {
    const char* name;
    std::string bytes;
    DimensioningReadStatus status;
    int read, expected;
    std::vector<int> radii;
    bool dataRead;
  } cases[] = {
      // clang-format off
      {"ends in the reserved header bytes", good.substr(0, 20), DimensioningReadStatus::Damaged, 0,
       0, {}, false},
      {"ends inside the drawing data", good.substr(0, 96), DimensioningReadStatus::Damaged, 0, 0,
       {}, false},
      {"ends inside the canvas width", good.substr(0, 98), DimensioningReadStatus::Damaged, 0, 0,
       {}, true},
      {"ends inside the count", good.substr(0, 100), DimensioningReadStatus::Damaged, 0, 0, {},
       true},
      {"ends inside the third record", good.substr(0, 101 + 280 + 139),
       DimensioningReadStatus::Damaged, 2, 3, {10, 20}, true},
      {"ends after the second record", good.substr(0, 101 + 280), DimensioningReadStatus::Damaged,
       2, 3, {10, 20}, true},
      {"kind 7 in the middle", withWord(101 + 140, 7), DimensioningReadStatus::Damaged, 2, 3,
       {10, 30}, true},
      {"kind -1 first", withWord(101, -1), DimensioningReadStatus::Damaged, 2, 3, {20, 30}, true},
      {"more records announced than there are", withWord(99, 5), DimensioningReadStatus::Damaged,
       3, 5, {10, 20, 30}, true},
      {"negative count", withWord(99, -1), DimensioningReadStatus::Ok, 0, -1, {}, true},
      {"trailing bytes after the records", good + "xyz", DimensioningReadStatus::Ok, 3, 3,
       {10, 20, 30}, true},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingData data;
    std::strcpy(data.drawingTitle, "old");
    const DimensioningReadResult result = read(c.bytes, data);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.recordsRead, c.read);
    EXPECT_EQ(result.recordsExpected, c.expected);
    EXPECT_EQ(radii(drawing), c.radii);
    // Even after damage the two counters agree, because whatever was placed counts as loaded.
    EXPECT_EQ(drawing.loadedCount, drawing.count);
    // A record with an unknown kind is skipped without leaving a hole: with the second one
    // spoiled, radius 30 moves up to slot 1 and must carry index 1.
    for (int i = 0; i < drawing.count; ++i) {
      ASSERT_NE(drawing.shapeAt(i), nullptr);
      EXPECT_EQ(drawing.shapeAt(i)->slotIndex, i);
    }
    EXPECT_STREQ(data.drawingTitle, c.dataRead ? "Plo\x9a\xe8ica" : "old");
  }
}

TEST_F(DimensioningFileTest, TextsWithoutTheirZeroAreCutToTheirFields) {
  add<TText>(1, 2, 0, 35, "x");
  std::string file = write();
  // Every byte of every text field set, as only a damaged file has them.
  for (std::size_t k = 24; k < 24 + 25; ++k) file[k] = 'T';
  for (std::size_t k = 49; k < 49 + 19; ++k) file[k] = 'D';
  for (std::size_t k = 72; k < 72 + 25; ++k) file[k] = 'S';
  for (std::size_t k = 101 + 10; k < 101 + 35; ++k) file[k] = 'X';
  DrawingData data;
  // A missing zero does not count as damage. The texts are shortened and the read still ends with
  // Ok.
  ASSERT_EQ(read(file, data).status, DimensioningReadStatus::Ok);
  EXPECT_EQ(std::string(data.drawingTitle), std::string(24, 'T'));
  // The name field has 19 bytes, so 18 characters remain once the last place is given to the
  // closing zero. The 25-byte fields keep 24 in the same way.
  EXPECT_EQ(std::string(data.drawnBy), std::string(18, 'D'));
  EXPECT_EQ(std::string(data.schoolName), std::string(24, 'S'));
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(std::string(static_cast<const TText&>(*drawing.shapeAt(0)).text), std::string(24, 'X'));
}

TEST_F(DimensioningFileTest, ReadsAtMost500Records) {
  // The radius equals the slot number, so the last check can tell which record ended up in slot
  // 499.
  for (int i = 0; i < 500; ++i) add<TCircle>(i, i, i);
  const std::string full = write();
  DrawingData data;
  DimensioningReadResult result = read(full, data);
  EXPECT_EQ(result.status, DimensioningReadStatus::Ok);
  EXPECT_EQ(result.recordsRead, 500);

  // The last record is added once more and the count raised to 501. The file is complete in
  // itself, so it is the table limit that stops the reader and makes the status Damaged.
  std::string over = full + full.substr(full.size() - 140);
  set16(over, 99, 501);
  result = read(over, data);
  EXPECT_EQ(result.status, DimensioningReadStatus::Damaged);
  EXPECT_EQ(result.recordsRead, 500);
  EXPECT_EQ(result.recordsExpected, 501);
  EXPECT_EQ(drawing.count, 500);
  ASSERT_NE(drawing.shapeAt(499), nullptr);
  EXPECT_EQ(static_cast<const TCircle&>(*drawing.shapeAt(499)).radius, 499);
}

// Saving through a temporary file: the old file survives every failure, no temporary stays.
class AtomicSaveTest : public DimensioningFileTest {
 protected:
  void SetUp() override {
    DimensioningFileTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing the folder first clears what an earlier run with the same id may have left.
    folder = fs::temp_directory_path() / ("zel-save-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    DimensioningFileTest::TearDown();
  }
  // Opened as binary so that the bytes can be compared exactly with what write returns.
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Directory order is not defined. The tests expect a single name, so the list needs no sorting.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    return names;
  }
  fs::path folder;
};

TEST_F(AtomicSaveTest, WritesTheBytesAndKeepsThePermissions) {
  const fs::path target = folder / "vaja.zel";
  { std::ofstream(target) << "old contents"; }
  ::chmod(target.c_str(), 0640);
  add<TCircle>(1, 2, 3);
  // The call returns an error code, which converts to true on failure, so ASSERT_FALSE means that
  // the save succeeded.
  ASSERT_FALSE(drawing.writeDimensioningFile(target, sampleData(), 1234));
  EXPECT_EQ(contents(target), write(sampleData(), 1234));
  // The mode was set on the old file before the save, so the new contents must have taken it over.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms(0640));
  EXPECT_EQ(entries(), std::vector<std::string>{"vaja.zel"});
}

TEST_F(AtomicSaveTest, AFailedWriteLeavesTheOldFile) {
  const fs::path target = folder / "vaja.zel";
  ASSERT_FALSE(drawing.writeDimensioningFile(target, sampleData(), 1850));
  const std::string before = contents(target);
  // Twenty circles make 2901 bytes, well over the limit of 1000 set below, so the write breaks off
  // after it has begun.
  for (int i = 0; i < 20; ++i) add<TCircle>(i, i, i);

  // The disk fills up in the middle of the file.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // By default this signal ends the process. With it ignored, the write past the limit fails with
  // an error that the save can return.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // special rights.
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The result is kept and checked after the limit and the handler are restored. An assertion in
  // between could leave the test early and make later writes in this process fail.
  const std::error_code failed = drawing.writeDimensioningFile(target, sampleData(), 1850);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(failed, std::errc::file_too_large);
  EXPECT_EQ(contents(target), before);
  EXPECT_EQ(entries(), std::vector<std::string>{"vaja.zel"});
}

TEST_F(AtomicSaveTest, MissingFolderOrAFolderInTheWayFails) {
  EXPECT_EQ(drawing.writeDimensioningFile(folder / "missing" / "vaja.zel", sampleData(), 1850),
            std::errc::no_such_file_or_directory);
  fs::create_directory(folder / "taken.zel");
  EXPECT_EQ(drawing.writeDimensioningFile(folder / "taken.zel", sampleData(), 1850),
            std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(folder / "taken.zel"));
  // The single entry shows that the missing folder was not created and that neither failed save
  // left a temporary file.
  EXPECT_EQ(entries(), std::vector<std::string>{"taken.zel"});
}

}  // namespace
