// Figure places in words and JSON, in whole millimetres of the drawing's coordinates (not
// of the paper, where the drawing lies lower on an A4 sheet).
#include "document/check/figure_place.h"

#include <cstdlib>

#include "document/words.h"

namespace {

// The kinds whose b holds a second point. placeText picks its points in its own switch, so a new
// two-ended kind has to be added in both places.
bool twoPoints(PlaceKind kind) {
  return kind == PlaceKind::Line || kind == PlaceKind::FreeDimension;
}

// Both coordinates form one text, so a point at 6000, 4000 units fills a single placeholder as
// "60, 40".
std::string at(Point p) {
  return std::to_string(wholeMillimetres(p.x)) + ", " + std::to_string(wholeMillimetres(p.y));
}

// Only the circle and the line change their wording with across; the other kinds read the same
// either way.
std::string placeText(const FigurePlace& place, bool across) {
  switch (place.kind) {
    case PlaceKind::Circle:
      return fillIn(across ? words("FigurePlace", "krožnico pri %1 mm")
                           : words("FigurePlace", "krožnica pri %1 mm"),
                    {at(place.a)});
    case PlaceKind::Arc: return fillIn(words("FigurePlace", "lok pri %1 mm"), {at(place.a)});
    case PlaceKind::Line:
      return fillIn(across ? words("FigurePlace", "črto od %1 do %2 mm")
                           : words("FigurePlace", "črta od %1 do %2 mm"),
                    {at(place.a), at(place.b)});
    case PlaceKind::FreeDimension:
      return fillIn(words("FigurePlace", "med %1 in %2 mm"), {at(place.a), at(place.b)});
    case PlaceKind::Angle: return fillIn(words("FigurePlace", "vrh pri %1 mm"), {at(place.a)});
  }
  return "";
}

}  // namespace

int wholeMillimetres(int units) {
  // Rounding works on the magnitude because integer division truncates toward zero: 149 gives 1,
  // 150 gives 2 and -150 gives -2, where adding 50 to -150 directly would give -1.
  const int magnitude = (std::abs(units) + 50) / 100;
  return units < 0 ? -magnitude : magnitude;
}

std::string placeWords(const FigurePlace& place) { return placeText(place, false); }

std::string placeWordsAcross(const FigurePlace& place) { return placeText(place, true); }

std::string placeJson(const FigurePlace& place) {
  std::string out = "[" + std::to_string(wholeMillimetres(place.a.x)) + "," +
                    std::to_string(wholeMillimetres(place.a.y));
  // b is left out for one-point kinds, so the array's length follows from the kind.
  if (twoPoints(place.kind))
    out += "," + std::to_string(wholeMillimetres(place.b.x)) + "," +
           std::to_string(wholeMillimetres(place.b.y));
  return out + "]";
}
