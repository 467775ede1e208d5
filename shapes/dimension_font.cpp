// The description of the dimension-number font and its two lasting forms.
#include "shapes/dimension_font.h"

Font dimFont{.height = 0,
             .width = 0,
             .escapement = 0,
             .orientation = 0,
             .weight = 400,
             .italic = false,
             .underline = false,
             .strikeOut = false,
             .charSet = 1,
             .face = "GreekMathSymbols"};
// Made from dimFont on the first number written, then kept for the whole run.
Font dimFontHorizontal;
Font dimFontVertical;
bool dimFontsPending = true;
