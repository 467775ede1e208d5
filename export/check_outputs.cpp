// The check's output files named in its output folder; a pupil whose sheet would take the
// class overview's name gets "-1" after it.
#include "export/check_outputs.h"

namespace fs = std::filesystem;

fs::path checkSheetPath(const CheckCommand& command, const std::string& pupil) {
  fs::path name = fs::path(pupil).stem().concat(".pdf");
  if (name == classOverviewName) name = fs::path(name).stem().concat("-1.pdf");
  return fs::path(command.outDir) / name;
}

fs::path checkSummaryPath(const CheckCommand& command) {
  return fs::path(command.outDir) / "summary.csv";
}

fs::path checkOverviewPath(const CheckCommand& command) {
  return fs::path(command.outDir) / classOverviewName;
}

std::vector<fs::path> checkOutputs(const CheckCommand& command) {
  std::vector<fs::path> outputs;
  for (const std::string& pupil : command.pupils) outputs.push_back(checkSheetPath(command, pupil));
  outputs.push_back(checkSummaryPath(command));
  outputs.push_back(checkOverviewPath(command));
  return outputs;
}
