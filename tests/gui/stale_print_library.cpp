// A printing library of another version of the program: its entry point knows no interface
// version of this one and makes nothing.
#include "app/printing/print_support.h"

extern "C" __attribute__((visibility("default"))) PrintSupport* zelbanjeMakePrintSupport(int) {
  return nullptr;
}
