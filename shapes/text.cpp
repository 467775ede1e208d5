// TText: a single-line text of the drawing written in the text font at its own size and
// rotation, its bottom-left corner on the anchor.
#include "shapes/text.h"

#include <cstring>

#include "shapes/metrics.h"
#include "shapes/units.h"

Font textLogFont{.face = "Arial"};  // weight 400, default character set

TText::TText(std::int16_t x, std::int16_t y, std::int16_t rotation, std::int16_t size,
             const char* text) {
  anchor = {x, y};
  // A text never carries a dimension, so dimStart holds its rotation and size.
  dimStart = {rotation, size};
  copyBounded(this->text, text != nullptr ? text : "", maxTextLength);
}

int TText::draw(DrawingSurface& dc) {
  textLogFont.height = -(size() * unitFactor);  // negative: the character height itself
  textLogFont.escapement = rotation() * 10;
  const Font previous = dc.selectFont(textLogFont);
  dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  const bool result = dc.textOut(anchor.x, anchor.y, text, int(std::strlen(text)));
  dc.selectFont(previous);
  return result ? 1 : 0;
}
