// Keeps a test program's settings (the recent files) away from the user's and from other
// test programs running at the same time: Qt's test locations, and a folder of its own.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline void usePrivateSettings() {
  QStandardPaths::setTestModeEnabled(true);
  static QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}
