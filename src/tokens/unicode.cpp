/*
 * Turns UTF-8 bytes into code points and back, and trims text by whole characters. trim decodes
 * the character at either end, tests its code point and removes as many bytes as it took.
 * last_character only finds where a character starts and leaves the decoding to first_character.
 */
#include "tokens/unicode.hpp"

namespace velmark {
namespace {

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Needs non-empty text: on an empty view the size minus one would wrap round. trim checks for that
// before each call.
Character last_character(std::string_view text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && is_continuation(text[start])) --start;
  return first_character(text.substr(start));
}

}  // namespace

Character first_character(std::string_view text) {
  std::size_t size = 1;
  while (size < text.size() && is_continuation(text[size])) ++size;

  char32_t code_point = static_cast<unsigned char>(text.front());
  if (size == 1) return {code_point, size};
  // The mask strips the length bits from the lead byte. For the bytes C3 A9 it leaves 3, and 3 <<
  // 6 | 0x29 gives U+00E9.
  code_point &= size == 2 ? 0x1FU : size == 3 ? 0x0FU : 0x07U;
  for (const char byte : text.substr(1, size - 1)) {
    code_point = code_point << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  return {code_point, size};
}

void append_utf8(std::string& out, char32_t code_point) {
  constexpr unsigned lead_marks[] = {0x00, 0xC0, 0xE0, 0xF0};
  unsigned continuations = code_point < 0x80      ? 0
                           : code_point < 0x800   ? 1
                           : code_point < 0x10000 ? 2
                                                  : 3;
  // A scalar value needs no mask here, as the choice above leaves few enough high bits to fit
  // beside the mark.
  out += static_cast<char>(lead_marks[continuations] | code_point >> (6 * continuations));
  while (continuations-- > 0) {
    out += static_cast<char>(0x80U | (code_point >> (6 * continuations) & 0x3FU));
  }
}

std::string_view trim(std::string_view text) {
  while (!text.empty()) {
    const Character first = first_character(text);
    if (!is_white_space(first.code_point)) break;
    text.remove_prefix(first.size);
  }
  while (!text.empty()) {
    const Character last = last_character(text);
    if (!is_white_space(last.code_point)) break;
    text.remove_suffix(last.size);
  }
  return text;
}

}  // namespace velmark
