// DrawingFileLock: the lock a window holds beside the dimensioning file it has open, so a
// second window opening the same file learns that it is open elsewhere and saves it under
// another name instead of overwriting the first window's work.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class DrawingFileLock {
 public:
  enum class State {
    none,       // no file
    held,       // this window's
    elsewhere,  // another running program's: the file is read-only here
    impossible  // no lock can be made beside it (a read-only folder)
  };

  // Holds the lock of path, letting go of the one held before; the same path keeps its
  // state. An empty path lets go. Locks of programs that are gone are taken over.
  State follow(const QString& path);
  State state() const { return state_; }
  // Who holds it elsewhere: "user, computer".
  QString holder() const { return holder_; }

  // The lock file beside a dimensioning file.
  static QString lockPathOf(const QString& path);

 private:
  QString path_;
  State state_ = State::none;
  QString holder_;
  std::unique_ptr<QLockFile> lock_;
};
