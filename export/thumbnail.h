// The small picture of a drawing that file managers show for its file: the canvas view,
// cut to where the drawing is and fitted in a square.
#pragma once

#include <QRect>
#include <string>

#include "export/export_options.h"

class QImage;

// The bounding box of the pixels that are not white; empty for a white image.
QRect inkBounds(const QImage& image);

// Reads the input and writes its thumbnail; returns an error message, empty on success.
std::string writeThumbnail(const ThumbnailCommand& command);
