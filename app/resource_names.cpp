// Looks the program's pictures up among the compiled-in resource files by name, ignoring
// case, and builds the tool cursors with their hot spots.
#include "app/resource_names.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Finds pictures by listing a resource folder and comparing base names, because resource paths
// themselves are case-sensitive. The icon, cursor and choice loaders all go through resourcePath
// and differ in the folder and in what they return for a missing picture. loadCursor also takes
// the pointing pixel from the hotSpots table, under the same name.
struct HotSpot {
  const char* cursor;
  int x;
  int y;
};

// Where each cursor picture points.
constexpr HotSpot hotSpots[] = {
    {"LineUpCursor", 3, 3}, {"AbsLineUpCursor", 15, 15}, {"AngleCursor", 15, 15},
    {"ArrowCursor", 3, 3},  {"LengthCursor", 3, 3},      {"HandCursor", 15, 4},
    {"DeleteCursor", 3, 3}, {"KotaCursor", 3, 3},
};

}  // namespace

QString resourcePath(const QString& folder, const QString& name) {
  const QDir dir(QStringLiteral(":/") + folder);
  const QFileInfoList entries = dir.entryInfoList(QDir::Files);
  for (const QFileInfo& entry : entries) {
    // Just the last suffix is cut, so "a.b.png" is found as "a.b"; the first match in the listing
    // wins.
    if (entry.completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return entry.filePath();
  }
  return {};
}

QPixmap loadIcon(const QString& name) {
  const QString path = resourcePath(QStringLiteral("icons"), name);
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QPoint cursorHotSpot(const QString& name) {
  for (const HotSpot& spot : hotSpots) {
    // Compared without case like the file names, so a spelling that finds the picture finds its
    // hot spot too.
    if (name.compare(QLatin1String(spot.cursor), Qt::CaseInsensitive) == 0) return {spot.x, spot.y};
  }
  return {0, 0};
}

QCursor loadCursor(const QString& name) {
  const QString path = resourcePath(QStringLiteral("cursors"), name);
  const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
  // Covers a file that is there but cannot be decoded as well as a missing one.
  if (picture.isNull()) return QCursor(Qt::BlankCursor);
  const QPoint spot = cursorHotSpot(name);
  return QCursor(picture, spot.x(), spot.y());
}

QPixmap loadChoicePicture(int number) {
  const QString path = resourcePath(QStringLiteral("choices"), QString::number(number));
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}
