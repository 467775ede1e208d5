// What reading a DXF drawing allocates: every operator new of the program, the DXF
// library's included, is counted, and no count a file declares makes the peak exceed a
// small multiple of the file's size.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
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
      {"10^8 vertices", entities("0\nLWPOLYLINE\n90\n" + huge + "\n" + filler), true},
      {"10^8 knots", entities("0\nSPLINE\n72\n" + huge + "\n10\n0\n"), true},
      {"10^8 control points", entities("0\nSPLINE\n73\n" + huge + "\n10\n0\n"), true},
      {"10^8 fit points", entities("0\nSPLINE\n74\n" + huge + "\n10\n0\n"), true},
  };
  for (const Case& c : cases) {
    bool refused = false;
    const std::size_t peak = peakWhileReading(c.file, refused);
    EXPECT_EQ(refused, c.refused) << c.name;
    EXPECT_LE(peak, 24 * c.file.size() + (std::size_t(4) << 20))
        << c.name << ": " << peak << " bytes for a file of " << c.file.size();
  }
}

}  // namespace
