// Preloaded into a desktop program on an X display (LD_PRELOAD), it ends the process the
// moment the first picture is put onto the server, so the wall time of the run is its start
// to first paint, for any Qt program alike (scripts/bench.sh times the program, the bare Qt
// window and the peer so).
#include <unistd.h>

namespace {

[[noreturn]] void firstPaint() { _exit(0); }

}  // namespace

// The calls by which Qt's X backing store hands a painted image to the server, with or
// without shared memory; their arguments do not matter here, since they never return.
extern "C" __attribute__((visibility("default"))) void xcb_put_image() { firstPaint(); }
extern "C" __attribute__((visibility("default"))) void xcb_put_image_checked() { firstPaint(); }
extern "C" __attribute__((visibility("default"))) void xcb_shm_put_image() { firstPaint(); }
extern "C" __attribute__((visibility("default"))) void xcb_shm_put_image_checked() { firstPaint(); }
