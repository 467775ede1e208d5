// CanvasSurfaces: the drawing's services on the canvas. It hands out surfaces that draw on
// the canvas's off-screen image through the view transform (one shared painter for all
// held at a time) and passes on the drawing's repaint requests.
#pragma once

#include <QPainter>
#include <QRect>
#include <memory>
#include <vector>

#include "document/canvas_services.h"

class TCanvas;

class CanvasSurfaces : public CanvasServices {
 public:
  explicit CanvasSurfaces(TCanvas& canvas);
  ~CanvasSurfaces() override;

  void requestRepaint() override;
  // Whether a surface is out; the image must then keep its size and the view its place.
  bool anyHeld() const { return !held_.empty(); }
  // The painter the held surfaces share, or null when none is held.
  QPainter* sharedPainter() const { return painter_.get(); }
  // Where the held surfaces drew since the last call, in viewport pixels.
  QRect takeDamage();

 private:
  struct Held;

  DrawingSurface* getCanvasSurface() override;
  void releaseCanvasSurface(DrawingSurface* surface) override;

  TCanvas& canvas_;
  std::unique_ptr<QPainter> painter_;
  std::vector<std::unique_ptr<Held>> held_;
};
