// The check's overlay: ghosts of the missing dimensions first, then the circles and their
// numbers, the highlighted finding last so nothing covers it. Sizes are given in pixels of a
// 96-dpi screen and turned into units of the surface's mapping, so the overlay looks the same
// on the canvas and on a 600-dpi sheet.
#include "document/check/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/check/outline_surface.h"
#include "document/drawing.h"

namespace {

constexpr int ghostPenPixels = 1;
constexpr int circlePenPixels = 2;
constexpr int highlightPenPixels = 4;
constexpr int smallestCirclePixels = 8;
constexpr int numberHeightPixels = 14;

// Logical units of pixels of a 96-dpi screen on this surface.
int unitsOf(DrawingSurface& dc, int pixels) {
  const Extent window = dc.windowExt(), viewport = dc.viewportExt();
  const int dpi = dc.deviceCaps(DeviceCap::LogPixelsX);
  if (viewport.cx == 0 || dpi <= 0) return pixels;
  const double unitsPerDevicePixel = std::abs(double(window.cx) / viewport.cx);
  return std::max(1, int(std::lround(pixels * dpi / 96.0 * unitsPerDevicePixel)));
}

Font numberFont(DrawingSurface& dc) {
  Font font;
  font.height = -unitsOf(dc, numberHeightPixels);
  font.weight = 700;
  font.charSet = 0;
  font.face = "Arial";
  return font;
}

bool isHighlighted(const CheckFinding& finding, int highlightedNumber) {
  return highlightedNumber != 0 && finding.number == highlightedNumber;
}

// The key's dimension of a missing finding in the pen's colour, its terminators outlined.
void drawGhost(DrawingSurface& dc, TDrawing& key, const CheckFinding& finding, const Pen& pen) {
  if (finding.verdict != Verdict::Missing || !finding.keySlot) return;
  const int slot = *finding.keySlot;
  if (slot < 0 || slot >= key.count || !key.shapeAt(slot)) return;
  const Pen keyPen = key.dimPen;
  key.dimPen = pen;
  OutlineSurface outlined(dc);
  outlined.setTextColour(pen.colour);
  key.drawDimension(slot, outlined);
  key.dimPen = keyPen;
}

// The circle at the finding's mark and its number above and to the right of it.
void drawMark(DrawingSurface& dc, const CheckFinding& finding, const Pen& pen) {
  if (finding.verdict == Verdict::OtherScale) return;  // about the whole drawing
  const int r = std::max<int>(finding.markRadius, unitsOf(dc, smallestCirclePixels));
  const int x = finding.mark.x, y = finding.mark.y;
  dc.selectPen(pen);
  dc.selectBrush(Brush::Hollow);
  dc.ellipse(x - r, y - r, x + r, y + r);
  // On the circle at 45 degrees, a little outside it.
  const int out = int(std::lround(r * 0.7071)) + pen.width;
  const std::string label = std::to_string(finding.number);
  dc.setTextColour(pen.colour);
  dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  dc.textOut(x + out, y - out, label.data(), int(label.size()));
}

}  // namespace

void drawCheckOverlay(DrawingSurface& dc, TDrawing& key, const CheckResult& result,
                      int highlightedNumber) {
  if (!result.sameDrawing || result.findings.empty()) return;
  const Pen ghostPen{PenStyle::Solid, unitsOf(dc, ghostPenPixels), checkGhostColour};
  const Pen circlePen{PenStyle::Solid, unitsOf(dc, circlePenPixels), checkFindingColour};
  const Pen highlightPen{PenStyle::Solid, unitsOf(dc, highlightPenPixels), checkHighlightColour};

  const Pen previousPen = dc.selectPen(ghostPen);
  const Brush previousBrush = dc.selectBrush(Brush::Hollow);
  const MixMode previousMix = dc.setMixMode(MixMode::Copy);
  const unsigned previousAlign = dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  const Colour previousText = dc.setTextColour(checkFindingColour);
  const Font font = numberFont(dc);
  const Font previousFont = dc.selectFont(font);

  const CheckFinding* highlighted = nullptr;
  for (const CheckFinding& finding : result.findings) {
    if (isHighlighted(finding, highlightedNumber))
      highlighted = &finding;
    else
      drawGhost(dc, key, finding, ghostPen);
  }
  dc.selectFont(font);  // the ghosts' numbers chose their own
  for (const CheckFinding& finding : result.findings)
    if (&finding != highlighted) drawMark(dc, finding, circlePen);
  if (highlighted) {
    drawGhost(dc, key, *highlighted, Pen{PenStyle::Solid, circlePen.width, checkHighlightColour});
    dc.selectFont(font);
    drawMark(dc, *highlighted, highlightPen);
  }

  dc.selectFont(previousFont);
  dc.setTextColour(previousText);
  dc.setTextAlign(previousAlign);
  dc.setMixMode(previousMix);
  dc.selectBrush(previousBrush);
  dc.selectPen(previousPen);
}
