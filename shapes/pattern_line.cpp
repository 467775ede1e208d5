// TPatternLine: dash-dot and dashed lines, walked point by point and drawn in pieces with
// moveTo/lineTo, so dash lengths count in sheet units on screen and on paper. The walk
// leaps over the points inside an entry, where the pen state cannot change.
#include "shapes/pattern_line.h"

#include "platform/line_dda.h"
#include "platform/surface.h"
#include "shapes/layout_context.h"

namespace {

// The walker's state between its calls; lives for one draw.
struct PatternWalker {
  int patternIndex = 0;
  int patternStep = 0;
  std::int16_t patternPenDown = 0;
  DrawingSurface* patternDC = nullptr;
  const LinePattern* linePattern = nullptr;

  void visit(int x, int y) {
    // The step that switches to the next entry is not counted, so the first dash is exactly
    // its length long and every later entry one step longer.
    if (linePattern->patternLengths[patternIndex] == patternStep) {
      patternIndex = (patternIndex + 1) % linePattern->patternCount;
      patternStep = 0;
    } else {
      ++patternStep;
    }
    const std::int16_t pen = linePattern->patternPenStates[patternIndex];
    if (pen < patternPenDown) patternDC->lineTo(x, y);  // a dash ends here
    if (pen > patternPenDown) patternDC->moveTo(x, y);  // a dash starts here
    patternPenDown = pen;
  }

  // The visits that follow the current one before the entry can switch again: they only
  // count steps and draw nothing. -1 when it never switches again (the count has passed
  // the entry's length).
  int quietVisits() const {
    const int length = linePattern->patternLengths[patternIndex];
    return length >= patternStep ? length - patternStep : -1;
  }
};

}  // namespace

TPatternLine::TPatternLine(ShapeKind kind, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                           std::int16_t y2)
    : kind_(kind) {
  anchor = {x1, y1};
  endPoint = {x2, y2};
}

int TPatternLine::draw(DrawingSurface& dc, const LayoutContext& layout) {
  const LinePattern& linePattern = layout.linePattern;
  // Without a pattern in use there is nothing to walk through (and no entry to index).
  if (linePattern.patternCount < 1 || linePattern.patternCount > 4) return 1;
  PatternWalker walker;
  walker.patternDC = &dc;
  walker.linePattern = &linePattern;
  const LineSteps line(anchor.x, anchor.y, endPoint.x, endPoint.y);
  for (int step = 0; step < line.steps(); ++step) {
    const LineSteps::Position p = line.at(step);
    walker.visit(p.x, p.y);
    const int quiet = walker.quietVisits();
    if (quiet < 0) break;
    walker.patternStep += quiet;
    step += quiet;
  }
  // The walk never delivers the endpoint; a dash still running reaches it here.
  if (walker.patternPenDown == 1) dc.lineTo(endPoint.x, endPoint.y);
  return 1;
}

int TPatternLine::drawFigure(DrawingSurface& dc, const FigurePens& pens, LayoutContext& layout) {
  layout.linePattern.patternCount = kind_ == ShapeKind::DashDotLine ? 4 : 2;
  dc.selectPen(pens.dimension);
  return draw(dc, layout);
}
