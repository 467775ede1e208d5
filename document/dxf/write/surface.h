// A drawing surface that writes what is drawn on it as DXF entities on one layer, so the
// program's own drawing code makes the dimension blocks and the sheet frame. Its device has
// one pixel per sheet unit, as the printer mapping's units per inch at as many pixels.
#pragma once

#include <string>

#include "document/dxf/write/entity_writer.h"
#include "platform/surface.h"

class DxfSurface : public DrawingSurface {
 public:
  DxfSurface(DxfEntityWriter& entities, std::string layer)
      : entities_(entities), layer_(std::move(layer)) {}

  // The device pixel that stands at the sheet's origin (0, 0 unless moved); what is drawn
  // there is written at the sheet's (0, 0).
  void setSheetOrigin(Extent devicePixel) { sheetOrigin_ = devicePixel; }

  MapMode setMapMode(MapMode mode) override;
  void setWindowOrg(int x, int y) override { winOrg_ = {x, y}; }
  void setWindowExt(int cx, int cy) override;
  void setViewportOrg(int x, int y) override { vpOrg_ = {x, y}; }
  void setViewportExt(int cx, int cy) override;
  Extent windowExt() const override { return winExt_; }
  Extent viewportExt() const override { return vpExt_; }
  Extent windowOrg() const override { return winOrg_; }
  Extent viewportOrg() const override { return vpOrg_; }
  int deviceCaps(DeviceCap cap) const override;

  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(Brush brush) override;
  Font selectFont(const Font& font) override;
  MixMode setMixMode(MixMode mode) override;
  unsigned setTextAlign(unsigned flags) override;
  Colour setTextColour(Colour colour) override;

  // Every primitive succeeds: the entities go to memory. A polygon in the black brush with
  // three or four corners is a SOLID, any other polygon its outline; an ellipse in the black
  // brush a filled disc.
  bool polyline(const Point* points, int count) override;
  bool polygon(const Point* points, int count) override;
  bool rectangle(int left, int top, int right, int bottom) override;
  bool ellipse(int left, int top, int right, int bottom) override;
  bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
  bool moveTo(int x, int y) override;
  bool lineTo(int x, int y) override;
  bool textOut(int x, int y, const char* bytes, int length) override;
  // The box of the DXF text textOut would write: its face's advance widths at the font's
  // em. A DXF text keeps its face's proportions, so a condensed font does not narrow it.
  Extent textExtent(const char* bytes, int length) override;

 private:
  double scaleX() const;
  double scaleY() const;
  // Logical coordinates to sheet units through the mapping and the sheet's origin.
  SheetPoint toSheet(double x, double y) const;
  SheetPoint toSheet(Point p) const { return toSheet(p.x, p.y); }
  void line(Point a, Point b) { entities_.line(toSheet(a), toSheet(b), layer_); }

  DxfEntityWriter& entities_;
  std::string layer_;
  Extent sheetOrigin_;
  MapMode mapMode_ = MapMode::Text;
  Extent winOrg_, winExt_{1, 1}, vpOrg_, vpExt_{1, 1};
  Pen pen_;
  Brush brush_ = Brush::White;
  Font font_;
  MixMode mix_ = MixMode::Copy;
  unsigned align_ = 0;
  Colour textColour_ = rgb(0, 0, 0);
  Point current_;  // where moveTo and lineTo left the position, in logical units
};
