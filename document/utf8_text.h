// UTF-8 for the reports that leave the program: characters appended as UTF-8, outside
// bytes made valid UTF-8, and the table's code-page 1250 texts converted.
#pragma once

#include <string>
#include <string_view>

void appendUtf8(std::string& out, char32_t c);
// The text with every byte that does not begin a well-formed UTF-8 character (stray, cut
// short, overlong, a surrogate or beyond U+10FFFF) replaced by U+FFFD.
std::string validUtf8(std::string_view text);
// A text of the table (code page 1250) in UTF-8; an unassigned byte becomes U+FFFD.
std::string utf8FromCp1250(std::string_view bytes);
