// Text on the export's cairo pages outside the drawing surface (the check's legend and the
// class overview): a line of any characters in a table face, each glyph where the face
// tables place it, the face's missing glyph for a character it lacks.
#pragma once

#include <cairo.h>

#include <string_view>

#include "platform/fonts/face_tables.h"

// Unhinted glyphs and metrics, as the tables measured them; for the context's whole life.
void useTableGlyphs(cairo_t* cr);

// The characters in the face at em device pixels, the baseline starting at x, y, in the
// context's source colour; the text of each glyph is kept with it, so the words can be
// copied from the page.
void showTableText(cairo_t* cr, FaceId face, int em, double x, double baseline,
                   std::u32string_view text);
