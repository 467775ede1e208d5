// Glyph runs of the table faces: the glyph of each character from the loaded face's own map,
// the advances from the tables.
#include "export/pdf_text.h"

#include <string>
#include <vector>

#include "document/utf8_text.h"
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
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  for (char32_t c : text) {
    const std::size_t before = utf8.size();
    appendUtf8(utf8, c);
    glyphs.push_back({glyphOfCharacter(id, c), x, baseline});
    clusters.push_back({int(utf8.size() - before), 1});
    x += characterAdvanceOf(face, c);
  }
  cairo_set_font_face(cr, loaded.face);
  cairo_set_font_size(cr, em);
  cairo_show_text_glyphs(cr, utf8.data(), int(utf8.size()), glyphs.data(), int(glyphs.size()),
                         clusters.data(), int(clusters.size()), cairo_text_cluster_flags_t(0));
}
