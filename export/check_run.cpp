// The check's run: the key read once into a table of its own, each pupil's file into a second
// table beside it, compared, reported, and (with --out-dir) drawn as the pupil's printed sheet
// with the check's overlay; the reports and the summary are collected as they come.
#include "export/check_run.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/check/comparison.h"
#include "document/check/overlay.h"
#include "document/check/report.h"
#include "document/drawing.h"
#include "document/utf8_text.h"
#include "export/export_render.h"
#include "platform/file_writer.h"
#include "shapes/metrics.h"

namespace fs = std::filesystem;

namespace {

void report(const std::string& line) { std::cerr << "zelbanje-export: " << line << '\n'; }

// A dimensioning file read as a single conversion reads it, with the same messages.
std::string readDimensioning(const std::string& path, TDrawing& table, DrawingData& data) {
  Conversion o;
  o.input = path;
  o.inputKind = InputKind::Dimensioning;
  std::string warning;
  return loadInput(o, table, data, warning);
}

std::string drawnByUtf8(const DrawingData& data) {
  const std::string_view field(data.drawnBy, strnlen(data.drawnBy, sizeof data.drawnBy));
  return utf8FromCp1250(field);
}

std::string endedLine(std::string text) {
  if (text.empty() || text.back() != '\n') text += '\n';
  return text;
}

class CheckRun {
 public:
  CheckRun(const CheckCommand& options, const std::function<void()>& startQt)
      : options_(options), startQt_(startQt) {}

  bool readKey() {
    const std::string error = readDimensioning(options_.key, *key_, keyData_);
    if (!error.empty()) report(error);
    keyLine_ = keyLegibilityLine(keyLegibilityFindings(*key_, CheckMetrics{dimTextHeight}));
    return error.empty();
  }

  bool makeOutputFolder() {
    if (options_.outDir.empty()) return true;
    std::error_code ec;
    fs::create_directories(options_.outDir, ec);
    if (fs::is_directory(options_.outDir, ec)) return true;
    report("cannot make the folder " + options_.outDir + (ec ? ": " + ec.message() : ""));
    return false;
  }

  void checkPupil(const std::string& path) {
    DrawingData data;
    if (const std::string error = readDimensioning(path, *pupil_, data); !error.empty()) {
      report(error);
      allWell_ = false;
      return;
    }
    const CheckResult result = checkDimensioning(*key_, *pupil_, CheckMetrics{dimTextHeight});
    const std::string drawnBy = drawnByUtf8(data);
    if (!result.sameDrawing) {
      report(path + ": druga risba (not the drawing of " + options_.key + ")");
      allWell_ = false;
    }
    if (options_.json)
      jsonObjects_.push_back(checkReportJson(path, drawnBy, result));
    else
      printText(checkReportText(path, drawnBy, result));
    summary_ += checkSummaryRow(path, drawnBy, result);
    if (!options_.outDir.empty() && result.sameDrawing) writeMarkedSheet(path, data, result);
  }

  // The JSON array and the summary, once every pupil is done.
  void finish() {
    if (options_.json) printJson();
    if (options_.outDir.empty()) return;
    const fs::path csv = fs::path(options_.outDir) / "summary.csv";
    if (const std::error_code ec = writeFileAtomically(csv, checkSummaryHeader() + summary_)) {
      report("cannot write " + csv.string() + ": " + ec.message());
      allWell_ = false;
    }
  }

  bool allWell() const { return allWell_; }

 private:
  // The key's own problems once, before the first pupil's report.
  void printText(const std::string& text) {
    if (printed_ == 0 && !keyLine_.empty()) std::cout << keyLine_ << '\n';
    if (printed_ > 0) std::cout << '\n';
    std::cout << endedLine(text) << std::flush;
    ++printed_;
  }

  void printJson() const {
    std::cout << '[';
    for (std::size_t i = 0; i < jsonObjects_.size(); ++i)
      std::cout << (i == 0 ? "\n" : ",\n") << jsonObjects_[i];
    std::cout << (jsonObjects_.empty() ? "]\n" : "\n]\n") << std::flush;
  }

  void writeMarkedSheet(const std::string& path, const DrawingData& data,
                        const CheckResult& result) {
    const fs::path sheet = fs::path(options_.outDir) / fs::path(path).stem().concat(".pdf");
    if (!sheets_.insert(sheet.lexically_normal()).second) {
      report(path + ": an earlier PUPIL's sheet is also " + sheet.string() + "; not written");
      allWell_ = false;
      return;
    }
    if (!qtStarted_) {
      startQt_();
      qtStarted_ = true;
    }
    Conversion o;
    o.width = options_.width;
    o.input = path;
    o.output = sheet.string();
    DrawingData sheetData = data;
    if (options_.sheetSize) sheetData.sheetSize = *options_.sheetSize;
    const std::string error = writeSheetPdf(
        o, *pupil_, sheetData, [&](DrawingSurface& dc) { drawCheckOverlay(dc, *key_, result); });
    if (error.empty()) {
      report(path + " -> " + sheet.string());
    } else {
      report(error);
      allWell_ = false;
    }
  }

  const CheckCommand& options_;
  const std::function<void()>& startQt_;
  bool qtStarted_ = false;
  std::unique_ptr<TDrawing> key_ = std::make_unique<TDrawing>();
  DrawingData keyData_;
  std::string keyLine_;  // "v ključu: ..." or empty
  std::unique_ptr<TDrawing> pupil_ = std::make_unique<TDrawing>();
  std::vector<std::string> jsonObjects_;
  std::string summary_;
  std::set<fs::path> sheets_;
  int printed_ = 0;
  bool allWell_ = true;
};

}  // namespace

int runCheck(const CheckCommand& options, const std::function<void()>& startQt) {
  fixCanvasScale(std::int16_t(options.width), std::int16_t(canvasHeightFor(options.width)));
  CheckRun run(options, startQt);
  if (!run.readKey() || !run.makeOutputFolder()) return 1;
  for (const std::string& pupil : options.pupils) run.checkPupil(pupil);
  run.finish();
  return run.allWell() ? 0 : 1;
}
