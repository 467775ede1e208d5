// The recent files in QSettings under "recentFiles".
#include "app/recent_files.h"

#include <QSettings>

namespace {

// Every change reads the whole list from the settings, edits that copy and writes it back, so
// nothing is cached between calls.
const QString key = QStringLiteral("recentFiles");

void store(const QStringList& paths) {
  QSettings s(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje"));
  s.setValue(key, paths);
}

}  // namespace

QStringList RecentFiles::list() {
  QSettings s(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje"));
  QStringList paths = s.value(key).toStringList();
  // Empty entries go before the cut, so they take none of the six places.
  paths.removeAll(QString());
  return paths.mid(0, capacity);
}

void RecentFiles::add(const QString& path) {
  QStringList paths = list();
  // Taking out an equal path first moves a reopened file to the front instead of listing it twice.
  paths.removeAll(path);
  paths.prepend(path);
  store(paths.mid(0, capacity));
}

void RecentFiles::remove(const QString& path) {
  QStringList paths = list();
  paths.removeAll(path);
  store(paths);
}
