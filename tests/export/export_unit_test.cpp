// zelbanje-export's own decisions without running it: the command of a command line, the
// outputs that would replace inputs, and how many workers the memory allows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "export/batch_export.h"
#include "export/export_options.h"
#include "export/output_guard.h"
#include "export/worker_pool.h"

namespace fs = std::filesystem;

namespace {

// Checks the export's decisions by calling them directly with made-up command lines, memory sizes
// and small temporary files. Command lines go through parsed(), which returns the command and
// hands the parser's message to callers that pass a pointer; without one, a parse error goes
// unnoticed here. The guard tests feed its result on to inputOverwrittenBy, which compares the
// planned outputs with the inputs. Temporary names carry the process number, so that test
// processes running side by side do not share files.
ExportCommand parsed(const std::vector<std::string>& args, std::string* error = nullptr) {
  ExportCommand command;
  const std::string e = parseExportCommand(args, command);
  if (error) *error = e;
  return command;
}

TEST(ExportCommandTest, TwoDashesEndTheOptionsInEveryMode) {
  std::string error;
  // Without the two dashes, a file name that starts with a dash is taken for an option.
  parsed({"-x.zel", "out.zel"}, &error);
  EXPECT_EQ(error, "neznana možnost -x.zel");

  const ExportCommand single = parsed({"--width", "740", "--", "-x.zel", "--sheet.pdf"}, &error);
  ASSERT_EQ(error, "");
  const Conversion& c = std::get<Conversion>(single);
  EXPECT_EQ(c.input, "-x.zel");
  EXPECT_EQ(c.output, "--sheet.pdf");
  EXPECT_EQ(c.width, 740);
  EXPECT_TRUE(c.sheet);  // by the PDF, not by an option

  // Only the first "--" ends the options; the second is an ordinary pupil name.
  const ExportCommand check = parsed({"--check", "key.zel", "--json", "--", "-x.zel", "--"});
  ASSERT_TRUE(std::holds_alternative<CheckCommand>(check));
  EXPECT_EQ(std::get<CheckCommand>(check).pupils, (std::vector<std::string>{"-x.zel", "--"}));
  EXPECT_TRUE(std::get<CheckCommand>(check).json);

  const ExportCommand batch = parsed({"--out-dir", "o", "--format", "png", "--", "-a.vor"});
  ASSERT_TRUE(std::holds_alternative<BatchCommand>(batch));
  EXPECT_EQ(std::get<BatchCommand>(batch).inputs, (std::vector<std::string>{"-a.vor"}));
  EXPECT_EQ(std::get<BatchCommand>(batch).each.outputFormat, FileFormatId::Png);
  // Help wins over the input before it and the unknown option after it.
  EXPECT_TRUE(std::holds_alternative<HelpCommand>(parsed({"a.vor", "-h", "--colour"})));
}

// The result is the smallest of the workers asked for, the jobs and available / perWorker, but at
// least 1. So 2000 / 540 gives 3, and 100 / 540 gives 0, raised to 1. An available size of 0 means
// unknown and sets no limit.
TEST(ExportWorkersTest, AsManyAsAskedAndJobsButNoMoreThanTheMemoryHolds) {
  constexpr std::uint64_t mib = 1 << 20;
  struct Case {
    int asked;
    std::size_t jobs;
    std::uint64_t available, perWorker;
    std::size_t workers;
  } cases[] = {
      {8, 20, 16000 * mib, 540 * mib, 8},  // room for all
      {8, 20, 2000 * mib, 540 * mib, 3},   // 20 canvas PNGs at 10000 pixels on a small machine
      {8, 20, 100 * mib, 540 * mib, 1},    // never none
      {8, 3, 16000 * mib, 1 * mib, 3},     // no more than the jobs
      {8, 20, 0, 540 * mib, 8},            // the memory unknown
  };
  for (const Case& c : cases)
    EXPECT_EQ(workersFor(c.jobs, c.asked, c.available, c.perWorker), c.workers)
        << c.available / mib << " MiB";
}

TEST(ExportWorkersTest, TheEstimateIsTheLargestPictureAndTheLargestDrawing) {
  const fs::path drawing = fs::temp_directory_path() / ("zel-estimate-" + std::to_string(getpid()));
  // The temporary stream closes at the end of the statement, so all 1000 bytes are on disk before
  // the estimate reads the file's size.
  std::ofstream(drawing) << std::string(1000, 'L');
  auto job = [&](FileFormatId format, int width, bool sheet) {
    BatchJob j;
    j.options.input = drawing.string();
    j.options.outputFormat = format;
    j.options.width = width;
    j.options.sheet = sheet;
    return j;
  };
  // A PDF adds no picture whatever its width, which leaves the 1000 bytes of the drawing.
  EXPECT_EQ(batchWorkerMemory({job(FileFormatId::Pdf, 10000, true)}), 1000u);
  // A sheet PNG counts as 1240 by 1754 pixels of 4 bytes, although the job asks for a width of
  // 1850.
  EXPECT_EQ(batchWorkerMemory({job(FileFormatId::Png, 1850, true)}), 1240u * 1754 * 4 + 1000);
  // The pictures are not added up: the 10000-pixel PNG outweighs the 740-pixel one, and the
  // dimensioning file has none. The shared drawing counts once.
  EXPECT_EQ(
      batchWorkerMemory({job(FileFormatId::Dimensioning, 10000, false),
                         job(FileFormatId::Png, 10000, false), job(FileFormatId::Png, 740, false)}),
      10000ull * 13500 * 4 + 1000);
  fs::remove(drawing);
}

class OutputGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zel-guard-" + std::to_string(getpid()));
    // Clears what an interrupted run with the same process number may have left; an old link would
    // make creating the links fail.
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "plan.dxf") << "0\nEOF\n";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(OutputGuardTest, TheSameFileByInodeOrByResolvedPath) {
  const fs::path plan = folder / "plan.dxf";
  // A hard link has a path of its own, so only the inode gives it away.
  fs::create_hard_link(plan, folder / "hard.dxf");
  // The target is resolved from the link's own folder, sub, so "../plan.dxf" is the plan in the
  // main folder.
  fs::create_symlink("../plan.dxf", folder / "sub" / "link.dxf");
  EXPECT_TRUE(replacesInput(plan, plan, AtLink::Follow));
  EXPECT_TRUE(replacesInput(folder / "sub" / ".." / "plan.dxf", plan, AtLink::Follow));
  EXPECT_TRUE(replacesInput(folder / "hard.dxf", plan, AtLink::Follow));
  EXPECT_TRUE(replacesInput(folder / "sub" / "link.dxf", plan, AtLink::Follow));
  // A writer that replaces the link itself leaves what it names alone, but not the link.
  EXPECT_FALSE(replacesInput(folder / "sub" / "link.dxf", plan, AtLink::Replace));
  EXPECT_TRUE(
      replacesInput(folder / "sub" / "link.dxf", folder / "sub" / "link.dxf", AtLink::Replace));
  EXPECT_FALSE(replacesInput(folder / "plan.zel", plan, AtLink::Follow));
  // Neither path exists, so there is no inode to compare and the resolved paths must decide.
  EXPECT_TRUE(replacesInput(folder / "sub" / ".." / "new.zel", folder / "new.zel", AtLink::Follow));
}

TEST_F(OutputGuardTest, EachModeNamesTheOutputAndTheInput) {
  const std::string plan = (folder / "plan.dxf").string();
  const std::string out = folder.string();
  const std::string same = "izhod " + plan + " je vhod " + plan;
  // rfind with position 0 tests for a prefix, so the message may continue after the two names.
  EXPECT_EQ(inputOverwrittenBy(parsed({plan, plan})).rfind(same, 0), 0u);
  EXPECT_EQ(inputOverwrittenBy(parsed({plan, (folder / "plan.zel").string()})), "");
  // The batch forms its output from the folder, the input's stem and the format, which here leads
  // back to plan.dxf itself; with sub as the folder there is no clash.
  const std::string batch =
      inputOverwrittenBy(parsed({"--out-dir", out, "--format", "dxf", "--", plan}));
  EXPECT_NE(batch.find("je vhod " + plan), std::string::npos) << batch;
  EXPECT_EQ(inputOverwrittenBy(parsed({"--out-dir", out + "/sub", "--format", "dxf", plan})), "");
  // The check's sheet of pupil "key.zel" is DIR/key.pdf: here the key itself.
  const std::string key = (folder / "key.pdf").string();
  // The key has to carry the name of the sheet to come; key.zel is never created, as the clash
  // follows from the names.
  std::ofstream(key) << "k";
  const std::string check =
      inputOverwrittenBy(parsed({"--check", key, (folder / "key.zel").string(), "--out-dir", out}));
  EXPECT_EQ(check.rfind("izhod " + key + " je vhod " + key, 0), 0u) << check;
}

}  // namespace
