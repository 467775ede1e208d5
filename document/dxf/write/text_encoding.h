// Texts of the table (code-page 1250 bytes) as DXF text values: ASCII as it stands, every
// other character as \U+XXXX, and the degree and diameter signs as the %% codes that
// every DXF reader knows; percent signs and backslashes that would read as codes are
// escaped themselves.
#pragma once

#include <string>
#include <string_view>

// A text of the drawing, in the text font.
std::string dxfTextValue(std::string_view cp1250);
// A dimension number: in the dimension font the bytes 127 and 102 show as a square and a
// diameter sign.
std::string dxfDimensionTextValue(std::string_view cp1250);
