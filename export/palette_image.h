// A picture of few colours as a palette image: the same pixels in a quarter of the bytes,
// which a PNG encoder compresses much faster than full colour.
#pragma once

#include <QImage>
#include <optional>

// The image with a colour table of its own colours and one byte per pixel; nothing when it
// holds more than 256 colours.
std::optional<QImage> paletteImage(const QImage& image);
