// File stamps from stat().
#include "app/file_stamp.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringList>

// Reads a file's stamp with stat() and carries it through text as four numbers parted by single
// spaces; a failing stat() gives the default stamp, that of no file.
FileStamp stampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  // Seconds and nanoseconds join in one count: 2 s and 5 ns give 2000000005.
  return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size),
          std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString FileStamp::text() const {
  return QStringLiteral("%1 %2 %3 %4").arg(device).arg(inode).arg(size).arg(modifiedNs);
}

FileStamp FileStamp::fromText(const QString& text) {
  const QStringList parts = text.split(u' ');
  if (parts.size() != 4) return {};
  return {parts[0].toULongLong(), parts[1].toULongLong(), parts[2].toLongLong(),
          parts[3].toLongLong()};
}
