// The check's overlay: ghosts of the missing dimensions first, then the numbered circles at
// the places the check chose for them (with a leader and a dot when moved off the mark), the
// highlighted finding last so nothing covers it. The circles are sized in drawing units like
// their places; pens are given in pixels of a 96-dpi screen and turned into units of the
// surface's mapping, so the overlay looks the same on the canvas and on a 600-dpi sheet.
#include "document/check/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/check/marker_placement.h"
#include "document/check/outline_surface.h"
#include "document/drawing.h"

namespace {

constexpr int ghostPenPixels = 1;
constexpr int circlePenPixels = 2;
constexpr int highlightPenPixels = 4;
constexpr int leaderPenPixels = 1;
// The number inside its circle, and the dot left at a mark whose circle moved, drawing units.
constexpr int numberHeight = 220;
constexpr int longNumberHeight = 150;  // three digits and more
constexpr int dotRadius = 40;

// Logical units of pixels of a 96-dpi screen on this surface.
int unitsOf(DrawingSurface& dc, int pixels) {
  const Extent window = dc.windowExt(), viewport = dc.viewportExt();
  const int dpi = dc.deviceCaps(DeviceCap::LogPixelsX);
  if (viewport.cx == 0 || dpi <= 0) return pixels;
  const double unitsPerDevicePixel = std::abs(double(window.cx) / viewport.cx);
  return std::max(1, int(std::lround(pixels * dpi / 96.0 * unitsPerDevicePixel)));
}

Font numberFont(int height) {
  Font font;
  font.height = -height;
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

// The leader from the mark to the circle's edge and the dot at the mark.
void drawLeader(DrawingSurface& dc, const CheckFinding& finding, const Pen& pen) {
  const double dx = double(finding.mark.x) - finding.marker.x;
  const double dy = double(finding.mark.y) - finding.marker.y;
  const double d = std::hypot(dx, dy);
  if (d <= markerRadius) return;
  dc.selectPen(pen);
  dc.moveTo(int(std::lround(finding.marker.x + dx / d * markerRadius)),
            int(std::lround(finding.marker.y + dy / d * markerRadius)));
  dc.lineTo(finding.mark.x, finding.mark.y);
  // The surfaces fill only in black or white: the dot is a ring as thick as it is wide.
  const int r = dotRadius / 2;
  dc.selectPen(Pen{PenStyle::Solid, dotRadius, pen.colour});
  dc.ellipse(finding.mark.x - r, finding.mark.y - r, finding.mark.x + r, finding.mark.y + r);
}

// The circle at the finding's place with its number inside, and the leader when the circle
// stands off its mark.
void drawMark(DrawingSurface& dc, const CheckFinding& finding, const Pen& pen,
              const Pen& leaderPen) {
  if (finding.verdict == Verdict::OtherScale) return;  // about the whole drawing
  if (finding.marker != finding.mark)
    drawLeader(dc, finding, Pen{leaderPen.style, leaderPen.width, pen.colour});
  const int r = markerRadius;
  const int x = finding.marker.x, y = finding.marker.y;
  dc.selectPen(pen);
  dc.selectBrush(Brush::Hollow);
  dc.ellipse(x - r, y - r, x + r, y + r);
  const std::string label = std::to_string(finding.number);
  dc.selectFont(numberFont(label.size() > 2 ? longNumberHeight : numberHeight));
  dc.setTextColour(pen.colour);
  dc.setTextAlign(TextAlign::Centre | TextAlign::Bottom);
  const Extent cell = dc.textExtent(label.data(), int(label.size()));
  dc.textOut(x, y + std::abs(cell.cy) / 2, label.data(), int(label.size()));
}

}  // namespace

void drawCheckOverlay(DrawingSurface& dc, TDrawing& key, const CheckResult& result,
                      int highlightedNumber) {
  if (!result.sameDrawing || result.findings.empty()) return;
  const Pen ghostPen{PenStyle::Solid, unitsOf(dc, ghostPenPixels), checkGhostColour};
  const Pen circlePen{PenStyle::Solid, unitsOf(dc, circlePenPixels), checkFindingColour};
  const Pen highlightPen{PenStyle::Solid, unitsOf(dc, highlightPenPixels), checkHighlightColour};
  const Pen leaderPen{PenStyle::Solid, unitsOf(dc, leaderPenPixels), checkFindingColour};

  const Pen previousPen = dc.selectPen(ghostPen);
  const Brush previousBrush = dc.selectBrush(Brush::Hollow);
  const MixMode previousMix = dc.setMixMode(MixMode::Copy);
  const unsigned previousAlign = dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  const Colour previousText = dc.setTextColour(checkFindingColour);
  const Font previousFont = dc.selectFont(numberFont(numberHeight));

  const CheckFinding* highlighted = nullptr;
  for (const CheckFinding& finding : result.findings) {
    if (isHighlighted(finding, highlightedNumber))
      highlighted = &finding;
    else
      drawGhost(dc, key, finding, ghostPen);
  }
  for (const CheckFinding& finding : result.findings)
    if (&finding != highlighted) drawMark(dc, finding, circlePen, leaderPen);
  if (highlighted) {
    drawGhost(dc, key, *highlighted, Pen{PenStyle::Solid, circlePen.width, checkHighlightColour});
    drawMark(dc, *highlighted, highlightPen, leaderPen);
  }

  dc.selectFont(previousFont);
  dc.setTextColour(previousText);
  dc.setTextAlign(previousAlign);
  dc.setMixMode(previousMix);
  dc.selectBrush(previousBrush);
  dc.selectPen(previousPen);
}
