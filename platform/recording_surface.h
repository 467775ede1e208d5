// A drawing surface that draws nothing and records every call in logical units, so tests
// can assert on exact geometry, pens, fonts and order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

struct RecordedCall {
  std::string op;         // the method name: "polyline", "textOut", "selectPen", ...
  std::vector<int> args;  // coordinates and numbers in call order
  std::string text;       // the bytes of textOut
  // State in force when the call was made.
  Pen pen;
  Brush brush = Brush::White;
  Font font;
  MixMode mix = MixMode::Copy;
  unsigned align = 0;
  Colour textColour = rgb(0, 0, 0);
};

class RecordingSurface : public DrawingSurface {
 public:
  RecordingSurface();

  std::vector<RecordedCall> calls;
  // Primitives that succeed before every further primitive fails; -1 never fails.
  int failAfter = -1;

  void setDeviceCaps(DeviceCap cap, int value) { caps_[cap] = value; }
  void clear() { calls.clear(); }
  // Only the drawing primitives (polyline, polygon, rectangle, ellipse, arc, moveTo,
  // lineTo, textOut), in order.
  std::vector<RecordedCall> primitives() const;
  // One line per call, e.g. "polyline 0 0 100 0" or "textOut 10 20 \"25\"".
  std::string transcript() const;

  const Pen& currentPen() const { return pen_; }
  Brush currentBrush() const { return brush_; }
  const Font& currentFont() const { return font_; }
  MixMode currentMix() const { return mix_; }
  unsigned currentAlign() const { return align_; }
  Colour currentTextColour() const { return textColour_; }

  MapMode setMapMode(MapMode mode) override;
  void setWindowOrg(int x, int y) override;
  void setWindowExt(int cx, int cy) override;
  void setViewportOrg(int x, int y) override;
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

  bool polyline(const Point* points, int count) override;
  bool polygon(const Point* points, int count) override;
  bool rectangle(int left, int top, int right, int bottom) override;
  bool ellipse(int left, int top, int right, int bottom) override;
  bool arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) override;
  bool moveTo(int x, int y) override;
  bool lineTo(int x, int y) override;
  bool textOut(int x, int y, const char* bytes, int length) override;
  // A fixed advance per character, so tests can compute widths exactly: the selected
  // font's width when it has one, else half its height (as an absolute value); cy is that
  // height. Not recorded, as it draws nothing.
  Extent textExtent(const char* bytes, int length) override;

 private:
  RecordedCall& record(const std::string& op, std::vector<int> args);
  bool primitive(const std::string& op, std::vector<int> args, std::string text = {});

  std::map<DeviceCap, int> caps_;
  MapMode mapMode_ = MapMode::Text;
  Extent winOrg_, winExt_{1, 1}, vpOrg_, vpExt_{1, 1};
  Pen pen_;
  Brush brush_ = Brush::White;
  Font font_;
  MixMode mix_ = MixMode::Copy;
  unsigned align_ = 0;
  Colour textColour_ = rgb(0, 0, 0);
  int primitivesDone_ = 0;
};
