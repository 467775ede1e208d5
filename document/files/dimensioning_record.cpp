// Packing a shape into its dimensioning record and rebuilding it from one: the annotation
// at offsets 0..69 and 104..107, the kind's own fields in the area 70..103.
#include "document/files/dimensioning_record.h"

#include <cstring>
#include <iterator>

#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"

namespace {

// Offsets of the annotation.
enum : int {
  // These offsets are the file format: moving one makes existing files unreadable. A number takes
  // 2 bytes, a point 4 and a double 8, so dimAngle fills 22..29 and value follows at 30.
  kindAt = 0,
  anchorAt = 2,
  dimStartAt = 6,
  dimEndAt = 10,
  outerStartAt = 14,
  outerEndAt = 18,
  dimAngleAt = 22,
  valueAt = 30,
  textPosAt = 32,
  textAngleAt = 36,
  textPlacementAt = 38,
  offsetAt = 40,
  arrow1CornersAt = 42,
  arrow2CornersAt = 50,
  hasDimensionAt = 58,
  arrow1ShownAt = 60,
  arrow2ShownAt = 62,
  arrow1KindAt = 64,
  arrow2KindAt = 66,
  textShownAt = 68,
  // The two characters take one byte each, so both fit between the kind's own area, which ends at
  // 103, and the alignment at 106.
  suffixCharAt = 104,
  prefixCharAt = 105,
  textAlignAt = 106,
};

// Offsets of the kind-specific area.
enum : int {
  // One layout serves all kinds and each fills only its part: a line uses 70..85, an arc 86..103.
  // The bytes a kind does not fill stay 0.
  endPointAt = 70,
  ext1EndAt = 74,  // TAngle: ray1End
  ext2EndAt = 78,  // TAngle: ray2End
  orientationAt = 82,
  fromDrawingAt = 84,
  radiusAt = 86,
  directionAt = 88,  // TCircle: diameterDirection, TArc: requestedDirection
  startAngleAt = 90,
  endAngleAt = 92,
  radiusDirectionAt = 94,
  centreFirstAt = 102,
  // The characters take bytes 10..34. Position, rotation and size lie before them at 2..9 and are
  // not overwritten.
  textAt = 10,  // a text's 25 bytes lie over dimEnd .. textPos
};
constexpr int textBytes = 25;

// x comes first, then y, 2 bytes each; getPoint reads them in the same order.
void putPoint(unsigned char* record, int at, Point p) {
  putInt16(record + at, p.x);
  putInt16(record + at + 2, p.y);
}

Point getPoint(const unsigned char* record, int at) {
  return {getInt16(record + at), getInt16(record + at + 2)};
}

std::int16_t get(const unsigned char* record, int at) { return getInt16(record + at); }

// Runs for every kind, before the kind's own encoder. Each field written here needs its
// counterpart in restoreAnnotation, at the same offset and width.
void encodeAnnotation(const TShape& s, unsigned char* r) {
  putPoint(r, anchorAt, s.anchor);
  putPoint(r, dimStartAt, s.dimStart);
  putPoint(r, dimEndAt, s.dimEnd);
  putPoint(r, outerStartAt, s.outerStart);
  putPoint(r, outerEndAt, s.outerEnd);
  putDouble(r + dimAngleAt, s.dimAngle);
  putInt16(r + valueAt, s.value);
  putPoint(r, textPosAt, s.textPos);
  putInt16(r + textAngleAt, s.textAngle);
  putInt16(r + textPlacementAt, s.textPlacement);
  putInt16(r + offsetAt, s.offset);
  putPoint(r, arrow1CornersAt, s.arrow1Corners[0]);
  // The second corner follows the first directly, 4 bytes on, so the two arrows fill 42..49 and
  // 50..57.
  putPoint(r, arrow1CornersAt + 4, s.arrow1Corners[1]);
  putPoint(r, arrow2CornersAt, s.arrow2Corners[0]);
  putPoint(r, arrow2CornersAt + 4, s.arrow2Corners[1]);
  putInt16(r + hasDimensionAt, s.hasDimension);
  putInt16(r + arrow1ShownAt, s.arrow1Shown);
  putInt16(r + arrow2ShownAt, s.arrow2Shown);
  putInt16(r + arrow1KindAt, s.arrow1Kind);
  putInt16(r + arrow2KindAt, s.arrow2Kind);
  putInt16(r + textShownAt, s.textShown);
  r[suffixCharAt] = s.suffixChar;
  r[prefixCharAt] = s.prefixChar;
  putInt16(r + textAlignAt, s.textAlign);
}

// Everything from dimStart on; the anchor went to the constructor.
void restoreAnnotation(const unsigned char* r, TShape& s) {
  // Runs after the constructor, so the stored layout replaces whatever the constructor worked out,
  // and a drawing comes back without being laid out again. For a text the fields from dimEnd to
  // textPos receive bytes of its characters.
  s.dimStart = getPoint(r, dimStartAt);
  s.dimEnd = getPoint(r, dimEndAt);
  s.outerStart = getPoint(r, outerStartAt);
  s.outerEnd = getPoint(r, outerEndAt);
  s.dimAngle = getDouble(r + dimAngleAt);
  s.value = get(r, valueAt);
  s.textPos = getPoint(r, textPosAt);
  s.textAngle = get(r, textAngleAt);
  s.textPlacement = get(r, textPlacementAt);
  s.offset = get(r, offsetAt);
  s.arrow1Corners[0] = getPoint(r, arrow1CornersAt);
  s.arrow1Corners[1] = getPoint(r, arrow1CornersAt + 4);
  s.arrow2Corners[0] = getPoint(r, arrow2CornersAt);
  s.arrow2Corners[1] = getPoint(r, arrow2CornersAt + 4);
  s.hasDimension = get(r, hasDimensionAt);
  s.arrow1Shown = get(r, arrow1ShownAt);
  s.arrow2Shown = get(r, arrow2ShownAt);
  s.arrow1Kind = get(r, arrow1KindAt);
  s.arrow2Kind = get(r, arrow2KindAt);
  s.textShown = get(r, textShownAt);
  s.suffixChar = r[suffixCharAt];
  s.prefixChar = r[prefixCharAt];
  s.textAlign = get(r, textAlignAt);
}

void encodeLine(const TLine& line, unsigned char* r) {
  putPoint(r, endPointAt, line.endPoint);
  putPoint(r, ext1EndAt, line.ext1End);
  putPoint(r, ext2EndAt, line.ext2End);
  putInt16(r + orientationAt, line.orientation);
  putInt16(r + fromDrawingAt, line.fromDrawing);
}

// The start and end angles go in as they are, and radiusDirection as a full double at 94..101,
// just before centreFirst at 102.
void encodeArc(const TArc& arc, unsigned char* r) {
  putInt16(r + radiusAt, arc.radius);
  putInt16(r + directionAt, arc.requestedDirection);
  putInt16(r + startAngleAt, arc.startAngle);
  putInt16(r + endAngleAt, arc.endAngle);
  putDouble(r + radiusDirectionAt, arc.radiusDirection);
  putInt16(r + centreFirstAt, arc.centreFirst);
}

void encodeAngle(const TAngle& angle, unsigned char* r) {
  // The ends of the two rays use the places of a line's extension line ends; a record's kind
  // decides which of the two they are.
  putPoint(r, ext1EndAt, angle.ray1End);
  putPoint(r, ext2EndAt, angle.ray2End);
  putInt16(r + radiusAt, angle.radius);
  putInt16(r + startAngleAt, angle.startAngle);
  putInt16(r + endAngleAt, angle.endAngle);
}

void encodeCircle(const TCircle& circle, unsigned char* r) {
  putInt16(r + radiusAt, circle.radius);
  putInt16(r + directionAt, circle.diameterDirection);
}

void encodePatternLine(const TPatternLine& line, unsigned char* r) {
  putPoint(r, endPointAt, line.endPoint);
}

// Over the annotation, which a text never uses.
void encodeText(const TText& text, unsigned char* r) {
  // Always copies 25 bytes, whatever the length of the text. The terminator is stored only when
  // the text is shorter than that.
  std::memcpy(r + textAt, text.text, textBytes);
}

std::unique_ptr<TShape> decodeLine(const unsigned char* r) {
  const Point a = getPoint(r, anchorAt), e = getPoint(r, endPointAt);
  // The constructor gets the two ends; the fields at 74..85 are assigned after it, so the stored
  // orientation and fromDrawing win over its own values.
  auto line = std::make_unique<TLine>(a.x, a.y, e.x, e.y, std::int16_t(1));
  line->ext1End = getPoint(r, ext1EndAt);
  line->ext2End = getPoint(r, ext2EndAt);
  line->orientation = get(r, orientationAt);
  line->fromDrawing = get(r, fromDrawingAt);
  return line;
}

std::unique_ptr<TShape> decodeCircle(const unsigned char* r) {
  const Point c = getPoint(r, anchorAt);
  auto circle = std::make_unique<TCircle>(c.x, c.y, get(r, radiusAt));
  circle->diameterDirection = get(r, directionAt);
  return circle;
}

std::unique_ptr<TShape> decodeArc(const unsigned char* r) {
  const Point c = getPoint(r, anchorAt);
  auto arc =
      std::make_unique<TArc>(c.x, c.y, get(r, radiusAt), get(r, startAngleAt), get(r, endAngleAt));
  // These three are not among the constructor's arguments and have to be set afterwards.
  arc->requestedDirection = get(r, directionAt);
  arc->radiusDirection = getDouble(r + radiusDirectionAt);
  arc->centreFirst = get(r, centreFirstAt);
  return arc;
}

std::unique_ptr<TShape> decodePatternLine(const unsigned char* r) {
  const Point a = getPoint(r, anchorAt), e = getPoint(r, endPointAt);
  // Dash-dot and dashed lines share this decoder, so the kind is read from the record again to
  // tell them apart.
  return std::make_unique<TPatternLine>(ShapeKind(get(r, kindAt)), a.x, a.y, e.x, e.y);
}

// Radius and the two angles come again from the stored points, not from 86, 90 and 92.
std::unique_ptr<TShape> decodeAngle(const unsigned char* r) {
  // The vertex and the two dimension points are enough for the constructor. Their values are kept,
  // because restoreAnnotation then writes the same dimStart and dimEnd again.
  const Point v = getPoint(r, anchorAt), p1 = getPoint(r, dimStartAt), p2 = getPoint(r, dimEndAt);
  auto angle = std::make_unique<TAngle>(v.x, v.y, p1.x, p1.y, p2.x, p2.y);
  angle->ray1End = getPoint(r, ext1EndAt);
  angle->ray2End = getPoint(r, ext2EndAt);
  return angle;
}

std::unique_ptr<TShape> decodeText(const unsigned char* r) {
  // One byte more than the record holds, zeroed, so that a text filling all 25 bytes still ends
  // properly.
  char text[textBytes + 1] = {};
  std::memcpy(text, r + textAt, textBytes);
  // A text keeps its rotation in dimStart.x and its size in dimStart.y. encodeText does not write
  // them; they reach the record through encodeAnnotation, so a text must hold them there.
  const Point p = getPoint(r, anchorAt), rotationAndSize = getPoint(r, dimStartAt);
  return std::make_unique<TText>(p.x, p.y, rotationAndSize.x, rotationAndSize.y, text);
}

// The fields a reader derives again from the stored points, taken as stored.
void restoreStoredAngle(const unsigned char* r, TAngle& angle) {
  angle.radius = get(r, radiusAt);
  angle.startAngle = get(r, startAngleAt);
  angle.endAngle = get(r, endAngleAt);
}

// Each kind's part of the record: its own fields, the constructor call that rebuilds it, and
// (for an angle) the fields decodeRecordAsStored takes from the record instead.
struct KindCodec {
  // All three take the base class so that one table can hold them. The cast inside is valid only
  // if the shape really is of the class in that row.
  void (*encode)(const TShape& shape, unsigned char* record);
  std::unique_ptr<TShape> (*decode)(const unsigned char* record);
  // Null where decode already gives the stored values; callers have to test it.
  void (*restoreStored)(const unsigned char* record, TShape& shape);
};

// The typed encoder is a template argument, so each instance is an ordinary function with the
// common signature and fits the table's pointer.
template <class T, void (*encodeFields)(const T&, unsigned char*)>
void encodeAs(const TShape& shape, unsigned char* record) {
  encodeFields(static_cast<const T&>(shape), record);
}

template <class T, void (*restore)(const unsigned char*, T&)>
void restoreAs(const unsigned char* record, TShape& shape) {
  restore(record, static_cast<T&>(shape));
}

// Indexed by the kind code.
constexpr KindCodec kindCodecs[] = {
    {encodeAs<TLine, encodeLine>, decodeLine, nullptr},                       // Line
    {encodeAs<TCircle, encodeCircle>, decodeCircle, nullptr},                 // Circle
    {encodeAs<TArc, encodeArc>, decodeArc, nullptr},                          // Arc
    {encodeAs<TPatternLine, encodePatternLine>, decodePatternLine, nullptr},  // DashDotLine
    {encodeAs<TPatternLine, encodePatternLine>, decodePatternLine, nullptr},  // DashedLine
    {encodeAs<TAngle, encodeAngle>, decodeAngle, restoreAs<TAngle, restoreStoredAngle>},  // Angle
    {encodeAs<TText, encodeText>, decodeText, nullptr},                                   // Text
};
// Checks the number of rows only, and needs Text to be the last kind. That the rows follow the
// order of the codes has to be kept by hand.
static_assert(std::size(kindCodecs) == std::size_t(ShapeKind::Text) + 1, "a codec for every kind");

}  // namespace

// Low byte first, whatever the machine's own order. -2 is 0xFFFE and is stored as FE FF; getInt16
// puts it together again and gets -2.
void putInt16(unsigned char* at, std::int16_t v) {
  const auto u = std::uint16_t(v);
  at[0] = std::uint8_t(u & 0xFF);
  at[1] = std::uint8_t(u >> 8);
}

std::int16_t getInt16(const unsigned char* at) {
  return std::int16_t(std::uint16_t(at[0] | (at[1] << 8)));
}

void putDouble(unsigned char* at, double v) {
  std::uint64_t bits;
  // Copies the bit pattern, so the value comes back exactly. 1.0 is 0x3FF0000000000000: six zero
  // bytes, then F0 and 3F.
  std::memcpy(&bits, &v, sizeof bits);
  for (int k = 0; k < 8; ++k) at[k] = std::uint8_t(bits >> (8 * k));
}

double getDouble(const unsigned char* at) {
  std::uint64_t bits = 0;
  // Widened before the shift: a byte would otherwise be promoted to int, which is too narrow for
  // shifts of up to 56 bits.
  for (int k = 0; k < 8; ++k) bits |= std::uint64_t(at[k]) << (8 * k);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Accepts 0 to 6, the rows of the table. It guards the indexing, so a code from a file has to pass
// it first.
bool isKnownKind(std::int16_t kind) {
  return kind >= 0 && std::size_t(kind) < std::size(kindCodecs);
}

std::int16_t recordKind(const DimensioningRecord& record) { return getInt16(record + kindAt); }

void encodeRecord(ShapeKind kind, const TShape& shape, DimensioningRecord& record) {
  // Cleared first, so bytes the kind does not use are 0 and equal shapes give equal records.
  std::memset(record, 0, dimensioningRecordSize);
  putInt16(record + kindAt, std::int16_t(kind));
  encodeAnnotation(shape, record);
  // Has to follow the annotation, since a text's characters replace part of it. The kind is not
  // checked here and must match the shape's class.
  kindCodecs[std::size_t(kind)].encode(shape, record);
}

std::unique_ptr<TShape> decodeRecord(const DimensioningRecord& record) {
  const std::int16_t kind = recordKind(record);
  // An unknown code gives no shape, so the caller has to expect null.
  if (!isKnownKind(kind)) return nullptr;
  std::unique_ptr<TShape> shape = kindCodecs[std::size_t(kind)].decode(record);
  restoreAnnotation(record, *shape);
  return shape;
}

// Differs from decodeRecord for an angle only, whose radius and two angles are then the stored
// ones and not those worked out from its points.
std::unique_ptr<TShape> decodeRecordAsStored(const DimensioningRecord& record) {
  std::unique_ptr<TShape> shape = decodeRecord(record);
  if (shape) {
    // A shape was made, so the code has passed isKnownKind and can index the table.
    const auto restoreStored = kindCodecs[std::size_t(recordKind(record))].restoreStored;
    if (restoreStored) restoreStored(record, *shape);
  }
  return shape;
}
