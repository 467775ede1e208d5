// The kind of file a drawing's path names, asked of the file system without opening it.
#include "document/files/input_file.h"

std::string notARegularFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none: return {};
    case fs::file_type::directory: return "it is a folder";
    default: break;
  }
  return ec ? std::string() : "it is not a regular file";
}
