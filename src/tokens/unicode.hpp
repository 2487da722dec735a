// Character classes and UTF-8. The compiler's text is always well formed; bytes that are not give
// meaningless characters here, but are never read past.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmark {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool is_ascii_name_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool is_ascii_name_character(char c) {
  return is_ascii_name_start(c) || is_ascii_digit(c);
}

// Removes from `text` the bytes at its start that are in the class, and returns them.
template <class Class>
constexpr std::string_view take_while(std::string_view& text, Class in_class) {
  std::size_t size = 0;
  while (size < text.size() && in_class(text[size])) ++size;
  const std::string_view taken = text.substr(0, size);
  text.remove_prefix(size);
  return taken;
}

struct Character {
  char32_t code_point;
  std::size_t size;  // in bytes
};

// `text` must not be empty.
Character first_character(std::string_view text);

// `code_point` must be a Unicode scalar value.
void append_utf8(std::string& out, char32_t code_point);

// `text` without the White_Space characters at both its ends.
std::string_view trim(std::string_view text);

}  // namespace velmark
