// The texts of a DXF drawing: its bytes decoded (UTF-8 from R2007 on, else the drawing's
// code page), the escapes of TEXT and the formatting codes of MTEXT removed, and the result
// as the table's code-page 1250 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DxfEncoding {
  bool utf8 = false;
  std::string codePage = "ANSI_1252";  // the default of drawings that name none
};

// The encoding of a drawing from its $ACADVER and $DWGCODEPAGE.
DxfEncoding dxfEncoding(std::string_view acadver, std::string_view dwgCodePage);

std::u32string decodeDxfBytes(std::string_view raw, const DxfEncoding& encoding);
// TEXT: \U+XXXX, %%c (diameter), %%d (degree), %%p (plus-minus), %%% and %%nnn decoded,
// the underline and overline switches removed.
std::u32string decodeTextEscapes(const std::u32string& text);
// MTEXT: one text per paragraph (\P), every formatting code removed.
std::vector<std::u32string> mtextParagraphs(const std::u32string& text);

// Code-page 1250 bytes of a text; a character the code page cannot hold becomes '?' and is
// counted in replaced.
std::string toCp1250Bytes(const std::u32string& text, int& replaced);
