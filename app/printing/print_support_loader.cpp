// The printing library loaded with dlopen by its full path, so the program's start maps
// neither Qt's printing support nor libcups.
#include "app/printing/print_support_loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

#include "platform/private_library.h"

QString printSupportLibraryPath() {
  return QFile::decodeName(privateLibraryPath(ZELBANJE_PRINT_LIBRARY_NAME).c_str());
}

LoadedPrintSupport loadPrintSupport(const QString& path) {
  const OpenedLibrary opened =
      openPrivateLibrary(QFile::encodeName(path).toStdString(), printSupportEntryPoint);
  LoadedPrintSupport loaded;
  if (opened.entryPoint != nullptr) {
    loaded.support.reset(
        reinterpret_cast<MakePrintSupport>(opened.entryPoint)(printSupportVersion));
    if (!loaded.support) {
      loaded.failure = QCoreApplication::translate("PrintSupportLoader",
                                                   "%1: knjižnica je iz druge različice programa")
                           .arg(path);
      dlclose(opened.library);
    }
  } else {
    loaded.failure = opened.failure.empty()
                         ? QCoreApplication::translate("PrintSupportLoader", "neznan vzrok")
                         : QString::fromLocal8Bit(opened.failure.c_str());
  }
  // A library that made the printer stays loaded for good: Qt's printing support does not
  // expect to be unloaded.
  return loaded;
}
