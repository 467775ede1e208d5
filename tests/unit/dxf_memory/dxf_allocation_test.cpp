// What reading a DXF drawing allocates: every operator new of the program, the DXF
// library's included, is counted, and no count a file declares makes the peak exceed a
// small multiple of the file's size; hostile drawings are read under an address-space
// limit of that size in a child process.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "document/dxf/read/reader.h"

namespace {

std::size_t liveBytes = 0, peakBytes = 0;

}  // namespace

// Out of line, so that the compiler cannot pair the malloc and free inside with a new and
// a delete it sees.
__attribute__((noinline)) void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  liveBytes += malloc_usable_size(p);
  if (liveBytes > peakBytes) peakBytes = liveBytes;
  return p;
}

__attribute__((noinline)) void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// The most bytes alive at once while the file was read, beyond those alive before.
std::size_t peakWhileReading(const std::string& file, bool& refused) {
  const std::size_t before = liveBytes;
  peakBytes = liveBytes;
  refused = readDxf(file).refused;
  return peakBytes - before;
}

std::string entities(const std::string& body) {
  return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * std::size_t(n));
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

TEST(DxfAllocation, DeclaredCountsAllocateAtMostASmallMultipleOfTheFile) {
  constexpr int n = 100000;
  const std::string filler = repeated("70\n0\n", n);  // pairs, but no vertex, knot or point
  const std::string big = std::to_string(n), huge = "100000000";
  struct Case {
    const char* name;
    std::string file;
    bool refused;
  } cases[] = {
      {"vertices as many as the pairs", entities("0\nLWPOLYLINE\n90\n" + big + "\n" + filler),
       false},
      {"knots, control and fit points as many as the pairs",
       entities("0\nSPLINE\n72\n" + big + "\n73\n" + big + "\n74\n" + big + "\n" + filler), false},
      {"many entities each declaring its pairs",
       entities(
           repeated("0\nSPLINE\n72\n9\n73\n9\n74\n9\n70\n0\n70\n0\n70\n0\n70\n0\n70\n0\n", 20000)),
       false},
      {"a million entities of no pairs", entities(repeated("0\nLINE\n", 1000000)), false},
      {"10^8 vertices", entities("0\nLWPOLYLINE\n90\n" + huge + "\n" + filler), true},
      {"10^8 knots", entities("0\nSPLINE\n72\n" + huge + "\n10\n0\n"), true},
      {"10^8 control points", entities("0\nSPLINE\n73\n" + huge + "\n10\n0\n"), true},
      {"10^8 fit points", entities("0\nSPLINE\n74\n" + huge + "\n10\n0\n"), true},
  };
  for (const Case& c : cases) {
    bool refused = false;
    const std::size_t peak = peakWhileReading(c.file, refused);
    EXPECT_EQ(refused, c.refused) << c.name;
    EXPECT_LE(peak, 32 * c.file.size() + (std::size_t(32) << 20))
        << c.name << ": " << peak << " bytes for a file of " << c.file.size();
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// The process's address space in bytes, as the kernel counts it against RLIMIT_AS.
std::size_t addressSpace() {
  std::ifstream status("/proc/self/status");
  std::string key;
  std::size_t kib = 0;
  while (status >> key)
    if (key == "VmSize:" && status >> kib) return kib * 1024;
  return 0;
}

// Reads the file in a child whose address space may grow by a fixed allowance and a small
// multiple of the file's size; true when the reading ended normally there.
bool readsWithinTheLimit(const std::string& file, std::string& outcome) {
  constexpr std::size_t allowance = std::size_t(128) << 20, perByte = 16;
  const pid_t child = fork();
  if (child == 0) {
    const rlim_t limit = rlim_t(addressSpace() + allowance + perByte * file.size());
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_AS, &bound) != 0) _exit(3);
    try {
      const DxfReadResult r = readDxf(file);
      _exit(r.refused ? 1 : 0);
    } catch (const std::bad_alloc&) {
      _exit(2);
    }
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) {
    outcome = "killed by signal " + std::to_string(WTERMSIG(status));
    return false;
  }
  const int code = WEXITSTATUS(status);
  outcome = code == 0 ? "read" : code == 1 ? "refused" : code == 2 ? "out of memory" : "no limit";
  return code == 0 || code == 1;
}

TEST(DxfMemory, HostileDrawingsAreReadWithinASmallMultipleOfTheirSize) {
  if (addressSanitizer) GTEST_SKIP() << "the address sanitizer reserves its own address space";
  const auto splines = [](int count, int declared, int pairs) {
    const std::string n = std::to_string(declared);
    return entities(repeated("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n" + n + "\n73\n" + n + "\n74\n" +
                                 n + "\n" + repeated("70\n8\n", pairs),
                             count));
  };
  const auto polylines = [](int count, int declared, int pairs) {
    return entities(repeated(
        "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(declared) + "\n" + repeated("70\n0\n", pairs),
        count));
  };
  const std::string emptyBlocks =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nE\n10\n0\n20\n0\n0\nENDBLK\n"
      "0\nBLOCK\n2\nF\n10\n0\n20\n0\n0\nINSERT\n2\nE\n70\n100000\n71\n100000\n0\nENDBLK\n"
      "0\nENDSEC\n";
  struct Case {
    const char* name;
    std::string file;
    const char* outcome;
  } cases[] = {
      {"300 splines declaring 100 000 knots and points without them", splines(300, 100000, 0),
       "refused"},
      {"300 splines declaring as many as their pairs", splines(300, 6000, 6000), "read"},
      {"300 polylines declaring 100 000 vertices without them", polylines(300, 100000, 0),
       "refused"},
      {"300 polylines declaring as many as their pairs", polylines(300, 6000, 6000), "read"},
      {"copies of copies of an empty block",
       emptyBlocks + entities("0\nINSERT\n2\nF\n70\n100000\n71\n100000\n"), "read"},
  };
  for (const Case& c : cases) {
    std::string outcome;
    EXPECT_TRUE(readsWithinTheLimit(c.file, outcome)) << c.name << ": " << outcome;
    EXPECT_EQ(outcome, c.outcome) << c.name;
  }
}

}  // namespace
