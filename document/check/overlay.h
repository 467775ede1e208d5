// The teacher's check drawn over a drawing: the key's missing dimensions as light ghosts and
// every finding circled and numbered as in the report, on the canvas and on the marked-up
// sheet alike.
#pragma once

#include "document/check/comparison.h"
#include "platform/surface.h"

class TDrawing;

// The overlay's colours: neither the red figures of the canvas nor the black dimensions.
inline constexpr Colour checkFindingColour = rgb(0, 90, 230);
inline constexpr Colour checkHighlightColour = rgb(255, 120, 0);
inline constexpr Colour checkGhostColour = rgb(150, 185, 235);

// Draws the findings over a drawing already drawn on dc (the caller has set the mapping):
// the key's missing dimensions as light ghosts (through key.drawDimension with a light pen),
// every finding circled at its mark and numbered; the highlighted finding (its number, or 0
// for none) stands out. Leaves dc's pen, brush, font, mix, alignment and text colour as they
// were, and the key's pens too.
void drawCheckOverlay(DrawingSurface& dc, TDrawing& key, const CheckResult& result,
                      int highlightedNumber = 0);
