// The thumbnail of --thumbnail: the canvas drawn once small to find the drawing, then again
// with that part fitted in the square, both at the canvas's own layout.
#include "export/thumbnail.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "document/drawing.h"
#include "export/export_render.h"

namespace {

// The first drawing is this much smaller than the canvas; a few canvas pixels of error in
// the drawing's bounds do not show at a thumbnail's size.
constexpr int findingReduction = 5;
// White around the drawing, as a part of the longer side of its bounds.
constexpr double marginPart = 0.04;

QRectF drawingBounds(TDrawing& drawing, int width, int height, bool withDimensions) {
  const QSize small(std::max(1, width / findingReduction), std::max(1, height / findingReduction));
  QImage image(small, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    painter.scale(double(small.width()) / width, double(small.height()) / height);
    renderCanvasOn(painter, width, height, drawing, withDimensions);
  }
  const QRect ink = inkBounds(image);
  if (ink.isEmpty()) return QRectF(0, 0, width, height);
  // One small pixel more on every side covers what the reduction rounded away.
  const QRectF found(QPointF(ink.left() - 1, ink.top() - 1),
                     QPointF(ink.right() + 2, ink.bottom() + 2));
  const double sx = double(width) / small.width();
  const double sy = double(height) / small.height();
  QRectF bounds(found.left() * sx, found.top() * sy, found.width() * sx, found.height() * sy);
  const double margin = marginPart * std::max(bounds.width(), bounds.height());
  return bounds.adjusted(-margin, -margin, margin, margin);
}

}  // namespace

QRect inkBounds(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int left = rgb.width(), right = -1, top = rgb.height(), bottom = -1;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if ((line[x] & 0xffffff) == 0xffffff) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::string writeThumbnail(const ThumbnailCommand& command) {
  Conversion options;  // the canvas of the default width, as the program lays it out
  options.input = command.input;
  options.inputKind = command.inputKind;
  const int width = options.width;
  const int height = canvasHeightFor(width);
  TDrawing drawing;
  drawing.layout.fixCanvasScale(std::int16_t(width), std::int16_t(height));
  DrawingData data;
  std::string warning;  // a thumbnail shows what could be read; the file manager tells nobody
  if (std::string error = loadInput(options, drawing, data, warning); !error.empty()) return error;

  const QRectF bounds = drawingBounds(drawing, width, height, options.withDimensions);
  const int size = command.size;
  const double scale = size / std::max(bounds.width(), bounds.height());
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(QRect(0, 0, size, size));
    // The bounds' centre at the square's.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    renderCanvasOn(painter, width, height, drawing, options.withDimensions);
  }
  return writePicture(command.output, AtLink::Follow, image);
}
