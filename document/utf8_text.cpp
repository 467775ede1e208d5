// UTF-8 decoding with replacement, encoding, and the conversion of code-page 1250 texts.
#include "document/utf8_text.h"

#include "document/code_pages.h"

namespace {

// The continuation bytes of a UTF-8 sequence and its smallest allowed value.
bool utf8Lead(unsigned char b, int& more, char32_t& value, char32_t& least) {
  // Each branch sets all three outputs before returning true. For 0xE2, masking with 0xF0 gives
  // 0xE0, so two bytes follow and the value starts as 2.
  if (b < 0x80) return more = 0, value = b, least = 0, true;
  if ((b & 0xE0) == 0xC0) return more = 1, value = b & 0x1F, least = 0x80, true;
  if ((b & 0xF0) == 0xE0) return more = 2, value = b & 0x0F, least = 0x800, true;
  if ((b & 0xF8) == 0xF0) return more = 3, value = b & 0x07, least = 0x10000, true;
  // Continuation bytes (0x80-0xBF) and 0xF8-0xFF begin nothing; the outputs stay unset, so the
  // caller must test the result before reading them.
  return false;
}

}  // namespace

std::u32string decodeUtf8(std::string_view raw) {
  std::u32string out;
  for (std::size_t i = 0; i < raw.size();) {
    int more;
    char32_t value, least;
    // The last byte of the sequence is at i + more. E2 82 at the very end has i + 2 equal to the
    // size, so E2 is replaced, and then 82 as a stray byte.
    if (!utf8Lead(static_cast<unsigned char>(raw[i]), more, value, least) ||
        (more > 0 && i + std::size_t(more) >= raw.size())) {
      out += replacementCharacter;
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k <= more; ++k) {
      const unsigned char b = static_cast<unsigned char>(raw[i + k]);
      if ((b & 0xC0) != 0x80) valid = false;
      value = (value << 6) | (b & 0x3F);
    }
    // The least value rejects overlong forms: C0 80 decodes to 0, below 0x80.
    if (!valid || value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      out += replacementCharacter;
      // Only the lead byte is skipped, so the bytes after it are read afresh: E2 41 42 gives
      // U+FFFD, then "AB".
      ++i;
      continue;
    }
    out += value;
    i += std::size_t(more) + 1;
  }
  return out;
}

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : decodeUtf8(text)) appendUtf8(out, c);
  return out;
}

bool isControlCharacter(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
}

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The test runs on decoded characters, because bytes 0x80-0x9F also occur inside well-formed
  // sequences.
  for (char32_t c : decodeUtf8(text)) appendUtf8(out, isControlCharacter(c) ? U'?' : c);
  return out;
}

bool hasControlCharacters(std::string_view text) {
  for (char32_t c : decodeUtf8(text))
    if (isControlCharacter(c)) return true;
  return false;
}

std::string utf8FromCp1250(std::string_view bytes) {
  std::string out;
  for (char b : bytes) {
    const char32_t c = decodeCodePageByte("ANSI_1250", static_cast<unsigned char>(b));
    // A 0 from the lookup counts as unassigned unless the byte itself is 0, which stays U+0000.
    appendUtf8(out, c == 0 && b != 0 ? replacementCharacter : c);
  }
  return out;
}
