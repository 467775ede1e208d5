// Glyph runs of the table faces: the glyph of each character from the loaded face's own map,
// the advances from the tables.
#include "export/pdf_text.h"

#include <string>
#include <vector>

#include "platform/cairo_glyph_run.h"
#include "platform/fonts/face_metrics.h"
#include "platform/ft_faces.h"

void useTableGlyphs(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void showTableText(cairo_t* cr, FaceId id, int em, double x, double baseline,
                   std::u32string_view text) {
  const LoadedFace& loaded = loadedFace(id);
  if (loaded.face == nullptr || text.empty()) return;
  const SizedFace face{&faceTable(id), em, 100};
  CairoGlyphRun run;
  run.reserve(text.size());
  for (char32_t c : text) {
    run.add(c, glyphOfCharacter(id, c), x, baseline);
    x += characterAdvanceOf(face, c);
  }
  cairo_set_font_face(cr, loaded.face);
  cairo_set_font_size(cr, em);
  run.show(cr);
}
