// Pictures of many megabytes with their pixels in memory the kernel may map in 2 MiB pages:
// painting one page-faults a few times instead of thousands.
#pragma once

#include <QImage>
#include <QSize>

// An image of the size and format whose pixels are not yet set; a plain QImage where such
// memory cannot be had.
QImage largeImage(QSize size, QImage::Format format);
