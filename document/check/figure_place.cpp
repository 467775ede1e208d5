// Figure places in words and JSON, in whole millimetres of the drawing's coordinates (not
// of the paper, where the drawing lies lower on an A4 sheet).
#include "document/check/figure_place.h"

#include <cstdlib>

namespace {

bool twoPoints(PlaceKind kind) {
  return kind == PlaceKind::Line || kind == PlaceKind::FreeDimension;
}

std::string at(Point p) {
  return std::to_string(wholeMillimetres(p.x)) + ", " + std::to_string(wholeMillimetres(p.y));
}

std::string words(const FigurePlace& place, bool across) {
  switch (place.kind) {
    case PlaceKind::Circle:
      return std::string(across ? "krožnico" : "krožnica") + " pri " + at(place.a) + " mm";
    case PlaceKind::Arc: return "lok pri " + at(place.a) + " mm";
    case PlaceKind::Line:
      return std::string(across ? "črto" : "črta") + " od " + at(place.a) + " do " + at(place.b) +
             " mm";
    case PlaceKind::FreeDimension: return "med " + at(place.a) + " in " + at(place.b) + " mm";
    case PlaceKind::Angle: return "vrh pri " + at(place.a) + " mm";
  }
  return "";
}

}  // namespace

int wholeMillimetres(int units) {
  const int magnitude = (std::abs(units) + 50) / 100;
  return units < 0 ? -magnitude : magnitude;
}

std::string placeWords(const FigurePlace& place) { return words(place, false); }

std::string placeWordsAcross(const FigurePlace& place) { return words(place, true); }

std::string placeJson(const FigurePlace& place) {
  std::string out = "[" + std::to_string(wholeMillimetres(place.a.x)) + "," +
                    std::to_string(wholeMillimetres(place.a.y));
  if (twoPoints(place.kind))
    out += "," + std::to_string(wholeMillimetres(place.b.x)) + "," +
           std::to_string(wholeMillimetres(place.b.y));
  return out + "]";
}
