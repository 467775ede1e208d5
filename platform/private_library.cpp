// The path rule of the private libraries and their opening with dlopen by full path.
#include "platform/private_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The folder of the running program, with every link resolved; empty when the system does
// not say.
fs::path programFolder() {
  std::error_code ec;
  const fs::path program = fs::canonical("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

bool isInside(const fs::path& folder, const fs::path& tree) {
  return std::mismatch(tree.begin(), tree.end(), folder.begin(), folder.end()).first == tree.end();
}

std::string loaderFailure() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "";
}

}  // namespace

fs::path privateLibraryPath(const std::string& fileName) {
  std::error_code ec;
  const fs::path buildTree = fs::canonical(ZELBANJE_BUILD_TREE, ec);
  const fs::path program = programFolder();
  if (program.empty()) return {};
  if (!ec && isInside(program, buildTree))
    return fs::path(ZELBANJE_BUILD_PRIVATE_LIBDIR) / fileName;
  return (program / ZELBANJE_PRIVATE_LIBDIR_FROM_BINDIR / fileName).lexically_normal();
}

OpenedLibrary openPrivateLibrary(const fs::path& path, const char* entryPoint) {
  OpenedLibrary opened;
  // A relative path would be looked for in the working folder.
  if (!path.is_absolute()) {
    opened.failure = "the program's own folder is not known";
    return opened;
  }
  opened.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (opened.library == nullptr) {
    opened.failure = loaderFailure();
    return opened;
  }
  dlerror();
  opened.entryPoint = dlsym(opened.library, entryPoint);
  if (opened.entryPoint == nullptr) {
    opened.failure = loaderFailure();
    dlclose(opened.library);
    opened.library = nullptr;
  }
  return opened;
}
