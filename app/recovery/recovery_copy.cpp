// The recovery copies on disk: their names, the text beside each, writing them through the
// safe writer and finding the ones no running program owns.
#include "app/recovery/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

#include "platform/file_writer.h"

namespace {

// Values are percent-encoded, so a path with a line break stays on its line.
const struct {
  const char* key;
  // One table drives both directions: recoveryInfoText walks it to write and parseRecoveryInfo to
  // read, so a text field added here is stored and restored without further code.
  QString RecoveryInfo::*field;
} textFields[] = {{"target", &RecoveryInfo::target},
                  {"targetStamp", &RecoveryInfo::targetStamp},
                  {"drawingFile", &RecoveryInfo::drawingFile},
                  {"caption", &RecoveryInfo::caption},
                  {"name", &RecoveryInfo::name}};
const QString timeKey = QStringLiteral("changed");
const QString loadedKey = QStringLiteral("loaded");

std::filesystem::path toPath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// The files of one copy share the id and differ only in suffix: .zel for the drawing, .txt for the
// info, .lock for ownership.
QString pathOf(const QString& folder, const QString& id, const char* suffix) {
  return folder + u'/' + id + QLatin1String(suffix);
}

// Only programs that are gone leave a lock that may be taken: age alone never makes one stale.
std::unique_ptr<QLockFile> takeLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  // Tries once without waiting; null covers a lock held by a living owner as well as a lock file
  // that cannot be created.
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.read(64 * 1024));
}

}  // namespace

QString recoveryInfoText(const RecoveryInfo& info) {
  QString text;
  // The encoding also covers "=" and "%", so a name "a=b" is stored as "name=a%3Db".
  for (const auto& f : textFields)
    text += QLatin1String(f.key) + u'=' +
            QString::fromLatin1((info.*f.field).toUtf8().toPercentEncoding()) + u'\n';
  text += timeKey + u'=' + info.changed.toString(Qt::ISODateWithMs) + u'\n';
  text += loadedKey + u'=' + QString::number(info.loadedCount) + u'\n';
  return text;
}

RecoveryInfo parseRecoveryInfo(const QString& text) {
  RecoveryInfo info;
  for (const QString& line : text.split(u'\n')) {
    // Splits at the first "=" only. The empty piece after the last line break has none and is
    // skipped, and a key not known here is ignored; whatever is missing keeps its default.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString key = line.left(equals);
    const QString value = line.mid(equals + 1);
    if (key == timeKey) info.changed = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (key == loadedKey) info.loadedCount = value.toInt();
    for (const auto& f : textFields)
      if (key == QLatin1String(f.key))
        info.*f.field = QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1()));
  }
  return info;
}

QString defaultRecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/obnova");
}

RecoveryCopy::RecoveryCopy(QString folder) : folder_(std::move(folder)) {
  // Unique among the windows of one program too.
  static std::atomic<int> made{0};
  // Process id, milliseconds and counter, such as "812-5000-0"; two windows made within the same
  // millisecond still differ in the last part.
  id_ = QStringLiteral("%1-%2-%3")
            .arg(QCoreApplication::applicationPid())
            .arg(QDateTime::currentMSecsSinceEpoch())
            .arg(made++);
}

// Leaves the files on disk but releases the lock with its member, so a copy not removed beforehand
// becomes one that orphanedCopies can find.
RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::drawingPath() const { return pathOf(folder_, id_, ".zel"); }

std::error_code RecoveryCopy::write(const QByteArray& drawing, const RecoveryInfo& info) {
  // Taken at the first write and kept across later ones, so that orphanedCopies in another running
  // program passes this copy by.
  if (!lock_) {
    if (!QDir().mkpath(folder_)) return std::make_error_code(std::errc::permission_denied);
    lock_ = takeLock(pathOf(folder_, id_, ".lock"));
    if (!lock_) return std::make_error_code(std::errc::device_or_resource_busy);
  }
  if (const std::error_code failed =
          writeFileAtomically(toPath(drawingPath()),
                              std::string_view(drawing.constData(), std::size_t(drawing.size()))))
    return failed;
  // Written second: if this fails, the new drawing is already in place and the error is still
  // returned.
  const QByteArray text = recoveryInfoText(info).toUtf8();
  return writeFileAtomically(toPath(pathOf(folder_, id_, ".txt")),
                             std::string_view(text.constData(), std::size_t(text.size())));
}

bool RecoveryCopy::exists() const { return QFileInfo::exists(drawingPath()); }

void RecoveryCopy::remove() {
  // Without the lock this object has no copy of its own to delete. Resetting it afterwards lets a
  // later write take it afresh.
  if (!lock_) return;
  // The drawing first: a text file alone is never offered.
  QFile::remove(drawingPath());
  QFile::remove(pathOf(folder_, id_, ".txt"));
  lock_.reset();
}

OrphanedCopy::OrphanedCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(std::move(lock)) {
  info_ = parseRecoveryInfo(readText(pathOf(folder_, id_, ".txt")));
  // Killed between the two files of the first write: the drawing's own time.
  if (!info_.changed.isValid()) info_.changed = QFileInfo(drawingPath()).lastModified();
}

OrphanedCopy::~OrphanedCopy() = default;

QString OrphanedCopy::drawingPath() const { return pathOf(folder_, id_, ".zel"); }

// Keeps the lock until the object itself goes, so no other program can claim the id while its
// files are being deleted.
void OrphanedCopy::remove() {
  QFile::remove(drawingPath());
  QFile::remove(pathOf(folder_, id_, ".txt"));
}

std::vector<std::unique_ptr<OrphanedCopy>> orphanedCopies(const QString& folder) {
  std::vector<std::unique_ptr<OrphanedCopy>> found;
  const QStringList names = QDir(folder).entryList({QStringLiteral("*.zel")}, QDir::Files);
  for (const QString& name : names) {
    // Drops the four characters of the suffix: "812-5000-0.zel" gives the id "812-5000-0".
    const QString id = name.chopped(4);
    if (auto lock = takeLock(pathOf(folder, id, ".lock")))
      found.push_back(std::make_unique<OrphanedCopy>(folder, id, std::move(lock)));
  }
  // A text file whose drawing was already removed when its program ended.
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    const QString id = name.chopped(4);
    if (QFileInfo::exists(pathOf(folder, id, ".zel"))) continue;
    // A living owner deletes its drawing before its text, so the lock keeps this sweep from
    // touching a copy still being removed; it is released right after the deletion.
    if (auto lock = takeLock(pathOf(folder, id, ".lock")))
      QFile::remove(pathOf(folder, id, ".txt"));
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a->info().changed > b->info().changed; });
  return found;
}
