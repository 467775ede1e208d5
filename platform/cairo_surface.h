// The drawing surface on a cairo context, for vector pages (the sheet's PDF): the window and
// viewport pair maps logical units to the device pixels the context's own matrix places on
// the page; pens, brushes and text follow the Qt surface's rules, text in the table faces.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/device_metrics.h"
#include "platform/surface.h"

class CairoSurface : public DrawingSurface {
 public:
  // cr stays valid for the surface's lifetime; its matrix at construction maps device
  // pixels to the page. A vector page has no raster operations: every mix mode copies.
  CairoSurface(cairo_t* cr, DeviceMetrics metrics);
  ~CairoSurface() override;

  MapMode setMapMode(MapMode mode) override;
  void setWindowOrg(int x, int y) override;
  void setWindowExt(int cx, int cy) override;
  void setViewportOrg(int x, int y) override;
  void setViewportExt(int cx, int cy) override;
  Extent windowExt() const override;
  Extent viewportExt() const override;
  Extent windowOrg() const override;
  Extent viewportOrg() const override;
  int deviceCaps(DeviceCap cap) const override;

  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(Brush brush) override;
  Font selectFont(const Font& font) override;
  MixMode setMixMode(MixMode mode) override;
  unsigned setTextAlign(unsigned flags) override;
  Colour setTextColour(Colour colour) override;

  bool polyline(const Point* points, int count) override;
  bool polygon(const Point* points, int count) override;
  bool rectangle(int left, int top, int right, int bottom) override;
  bool ellipse(int left, int top, int right, int bottom) override;
  bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
  bool moveTo(int x, int y) override;
  bool lineTo(int x, int y) override;
  bool textOut(int x, int y, const char* bytes, int length) override;
  Extent textExtent(const char* bytes, int length) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
