// The LineUp tool: a first click that picks something is remembered with a marker; the
// next click that picks something ends the gesture, dimensioning a shape both clicks found.
#include "app/tools/line_up_tool.h"

#include "app/marker.h"
#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"
#include "shapes/shape.h"

namespace {
// Turns two clicks into one dimension. While firstHits is zero, a click fills the first pick list
// and sets a marker; after that a click fills the second list, and the two are searched for a
// shape they share. A click that finds nothing leaves the gesture as it was.
constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Kota daljice, kroga ali loka"),
                          QT_TRANSLATE_NOOP("TTool", "klikni konec daljice ali krožnico"),
                          QT_TRANSLATE_NOOP("TTool", "linijska kota")};
}

TLineUpTool::TLineUpTool(ToolContext& context, std::shared_ptr<PickList> firstPickList)
    : TTool(QStringLiteral("LineUp"), context, texts), firstPickList_(std::move(firstPickList)) {}

void TLineUpTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  if (firstHits != 0) {
    secondHits = std::int16_t(drawing.collectEndCandidates(p, secondPickList_.data()));
  } else {
    firstHits = std::int16_t(drawing.collectEndCandidates(p, firstPickList_->data()));
    if (firstHits != 0) {
      lineUpFirstPoint = p;
      drawMarker(context, p);
    } else {
      tellWhy(toolMessages::noFigure);
    }
    return;
  }
  if (secondHits == 0) {
    tellWhy(toolMessages::noFigure);
    return;
  }
  const std::int16_t slot = commonShape();
  eraseMarker(context, lineUpFirstPoint);
  if (slot >= 0) {
    drawing.applyLineUp(slot, p, [this](Point pixels) { return askLineUp(pixels); });
  } else {
    tellWhy(sameShapeDimensioned() ? toolMessages::alreadyDimensioned : toolMessages::otherFigure);
  }
  // Zeroed last, because both searches loop up to these counts. With firstHits at zero the next
  // click starts a new gesture, whether or not a dimension was made.
  firstHits = 0;
  secondHits = 0;
}

// The earliest first-click candidate with a partner wins. With (slot 2, value 1), (5, 2) from the
// first click and (5, 1), (2, 1) from the second, slot 2 fails on equal values and 5 is returned
// if it has no dimension.
std::int16_t TLineUpTool::commonShape() const {
  const TDrawing& drawing = context.drawing();
  for (int i = 0; i < firstHits; ++i) {
    for (int j = 0; j < secondHits; ++j) {
      const PickCandidate& a = (*firstPickList_)[std::size_t(i)];
      const PickCandidate& b = secondPickList_[std::size_t(j)];
      // Different values: the two ends of a line, or two directions on a curve.
      if (a.slot == b.slot && a.value != b.value && drawing.shapeAt(a.slot)->hasDimension == 0) {
        return a.slot;
      }
    }
  }
  return -1;
}

// The pairing test of commonShape with hasDimension reversed, so the two conditions have to change
// together.
bool TLineUpTool::sameShapeDimensioned() const {
  const TDrawing& drawing = context.drawing();
  for (int i = 0; i < firstHits; ++i) {
    for (int j = 0; j < secondHits; ++j) {
      const PickCandidate& a = (*firstPickList_)[std::size_t(i)];
      const PickCandidate& b = secondPickList_[std::size_t(j)];
      if (a.slot == b.slot && a.value != b.value && drawing.shapeAt(a.slot)->hasDimension != 0) {
        return true;
      }
    }
  }
  return false;
}

const char* TLineUpTool::laterStep() const {
  return firstHits != 0 ? QT_TRANSLATE_NOOP("TTool", "klikni drugi konec daljice ali krožnico")
                        : nullptr;
}

void TLineUpTool::abandonGesture() {
  // Tests firstHits before it is cleared, since a marker stands only while it is nonzero.
  if (firstHits != 0) eraseMarker(context, lineUpFirstPoint);
  firstHits = 0;
  secondHits = 0;
}
