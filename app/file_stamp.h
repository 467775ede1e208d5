// FileStamp: what tells that a file on disk is still the one the program read or wrote:
// its device, inode, size and modification time (a save through a temporary and a rename
// gives a new inode, an edit in place a new time or size).
#pragma once

#include <QString>
#include <cstdint>

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;  // -1: no such file
  std::int64_t modifiedNs = 0;

  bool exists() const { return size >= 0; }
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
  // As one line of text, and back; an unreadable text gives a stamp of no file.
  QString text() const;
  static FileStamp fromText(const QString& text);
};

FileStamp stampOf(const QString& path);
