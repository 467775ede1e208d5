// TCanvas: the bordered scroll area that shows the logical canvas, the whole sheet at the
// scale fixed at the first layout, at a zoom. It keeps an off-screen image of the visible
// part, so the drawing table and the tools can draw on it at any moment (markers, XOR
// rubber bands) through the same view transform, by the services it owns (CanvasSurfaces
// for the drawing, CanvasToolContext for the tools); it hands every mouse press, and during
// a drag the moves and the release, to the selected tool in drawing units. The sheet outline
// and the snap marker are painted over the image, never into it; a view overlay is drawn
// into it after the drawing at every whole repaint, and never reaches the table.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/canvas_surfaces.h"
#include "app/canvas_tool_context.h"
#include "app/slot_bounds.h"
#include "document/drawing_data.h"
#include "platform/point.h"

class TDrawing;
class TTool;
class DrawingSurface;
struct DeviceMetrics;

class TCanvas : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Gives drawing its canvas services; hands the mouse to no tool until one is selected.
  TCanvas(QWidget* parent, TDrawing& drawing);
  ~TCanvas() override;

  // The context the tools work in, and the drawing's services on this canvas.
  ToolContext& toolContext() { return toolContext_; }
  CanvasSurfaces& surfaces() { return surfaces_; }
  // The whole canvas is drawn anew at the next paint; the click markers go.
  void requestRepaint();
  // Moves and the release go to the current tool, with the mouse captured; and no more.
  void beginDrag();
  void endDrag();
  bool dragActive() const { return dragActive_; }
  // The keyboard modifiers of the mouse event being handed to the tool.
  Qt::KeyboardModifiers eventModifiers() const { return modifiers_; }
  // The click markers the tools drew and have not removed, kept across changes of the view.
  void toggleShownMarker(Point p);
  bool markerShown(Point p) const;
  // The image of the visible part as it stands (a pending whole repaint not yet done).
  const QImage& image() const { return image_; }
  // The tool that gets the mouse from now on (null: none), with its cursor.
  void selectTool(TTool* tool);
  TTool* currentTool() const { return tool_; }

  // The logical canvas: canvasPixelWidth x canvasPixelHeight of the fixed scale.
  QSize logicalSize() const;
  double zoom() const { return zoom_; }
  // The viewport's left and top edges in zoomed logical pixels; negative on the left while
  // the sheet, narrower than the viewport, stands in its middle.
  QPoint scrollOffset() const;
  // The zoom and the scroll bars' positions, as a file's remembered view keeps them.
  struct View {
    double zoom = 1.0;
    QPoint scroll;
  };
  View view() const;
  // Shows a view as near as this window allows: the zoom within the ladder's range, the
  // scroll within the bars' ranges.
  void setView(const View& view);
  // The drawing's figures and dimensions with 10 mm around them, centred, at the largest
  // zoom of the ladder up to natural size at which they fit; an empty drawing at natural
  // size from the top of the sheet.
  void showDrawing();
  // The box of the drawing's figures and dimensions in logical pixels; empty: none.
  QRect drawingBox() const;
  // The per-slot boxes the whole repaint skips slots by.
  const SlotBounds& slotBounds() const { return slotBounds_; }
  // Zooms about a viewport point (the viewport's centre when none is given).
  void setZoom(double zoom, std::optional<QPointF> anchor = std::nullopt);
  void zoomIn();
  void zoomOut();
  void zoomToNaturalSize();
  void zoomToWidth();
  void zoomToWholeSheet();
  // The snap marker off the screen until the pointer moves again.
  void clearSnapMarker() { showSnapMarker(std::nullopt); }
  // The scale was fixed or the logical canvas changed: the scroll ranges follow.
  void updateScrollRanges();

  // The logical pixel under a viewport position at the current zoom and scroll.
  QPoint logicalPixelAt(QPointF viewportPosition) const;

  bool snapping() const { return snapping_; }
  void setSnapping(bool on);
  // Where the outline asks for the sheet size; A4 without one.
  void setSheetSizeSource(std::function<SheetSize()> sheetSize) {
    sheetSize_ = std::move(sheetSize);
  }
  // The snap marker's target in units, while one is shown.
  std::optional<Point> snapMarker() const { return marker_; }

  // Draws over the drawing under the screen mapping, for the view only; empty: none. Setting
  // it (again) shows what it draws now.
  using ViewOverlay = std::function<void(DrawingSurface&)>;
  void setViewOverlay(ViewOverlay overlay);
  bool hasViewOverlay() const { return bool(viewOverlay_); }
  // Scrolls a point in units to the middle of the viewport when it is out of view.
  void scrollToShow(Point p);

 Q_SIGNALS:
  // The tool has handled a press, or the release that ends its drag: a gesture may have
  // changed the drawing.
  void toolHandled(TTool* tool, Qt::MouseButton button);
  // A move of a drag reached the tool (its next-step hint may follow the pointer).
  void toolMoved(TTool* tool);
  // Escape was pressed on the canvas: the gestures under way are to end.
  void escapePressed();

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class CanvasSurfaces;

  // The last surface went back: the image may take the viewport's size again.
  void surfacesReleased();
  void updateCursor();

  void pressAt(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void moveAt(QPointF position, Qt::KeyboardModifiers modifiers);
  void releaseAt(Qt::MouseButton button);
  Point toUnits(QPointF position) const;
  bool viewLocked() const { return dragActive_ || surfaces_.anyHeld(); }
  // How far the sheet stands in from the viewport's left edge when it is narrower.
  int centringMargin() const;
  // The zoom set and the scroll bars at the given offset (scrollOffset() terms).
  void applyZoomAndOffset(double zoom, QPoint offset);
  QTransform viewTransform() const;
  void renderWhole();
  void resizeImage();
  // The off-screen image in viewport (logical) pixels, and whether it has the viewport's
  // size at the screen's current pixel ratio.
  QRectF imageLogicalRect() const;
  double penZoom() const;
  bool imageFitsViewport() const;
  QSize devicePixelsOf(QSize logical) const;
  DeviceMetrics metrics() const;
  void paintOverlays(QPainter& painter) const;
  void showSnapMarker(std::optional<Point> target);
  // Schedules the paint of what the tools drew on their held surfaces since the last time.
  void showDrawnOnHeldSurfaces();
  // The view moved or zoomed: the same drawing and markers drawn anew at the new place.
  void viewChanged();

  TTool* tool_ = nullptr;  // owned by the palette
  TDrawing& drawing_;
  CanvasSurfaces surfaces_{*this};
  CanvasToolContext toolContext_;
  bool dragActive_ = false;
  QImage image_;
  bool wholeRepaintPending_ = true;
  SlotBounds slotBounds_;
  // The click markers of the gestures under way, drawn again at every whole repaint; the
  // tools take them off themselves when their gestures end.
  std::vector<Point> shownMarkers_;

  double zoom_ = 1.0;
  int wheelZoomDelta_ = 0;  // Ctrl and the wheel: the part of a notch not yet zoomed
  bool snapping_ = true;
  Qt::KeyboardModifiers modifiers_;  // of the mouse event being handed to the tool
  std::function<SheetSize()> sheetSize_;
  std::optional<Point> marker_;
  ViewOverlay viewOverlay_;
};
