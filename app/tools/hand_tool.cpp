// The Hand tool: holds the canvas surface and the dotted drag pen for the whole drag; the
// drawing redraws the grabbed dimension on it in XOR at every move.
#include "app/tools/hand_tool.h"

#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"

namespace {
constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Premik kote"),
                          QT_TRANSLATE_NOOP("TTool", "pritisni na koto in jo povleci"),
                          QT_TRANSLATE_NOOP("TTool", "premik kote")};
}

THandTool::THandTool(ToolContext& context) : TTool(QStringLiteral("Hand"), context, texts) {}

const char* THandTool::laterStep() const {
  return dragging() ? QT_TRANSLATE_NOOP("TTool", "spusti gumb, ko je kota na pravem mestu")
                    : nullptr;
}

void THandTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  grabbedSlot = drawing.findNearestDimension(p, DimensionReach::DimensionLine);
  if (grabbedSlot < 0) {
    tellWhy(toolMessages::noDimensionLine);
    return;
  }
  context.beginDrag();
  captured_ = true;
  dragPen = Pen{PenStyle::Dotted, 1, rgb(0, 0, 0)};  // far below a pixel: drawn one pixel wide
  dragDC = context.canvasSurface();
  if (!dragDC) return;
  dragDC->selectBrush(Brush::Hollow);
  drawing.showGrabbed(*dragDC, grabbedSlot, p, dragPen);
}

void THandTool::mouseMove(Point p) {
  if (!dragDC || grabbedSlot < 0) return;
  context.drawing().dragDimension(*dragDC, grabbedSlot, p);
}

void THandTool::leftUp() {
  context.releaseCapture();
  captured_ = false;
  dragDC.reset();
}

// The grabbed dimension was drawn over the drawing, not in XOR: like the release, the end
// of the drag leaves its picture to the whole repaint that follows any drag.
void THandTool::abandonGesture() {
  if (captured_) context.releaseCapture();
  captured_ = false;
  dragDC.reset();
  grabbedSlot = -1;
}
