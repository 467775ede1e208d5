// The one thing the outline surface changes on its way to the target: the black brush.
#include "document/check/outline_surface.h"

Brush OutlineSurface::selectBrush(Brush brush) {
  return target_.selectBrush(brush == Brush::Black ? Brush::Hollow : brush);
}
