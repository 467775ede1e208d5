// Loading the printing library: where the program finds it, and the PrintSupport it makes
// or the reason it could not.
#pragma once

#include <QString>
#include <memory>

#include "app/printing/print_support.h"

struct LoadedPrintSupport {
  std::unique_ptr<PrintSupport> support;  // null when loading failed
  QString failure;                        // the reason, as the system gives it
};

// The library of this program: inside the build tree (a program or test built there) the
// build tree's own, otherwise the installed one, found from the program's own folder along
// the path fixed at build (bin/ to lib/<multiarch>/zelbanje/). No other place is searched.
QString printSupportLibraryPath();

// Loads the library at path (once; it stays loaded) and makes its PrintSupport.
LoadedPrintSupport loadPrintSupport(const QString& path);
