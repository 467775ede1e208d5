// RecentFiles: the last six files opened or saved, newest first, kept in the user's
// settings between runs.
#pragma once

#include <QStringList>

class RecentFiles {
 public:
  static constexpr int capacity = 6;

  // The list as stored, newest first.
  static QStringList list();
  // Puts path first (once), keeping at most capacity entries.
  static void add(const QString& path);
  static void remove(const QString& path);
};
