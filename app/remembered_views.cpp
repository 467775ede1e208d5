// The remembered views in QSettings: a list of path, zoom and scroll, the newest first.
#include "app/remembered_views.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

namespace {

// Keeps the views as one list under a single settings key, which both functions read whole. find
// scans it for the absolute path, while remember builds a new list with the file in front and
// stores it over the old one. A view's place in the list is the sole record of its age.
const QString key = QStringLiteral("views");

QSettings settings() { return QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje")); }

// Links are not resolved, so a file reached by two paths has two entries.
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

std::optional<TCanvas::View> RememberedViews::find(const QString& path) {
  const QString wanted = absolute(path);
  for (const QVariant& entry : settings().value(key).toList()) {
    const QVariantMap view = entry.toMap();
    if (view.value(QStringLiteral("path")).toString() != wanted) continue;
    bool zoomRead = false;
    const double zoom = view.value(QStringLiteral("zoom")).toDouble(&zoomRead);
    // Written as a negation so that NaN is refused along with zero and negative zooms.
    if (!zoomRead || !(zoom > 0)) return std::nullopt;
    return TCanvas::View{zoom, QPoint(view.value(QStringLiteral("x")).toInt(),
                                      view.value(QStringLiteral("y")).toInt())};
  }
  return std::nullopt;
}

void RememberedViews::remember(const QString& path, const TCanvas::View& view) {
  const QString file = absolute(path);
  QVariantList views{QVariantMap{{QStringLiteral("path"), file},
                                 {QStringLiteral("zoom"), view.zoom},
                                 {QStringLiteral("x"), view.scroll.x()},
                                 {QStringLiteral("y"), view.scroll.y()}}};
  QSettings s = settings();
  // With 20 stored views a new file takes the first place, 19 follow and the oldest drops out; a
  // file already listed loses its old entry instead, so the other 19 stay.
  for (const QVariant& entry : s.value(key).toList()) {
    if (views.size() >= capacity) break;
    if (entry.toMap().value(QStringLiteral("path")).toString() != file) views.append(entry);
  }
  s.setValue(key, views);
}
