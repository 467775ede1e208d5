// Writes the drawing's geometry, given in sheet units, as DXF entities in millimetres:
// figures one by one, and the pieces a drawing surface draws, whose points may fall between
// units.
#pragma once

#include <cstdint>
#include <string>

#include "platform/point.h"
#include "shapes/drawing_scale.h"

struct DxfTextPlacement;

class DL_Dxf;
class DxfStringWriter;

// A point in sheet units, unrounded.
struct SheetPoint {
  double x = 0.0;
  double y = 0.0;
};

class DxfEntityWriter {
 public:
  // The drawing's scale: every coordinate and length is written in true size, the sheet's
  // millimetres times the scale's denominator over its numerator.
  DxfEntityWriter(DL_Dxf& dxf, DxfStringWriter& out, DrawingScale scale = {})
      : dxf_(dxf), out_(out), scale_(scale) {}

  void line(Point a, Point b, const std::string& layer);
  void circle(Point centre, int radius, const std::string& layer);
  // Angles in tenths of a degree, counter-clockwise as the sheet is seen.
  void arc(Point centre, int radius, int startTenths, int endTenths, const std::string& layer);
  // A drawing text: bytes of code page 1250, size its em in tenths of a millimetre, the
  // anchor the bottom-left corner of its cell, rotation in whole degrees.
  void drawingText(Point anchor, int size, int rotation, const std::string& bytes,
                   const std::string& layer);

  // Lengths in sheet units; angles in degrees counter-clockwise as the sheet is seen.
  void line(SheetPoint a, SheetPoint b, const std::string& layer);
  // A filled quadrilateral, its corners in the order 1-2-4-3 that a solid takes them.
  void solid(SheetPoint c1, SheetPoint c2, SheetPoint c3, SheetPoint c4, const std::string& layer);
  void circle(SheetPoint centre, double radius, const std::string& layer);
  void arc(SheetPoint centre, double radius, double startDegrees, double endDegrees,
           const std::string& layer);
  // An ellipse with axes along x and y, between the parameters' angles (0 and 360 for the
  // whole ellipse).
  void ellipse(SheetPoint centre, double radiusX, double radiusY, double startDegrees,
               double endDegrees, const std::string& layer);
  // A filled ellipse with axes along x and y: a fan of solid triangles round its centre,
  // filled by every reader (a wide polyline is not).
  void filledEllipse(SheetPoint centre, double radiusX, double radiusY, const std::string& layer);
  // halign: 0 left, 1 centre, 2 right of the placement's point.
  void text(const DxfTextPlacement& t, int halign, const std::string& style,
            const std::string& value, const std::string& layer);

 private:
  double mm(double sheetMillimetres) const { return scale_.trueSize(sheetMillimetres); }

  DL_Dxf& dxf_;
  DxfStringWriter& out_;
  DrawingScale scale_;
};
