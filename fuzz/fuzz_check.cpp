// Fuzzes the teacher's check: two dimensioning files (the first two bytes give the key's
// length, the pupil's file follows) are read, compared, reported in words, JSON and CSV,
// and their findings drawn over the pupil's drawing. The counts must agree with the
// findings, the numbers run 1, 2, ... and every report must be valid UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "document/check/comparison.h"
#include "document/check/overlay.h"
#include "document/check/report.h"
#include "document/utf8_text.h"
#include "fuzz/fuzz_support.h"

namespace {

bool read(TDrawing& drawing, DrawingData& data, std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  return drawing.readDimensioningFile(in, data).status != DimensioningReadStatus::Refused;
}

void requireValidUtf8(const std::string& text) {
  if (validUtf8(text) != text) std::abort();
}

void requireCountsAgree(const CheckResult& r) {
  int counts[8] = {};
  int number = 0;
  for (const CheckFinding& f : r.findings) {
    if (f.number != ++number) std::abort();
    ++counts[static_cast<int>(f.verdict)];
  }
  if (r.missing != counts[int(Verdict::Missing)] || r.wrong != counts[int(Verdict::Wrong)] ||
      r.extra != counts[int(Verdict::Extra)] || r.twice != counts[int(Verdict::Twice)] ||
      r.legibility != counts[int(Verdict::Legibility)])
    std::abort();
  // Every key dimension has one outcome: present, wrong, missing or without its number.
  if (r.sameDrawing && !r.otherScale &&
      r.present + r.wrong + r.missing + counts[int(Verdict::NoNumber)] != r.keyDimensions)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t keyLength = std::min<std::size_t>(bytes[0] | (bytes[1] << 8), size - 2);
  const std::string_view all(reinterpret_cast<const char*>(bytes) + 2, size - 2);
  TDrawing& pupil = fuzzedDrawing();
  TDrawing key(pupil.layout);
  DrawingData keyData, pupilData;
  if (!read(key, keyData, all.substr(0, keyLength)) ||
      !read(pupil, pupilData, all.substr(keyLength))) {
    pupil.clear();
    return 0;
  }
  const CheckResult result =
      checkDimensioning(key, pupil, CheckMetrics{pupil.layout.dimTextHeight});
  requireCountsAgree(result);
  const std::string name = utf8FromCp1250(
      std::string_view(pupilData.drawnBy, strnlen(pupilData.drawnBy, sizeof pupilData.drawnBy)));
  requireValidUtf8(checkReportText("pupil.zel", name, result));
  requireValidUtf8(checkReportJson("pupil.zel", name, result));
  requireValidUtf8(checkSummaryRow("pupil.zel", name, result));
  for (const CheckFinding& f : result.findings) requireValidUtf8(describeFinding(f));
  RecordingSurface sheet;
  setPrinterMapping(sheet);
  pupil.printSheet(sheet, Dimensions::Drawn, nullptr, pupilData);
  moveToSheetDrawing(sheet, pupilData.sheetSize);
  drawCheckOverlay(sheet, key, result, result.findings.empty() ? 0 : 1);
  pupil.clear();
  return 0;
}
