// Characters written as UTF-8, for every layer that hands text on as UTF-8 (reports, PDF
// text that stays copyable).
#pragma once

#include <string>

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Appends c as UTF-8; a surrogate or a value beyond U+10FFFF becomes U+FFFD.
void appendUtf8(std::string& out, char32_t c);
