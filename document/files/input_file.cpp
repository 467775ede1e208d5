// The kind of file a drawing's path names, asked of the file system without opening it.
#include "document/files/input_file.h"

#include "document/words.h"

std::string notARegularFileReport() {
  return words("OpeningReport",
               "To ni navadna datoteka (je mapa, cev ali naprava), zato je ni mogoče odpreti.");
}

std::string notARegularFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none: return {};
    case fs::file_type::directory: return words("OpeningReport", "to je mapa");
    default: break;
  }
  return ec ? std::string() : words("OpeningReport", "to ni navadna datoteka");
}
