// The file work of one drawing in one process, at the big drawing's 500 records: the two
// readers, the dimensioning-file and DXF writers, and the outputs of zelbanje-export (the
// sheet as PDF, the canvas as PNG) written to a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "bench/bench_drawing.h"
#include "document/drawing.h"
#include "document/dxf/write/writer.h"
#include "export/export_options.h"
#include "export/export_render.h"

namespace {

// Times parsing, writing and exporting of one drawing, with the input loaded ahead of each timed
// loop so that reading the fixture from disk is not measured. The readers parse bytes held in
// memory, reading into the same table on every pass; the writers load the table once through
// loadBenchDrawing and stop with an error when that fails. Both exports go through exportBig and
// differ in the output's name and format.
void BM_ReadDrawingFile(benchmark::State& state) {
  const std::string vor = fileBytes(benchFile("big500.vor"));
  TDrawing drawing;
  for (auto _ : state) {
    // A stream is used up by one read, so every pass opens a new one over the same bytes.
    std::istringstream in(vor);
    drawing.readDrawingFile(in);
  }
  state.counters["records"] = drawing.count;
}
BENCHMARK(BM_ReadDrawingFile)->Unit(benchmark::kMicrosecond);

void BM_ReadDimensioningFile(benchmark::State& state) {
  const std::string zel = fileBytes(benchFile("big500.zel"));
  TDrawing drawing;
  DrawingData data;
  for (auto _ : state) {
    std::istringstream in(zel);
    benchmark::DoNotOptimize(drawing.readDimensioningFile(in, data));
  }
  state.counters["records"] = drawing.count;
}
BENCHMARK(BM_ReadDimensioningFile)->Unit(benchmark::kMicrosecond);

void BM_WriteDimensioningFile(benchmark::State& state) {
  TDrawing drawing;
  DrawingData data;
  if (!loadBenchDrawing(drawing, data, benchFile("big500.zel")))
    return state.SkipWithError("no big500.zel");
  for (auto _ : state) {
    std::ostringstream out;
    // 1850 is also the canvas width loadBenchDrawing used by default for the scale.
    drawing.writeDimensioningBytes(out, data, 1850);
    // str() copies the output, so the copy counts in the measured time.
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_WriteDimensioningFile)->Unit(benchmark::kMicrosecond);

void BM_WriteDxf(benchmark::State& state) {
  TDrawing drawing;
  DrawingData data;
  if (!loadBenchDrawing(drawing, data, benchFile("big500.zel")))
    return state.SkipWithError("no big500.zel");
  for (auto _ : state) benchmark::DoNotOptimize(dxfDrawingText(drawing).size());
}
BENCHMARK(BM_WriteDxf)->Unit(benchmark::kMicrosecond);

// The big drawing through zelbanje-export's own writers, output named by its extension.
void exportBig(benchmark::State& state, const char* output, bool sheet) {
  Conversion o;
  o.input = benchFile("big500.zel");
  o.inputKind = InputKind::Dimensioning;
  o.output = (std::filesystem::temp_directory_path() / output).string();
  o.outputFormat = sheet ? FileFormatId::Pdf : FileFormatId::Png;
  o.sheet = sheet;
  TDrawing drawing;
  DrawingData data;
  if (!loadBenchDrawing(drawing, data, o.input)) return state.SkipWithError("no big500.zel");
  setPictureWriter(writePictureOutput);
  // An empty string means success; the first message ends the benchmark before the size of a file
  // that may not exist is read.
  for (auto _ : state)
    if (std::string e = writeOutput(o, drawing, data); !e.empty())
      return state.SkipWithError(e.c_str());
  // Size of the last pass's file, taken before the file is removed.
  state.counters["bytes"] = double(std::filesystem::file_size(o.output));
  std::filesystem::remove(o.output);
}

void BM_SheetPdf(benchmark::State& state) { exportBig(state, "zelbanje-bench-sheet.pdf", true); }
BENCHMARK(BM_SheetPdf)->Unit(benchmark::kMillisecond);

void BM_CanvasPng(benchmark::State& state) { exportBig(state, "zelbanje-bench-canvas.png", false); }
BENCHMARK(BM_CanvasPng)->Unit(benchmark::kMillisecond);

}  // namespace
