// The opening report of a DXF drawing with the other scales at which it fits offered as
// buttons of the report's box: keeping the scale it opened at, or opening it again at one.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>
#include <vector>

#include "shapes/drawing_scale.h"

class QWidget;

// The scales of fitting other than current, in their order.
std::vector<DrawingScale> otherScales(const std::vector<DrawingScale>& fitting,
                                      DrawingScale current);

// Shows text with one button per scale besides the one that keeps current; returns the
// scale chosen, or none when the drawing stays as it is.
std::optional<DrawingScale> askScale(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                     const QString& caption, DrawingScale current,
                                     const std::vector<DrawingScale>& others);
