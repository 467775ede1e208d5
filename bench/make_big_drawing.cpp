// Writes the drawings the benchmarks measure: a drawing file of many small parts (lines,
// circles, arcs, dash-dot and dashed lines, texts) and its dimensioning file with every
// slot of the table taken, a share of the figures dimensioned and free dimensions added.
//
//   make_big_drawing OUT.vor OUT.zel [TILES]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"

namespace {

constexpr int columns = 10;
constexpr int tileWidth = 180;  // tenths of a millimetre
constexpr int tileHeight = 180;
constexpr int sheetLeft = 20;
constexpr int sheetTop = 40;

// One small part: two edges, a hole, a rounded corner, a centre or hidden line and, on
// every third tile, a label. Five figures, or six with the label.
void writeTile(std::ostream& out, int tile) {
  const int x = sheetLeft + (tile % columns) * tileWidth;
  const int y = sheetTop + (tile / columns) * tileHeight;
  out << "L " << x << ' ' << y + 20 << ' ' << x + 140 << ' ' << y + 20 << '\n';
  out << "L " << x + 150 << ' ' << y + 30 << ' ' << x + 150 << ' ' << y + 150 << '\n';
  out << "C " << x + 60 << ' ' << y + 90 << ' ' << 30 + tile % 4 * 5 << '\n';
  out << "A " << x + 140 << ' ' << y + 30 << ' ' << 10 << ' ' << 0 << ' ' << 90 << '\n';
  out << (tile % 2 ? "M " : "U ") << x + 10 << ' ' << y + 90 << ' ' << x + 120 << ' ' << y + 160
      << '\n';
  if (tile % 3 == 0)
    out << "T " << x + 10 << ' ' << y + 185 << ' ' << 0 << ' ' << 25 << " \"Del " << tile << "\"\n";
}

Point unitsAt(int x, int y) {
  return Point{std::int16_t(x * unitFactor), std::int16_t(y * unitFactor)};
}

// Terminators on both ends and the number beside the dimension's start.
void finishDimension(TDrawing& drawing, std::int16_t i, int kind) {
  drawing.setTerminator(i, 1, std::int16_t(kind));
  drawing.setTerminator(i, 2, std::int16_t(kind == 3 ? 1 : kind));
  const TShape& shape = *drawing.shapeAt(i);
  drawing.placeDimensionText(i, shape.dimStart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_big_drawing OUT.vor OUT.zel [TILES]\n";
    return 2;
  }
  const int tiles = argc > 3 ? std::atoi(argv[3]) : 90;

  std::ostringstream vor;
  for (int t = 0; t < tiles; ++t) writeTile(vor, t);
  std::ofstream(argv[1], std::ios::binary) << vor.str();

  TDrawing drawing;
  drawing.layout.fixCanvasScale(1850, 2498);
  std::istringstream in(vor.str());
  drawing.readDrawingFile(in);
  const int figures = drawing.count;

  // Every sixth figure of the file, when it is a line, circle or arc, gets its dimension.
  int dimensions = 0;
  for (int i = 0; i < figures; i += 6) {
    const ShapeKind kind = drawing.slots[i].kind;
    if (kind != ShapeKind::Line && kind != ShapeKind::Circle && kind != ShapeKind::Arc) continue;
    drawing.applyLineUp(std::int16_t(i), drawing.shapeAt(i)->anchor);
    if (!drawing.shapeAt(i)->hasDimension) continue;
    finishDimension(drawing, std::int16_t(i), 1 + dimensions % 3);
    ++dimensions;
  }
  // Free linear dimensions across the tiles fill the table.
  for (int t = 0; drawing.count < maxShapes; ++t) {
    const int x = sheetLeft + (t % columns) * tileWidth;
    const int y = sheetTop + (t / columns % 9) * tileHeight;
    const std::int16_t i =
        drawing.addLinearDimension(unitsAt(x + 30, y + 60), unitsAt(x + 90, y + 60));
    if (i < 0) break;
    drawing.applyLineUp(i, unitsAt(x + 30, y + 60));
    if (drawing.shapeAt(i)->hasDimension) {
      finishDimension(drawing, i, 1 + t % 3);
      ++dimensions;
    }
  }

  DrawingData data;
  std::snprintf(data.drawingTitle, sizeof data.drawingTitle, "Velika risba");
  std::snprintf(data.drawnBy, sizeof data.drawnBy, "Merilec");
  std::snprintf(data.schoolName, sizeof data.schoolName, "OS Merjenje");
  if (const std::error_code e = drawing.writeDimensioningFile(argv[2], data, 1850)) {
    std::cerr << "cannot write " << argv[2] << ": " << e.message() << '\n';
    return 1;
  }
  std::cout << drawing.count << " slots, " << figures << " figures, " << dimensions
            << " dimensions\n";
  return 0;
}
