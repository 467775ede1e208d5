// Writes the drawing's geometry, given in sheet units, as DXF entities in millimetres:
// figures one by one, and whatever a drawing operation drew on a recording surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/point.h"
#include "platform/recording_surface.h"

struct DxfTextPlacement;

class DL_Dxf;
class DxfStringWriter;

class DxfEntityWriter {
 public:
  DxfEntityWriter(DL_Dxf& dxf, DxfStringWriter& out) : dxf_(dxf), out_(out) {}

  void line(Point a, Point b, const std::string& layer);
  void circle(Point centre, int radius, const std::string& layer);
  // Angles in tenths of a degree, counter-clockwise as the sheet is seen.
  void arc(Point centre, int radius, int startTenths, int endTenths, const std::string& layer);
  // A drawing text: bytes of code page 1250, size its em in tenths of a millimetre, the
  // anchor the bottom-left corner of its cell, rotation in whole degrees.
  void drawingText(Point anchor, int size, int rotation, const std::string& bytes,
                   const std::string& layer);

  // Every primitive of the calls as entities; each point is moved by the offset (in
  // units) of its call, so pieces drawn under different viewport origins line up.
  struct Piece {
    const RecordedCall* call;
    int dx = 0;
    int dy = 0;
  };
  void recorded(const std::vector<Piece>& pieces, const std::string& layer);

 private:
  void polyline(const RecordedCall& call, int dx, int dy, const std::string& layer);
  void filledPolygon(const RecordedCall& call, int dx, int dy, const std::string& layer);
  void ellipse(const RecordedCall& call, int dx, int dy, const std::string& layer);
  void recordedArc(const RecordedCall& call, int dx, int dy, const std::string& layer);
  void recordedText(const RecordedCall& call, int dx, int dy, const std::string& layer);
  void text(const DxfTextPlacement& t, int halign, const std::string& style,
            const std::string& value, const std::string& layer);

  DL_Dxf& dxf_;
  DxfStringWriter& out_;
  Point penAt_;  // where moveTo left the current position
};
