// Locks beside dimensioning files, with the name of the user and computer holding them.
#include "app/file_lock.h"

#include <QCoreApplication>
#include <QFileInfo>

QString DrawingFileLock::lockPathOf(const QString& path) {
  const QFileInfo file(path);
  return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
}

DrawingFileLock::State DrawingFileLock::follow(const QString& path) {
  if (path == path_ && state_ != State::elsewhere) return state_;
  lock_.reset();
  holder_.clear();
  path_ = path;
  if (path.isEmpty()) return state_ = State::none;
  auto lock = std::make_unique<QLockFile>(lockPathOf(path));
  // Only a program that is gone leaves a lock that may be taken, however old it is.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    return state_ = State::held;
  }
  if (lock->error() != QLockFile::LockFailedError) return state_ = State::impossible;
  qint64 pid = 0;
  QString host;
  QString application;
  lock->getLockInfo(&pid, &host, &application);
  // The lock file belongs to the user whose program made it.
  const QString user = QFileInfo(lockPathOf(path)).owner();
  holder_ = (user.isEmpty() ? QCoreApplication::translate("FileLock", "neznan uporabnik") : user) +
            QStringLiteral(", ") +
            (host.isEmpty() ? QCoreApplication::translate("FileLock", "neznan računalnik") : host);
  return state_ = State::elsewhere;
}
