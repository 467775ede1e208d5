// The Angle tool: the vertex click shows a marker; the press on the arm captures the mouse
// and draws a dotted XOR rubber band (the arm, then the swung radius and its arc) until the
// release adds the angle. The vertex, the arm point and the swing's direction take the
// snap points of the drawing.
#include "app/tools/angle_tool.h"

#include <QCoreApplication>
#include <cmath>

#include "app/marker.h"
#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"
#include "shapes/angle.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {
constexpr Point noSwingEnd{-1, -1};

constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Kota kota"),
                          QT_TRANSLATE_NOOP("TTool", "klikni vrh kota"),
                          QT_TRANSLATE_NOOP("TTool", "kot")};
}  // namespace

TAngleTool::TAngleTool(ToolContext& context) : TTool(QStringLiteral("Angle"), context, texts) {}

const char* TAngleTool::laterStep() const {
  // While swinging: the angle the release would give.
  if (dragging())
    return swingValue_.empty()
               ? QT_TRANSLATE_NOOP("TTool", "povleci do drugega kraka in spusti gumb")
               : swingValue_.c_str();
  return waitingForSecond
             ? QT_TRANSLATE_NOOP("TTool", "pritisni na prvi krak in povleci do drugega")
             : nullptr;
}

void TAngleTool::leftDown(Point click) {
  const Point p = context.snapTarget(click).value_or(click);
  if (!waitingForSecond) {
    vertex = p;
    waitingForSecond = true;
    drawMarker(context, p);
    return;
  }
  eraseMarker(context, vertex);
  armPoint = p;
  waitingForSecond = false;
  if (armPoint == vertex) {  // no radius to swing: the gesture is abandoned
    tellWhy(toolMessages::samePoint);
    return;
  }
  startSwing();
}

void TAngleTool::startSwing() {
  context.beginDrag();
  swinging_ = true;
  // One screen pixel wide.
  dragPen = Pen{PenStyle::Dotted,
                static_cast<int>(context.drawing().layout.canvasScale.unitsPerPixel), rgb(0, 0, 0)};
  dragDC = context.canvasSurface();
  armRadius = pointDistance(vertex.x, vertex.y, armPoint.x, armPoint.y);
  armDirection = directionAngle(vertex.x, vertex.y, armPoint.x, armPoint.y);
  swingEnd = noSwingEnd;
  if (!dragDC) return;
  dragDC->selectBrush(Brush::Hollow);
  dragDC->selectPen(dragPen);
  dragDC->setMixMode(MixMode::XorPen);
  dragDC->moveTo(vertex.x, vertex.y);
  dragDC->lineTo(armPoint.x, armPoint.y);
}

void TAngleTool::mouseMove(Point p) {
  if (swingEnd != noSwingEnd) drawSwing();  // XOR again removes the previous one
  swingDirection = swingDirectionTowards(p);
  const double a = tenthsToRadians(swingDirection);
  swingEnd = Point{std::int16_t(vertex.x + roundToInt(armRadius * std::cos(a))),
                   std::int16_t(vertex.y - roundToInt(armRadius * std::sin(a)))};
  drawSwing();
  // The angle's own rule, from the ray through the arm point to the ray through the end.
  const std::int16_t degrees =
      angleValue(directionAngle(vertex.x, vertex.y, armPoint.x, armPoint.y),
                 directionAngle(vertex.x, vertex.y, swingEnd.x, swingEnd.y));
  swingValue_ = QCoreApplication::translate("TTool", "kot: %1°").arg(degrees).toStdString();
}

std::int16_t TAngleTool::swingDirectionTowards(Point p) {
  const std::optional<Point> target = context.snapTarget(p);
  // The vertex itself gives no direction to swing to.
  const Point towards = target && *target != vertex ? *target : p;
  return directionAngle(vertex.x, vertex.y, towards.x, towards.y);
}

void TAngleTool::drawSwing() {
  if (!dragDC) return;
  dragDC->moveTo(vertex.x, vertex.y);
  dragDC->lineTo(swingEnd.x, swingEnd.y);
  dragDC->arc(vertex.x - armRadius, vertex.y - armRadius, vertex.x + armRadius,
              vertex.y + armRadius, armPoint.x, armPoint.y, swingEnd.x, swingEnd.y);
}

void TAngleTool::leftUp() {
  context.releaseCapture();
  swinging_ = false;
  dragDC.reset();
  swingValue_.clear();
  if (swingEnd == noSwingEnd || swingEnd == armPoint) return;
  if (context.drawing().addAngleDimension(vertex, armPoint, swingEnd) < 0) {
    tellWhy(toolMessages::tableFull);
  }
}

void TAngleTool::abandonGesture() {
  if (dragDC) {
    // Drawn once more in XOR, the arm and the swing go as they came.
    if (swingEnd != noSwingEnd) drawSwing();
    dragDC->moveTo(vertex.x, vertex.y);
    dragDC->lineTo(armPoint.x, armPoint.y);
    dragDC.reset();
  }
  if (swinging_) context.releaseCapture();
  swinging_ = false;
  if (waitingForSecond) eraseMarker(context, vertex);
  waitingForSecond = false;
  swingEnd = noSwingEnd;
  swingValue_.clear();
}
