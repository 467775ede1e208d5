// The programs' private libraries: where a program finds them (its build tree's or the
// installed folder, fixed at build) and how it opens one, by its full path and no other.
#pragma once

#include <filesystem>
#include <string>

// The file of the private library named fileName ("libzelbanje-printing.so"): inside the
// build tree (a program or test built there) the build tree's own, otherwise the installed
// one, found from the program's own folder along the path fixed at build (bin/ to
// lib/<multiarch>/zelbanje/). No other place is searched; empty when the system does not
// tell the program's folder.
std::filesystem::path privateLibraryPath(const std::string& fileName);

// A library opened with its entry point, or the loader's reason why not (empty when the
// loader gives none); a library whose entry point is missing is closed again.
struct OpenedLibrary {
  void* library = nullptr;
  void* entryPoint = nullptr;
  std::string failure;
};

// Opens the library at path, every symbol resolved now and kept its own, and finds the
// function entryPoint in it.
OpenedLibrary openPrivateLibrary(const std::filesystem::path& path, const char* entryPoint);
