// TText: a single-line text of the drawing written in the text font at its own size and
// rotation, its bottom-left corner on the anchor.
#include "shapes/text.h"

#include <cstring>

#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

TText::TText(std::int16_t x, std::int16_t y, std::int16_t rotation, std::int16_t size,
             const char* text) {
  anchor = {x, y};
  // A text never carries a dimension, so dimStart holds its rotation and size.
  dimStart = {rotation, size};
  copyBounded(this->text, text != nullptr ? text : "", maxTextLength);
}

int TText::draw(DrawingSurface& dc, const LayoutContext& layout) {
  Font font = layout.textLogFont;
  font.height = -(size() * unitFactor);  // negative: the character height itself
  font.escapement = rotation() * 10;
  const Font previous = dc.selectFont(font);
  dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  const bool result = dc.textOut(anchor.x, anchor.y, text, int(std::strlen(text)));
  dc.selectFont(previous);
  return result ? 1 : 0;
}
