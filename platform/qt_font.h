// How the font descriptions of the drawing become Qt fonts: the installed faces that stand
// in for the named ones, the height rule, and the glyphs of the dimension-number face.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fonts/face_metrics.h"
#include "platform/surface.h"

// The installed family that stands in for a face name (matched without regard to case);
// other names pass through, an empty name gives the sans-serif stand-in.
QString qtFamilyFor(const std::string& face);

// Code-page 1250 bytes as the given face shows them.
QString textForFace(std::string_view bytes, const std::string& face);

// The Qt font for a description, sized in logical units. deviceScale is the number of
// device pixels per logical unit; it only matters for a height of 0 (the default size).
// smooth turns antialiasing of the glyphs on. A face of the face tables takes its em and
// stretch from them.
QFont qtFontFor(const Font& font, double deviceScale, bool smooth);

// A Qt font with its metrics on a device of some resolution.
struct FontEntry {
  QFont font;
  QFontMetricsF metrics;
};

// qtFontFor of the description and its metrics on device, made once per thread for each
// description, scale, smoothing and device resolution and kept for later calls.
std::shared_ptr<const FontEntry> cachedFont(const Font& font, double deviceScale, bool smooth,
                                            const QPaintDevice* device);
