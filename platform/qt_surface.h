// The drawing surface on a QPainter: screen image, printer, PDF, SVG or PNG. The window and
// viewport pair becomes the painter's transform; pens scale with it; XOR and invert use
// the raster operations (on a QImage).
#pragma once

#include <QPainter>
#include <functional>
#include <memory>

#include "platform/device_metrics.h"
#include "platform/surface.h"

// Smoothed: text antialiased (printer and PDF output); lines are never antialiased.
enum class TextSmoothing { Off, Smoothed };

class QtSurface : public DrawingSurface {
 public:
  // painter must be active for the surface's lifetime.
  QtSurface(QPainter& painter, DeviceMetrics metrics, TextSmoothing text = TextSmoothing::Off);
  ~QtSurface() override;

  // Asked before every primitive; once it answers false, that and every later primitive
  // draw nothing and return false (a cancelled print job).
  void setAbortCheck(std::function<bool()> keepGoing);
  // A view that magnifies the device by zoom keeps its pens as wide on the screen as at
  // natural size: lines stay crisp, and a one-pixel dotted pen stays one pixel (and visible
  // in XOR mix) at every zoom.
  void setPenZoom(double zoom);
  // While on, the surface keeps the device rectangle of everything it paints (pen widths
  // included), so a view can show just what changed.
  void setDamageTracking(bool on);
  // The rectangle painted since the last call (empty when nothing was), in device pixels.
  QRect takeDamage();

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
