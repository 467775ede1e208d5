// The drawings the benchmarks load: the files make_big_drawing wrote into the folder named
// by ZELBANJE_BENCH_DIR (scripts/bench.sh sets it), read into the one table.
#pragma once

#include <string>

#include "document/drawing_data.h"

class TDrawing;

// The path of a file in the benchmark folder.
std::string benchFile(const std::string& name);
// The whole file's bytes; empty when it cannot be read.
std::string fileBytes(const std::string& path);
// Fixes the canvas scale for a canvas width and reads a dimensioning file into the table;
// false when it cannot be read.
bool loadBenchDrawing(TDrawing& drawing, DrawingData& data, const std::string& zelPath,
                      int canvasWidth = 1850);
