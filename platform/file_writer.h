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

// What becomes of a link at the target. Follow: the file it names is replaced and the link
// stays (a file the user named). Replace: the link itself is replaced by the new file and
// whatever it named is left alone (files the program names in a folder, where a planted
// link must not redirect the write).
enum class AtLink { Follow, Replace };

// Writes target through a temporary in its folder: every write, the fsync and the close are
// checked, and only then the temporary is renamed over the target. The new file keeps the
// old one's permissions, or gets the ones the umask leaves. On failure the temporary is
// removed, the old file stays as it was and the error carries the system's reason (its
// message() is the errno text, "No space left on device"). Temporaries of the same target
// older than staleTemporaryAge, left by a writer that was killed, are removed first.
std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    AtLink atLink = AtLink::Follow);
std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    const FileProducer& produce, AtLink atLink = AtLink::Follow);

// A temporary's name: ".NAME.XXXXXX" followed by this suffix, so it is known as the writer's.
inline constexpr std::string_view temporarySuffix = ".zelbanje-tmp";
inline constexpr int staleTemporaryAge = 60;  // seconds; a write in progress is never this old
// Whether a file name in the target's folder is one of this writer's temporaries of target.
bool isTemporaryOf(const std::filesystem::path& target, const std::string& fileName);

// The process's umask, read without changing it: umask() would change the mask of every
// thread for a moment.
mode_t currentUmask();
