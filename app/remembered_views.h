// The views of the dimensioning files last shown: zoom and scroll of the last 20 files
// saved or opened, by absolute path, in QSettings under "views".
#pragma once

#include <QString>
#include <optional>

#include "app/canvas.h"

namespace RememberedViews {
inline constexpr int capacity = 20;
// The view the file was last shown with, if it is one of the remembered.
std::optional<TCanvas::View> find(const QString& path);
// Remembers the file's view, as the most recent; the oldest beyond the capacity go.
void remember(const QString& path, const TCanvas::View& view);
}  // namespace RememberedViews
