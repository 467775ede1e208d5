// The description of the dimension-number font and its two lasting forms.
#include "shapes/dimension_font.h"

Font dimFont{.face = "GreekMathSymbols"};  // weight 400, default character set
// Made from dimFont on the first number written, then kept for the whole run.
Font dimFontHorizontal;
Font dimFontVertical;
bool dimFontsPending = true;
