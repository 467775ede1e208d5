// The check's run: the key read once into a table of its own, each pupil's file into a second
// table beside it, compared and reported in order; with --out-dir the marked-up sheets are
// then drawn by the pool of workers (each reads its pupils again), and the summary and the
// class overview written once all is done.
#include "export/check_run.h"

#include <algorithm>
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
#include "document/words.h"
#include "export/class_overview.h"
#include "export/export_output.h"
#include "export/marked_sheet_pdf.h"
#include "export/worker_pool.h"
#include "platform/file_writer.h"
#include "shapes/metrics.h"

namespace fs = std::filesystem;

namespace {

// One whole line at once, so the lines of workers writing at the same time stay whole.
void report(const std::string& line) {
  std::cerr << ("zelbanje-export: " + printableText(line) + '\n') << std::flush;
}

// A pupil's marked-up sheet still to draw.
struct SheetJob {
  std::string pupil;
  std::string sheet;
  CheckResult result;
};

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
  CheckRun(const CheckCommand& options, const LayoutContext& layout)
      : options_(options),
        key_(std::make_unique<TDrawing>(layout)),
        pupil_(std::make_unique<TDrawing>(layout)) {}

  bool readKey() {
    const std::string error = readDimensioning(options_.key, *key_, keyData_);
    if (!error.empty()) report(error);
    keyLine_ =
        keyLegibilityLine(keyLegibilityFindings(*key_, CheckMetrics{key_->layout.dimTextHeight}));
    return error.empty();
  }

  bool makeOutputFolder() {
    if (options_.outDir.empty()) return true;
    std::error_code ec;
    fs::create_directories(options_.outDir, ec);
    if (fs::is_directory(options_.outDir, ec)) return true;
    report(fillIn(words("Export", "mape %1 ni mogoče narediti"), {options_.outDir}) +
           (ec ? ": " + ec.message() : ""));
    return false;
  }

  void checkPupil(const std::string& path) {
    DrawingData data;
    if (const std::string error = readDimensioning(path, *pupil_, data); !error.empty()) {
      report(error);
      allWell_ = false;
      // Every pupil of the command line has a line and a row, the unreadable ones too.
      if (!options_.json) printText(checkUnreadableText(path, error));
      summary_ += checkUnreadableRow(path, error);
      return;
    }
    const CheckResult result =
        checkDimensioning(*key_, *pupil_, CheckMetrics{pupil_->layout.dimTextHeight});
    const std::string drawnBy = drawnByUtf8(data);
    if (!result.sameDrawing) {
      report(fillIn(words("Export", "%1: druga risba (ni risba ključa %2)"), {path, options_.key}));
      allWell_ = false;
    }
    if (options_.json)
      jsonObjects_.push_back(checkReportJson(path, drawnBy, result));
    else
      printText(checkReportText(path, drawnBy, result));
    summary_ += checkSummaryRow(path, drawnBy, result);
    overview_.rows.push_back(checkSummaryCells(path, drawnBy, result));
    if (!options_.outDir.empty() && result.sameDrawing && !result.otherScale)
      planSheet(path, result);
  }

  // The marked-up sheets through the pool of workers.
  void drawSheets() {
    if (sheetJobs_.empty()) return;
    std::cout.flush();  // the workers end without flushing what this process holds
    // A worker reads a pupil and draws a sheet: no picture, but the drawing in memory.
    std::uintmax_t largest = 0;
    for (const SheetJob& job : sheetJobs_) {
      std::error_code ec;
      const std::uintmax_t size = fs::file_size(job.pupil, ec);
      if (!ec) largest = std::max(largest, size);
    }
    const std::size_t workers = workersFor(sheetJobs_.size(), options_.jobs, availableMemory(),
                                           workerMemoryEstimate(0, largest));
    const std::function<bool(std::size_t)> draw = [this](std::size_t i) {
      return drawSheet(sheetJobs_[i]);
    };
    const std::size_t written = runInWorkers(sheetJobs_.size(), workers, draw);
    if (written != sheetJobs_.size()) allWell_ = false;
  }

  // The JSON array, the summary and the class overview, once every pupil is done.
  void finish() {
    if (options_.json) printJson();
    if (options_.outDir.empty()) return;
    const fs::path csv = checkSummaryPath(options_);
    if (const std::error_code ec =
            writeFileAtomically(csv, checkSummaryHeader() + summary_, AtLink::Replace)) {
      report(fillIn(words("Export", "ni mogoče zapisati %1: %2"), {csv.string(), ec.message()}));
      allWell_ = false;
    }
    overview_.keyName = options_.key;
    overview_.date = overviewDate();
    const fs::path overview = checkOverviewPath(options_);
    if (const std::string error = writeClassOverview(overview.string(), overview_);
        !error.empty()) {
      report(error);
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

  // The sheet DIR/NAME.pdf of a pupil NAME.zel, or DIR/pregled-1.pdf beside the overview.
  void planSheet(const std::string& path, const CheckResult& result) {
    const fs::path sheet = checkSheetPath(options_, path);
    if (fs::path(path).stem().concat(".pdf") == classOverviewName)
      report(fillIn(words("Export", "%1: njegov list je %2, ker je %3 pregled razreda"),
                    {path, sheet.string(), checkOverviewPath(options_).string()}));
    if (!sheets_.insert(sheet.lexically_normal()).second) {
      report(fillIn(words("Export", "%1: tudi list enega od prejšnjih UČENCEV je %2; ni zapisan"),
                    {path, sheet.string()}));
      allWell_ = false;
      return;
    }
    sheetJobs_.push_back({path, sheet.string(), result});
  }

  // In a worker: the pupil read again into this process's table and drawn with its legend.
  bool drawSheet(const SheetJob& job) {
    DrawingData data;
    if (const std::string error = readDimensioning(job.pupil, *pupil_, data); !error.empty()) {
      report(error);
      return false;
    }
    if (options_.sheetSize) data.sheetSize = *options_.sheetSize;
    const CheckLegendText legend =
        checkLegendText(fs::path(job.pupil).filename().string(), drawnByUtf8(data), job.result);
    const std::string error = writeMarkedSheetPdf(job.sheet, *pupil_, data, *key_, job.result,
                                                  legend, fs::path(job.pupil).filename().string());
    report(error.empty() ? job.pupil + " -> " + job.sheet : error);
    return error.empty();
  }

  const CheckCommand& options_;
  std::unique_ptr<TDrawing> key_;
  DrawingData keyData_;
  std::string keyLine_;  // "v ključu: ..." or empty
  std::unique_ptr<TDrawing> pupil_;
  std::vector<std::string> jsonObjects_;
  std::string summary_;
  std::set<fs::path> sheets_;
  std::vector<SheetJob> sheetJobs_;
  ClassOverview overview_;
  int printed_ = 0;
  bool allWell_ = true;
};

}  // namespace

int runCheck(const CheckCommand& options) {
  LayoutContext layout;
  layout.fixCanvasScale(std::int16_t(options.width), std::int16_t(canvasHeightFor(options.width)));
  CheckRun run(options, layout);
  if (!run.readKey() || !run.makeOutputFolder()) return 1;
  for (const std::string& pupil : options.pupils) run.checkPupil(pupil);
  run.drawSheets();
  run.finish();
  return run.allWell() ? 0 : 1;
}
