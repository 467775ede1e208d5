// The recovery copies in the user's data folder: for each drawing with unsaved changes a
// complete dimensioning file <id>.zel, beside it <id>.txt saying what it belongs to, and
// <id>.lock held by the running program that writes it; a copy whose lock can be taken
// belongs to no running program and is offered at the next start.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <system_error>
#include <vector>

// What the text file beside a copy says.
struct RecoveryInfo {
  QString target;        // the drawing's dimensioning file, where "Shrani" writes; may be empty
  QString targetStamp;   // that file as it was last read or written (FileStamp::text)
  QString drawingFile;   // the name of the drawing file it came from, for the caption only
  QString caption;       // the window's caption without the unsaved mark
  QString name;          // how the questions name the drawing
  QDateTime changed;     // when the copy was written
  int loadedCount = -1;  // the table's figures from a file; -1: unknown, all of them
};

QString recoveryInfoText(const RecoveryInfo& info);
RecoveryInfo parseRecoveryInfo(const QString& text);

// The folder of the copies: "obnova" in the application's data location.
QString defaultRecoveryFolder();

// This program's own copy; made at the first write, removed at remove() and kept when
// the program is killed.
class RecoveryCopy {
 public:
  explicit RecoveryCopy(QString folder);
  ~RecoveryCopy();

  // Writes the drawing's bytes, then the text file, each through the safe writer.
  std::error_code write(const QByteArray& drawing, const RecoveryInfo& info);
  void remove();
  bool exists() const;
  QString drawingPath() const;

 private:
  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
};

// A copy left by a program that no longer runs; its lock is held while the object lives,
// so another program starting meanwhile does not offer it too.
class OrphanedCopy {
 public:
  OrphanedCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock);
  ~OrphanedCopy();

  const RecoveryInfo& info() const { return info_; }
  QString drawingPath() const;
  // Both files go; the lock with the object.
  void remove();

 private:
  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
  RecoveryInfo info_;
};

// The copies in folder that no running program owns, the newest first.
std::vector<std::unique_ptr<OrphanedCopy>> orphanedCopies(const QString& folder);
