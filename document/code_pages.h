// Single-byte code pages of DXF drawings to Unicode, and Unicode to code page 1250, the
// code page of every text in the table.
#pragma once

#include <string>
#include <string_view>

// Names as $DWGCODEPAGE gives them: "ANSI_1250", "ANSI_1252", "DOS852", "ISO8859-2", ...
bool isKnownCodePage(std::string_view name);
// The character of a byte; an unknown code page reads as ANSI_1252. 0 for a byte the code
// page leaves unassigned.
char32_t decodeCodePageByte(std::string_view codePage, unsigned char byte);
// The characters of bytes in a code page; an unknown code page reads as ANSI_1252. 0 for a
// byte the code page leaves unassigned.
std::u32string decodeCodePage(std::string_view codePage, std::string_view bytes);
// The code-page 1250 byte of a character, or -1 when the code page cannot hold it.
int encodeCp1250(char32_t c);
