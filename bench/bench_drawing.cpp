// Loading the benchmark drawings.
#include "bench/bench_drawing.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "document/drawing.h"
#include "shapes/metrics.h"

// Finds the benchmark files in the folder the environment names, or in the current directory when
// it names none, and reads them whole into memory before parsing.
std::string benchFile(const std::string& name) {
  const char* dir = std::getenv("ZELBANJE_BENCH_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool loadBenchDrawing(TDrawing& drawing, DrawingData& data, const std::string& zelPath,
                      int canvasWidth) {
  // The height is 1.35 times the width: 1850 gives 2497.5, which lround takes to 2498.
  drawing.layout.fixCanvasScale(std::int16_t(canvasWidth),
                                std::int16_t(std::lround(canvasWidth * 1.35)));
  std::istringstream in(fileBytes(zelPath));
  return drawing.readDimensioningFile(in, data).status == DimensioningReadStatus::Ok;
}
