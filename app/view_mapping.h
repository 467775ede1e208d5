// The view of the logical canvas in the scroll area: the zoom ladder and the one mapping
// from a viewport position to the logical canvas pixel under it, and back for painting.
#pragma once

inline constexpr double minimumZoom = 0.25;
inline constexpr double maximumZoom = 8.0;
inline constexpr double zoomStep = 1.25;

// The logical pixel under a viewport position (viewport pixels, fractions allowed) with the
// scroll offset in zoomed pixels: floor((position + scroll) / zoom).
int logicalPixelAt(double position, int scroll, double zoom);
// The viewport position of a logical pixel's top-left corner: the inverse of the above,
// rounded to the nearest viewport pixel.
int viewportPositionOf(int logical, int scroll, double zoom);

// One step up or down the ladder, kept within minimumZoom..maximumZoom.
double zoomedIn(double zoom);
double zoomedOut(double zoom);
double clampedZoom(double zoom);
// The zoom that makes length logical pixels fill available viewport pixels.
double zoomToFit(int available, int length);
// The scroll offset that keeps the logical point under anchor (viewport pixels) in place
// when the zoom changes from oldZoom to newZoom.
int scrollKeeping(double anchor, int scroll, double oldZoom, double newZoom);
