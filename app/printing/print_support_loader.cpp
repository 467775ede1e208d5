// The printing library loaded with dlopen by its full path, so the program's start maps
// neither Qt's printing support nor libcups.
#include "app/printing/print_support_loader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString lastLoaderError() {
  const char* reason = dlerror();
  return reason != nullptr ? QString::fromLocal8Bit(reason)
                           : QCoreApplication::translate("PrintSupportLoader", "neznan vzrok");
}

}  // namespace

QString printSupportLibraryPath() {
  const QString buildTree = QDir(QStringLiteral(ZELBANJE_BUILD_TREE)).canonicalPath();
  const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
  if (!buildTree.isEmpty() && (program == buildTree || program.startsWith(buildTree + '/')))
    return QStringLiteral(ZELBANJE_BUILD_PRINT_LIBRARY);
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(ZELBANJE_PRINT_LIBRARY_FROM_PROGRAM));
}

LoadedPrintSupport loadPrintSupport(const QString& path) {
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return {nullptr, lastLoaderError()};
  dlerror();
  auto make = reinterpret_cast<MakePrintSupport>(dlsym(library, printSupportEntryPoint));
  LoadedPrintSupport loaded;
  if (make == nullptr) {
    loaded.failure = lastLoaderError();
  } else {
    loaded.support.reset(make(printSupportVersion));
    if (!loaded.support)
      loaded.failure = QCoreApplication::translate("PrintSupportLoader",
                                                   "%1: knjižnica je iz druge različice programa")
                           .arg(path);
  }
  // A library that made the printer stays loaded for good: Qt's printing support does not
  // expect to be unloaded.
  if (!loaded.support) dlclose(library);
  return loaded;
}
