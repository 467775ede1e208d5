// The canvas: the scroll area over the logical canvas, its off-screen image of the visible
// part, the whole repaint through the rendering pass, the overlays, zoom and scroll, and the
// delivery of the mouse to the selected tool.
#include "app/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/marker.h"
#include "app/sheet_outline.h"
#include "app/slot_bounds.h"
#include "app/tool.h"
#include "app/view_mapping.h"
#include "document/drawing.h"
#include "platform/qt_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

constexpr int scrollLineStep = 20;  // viewport pixels per wheel or arrow step
constexpr int wheelNotch = 120;     // angle delta of one notch of a mouse wheel
const QColor outlineColour(190, 190, 190);
const QColor markerColour(0, 120, 255);
constexpr int markerHalfSide = 5;  // viewport pixels

bool isMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

}  // namespace

TCanvas::TCanvas(QWidget* parent, TDrawing& drawing)
    : QAbstractScrollArea(parent), drawing_(drawing), toolContext_(*this, drawing) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive with or without a button; only a drag passes them on to the tool.
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->setCursor(Qt::ArrowCursor);
    bar->setSingleStep(scrollLineStep);
  }
  drawing_.setCanvasServices(&surfaces_);
  updateCursor();
}

TCanvas::~TCanvas() { drawing_.setCanvasServices(nullptr); }

DeviceMetrics TCanvas::metrics() const {
  // The drawing sees the viewport's logical pixels whatever the screen's pixel ratio.
  const QSize logical = imageLogicalRect().size().toSize();
  return DeviceMetrics{logicalDpiX(), logicalDpiY(), logical.width(), logical.height()};
}

double TCanvas::penZoom() const {
  // Pens keep the device pixels they have on a ratio-1 screen, so one-pixel lines stay one
  // device pixel: sharp, and dotted in XOR as there.
  return zoom_ * image_.devicePixelRatio();
}

QRectF TCanvas::imageLogicalRect() const {
  return QRectF(QPointF(0, 0), image_.deviceIndependentSize());
}

bool TCanvas::imageFitsViewport() const {
  const double ratio = viewport()->devicePixelRatioF();
  return image_.devicePixelRatio() == ratio && image_.size() == devicePixelsOf(viewport()->size());
}

QSize TCanvas::devicePixelsOf(QSize logical) const {
  const double ratio = viewport()->devicePixelRatioF();
  return QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
}

QSize TCanvas::logicalSize() const {
  const CanvasScale& scale = drawing_.layout.canvasScale;
  if (scale.canvasPixelWidth == 0) return QSize(0, 0);
  return QSize(scale.canvasPixelWidth, scale.canvasPixelHeight);
}

QPoint TCanvas::scrollOffset() const {
  return QPoint(horizontalScrollBar()->value() - centringMargin(), verticalScrollBar()->value());
}

int TCanvas::centringMargin() const {
  const int width = int(std::lround(logicalSize().width() * zoom_));
  const int room = viewport()->width();
  return width < room ? (room - width) / 2 : 0;
}

TCanvas::View TCanvas::view() const {
  return View{zoom_, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
}

void TCanvas::setView(const View& view) {
  if (viewLocked()) return;
  zoom_ = clampedZoom(view.zoom);
  updateScrollRanges();
  horizontalScrollBar()->setValue(view.scroll.x());
  verticalScrollBar()->setValue(view.scroll.y());
  viewChanged();
}

void TCanvas::applyZoomAndOffset(double zoom, QPoint offset) {
  zoom_ = zoom;
  updateScrollRanges();
  horizontalScrollBar()->setValue(offset.x() + centringMargin());
  verticalScrollBar()->setValue(offset.y());
  viewChanged();
}

QRect TCanvas::drawingBox() const {
  const QSize logical = logicalSize();
  if (logical.isEmpty()) return QRect();
  // Only where the drawing draws is wanted, not its pixels: a one-pixel image will do.
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  QtSurface surface(painter,
                    DeviceMetrics{logicalDpiX(), logicalDpiY(), logical.width(), logical.height()});
  surface.setDamageTracking(true);
  setScreenMapping(surface, drawing_.layout.canvasScale);
  drawing_.drawAll(surface, Dimensions::Drawn);
  return surface.takeDamage();
}

void TCanvas::showDrawing() {
  const QSize logical = logicalSize();
  if (logical.isEmpty() || viewLocked()) return;
  QRect box = drawingBox();
  if (box.isEmpty()) {
    applyZoomAndOffset(1.0, QPoint(0, 0));
    return;
  }
  const int margin =
      unitsToPixels(drawing_.layout.canvasScale, std::int16_t(100 * unitFactor));  // 10 mm
  // Past the sheet's edges the view cannot scroll: what lies beyond is no part to show.
  box = box.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), logical);
  // The viewport at a zoom: the frame's room less the scroll bars the sheet then needs.
  const QSize room = maximumViewportSize();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  const auto viewportAt = [&](double zoom) {
    QSize v = room;
    const bool tall = std::lround(logical.height() * zoom) > room.height();
    if (tall) v.rwidth() -= bar;
    if (std::lround(logical.width() * zoom) > v.width()) {
      v.rheight() -= bar;
      if (!tall && std::lround(logical.height() * zoom) > v.height()) v.rwidth() -= bar;
    }
    return v;
  };
  double zoom = 1.0;
  for (; zoom > minimumZoom; zoom = zoomedOut(zoom)) {
    const QSize v = viewportAt(zoom);
    if (std::lround(box.width() * zoom) <= v.width() &&
        std::lround(box.height() * zoom) <= v.height())
      break;
  }
  const QSize v = viewportAt(zoom);
  const QPointF centre = QPointF(box.center()) * zoom;
  applyZoomAndOffset(zoom, QPoint(int(std::lround(centre.x() - v.width() / 2.0)),
                                  int(std::lround(centre.y() - v.height() / 2.0))));
}

// Logical canvas pixels to viewport pixels: zoom, then the scroll offset.
QTransform TCanvas::viewTransform() const {
  const QPoint s = scrollOffset();
  return QTransform(zoom_, 0, 0, zoom_, -s.x(), -s.y());
}

QPoint TCanvas::logicalPixelAt(QPointF viewportPosition) const {
  const QPoint s = scrollOffset();
  return QPoint(::logicalPixelAt(viewportPosition.x(), s.x(), zoom_),
                ::logicalPixelAt(viewportPosition.y(), s.y(), zoom_));
}

Point TCanvas::toUnits(QPointF position) const {
  const QPoint pixel = logicalPixelAt(position);
  const CanvasScale& scale = drawing_.layout.canvasScale;
  return Point{pixelsToUnits(scale, std::int16_t(pixel.x())),
               pixelsToUnits(scale, std::int16_t(pixel.y()))};
}

void TCanvas::surfacesReleased() {
  if (!imageFitsViewport()) resizeImage();
}

void TCanvas::requestRepaint() { viewChanged(); }

void TCanvas::viewChanged() {
  wholeRepaintPending_ = true;
  viewport()->update();
}

void TCanvas::toggleShownMarker(Point p) {
  const auto it = std::find(shownMarkers_.begin(), shownMarkers_.end(), p);
  if (it != shownMarkers_.end())
    shownMarkers_.erase(it);
  else
    shownMarkers_.push_back(p);
}

bool TCanvas::markerShown(Point p) const {
  return std::find(shownMarkers_.begin(), shownMarkers_.end(), p) != shownMarkers_.end();
}

void TCanvas::beginDrag() {
  dragActive_ = true;
  grabMouse();
}

void TCanvas::endDrag() {
  releaseMouse();
  dragActive_ = false;  // a drag given up before its release gets no more moves either
}

void TCanvas::setSnapping(bool on) {
  snapping_ = on;
  if (!on) showSnapMarker(std::nullopt);
}

void TCanvas::selectTool(TTool* tool) {
  tool_ = tool;
  updateCursor();
}

void TCanvas::updateCursor() {
  if (currentTool()) {
    setCursor(currentTool()->toolCursor);
    viewport()->setCursor(currentTool()->toolCursor);
  } else {
    unsetCursor();
    viewport()->unsetCursor();
  }
  if (!currentTool() || !currentTool()->snapsToPoints()) showSnapMarker(std::nullopt);
}

void TCanvas::updateScrollRanges() {
  const QSize logical = logicalSize();
  const QSize view = viewport()->size();
  const int width = int(std::lround(logical.width() * zoom_));
  const int height = int(std::lround(logical.height() * zoom_));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
}

void TCanvas::setZoom(double zoom, std::optional<QPointF> anchor) {
  zoom = clampedZoom(zoom);
  if (zoom == zoom_ || viewLocked()) return;
  const QPointF a = anchor.value_or(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
  const QPoint s = scrollOffset();
  const int x = scrollKeeping(a.x(), s.x(), zoom_, zoom);
  const int y = scrollKeeping(a.y(), s.y(), zoom_, zoom);
  zoom_ = zoom;
  applyZoomAndOffset(zoom, QPoint(x, y));
}

void TCanvas::zoomIn() { setZoom(zoomedIn(zoom_)); }
void TCanvas::zoomOut() { setZoom(zoomedOut(zoom_)); }
void TCanvas::zoomToNaturalSize() { setZoom(1.0); }

// The sheet's width fills the viewport, less the vertical scroll bar that its height
// still needs.
void TCanvas::zoomToWidth() {
  const QSize logical = logicalSize();
  if (logical.isEmpty()) return;
  const QSize room = maximumViewportSize();
  double zoom = zoomToFit(room.width(), logical.width());
  if (std::lround(logical.height() * zoom) > room.height()) {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    zoom = zoomToFit(room.width() - bar, logical.width());
  }
  setZoom(zoom, QPointF(0, 0));
}

void TCanvas::zoomToWholeSheet() {
  const QSize logical = logicalSize();
  if (logical.isEmpty()) return;
  const QSize room = maximumViewportSize();
  setZoom(std::min(zoomToFit(room.width(), logical.width()),
                   zoomToFit(room.height(), logical.height())),
          QPointF(0, 0));
}

void TCanvas::resizeImage() {
  // Device pixels, so lines and numbers are drawn at the screen's own resolution; painters
  // on it still take logical (viewport) coordinates.
  image_ = QImage(devicePixelsOf(viewport()->size().expandedTo(QSize(1, 1))), QImage::Format_RGB32);
  image_.setDevicePixelRatio(viewport()->devicePixelRatioF());
  wholeRepaintPending_ = true;
}

void TCanvas::renderWhole() {
  wholeRepaintPending_ = false;
  const auto render = [this](QPainter& painter) {
    painter.setWorldTransform(QTransform());
    painter.fillRect(imageLogicalRect(), palette().color(QPalette::Dark));
    const QSize logical = logicalSize();
    if (logical.isEmpty()) {  // no scale before the first layout
      painter.fillRect(imageLogicalRect(), Qt::white);
      return;
    }
    painter.setWorldTransform(viewTransform());
    painter.fillRect(QRect(QPoint(0, 0), logical), Qt::white);
    QtSurface surface(painter, metrics());
    surface.setPenZoom(penZoom());
    setScreenMapping(surface, drawing_.layout.canvasScale);
    // Only the slots that reach into the viewport: on a zoomed view of a full table most
    // lie outside it.
    slotBounds_.update(drawing_, logical, logicalDpiX(), logicalDpiY());
    const QRectF visible = viewTransform().inverted().mapRect(imageLogicalRect());
    drawing_.drawAll(surface, Dimensions::Drawn,
                     [&](int i) { return slotBounds_.reaches(i, visible, zoom_); });
    if (viewOverlay_) viewOverlay_(surface);
    for (Point p : shownMarkers_) paintMarker(surface, p, drawing_.layout.canvasScale);
  };
  QPainter* shared = surfaces_.sharedPainter();
  if (!shared) {
    QPainter painter(&image_);
    render(painter);
    return;
  }
  shared->save();
  render(*shared);
  shared->restore();
}

// The sheet's outline lies under the drawing (multiplied into it), the snap marker on top.
void TCanvas::paintOverlays(QPainter& painter) const {
  if (logicalSize().isEmpty()) return;
  const double unitsToLogical =
      drawing_.layout.canvasScale.canvasPixelWidth / double(sheetWidthUnits);
  const QTransform toViewport =
      QTransform::fromScale(unitsToLogical, unitsToLogical) * viewTransform();
  const auto at = [&toViewport](Point p) {
    const QPointF q = toViewport.map(QPointF(p.x, p.y));
    return QPoint(int(std::floor(q.x())), int(std::floor(q.y())));
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.setPen(QPen(outlineColour, 0));
  const SheetSize sheetSize = sheetSize_ ? sheetSize_() : SheetSize::A4;
  for (const OutlineSegment& s : sheetOutline(sheetSize)) painter.drawLine(at(s.from), at(s.to));
  if (marker_) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(markerColour, 2));
    const QPoint c = at(*marker_);
    painter.drawRect(QRect(c - QPoint(markerHalfSide, markerHalfSide),
                           QSize(2 * markerHalfSide, 2 * markerHalfSide)));
  }
  painter.restore();
}

void TCanvas::setViewOverlay(ViewOverlay overlay) {
  viewOverlay_ = std::move(overlay);
  viewChanged();
}

void TCanvas::scrollToShow(Point p) {
  if (viewLocked()) return;
  const CanvasScale& scale = drawing_.layout.canvasScale;
  const QPointF at =
      QPointF(unitsToPixels(scale, p.x) + 0.5, unitsToPixels(scale, p.y) + 0.5) * zoom_;
  const QRect view(scrollOffset(), viewport()->size());
  if (view.contains(at.toPoint())) return;
  horizontalScrollBar()->setValue(int(at.x()) - view.width() / 2);
  verticalScrollBar()->setValue(int(at.y()) - view.height() / 2);
}

void TCanvas::showSnapMarker(std::optional<Point> target) {
  if (marker_ == target) return;
  marker_ = target;
  viewport()->update();
}

void TCanvas::paintEvent(QPaintEvent* event) {
  if (!imageFitsViewport() && !surfaces_.anyHeld()) resizeImage();
  if (wholeRepaintPending_) renderWhole();
  QPainter painter(viewport());
  const QRect shown = event->rect();
  if (image_.devicePixelRatio() == 1.0) {
    painter.drawImage(shown, image_, shown);
  } else {
    // Pixel for pixel: the whole image at the origin, cut to the update region by the
    // painter's clip, instead of a logical rectangle that may end within a device pixel.
    painter.setClipRect(shown);
    painter.drawImage(QPointF(0, 0), image_);
    painter.setClipping(false);
  }
  paintOverlays(painter);
}

void TCanvas::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
  // A held painter keeps the old image until it is released.
  if (!surfaces_.anyHeld() && !imageFitsViewport()) resizeImage();
}

void TCanvas::scrollContentsBy(int, int) { viewChanged(); }

// Mouse events sent to the frame itself (its border) count from the viewport's corner as
// well; the viewport's own events reach the handlers below through the scroll area.
bool TCanvas::event(QEvent* event) {
  if (!isMouseEvent(event->type())) return QAbstractScrollArea::event(event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF position = mouse->position() - QPointF(viewport()->geometry().topLeft());
  switch (event->type()) {
    case QEvent::MouseMove: moveAt(position, mouse->modifiers()); break;
    case QEvent::MouseButtonRelease: releaseAt(mouse->button()); break;
    default: pressAt(position, mouse->button(), mouse->modifiers()); break;
  }
  return true;
}

// The snap marker shows only while the pointer is over the viewport.
bool TCanvas::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) showSnapMarker(std::nullopt);
  return QAbstractScrollArea::viewportEvent(event);
}

void TCanvas::mousePressEvent(QMouseEvent* event) {
  pressAt(event->position(), event->button(), event->modifiers());
}
void TCanvas::mouseMoveEvent(QMouseEvent* event) { moveAt(event->position(), event->modifiers()); }
void TCanvas::mouseReleaseEvent(QMouseEvent* event) { releaseAt(event->button()); }

void TCanvas::pressAt(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  TTool* tool = currentTool();
  if (!tool) return;
  modifiers_ = modifiers;
  tool->clearMessage();
  if (button == Qt::LeftButton)
    tool->leftDown(toUnits(position));
  else if (button == Qt::RightButton)
    tool->rightDown(toUnits(position));
  if (dragActive_) viewport()->update();  // the grabbed dimension drawn on the held drag surface
  Q_EMIT toolHandled(tool, button);
}

void TCanvas::moveAt(QPointF position, Qt::KeyboardModifiers modifiers) {
  TTool* tool = currentTool();
  if (!tool) return;
  modifiers_ = modifiers;
  const Point p = toUnits(position);
  showSnapMarker(tool->snapsToPoints() ? toolContext_.snapTarget(p) : std::nullopt);
  if (!dragActive_) return;
  tool->mouseMove(p);
  Q_EMIT toolMoved(tool);
  // A drag keeps its surface for the whole gesture, so its rubber band is shown here: just
  // where the move drew (the old picture erased and the new one drawn).
  showDrawnOnHeldSurfaces();
}

void TCanvas::showDrawnOnHeldSurfaces() {
  const QRect drawn = surfaces_.takeDamage();
  if (!drawn.isEmpty()) viewport()->update(drawn);
}

void TCanvas::releaseAt(Qt::MouseButton button) {
  if (button != Qt::LeftButton || !dragActive_) return;
  TTool* tool = currentTool();
  if (tool) tool->leftUp();
  dragActive_ = false;
  requestRepaint();
  if (tool) Q_EMIT toolHandled(tool, Qt::LeftButton);
}

void TCanvas::wheelEvent(QWheelEvent* event) {
  if (viewLocked()) {
    event->accept();
    return;
  }
  if (!event->modifiers().testFlag(Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // One step per notch of a wheel; a touchpad's small deltas add up to notches.
  wheelZoomDelta_ += event->angleDelta().y();
  for (; wheelZoomDelta_ >= wheelNotch; wheelZoomDelta_ -= wheelNotch)
    setZoom(zoomedIn(zoom_), event->position());
  for (; wheelZoomDelta_ <= -wheelNotch; wheelZoomDelta_ += wheelNotch)
    setZoom(zoomedOut(zoom_), event->position());
  event->accept();
}

void TCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Q_EMIT escapePressed();
    event->accept();
    return;
  }
  if (viewLocked()) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    return;
  }
  if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}
