// writeFileAtomically: the old file survives every failure, the new one keeps what it should.
#include "platform/file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks atomic file replacement against a real folder on disk, looking at contents, permission
// bits and the names left behind. Each test starts from an empty scratch folder, prepares a
// target, writes through writeFileAtomically and then reads the result back through the fixture's
// helpers. Comparing the sorted listing with the exact names expected is what reveals a leftover
// temporary. Some tests change process-wide state or the folder's permissions, and put it back
// before their assertions about the result.
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart; clearing the path first
    // removes what an earlier process with the same id may have left.
    folder = fs::temp_directory_path() / ("zel-writer-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Entries can be removed only from a folder its owner may write and search, so those rights
    // come back first in case a test ended without them.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
  // A file that cannot be opened reads as an empty string.
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // Directory iteration has no defined order; sorting lets tests compare whole lists. Names
    // starting with a dot come before those starting with a letter.
    std::sort(names.begin(), names.end());
    return names;
  }
  static mode_t modeOf(const fs::path& p) {
    struct stat s {};
    ::stat(p.c_str(), &s);
    // Drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    return s.st_mode & 07777;
  }
  fs::path folder;
};

// Writes that hit a file size limit fail as writes on a full disk do.
std::error_code writeWithSizeLimit(const fs::path& target, const std::string& bytes, rlim_t limit) {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an error
  // instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit drops. The hard one stays, so an unprivileged process may raise the soft
  // limit again afterwards.
  small.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const std::error_code ec = writeFileAtomically(target, bytes);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
  return ec;
}

TEST_F(FileWriterTest, ReplacesTheFileAndKeepsItsPermissions) {
  const fs::path target = folder / "risba.pdf";
  put(target, "old");
  ::chmod(target.c_str(), 0640);
  // An error code converts to true when it holds an error, so ASSERT_FALSE demands success.
  ASSERT_FALSE(writeFileAtomically(target, std::string(100000, 'x')));
  EXPECT_EQ(contents(target), std::string(100000, 'x'));
  EXPECT_EQ(modeOf(target), 0640u);
  EXPECT_EQ(entries(), std::vector<std::string>{"risba.pdf"});
}

TEST_F(FileWriterTest, NewFileGetsWhatTheUmaskLeaves) {
  // A new file asks for 0666, and 0666 without the bits of 027 is 0640.
  const mode_t previous = ::umask(027);
  EXPECT_EQ(currentUmask(), 027u);
  const std::error_code ec = writeFileAtomically(folder / "nova.zel", "abc");
  ::umask(previous);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(modeOf(folder / "nova.zel"), 0640u);
  EXPECT_EQ(contents(folder / "nova.zel"), "abc");
}

TEST_F(FileWriterTest, EmptyContentsMakeAnEmptyFile) {
  put(folder / "prazna", "old");
  ASSERT_FALSE(writeFileAtomically(folder / "prazna", ""));
  EXPECT_EQ(contents(folder / "prazna"), "");
}

TEST_F(FileWriterTest, FollowsLinksAndKeepsThem) {
  fs::create_directory(folder / "real");
  put(folder / "real" / "risba.zel", "old");
  // Link targets are relative to the folder holding the link, so second leads to first and on to
  // real/risba.zel.
  fs::create_symlink("real/risba.zel", folder / "first");
  fs::create_symlink("first", folder / "second");
  ASSERT_FALSE(writeFileAtomically(folder / "second", "new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "second")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "first")));
  EXPECT_EQ(contents(folder / "real" / "risba.zel"), "new");

  // A dangling link names the file to create.
  fs::create_symlink("real/nova.zel", folder / "dangling");
  ASSERT_FALSE(writeFileAtomically(folder / "dangling", "made"));
  EXPECT_EQ(contents(folder / "real" / "nova.zel"), "made");
}

TEST_F(FileWriterTest, AShortWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path target = folder / "risba.svg";
  put(target, "the old good file");
  // 50000 bytes against a limit of 4096: the failure comes with the contents incomplete.
  const std::error_code ec = writeWithSizeLimit(target, std::string(50000, 'y'), 4096);
  EXPECT_EQ(ec, std::errc::file_too_large);
  EXPECT_EQ(ec.message(), "File too large");
  EXPECT_EQ(contents(target), "the old good file");
  EXPECT_EQ(entries(), std::vector<std::string>{"risba.svg"});
}

TEST_F(FileWriterTest, AFailingProducerAbandonsTheFile) {
  const fs::path target = folder / "risba.png";
  put(target, "old");
  const std::error_code ec = writeFileAtomically(target, [](FileOutput& out) {
    // Bytes are already written when the error is returned, so the producer's result alone must
    // decide that the target stays as it was.
    out.write("half of it");
    return std::make_error_code(std::errc::no_space_on_device);
  });
  EXPECT_EQ(ec, std::errc::no_space_on_device);
  EXPECT_EQ(ec.message(), "No space left on device");
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(entries(), std::vector<std::string>{"risba.png"});
}

TEST_F(FileWriterTest, RefusesWhatIsNotAPlainFileInAFolderThatExists) {
  fs::create_directory(folder / "taken.zel");
  EXPECT_EQ(writeFileAtomically(folder / "taken.zel", "x"), std::errc::is_a_directory);
  EXPECT_EQ(writeFileAtomically(folder / "missing" / "a.zel", "x"),
            std::errc::no_such_file_or_directory);
  // The name is still free, so this succeeds and makes a plain file; it must go before a link to
  // itself can take the name.
  EXPECT_EQ(writeFileAtomically(folder / "loop", "x"), std::error_code());
  fs::remove(folder / "loop");
  fs::create_symlink("loop", folder / "loop");
  EXPECT_EQ(writeFileAtomically(folder / "loop", "x"), std::errc::too_many_symbolic_link_levels);
  EXPECT_TRUE(fs::is_directory(folder / "taken.zel"));
  // Neither a temporary nor the folder "missing" may appear after the refusals.
  EXPECT_EQ(entries(), (std::vector<std::string>{"loop", "taken.zel"}));
}

TEST_F(FileWriterTest, AFolderWithoutWritePermissionGivesItsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  put(folder / "risba.zel", "old");
  // The folder can still be listed and entered, but no entry can be created or renamed in it. The
  // old file's own permissions are untouched, so the refusal comes from the folder.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::error_code ec = writeFileAtomically(folder / "risba.zel", "new");
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ec, std::errc::permission_denied);
  EXPECT_EQ(contents(folder / "risba.zel"), "old");
}

TEST_F(FileWriterTest, ReplacesALinkItselfWhenAskedAndLeavesWhatItNamed) {
  fs::create_directory(folder / "victim");
  put(folder / "victim" / "notes.txt", "notes");
  // With a usual umask such as 022 a new file gets 0644, so a mode of 0600 on the result would
  // show that it was taken from the linked file.
  fs::permissions(folder / "victim" / "notes.txt", fs::perms(0600));
  fs::create_directory(folder / "out");
  fs::create_symlink("../victim/notes.txt", folder / "out" / "sheet.pdf");
  fs::create_symlink("../victim/none.txt", folder / "out" / "dangling.pdf");
  ASSERT_FALSE(writeFileAtomically(folder / "out" / "sheet.pdf", "pdf", AtLink::Replace));
  ASSERT_FALSE(writeFileAtomically(folder / "out" / "dangling.pdf", "pdf", AtLink::Replace));
  EXPECT_EQ(contents(folder / "victim" / "notes.txt"), "notes");
  EXPECT_FALSE(fs::exists(folder / "victim" / "none.txt"));
  for (const char* name : {"sheet.pdf", "dangling.pdf"}) {
    // symlink_status looks at the entry itself; following it would let a surviving link to a
    // regular file pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out" / name))) << name;
    EXPECT_EQ(contents(folder / "out" / name), "pdf");
    EXPECT_EQ(modeOf(folder / "out" / name), 0666 & ~currentUmask()) << name;
  }
}

TEST_F(FileWriterTest, TemporariesCarryTheWritersSuffixAndStaleOnesOfTheTargetGo) {
  // What the folder holds while the bytes are produced: the target's temporary.
  std::vector<std::string> during;
  ASSERT_FALSE(writeFileAtomically(folder / "risba.zel", [&](FileOutput& out) {
    during = entries();
    out.write("x");
    return std::error_code();
  }));
  // Stops the test before during[0] is read if nothing was listed.
  ASSERT_EQ(during.size(), 1u);
  EXPECT_TRUE(isTemporaryOf(folder / "risba.zel", during[0])) << during[0];
  EXPECT_EQ(during[0].substr(during[0].size() - temporarySuffix.size()), temporarySuffix);

  const std::string suffix(temporarySuffix);
  const std::string stale = ".risba.zel.a1B2c3" + suffix;
  const std::string young = ".risba.zel.d4E5f6" + suffix;
  const std::string otherTarget = ".drugo.zel.a1B2c3" + suffix;
  const std::string notOurs = ".risba.zel.a1B2c3";  // another program's, or the user's
  for (const std::string& name : {stale, young, otherTarget, notOurs}) put(folder / name, "t");
  // Five seconds past the age limit, so these count as stale whatever the small delays of the run.
  const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(staleTemporaryAge + 5);
  for (const std::string& name : {stale, otherTarget, notOurs})
    fs::last_write_time(folder / name, old);
  ASSERT_FALSE(writeFileAtomically(folder / "risba.zel", "new"));
  // Only the stale one goes: otherTarget belongs to another file, notOurs lacks the suffix, and
  // young has the right name but was modified just now.
  EXPECT_EQ(entries(), (std::vector<std::string>{otherTarget, notOurs, young, "risba.zel"}));
}

}  // namespace
