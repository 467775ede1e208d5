// The text font's advance width of each code-page 1250 character, in font units of its
// 2048-unit em; control characters and unassigned bytes have none.
#pragma once

#include <cstdint>

int textFontAdvance(unsigned char c);
