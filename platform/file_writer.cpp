// Atomic file writing: temporary in the target's folder, checked writes, fsync, rename.
#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// The file a chain of links ends at; a dangling link names the file to be created.
std::error_code followLinks(fs::path& path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return {};
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return ec;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// Only a regular file is replaced; a folder or a device in the way is refused, not
// overwritten by a plain file. With Replace a link in the way is replaced like a file, and the
// new file takes nothing (permissions) from what it named.
std::error_code checkTarget(const fs::path& target, AtLink atLink, struct stat& old, bool& exists) {
  const int found =
      atLink == AtLink::Replace ? ::lstat(target.c_str(), &old) : ::stat(target.c_str(), &old);
  exists = found == 0;
  if (!exists) return errno == ENOENT ? std::error_code() : lastError();
  if (S_ISLNK(old.st_mode)) {
    exists = false;
    return {};
  }
  if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(old.st_mode)) return std::make_error_code(std::errc::operation_not_supported);
  return {};
}

// The target's name as its temporaries carry it, shortened so they stay within a file
// name's limit.
std::string temporaryStem(const fs::path& target) {
  std::string name = target.filename().string();
  if (name.size() > 200) name.resize(200);
  return "." + name + ".";
}

// ".name.XXXXXX.zelbanje-tmp" in the target's folder.
std::string temporaryTemplate(const fs::path& folder, const fs::path& target) {
  return (folder / (temporaryStem(target) + "XXXXXX" + std::string(temporarySuffix))).string();
}

// Temporaries of this target that a killed writer left behind; a younger one may belong to a
// write in progress.
void removeStaleTemporaries(const fs::path& folder, const fs::path& target) {
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) return;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!isTemporaryOf(target, name)) continue;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (ec || now - written < std::chrono::seconds(staleTemporaryAge)) continue;
    fs::remove(entry.path(), ec);
  }
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename has happened; a failure here cannot be undone
  ::close(fd);
}

// Fills the open temporary and closes it; the first failure is the result.
std::error_code fillTemporary(int fd, mode_t mode, const FileProducer& produce) {
  std::error_code ec;
  if (::fchmod(fd, mode) != 0) ec = lastError();
  FileOutput output(fd);
  if (!ec) ec = produce(output);
  if (!ec) ec = output.error();
  if (!ec && ::fsync(fd) != 0) ec = lastError();
  if (::close(fd) != 0 && !ec) ec = lastError();
  return ec;
}

}  // namespace

void FileOutput::write(const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0 && !error_) {
    const ssize_t n = ::write(fd_, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = lastError();
    } else if (n == 0) {
      error_ = std::make_error_code(std::errc::io_error);
    } else {
      bytes += n;
      size -= std::size_t(n);
    }
  }
}

mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return mode_t(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

bool isTemporaryOf(const fs::path& target, const std::string& name) {
  const std::string stem = temporaryStem(target);
  const std::size_t length = stem.size() + 6 + temporarySuffix.size();
  return name.size() == length && name.compare(0, stem.size(), stem) == 0 &&
         name.compare(length - temporarySuffix.size(), std::string::npos, temporarySuffix) == 0;
}

std::error_code writeFileAtomically(const fs::path& target, std::string_view bytes, AtLink atLink) {
  return writeFileAtomically(
      target,
      [bytes](FileOutput& out) {
        out.write(bytes);
        return std::error_code();
      },
      atLink);
}

std::error_code writeFileAtomically(const fs::path& path, const FileProducer& produce,
                                    AtLink atLink) {
  fs::path target = path;
  if (atLink == AtLink::Follow)
    if (std::error_code ec = followLinks(target)) return ec;
  if (target.filename().empty() || target.filename() == "." || target.filename() == "..")
    return std::make_error_code(std::errc::is_a_directory);
  struct stat old {};
  bool exists = false;
  if (std::error_code ec = checkTarget(target, atLink, old, exists)) return ec;

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  removeStaleTemporaries(folder, target);
  std::string temporary = temporaryTemplate(folder, target);
  const int fd = ::mkostemps(temporary.data(), int(temporarySuffix.size()), O_CLOEXEC);
  if (fd < 0) return lastError();
  const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
  std::error_code ec = fillTemporary(fd, mode, produce);
  if (!ec && ::rename(temporary.c_str(), target.c_str()) != 0) ec = lastError();
  if (ec) {
    ::unlink(temporary.c_str());
    return ec;
  }
  syncFolder(folder);
  return {};
}
