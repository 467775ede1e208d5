// The tools' context on the canvas: the choice dialog by the click as the viewport shows
// it, snapping by the canvas's switch and the Shift key of the event being handled.
#include "app/canvas_tool_context.h"

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/view_mapping.h"
#include "document/drawing.h"
#include "document/snapping.h"

CanvasSurface CanvasToolContext::canvasSurface() {
  return canvas_.surfaces().canvasSurface(drawing_.layout.canvasScale);
}

void CanvasToolContext::beginDrag() { canvas_.beginDrag(); }

void CanvasToolContext::releaseCapture() { canvas_.endDrag(); }

std::int16_t CanvasToolContext::askChoice(const char* resourceName, Point clickPixels) {
  // The click as it shows in the viewport, which stands in for the canvas's outer size.
  const QPoint s = canvas_.scrollOffset();
  const double zoom = canvas_.zoom();
  TChoiceDialog dialog(canvas_.window(), resourceName, canvas_.viewport(),
                       viewportPositionOf(clickPixels.x, s.x(), zoom),
                       viewportPositionOf(clickPixels.y, s.y(), zoom));
  return dialog.choose();
}

std::optional<Point> CanvasToolContext::snapTarget(Point p) {
  if (!canvas_.snapping() || canvas_.eventModifiers().testFlag(Qt::ShiftModifier))
    return std::nullopt;
  const std::optional<SnapTarget> target = findSnapTarget(drawing_, p);
  if (!target) return std::nullopt;
  return target->point;
}

void CanvasToolContext::markerToggled(Point p) { canvas_.toggleShownMarker(p); }

bool CanvasToolContext::markerShown(Point p) const { return canvas_.markerShown(p); }
