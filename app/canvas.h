// TCanvas: the bordered child that shows the drawing. It keeps an off-screen image of its
// client area, so the drawing table and the tools can draw on it at any moment (markers,
// XOR rubber bands); it hands every mouse press, and during a drag the moves and the
// release, to the selected tool in drawing units.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tool_context.h"
#include "document/canvas_services.h"
#include "platform/point.h"

class TTool;
struct DeviceMetrics;

class TCanvas : public QFrame, public CanvasServices, public ToolContext {
  Q_OBJECT
 public:
  // Reads the selected tool from *currentToolCell; becomes drawing's canvas services.
  TCanvas(QWidget* parent, TTool** currentToolCell, TDrawing& drawing);
  ~TCanvas() override;

  // CanvasServices and ToolContext.
  DrawingSurface* getCanvasSurface() override;
  void releaseCanvasSurface(DrawingSurface* surface) override;
  void requestRepaint() override;
  std::int16_t askLineUp(std::int16_t pixelX, std::int16_t pixelY) override;
  TDrawing& drawing() override { return drawing_; }
  void beginDrag() override;
  void releaseCapture() override;
  std::int16_t askChoice(const char* resourceName, Point clickPixels) override;

  std::int16_t dragActive() const { return dragActive_; }
  // The client-area image as it stands (a pending whole repaint not yet done).
  const QImage& image() const { return image_; }
  // Sets the cursor of the selected tool.
  void updateCursor();

 Q_SIGNALS:
  // The tool has handled a press, or the release that ends its drag: a gesture may have
  // changed the drawing.
  void toolHandled(TTool* tool, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct HeldSurface;

  Point toUnits(const QMouseEvent* event) const;
  TTool* currentTool() const { return *currentToolCell_; }
  void renderWhole();
  void resizeImage();
  DeviceMetrics metrics() const;

  TTool** currentToolCell_;
  TDrawing& drawing_;
  std::int16_t dragActive_ = 0;
  QImage image_;
  bool wholeRepaintPending_ = true;
  // Surfaces handed out and not yet released; they share one painter on the image.
  std::unique_ptr<QPainter> imagePainter_;
  std::vector<std::unique_ptr<HeldSurface>> held_;
};
