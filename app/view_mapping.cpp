// The zoom ladder and the viewport-to-logical-pixel mapping of the canvas view.
#include "app/view_mapping.h"

#include <algorithm>
#include <cmath>

int logicalPixelAt(double position, int scroll, double zoom) {
  return int(std::floor((position + scroll) / zoom));
}

int viewportPositionOf(int logical, int scroll, double zoom) {
  return int(std::lround(logical * zoom)) - scroll;
}

double clampedZoom(double zoom) {
  // Steps of 1.25 from 1 are exact binary fractions; this only guards fitted zooms.
  if (std::abs(zoom - 1.0) < 1e-9) return 1.0;
  return std::clamp(zoom, minimumZoom, maximumZoom);
}

double zoomedIn(double zoom) { return clampedZoom(zoom * zoomStep); }

double zoomedOut(double zoom) { return clampedZoom(zoom / zoomStep); }

double zoomToFit(int available, int length) {
  if (length <= 0 || available <= 0) return 1.0;
  return clampedZoom(double(available) / length);
}

int scrollKeeping(double anchor, int scroll, double oldZoom, double newZoom) {
  const double logical = (anchor + scroll) / oldZoom;
  return int(std::lround(logical * newZoom - anchor));
}
