// The size an SVG picture declares: Qt derives it from pixels and a whole-number resolution,
// so the export states the millimetres of the sheet or canvas itself.
#pragma once

#include <QByteArray>
#include <QSizeF>

// Sets the width and height attributes of the root svg element to the given millimetres;
// nothing else in the bytes changes.
void declareSvgSize(QByteArray& svg, QSizeF millimetres);
