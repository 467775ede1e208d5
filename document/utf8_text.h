// UTF-8 in and out: outside bytes decoded with every ill-formed byte replaced, characters
// appended as UTF-8, and the table's code-page 1250 texts converted for the reports.
#pragma once

#include <string>
#include <string_view>

#include "platform/utf8_encoding.h"

// The characters of UTF-8 bytes; every byte that does not begin a well-formed character
// (stray, cut short, overlong, a surrogate or beyond U+10FFFF) becomes U+FFFD.
std::u32string decodeUtf8(std::string_view bytes);
// The text with every byte that does not begin a well-formed UTF-8 character replaced by
// U+FFFD, as decodeUtf8 reads it.
std::string validUtf8(std::string_view text);
// A control character a terminal would act on: U+0000-U+001F but tab and newline, U+007F
// and U+0080-U+009F.
bool isControlCharacter(char32_t c);
// The text as validUtf8 reads it, with every control character replaced by "?", so that a
// name or a file's text printed to a terminal cannot move its cursor, clear it or colour it.
std::string printableText(std::string_view text);
bool hasControlCharacters(std::string_view text);
// A text of the table (code page 1250) in UTF-8; an unassigned byte becomes U+FFFD.
std::string utf8FromCp1250(std::string_view bytes);
