// The "Hitra kota" tool: the press picks, the drag shows the dimension line and terminators
// the release will give (drawn in XOR on the canvas surface held for the drag), and the
// release makes the dimension on the drawing through the table's own operations.
#include "app/tools/quick_dimension_tool.h"

#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"
#include "document/quick_dimension.h"
#include "platform/recording_surface.h"

namespace {
// The press chooses between two drags: on a dimension line everything is passed to hand_, on a
// figure a new dimension is dragged out. For the latter, each new position rebuilds a scratch
// drawing from the snapshot taken at the press and shows the result in XOR. The release removes
// that picture and runs the same operation on the real drawing, which stays untouched until then.
constexpr ToolTexts texts{
    QT_TRANSLATE_NOOP("TTool", "Hitra kota"),
    QT_TRANSLATE_NOOP("TTool",
                      "pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto"),
    QT_TRANSLATE_NOOP("TTool", "hitra kota")};
constexpr const char* draggingStep =
    QT_TRANSLATE_NOOP("TTool", "povleci kotirno črto na mesto in spusti gumb");

const Pen& feedbackPen() {
  static const Pen pen{PenStyle::Dotted, 1, rgb(0, 0, 0)};
  return pen;
}
}  // namespace

TQuickDimensionTool::TQuickDimensionTool(ToolContext& context)
    : TTool(QStringLiteral("Kota"), context, texts), hand_(context) {}

// Defined here because the header only forward-declares TDrawing, and destroying the unique_ptr
// needs the complete type.
TQuickDimensionTool::~TQuickDimensionTool() = default;

QString TQuickDimensionTool::toolTip() const {
  return QStringLiteral(QT_TRANSLATE_NOOP(
      "TTool",
      "Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto"));
}

// Uses lastWasMove_ because leftUp clears movingDimension_, while the kind of the last drag is
// still known after the release.
QString TQuickDimensionTool::stepName(Qt::MouseButton button) const {
  return lastWasMove_ ? hand_.stepName(button) : TTool::stepName(button);
}

const char* TQuickDimensionTool::laterStep() const {
  if (movingDimension_)
    return QT_TRANSLATE_NOOP("TTool", "spusti gumb, ko je kota na pravem mestu");
  return makingDimension() ? draggingStep : nullptr;
}

void TQuickDimensionTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  // Tested before the figures, so a dimension line within reach wins over a figure under the same
  // press.
  if (drawing.findNearestDimension(p, DimensionReach::DimensionLine) >= 0) {
    movingDimension_ = true;
    lastWasMove_ = true;
    hand_.leftDown(p);
    return;
  }
  const QuickPick pick = pickQuickFigure(drawing, p);
  if (pick.result != QuickPickResult::Figure) {
    tellWhy(pick.result == QuickPickResult::Nothing ? toolMessages::noFigure
                                                    : toolMessages::alreadyDimensioned);
    return;
  }
  lastWasMove_ = false;
  figure_ = pick.slot;
  before_ = takeSnapshot(drawing, DrawingData{});
  feedback_ = std::make_unique<TDrawing>(drawing.layout);
  context.beginDrag();
  captured_ = true;
  dragDC_ = context.canvasSurface();
  // Without a surface the drag still works: showFeedback keeps release_ up to date and only the
  // picture is absent.
  if (dragDC_) dragDC_->selectBrush(Brush::Hollow);
  showFeedback(p);
}

void TQuickDimensionTool::mouseMove(Point p) {
  if (movingDimension_) {
    hand_.mouseMove(p);
    return;
  }
  if (makingDimension() && p != release_) showFeedback(p);
}

void TQuickDimensionTool::leftUp() {
  if (movingDimension_) {
    hand_.leftUp();
    movingDimension_ = false;
    return;
  }
  if (!makingDimension()) return;
  // Copied before endFeedback, which sets figure_ to -1. The release brings no point of its own,
  // so the last one shown is used.
  const std::int16_t figure = figure_;
  const Point release = release_;
  endFeedback();
  // What the operations draw while the dimension is dragged is covered by the repaint
  // that follows every drag.
  RecordingSurface unseen;
  if (makeQuickDimension(context.drawing(), figure, release, unseen) < 0) {
    tellWhy(toolMessages::tableFull);
  }
}

void TQuickDimensionTool::abandonGesture() {
  if (movingDimension_) hand_.abandonGesture();
  movingDimension_ = false;
  endFeedback();
}

// The old picture must go while feedback_ still holds the shape it was drawn from. Restoring the
// snapshot then drops the previous trial dimension, so trials don't pile up over the moves.
void TQuickDimensionTool::showFeedback(Point p) {
  toggleFeedback();  // off
  release_ = p;
  DrawingData data;
  restoreSnapshot(before_, *feedback_, data);
  RecordingSurface unseen;
  feedbackSlot_ =
      makeQuickDimension(*feedback_, figure_, p, unseen, QuickStage::LinesAndTerminators);
  toggleFeedback();  // on
}

// Drawn twice in XOR, the picture goes again.
void TQuickDimensionTool::toggleFeedback() {
  // The slot is -1 before the first trial and after one that failed, so there is nothing to draw
  // or take away.
  if (!dragDC_ || feedbackSlot_ < 0) return;
  TShape& shape = *feedback_->shapeAt(feedbackSlot_);
  DrawingSurface& dc = *dragDC_;
  dc.setMixMode(MixMode::XorPen);
  dc.selectPen(feedbackPen());
  shape.drawDimLine(dc);
  if (shape.arrow1Shown) shape.drawArrow(1, dc, feedback_->layout);
  if (shape.arrow2Shown) shape.drawArrow(2, dc, feedback_->layout);
}

void TQuickDimensionTool::endFeedback() {
  // Has to come first: erasing needs the surface, the scratch drawing and the slot that are given
  // up below.
  toggleFeedback();  // off
  feedbackSlot_ = -1;
  figure_ = -1;
  dragDC_.reset();
  feedback_.reset();
  // False when hand_ ran the drag, since hand_ releases the capture it took itself.
  if (captured_) context.releaseCapture();
  captured_ = false;
}
