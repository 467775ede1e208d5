// A palette picture as a PNG file: the fewest bits per pixel that hold its colours, and rows
// compressed as runs, which is what a drawing's picture is made of.
#pragma once

#include <QByteArray>
#include <QImage>

// The PNG bytes of an Indexed8 image whose colours are opaque: 1, 2, 4 or 8 bits per pixel
// by the size of its colour table, with its resolution. Empty for an image
// without colours or when compression fails.
QByteArray palettePng(const QImage& indexed);
