// A run of glyphs placed one by one, shown with the characters they stand for, so that the
// text of a cairo page stays searchable and copyable.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/utf8_encoding.h"

class CairoGlyphRun {
 public:
  void add(char32_t character, unsigned long glyph, double x, double y) {
    const std::size_t before = utf8_.size();
    appendUtf8(utf8_, character);
    glyphs_.push_back({glyph, x, y});
    clusters_.push_back({int(utf8_.size() - before), 1});
  }

  // In the context's font face and matrix.
  void show(cairo_t* cr) const {
    cairo_show_text_glyphs(cr, utf8_.data(), int(utf8_.size()), glyphs_.data(), int(glyphs_.size()),
                           clusters_.data(), int(clusters_.size()), cairo_text_cluster_flags_t(0));
  }

  void reserve(std::size_t n) {
    glyphs_.reserve(n);
    clusters_.reserve(n);
  }

 private:
  std::string utf8_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
};
