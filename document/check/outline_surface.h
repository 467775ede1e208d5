// A drawing surface that draws through another one with the black brush taken as hollow,
// so filled terminators come out as outlines in the pen's colour (the check's light ghosts).
#pragma once

#include "platform/surface.h"

// Forwards each drawing call to another surface, changing only a black brush into a hollow one. It
// keeps no drawing state of its own: pens, fonts, colours and mapping selected here are set on the
// target and stay there after this object is gone. Whoever wraps a surface must therefore restore
// the target's state afterwards, as drawCheckOverlay does for its ghosts.
class OutlineSurface : public DrawingSurface {
 public:
  // target must outlive this surface.
  explicit OutlineSurface(DrawingSurface& target) : target_(target) {}

  MapMode setMapMode(MapMode mode) override { return target_.setMapMode(mode); }
  void setWindowOrg(int x, int y) override { target_.setWindowOrg(x, y); }
  void setWindowExt(int cx, int cy) override { target_.setWindowExt(cx, cy); }
  void setViewportOrg(int x, int y) override { target_.setViewportOrg(x, y); }
  void setViewportExt(int cx, int cy) override { target_.setViewportExt(cx, cy); }
  // Mapping queries are answered by the target, so code that sizes things from them gets the same
  // result as when drawing directly.
  Extent windowExt() const override { return target_.windowExt(); }
  Extent viewportExt() const override { return target_.viewportExt(); }
  Extent windowOrg() const override { return target_.windowOrg(); }
  Extent viewportOrg() const override { return target_.viewportOrg(); }
  int deviceCaps(DeviceCap cap) const override { return target_.deviceCaps(cap); }

  Pen selectPen(const Pen& pen) override { return target_.selectPen(pen); }
  // The brush returned is whatever the target reports, not the one asked for here: after black is
  // requested, the target has been given hollow.
  Brush selectBrush(Brush brush) override;
  Font selectFont(const Font& font) override { return target_.selectFont(font); }
  MixMode setMixMode(MixMode mode) override { return target_.setMixMode(mode); }
  unsigned setTextAlign(unsigned flags) override { return target_.setTextAlign(flags); }
  Colour setTextColour(Colour colour) override { return target_.setTextColour(colour); }

  bool polyline(const Point* points, int count) override { return target_.polyline(points, count); }
  // Shapes are filled with the brush the target holds at the time. A black brush selected on the
  // target before wrapping is not replaced, so drawCheckOverlay selects hollow first.
  bool polygon(const Point* points, int count) override { return target_.polygon(points, count); }
  bool rectangle(int left, int top, int right, int bottom) override {
    return target_.rectangle(left, top, right, bottom);
  }
  bool ellipse(int left, int top, int right, int bottom) override {
    return target_.ellipse(left, top, right, bottom);
  }
  bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override {
    return target_.arc(left, top, right, bottom, xs, ys, xe, ye);
  }
  bool moveTo(int x, int y) override { return target_.moveTo(x, y); }
  bool lineTo(int x, int y) override { return target_.lineTo(x, y); }
  bool textOut(int x, int y, const char* bytes, int length) override {
    return target_.textOut(x, y, bytes, length);
  }
  Extent textExtent(const char* bytes, int length) override {
    return target_.textExtent(bytes, length);
  }

 private:
  DrawingSurface& target_;
};
