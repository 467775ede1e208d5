// Recording a dimension under the screen mapping and the sheet under the printer mapping.
#include "document/dxf/write/recorded_drawing.h"

#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// One device pixel per unit: the printer mapping's 256 * unitFactor units per inch at as
// many pixels per inch, so viewport origins (in pixels) are offsets in units.
constexpr int unitsPerInch = 256 * unitFactor;
// The A4 page in those pixels: 297 mm high, 210 mm wide.
constexpr int a4HeightPixels = 29934;
constexpr int a4WidthPixels = 21165;

std::vector<DxfEntityWriter::Piece> allPrimitives(const RecordingSurface& surface, std::size_t from,
                                                  int dx, int dy) {
  static const std::vector<std::string> primitives = {
      "polyline", "polygon", "rectangle", "ellipse", "arc", "moveTo", "lineTo", "textOut"};
  std::vector<DxfEntityWriter::Piece> pieces;
  for (std::size_t i = from; i < surface.calls.size(); ++i)
    for (const std::string& op : primitives)
      if (surface.calls[i].op == op) pieces.push_back({&surface.calls[i], dx, dy});
  return pieces;
}

}  // namespace

RecordedPieces recordDimension(TDrawing& drawing, int slot) {
  RecordedPieces r;
  r.surface = std::make_unique<RecordingSurface>();
  if (canvasScale.canvasPixelWidth != 0) setScreenMapping(*r.surface);
  drawing.drawDimension(slot, *r.surface);
  r.pieces = allPrimitives(*r.surface, 0, 0, 0);
  return r;
}

// The sheet draws the drawing under one viewport origin and then moves the origin for the
// frame; the frame's pieces keep that move, so they stand where the paper shows them.
RecordedPieces recordSheetFrame(TDrawing& drawing, const DrawingData& data) {
  RecordedPieces r;
  r.surface = std::make_unique<RecordingSurface>();
  RecordingSurface& s = *r.surface;
  s.setDeviceCaps(DeviceCap::LogPixelsX, unitsPerInch);
  s.setDeviceCaps(DeviceCap::LogPixelsY, unitsPerInch);
  s.setDeviceCaps(DeviceCap::HorzRes, a4WidthPixels);
  s.setDeviceCaps(DeviceCap::VertRes, a4HeightPixels);
  setPrinterMapping(s);
  s.clear();
  drawing.printSheet(s, Dimensions::Drawn, nullptr, data);
  std::vector<std::size_t> origins;
  for (std::size_t i = 0; i < s.calls.size(); ++i)
    if (s.calls[i].op == "setViewportOrg") origins.push_back(i);
  if (origins.size() < 2) return r;
  const std::vector<int>& drawingOrigin = s.calls[origins[origins.size() - 2]].args;
  const std::vector<int>& frameOrigin = s.calls[origins.back()].args;
  r.pieces = allPrimitives(s, origins.back() + 1, frameOrigin[0] - drawingOrigin[0],
                           frameOrigin[1] - drawingOrigin[1]);
  return r;
}
