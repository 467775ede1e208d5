// The one way the program writes a user's file: into a temporary next to the target, renamed
// over it only when every byte reached the disk, so a failure never leaves a damaged file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

// Where a writer callback puts its bytes. After the first failed write the others are
// ignored and the failure is what writeFileAtomically returns.
class FileOutput {
 public:
  explicit FileOutput(int fd) : fd_(fd) {}
  void write(const void* data, std::size_t size);
  void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
  std::error_code error() const { return error_; }

 private:
  int fd_;
  std::error_code error_;
};

// Produces the file's contents; an error it returns abandons the file as a failed write does.
using FileProducer = std::function<std::error_code(FileOutput&)>;

// Writes target through a temporary in its folder: every write, the fsync and the close are
// checked, and only then the temporary is renamed over the target. A link is followed, so
// the file it names is replaced and the link stays. The new file keeps the old one's
// permissions, or gets the ones the umask leaves. On failure the temporary is removed, the
// old file stays as it was and the error carries the system's reason (its message() is the
// errno text, "No space left on device").
std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    const FileProducer& produce);

// The process's umask, read without changing it: umask() would change the mask of every
// thread for a moment.
mode_t currentUmask();
