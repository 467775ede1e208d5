// Atomic file writing: temporary in the target's folder, checked writes, fsync, rename.
#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// overwritten by a plain file.
std::error_code checkTarget(const fs::path& target, struct stat& old, bool& exists) {
  exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) return errno == ENOENT ? std::error_code() : lastError();
  if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(old.st_mode)) return std::make_error_code(std::errc::operation_not_supported);
  return {};
}

// ".name.XXXXXX" in the target's folder, shortened so it stays within a file name's limit.
std::string temporaryTemplate(const fs::path& folder, const fs::path& target) {
  std::string name = target.filename().string();
  if (name.size() > 200) name.resize(200);
  return (folder / ("." + name + ".XXXXXX")).string();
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

std::error_code writeFileAtomically(const fs::path& target, std::string_view bytes) {
  return writeFileAtomically(target, [bytes](FileOutput& out) {
    out.write(bytes);
    return std::error_code();
  });
}

std::error_code writeFileAtomically(const fs::path& path, const FileProducer& produce) {
  fs::path target = path;
  if (std::error_code ec = followLinks(target)) return ec;
  if (target.filename().empty() || target.filename() == "." || target.filename() == "..")
    return std::make_error_code(std::errc::is_a_directory);
  struct stat old {};
  bool exists = false;
  if (std::error_code ec = checkTarget(target, old, exists)) return ec;

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary = temporaryTemplate(folder, target);
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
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
