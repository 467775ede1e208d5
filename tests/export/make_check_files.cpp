// Writes the dimensioning files of the teacher's check tests with the program's own table
// operations and writer: the key (the exercise with six dimensions), a pupil who left one
// out, measured one wrong and gave one twice, a pupil of another drawing, and a pupil who
// added seventy free dimensions of nothing in the key.
//
//   make_check_files EXERCISE.vor FOLDER
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "document/drawing.h"
#include "platform/recording_surface.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"

namespace {

// The exercise's slots: lines 0, 1 and 3, arc 4, circles 6 and 8.
constexpr std::int16_t topLine = 0, leftLine = 1, rightLine = 3, upperArc = 4, bigCircle = 6,
                       smallCircle = 8;

void readExercise(TDrawing& drawing, const std::string& text) {
  std::istringstream in(text);
  drawing.readDrawingFile(in);
}

// The LineUp click, then a drag of the dimension line to drag (when given) and the number
// placed at number with the prefix cycled to prefix.
void dimension(TDrawing& drawing, std::int16_t slot, Point click, Point number,
               std::uint8_t prefix = 0, const Point* drag = nullptr) {
  drawing.applyLineUp(slot, click);
  if (drag) {
    RecordingSurface unseen;
    drawing.dragDimension(unseen, slot, *drag);
  }
  drawing.setTerminator(slot, 1, insideArrow);
  if (slot != upperArc) drawing.setTerminator(slot, 2, insideArrow);
  drawing.placeDimensionText(slot, number);
  for (int i = 0; i < 4 && drawing.shapeAt(slot)->prefixChar != prefix; ++i)
    drawing.cyclePrefix(slot);
}

void dimensionAll(TDrawing& d, bool pupil) {
  dimension(d, topLine, {7000, 3000}, {7000, 2000});
  if (!pupil) dimension(d, leftLine, {3000, 6000}, {2000, 6000});
  dimension(d, rightLine, {13000, 6000}, {14200, 6000});
  dimension(d, upperArc, {12700, 3300}, {13200, 2800}, radiusPrefix);
  dimension(d, bigCircle, {5500, 4800}, {3900, 7600}, diameterPrefix);
  dimension(d, smallCircle, {10000, 5200}, {9100, 6900}, diameterPrefix);
}

bool write(const TDrawing& drawing, const std::string& path, const char* drawnBy) {
  DrawingData data;
  std::strncpy(data.drawingTitle, "Plosca", sizeof data.drawingTitle - 1);
  std::strncpy(data.drawnBy, drawnBy, sizeof data.drawnBy - 1);
  if (const std::error_code ec = drawing.writeDimensioningFile(path, data, 1850)) {
    std::cerr << "cannot write " << path << ": " << ec.message() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_check_files EXERCISE.vor FOLDER\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string exercise((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  const std::string folder = argv[2];
  TDrawing key;
  key.layout.fixCanvasScale(1850, 2498);
  readExercise(key, exercise);
  dimensionAll(key, false);

  TDrawing pupil(key.layout);
  readExercise(pupil, exercise);
  dimensionAll(pupil, true);
  pupil.shapeAt(bigCircle)->value = 26;  // measured wrong: the key says 24
  // The right line's length once more, as a free dimension on its other side.
  const std::int16_t twice = pupil.addLinearDimension({13000, 4000}, {13000, 8000});
  const Point right{14000, 6000};
  dimension(pupil, twice, {13000, 6000}, {14200, 6000}, 0, &right);

  // Seventy lengths between points under the drawing, in rows of ten.
  TDrawing many(key.layout);
  readExercise(many, exercise);
  dimensionAll(many, false);
  for (int i = 0; i < 70; ++i) {
    const auto x = std::int16_t(1000 + 1500 * (i % 10)), y = std::int16_t(16000 + 1200 * (i / 10));
    const std::int16_t extra = many.addLinearDimension({x, y}, {std::int16_t(x + 1000), y});
    dimension(many, extra, {std::int16_t(x + 500), y},
              {std::int16_t(x + 500), std::int16_t(y - 300)});
  }

  // Another drawing: the small circle is larger.
  std::string otherExercise = exercise;
  const std::string circle = "C 1000 600 80";
  otherExercise.replace(otherExercise.find(circle), circle.size(), "C 1000 600 90");
  TDrawing other(key.layout);
  readExercise(other, otherExercise);
  dimensionAll(other, false);

  // "Ana Kovač" and "Bor Žagar" in code page 1250.
  const bool written = write(key, folder + "/key.zel", "U\xe8itelj") &&
                       write(pupil, folder + "/ana.zel", "Ana Kova\xe8") &&
                       write(many, folder + "/mnogo.zel", "Mojca Novak") &&
                       write(other, folder + "/bor.zel",
                             "Bor \x8e"
                             "agar");
  return written ? 0 : 1;
}
