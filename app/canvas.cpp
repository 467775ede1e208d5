// The canvas: its off-screen image and the surfaces drawing on it, the whole repaint
// through the rendering pass, and the delivery of the mouse to the selected tool.
#include "document/drawing.h"

#include "app/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QtMath>
#include <algorithm>

#include "app/choice_dialog.h"
#include "app/tool.h"
#include "platform/qt_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

struct TCanvas::HeldSurface {
  explicit HeldSurface(QPainter& painter, DeviceMetrics metrics) : surface(painter, metrics) {}
  QtSurface surface;
};

TCanvas::TCanvas(QWidget* parent, TTool** currentToolCell, TDrawing& drawing)
    : QFrame(parent), currentToolCell_(currentToolCell), drawing_(drawing) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive with or without a button; only a drag passes them on.
  setMouseTracking(true);
  drawing_.setCanvasServices(this);
  updateCursor();
}

TCanvas::~TCanvas() {
  drawing_.setCanvasServices(nullptr);
  held_.clear();
  imagePainter_.reset();
}

DeviceMetrics TCanvas::metrics() const {
  return DeviceMetrics{logicalDpiX(), logicalDpiY(), image_.width(), image_.height()};
}

DrawingSurface* TCanvas::getCanvasSurface() {
  // One painter serves every surface held at a time; a nested surface starts from and
  // gives back the painter state of the one before it.
  if (imagePainter_)
    imagePainter_->save();
  else
    imagePainter_ = std::make_unique<QPainter>(&image_);
  held_.push_back(std::make_unique<HeldSurface>(*imagePainter_, metrics()));
  return &held_.back()->surface;
}

void TCanvas::releaseCanvasSurface(DrawingSurface* surface) {
  const auto it = std::find_if(held_.begin(), held_.end(),
                               [surface](const auto& h) { return &h->surface == surface; });
  if (it == held_.end()) return;
  held_.erase(it);
  if (!held_.empty()) {
    imagePainter_->restore();
  } else {
    imagePainter_.reset();
    if (image_.size() != contentsRect().size()) resizeImage();
  }
  update();
}

void TCanvas::requestRepaint() {
  wholeRepaintPending_ = true;
  update();
}

std::int16_t TCanvas::askLineUp(std::int16_t pixelX, std::int16_t pixelY) {
  return askChoice("CHOOSELINEUP", Point{pixelX, pixelY});
}

void TCanvas::beginDrag() {
  dragActive_ = 1;
  grabMouse();
}

void TCanvas::releaseCapture() {
  releaseMouse();
  dragActive_ = 0;  // a drag given up before its release gets no more moves either
}

std::int16_t TCanvas::askChoice(const char* resourceName, Point clickPixels) {
  TChoiceDialog dialog(window(), resourceName, this, clickPixels.x, clickPixels.y);
  return dialog.choose();
}

void TCanvas::updateCursor() {
  if (currentTool())
    setCursor(currentTool()->toolCursor);
  else
    unsetCursor();
}

void TCanvas::resizeImage() {
  image_ = QImage(contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  wholeRepaintPending_ = true;
}

void TCanvas::renderWhole() {
  wholeRepaintPending_ = false;
  const auto render = [this](QPainter& painter) {
    painter.fillRect(image_.rect(), Qt::white);
    if (canvasScale.canvasPixelWidth == 0) return;  // no scale before the first layout
    QtSurface surface(painter, metrics());
    setScreenMapping(surface);
    drawing_.drawAll(surface, 1);
  };
  if (!imagePainter_) {
    QPainter painter(&image_);
    render(painter);
    return;
  }
  imagePainter_->save();
  imagePainter_->resetTransform();
  render(*imagePainter_);
  imagePainter_->restore();
}

void TCanvas::paintEvent(QPaintEvent* event) {
  if (wholeRepaintPending_) renderWhole();
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
  painter.end();
  QFrame::paintEvent(event);
}

void TCanvas::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // A held painter keeps the old image until it is released.
  if (!imagePainter_) resizeImage();
}

Point TCanvas::toUnits(const QMouseEvent* event) const {
  const QPoint client = QPoint(qFloor(event->position().x()), qFloor(event->position().y())) -
                        contentsRect().topLeft();
  return Point{pixelsToUnits(std::int16_t(client.x())), pixelsToUnits(std::int16_t(client.y()))};
}

void TCanvas::mousePressEvent(QMouseEvent* event) {
  TTool* tool = currentTool();
  if (!tool) return;
  if (event->button() == Qt::LeftButton)
    tool->leftDown(toUnits(event));
  else if (event->button() == Qt::RightButton)
    tool->rightDown(toUnits(event));
  if (dragActive_) update();  // the grabbed dimension drawn on the held drag surface
  Q_EMIT toolHandled(tool, event->button());
}

void TCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragActive_ == 0 || !currentTool()) return;
  currentTool()->mouseMove(toUnits(event));
  // A drag keeps its surface for the whole gesture, so its rubber band is shown here.
  update();
}

void TCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragActive_ == 0) return;
  TTool* tool = currentTool();
  if (tool) tool->leftUp();
  dragActive_ = 0;
  requestRepaint();
  if (tool) Q_EMIT toolHandled(tool, Qt::LeftButton);
}
