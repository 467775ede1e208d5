// The font of dimension numbers and its two lasting forms (horizontal and reading upwards),
// made on first use; oblique numbers get a temporary font per write.
#pragma once

#include "platform/surface.h"

extern Font dimFont;  // description: face "GreekMathSymbols", height dimTextHeight
extern Font dimFontHorizontal;
extern Font dimFontVertical;
extern bool dimFontsPending;
