/*
 * Converts a string literal's source to its value and back. On the way in, `unquote` picks the
 * plain or raw form by the first character, and the helpers share one `string_view` from whose
 * front each cuts what it has consumed. A false from any escape helper discards the whole value,
 * so they may leave it half written. On the way out, `quote` walks the value character by
 * character and escapes only what cannot stand as it is.
 */
#include "tokens/string_literal.hpp"

#include "tokens/unicode.hpp"

namespace velmark {
namespace {

bool eat_byte(std::string_view& rest, char byte) {
  if (!rest.starts_with(byte)) return false;
  rest.remove_prefix(1);
  return true;
}

// Shifts the next hexadecimal digit into `number`, if there is one.
bool eat_hex_digit(std::string_view& rest, char32_t& number) {
  if (rest.empty()) return false;
  const std::size_t index = std::string_view("0123456789abcdefABCDEF").find(rest.front());
  if (index == std::string_view::npos) return false;
  // Digits and lower-case letters stand at their own value, while upper-case ones start at index
  // 16 and need 6 taken off. For `1F`, `1` gives 1, then `F` at index 21 gives 15, and 1 * 16 + 15
  // is 31.
  number = number * 16 + static_cast<char32_t>(index < 16 ? index : index - 6);
  rest.remove_prefix(1);
  return true;
}

// `7F`, after `\x`
bool ascii_escape(std::string_view& rest, std::string& value) {
  char32_t code_point = 0;
  for (int digits = 0; digits < 2; ++digits) {
    if (!eat_hex_digit(rest, code_point)) return false;
  }
  value += static_cast<char>(code_point);
  return code_point <= 0x7F;
}

// `{1F_980}`, after `\u`
bool unicode_escape(std::string_view& rest, std::string& value) {
  char32_t code_point = 0;
  if (!eat_byte(rest, '{') || !eat_hex_digit(rest, code_point)) return false;
  // The first digit is already read, so `{}` and `{_1}` have failed before this loop. Underscores
  // do not count as digits. A seventh digit fails, which keeps the number within 24 bits and free
  // of overflow.
  for (int digits = 1; !eat_byte(rest, '}');) {
    if (eat_byte(rest, '_')) continue;
    if (++digits > 6 || !eat_hex_digit(rest, code_point)) return false;
  }
  // Surrogates and numbers above the last code point are not characters, and UTF-8 has no encoding
  // for them.
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) return false;
  append_utf8(value, code_point);
  return true;
}

// What follows a `\`. False if it is no escape.
bool escape(std::string_view& rest, std::string& value) {
  if (rest.empty()) return false;
  const char kind = rest.front();
  rest.remove_prefix(1);
  switch (kind) {
    case 'n': value += '\n'; return true;
    case 'r': value += '\r'; return true;
    case 't': value += '\t'; return true;
    case '0': value += '\0'; return true;
    case '\\':
    case '\'':
    case '"': value += kind; return true;
    case 'x': return ascii_escape(rest, value);
    case 'u': return unicode_escape(rest, value);
    // A backslash at the end of a line adds nothing to the value: the line break and all the
    // blanks and line breaks after it are dropped.
    case '\n':
      take_while(rest, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
      return true;
    default: return false;
  }
}

// `a\n"`, after the opening `"`
std::optional<std::string> plain_string(std::string_view rest) {
  std::string value;
  for (;;) {
    value += take_while(rest, [](char c) { return c != '"' && c != '\\'; });
    if (eat_byte(rest, '"')) return value;
    if (!eat_byte(rest, '\\') || !escape(rest, value)) return std::nullopt;
  }
}

// `#"a"#`, after the `r`
std::optional<std::string> raw_string(std::string_view rest) {
  const std::string_view hashes = take_while(rest, [](char c) { return c == '#'; });
  if (!eat_byte(rest, '"')) return std::nullopt;
  // The last quote is the closing one, because quotes inside belong to the value. For `#"a"#` the
  // rest is `a"#` after the opening quote, so `end` is 1 and the one `#` behind it matches.
  const std::size_t end = rest.rfind('"');
  if (end == std::string_view::npos || !rest.substr(end + 1).starts_with(hashes)) {
    return std::nullopt;
  }
  return std::string(rest.substr(0, end));
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The compiler denies these in a literal: they can make source look other than it reads.
bool changes_text_direction(char32_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Four digits are enough for all that `quote` escapes.
void append_unicode_escape(std::string& source, char32_t code_point) {
  source += "\\u{";
  for (const unsigned shift : {12U, 8U, 4U, 0U}) {
    source += "0123456789abcdef"[code_point >> shift & 0xFU];
  }
  source += '}';
}

}  // namespace

std::optional<std::string> unquote(std::string_view source) {
  if (eat_byte(source, '"')) return plain_string(source);
  if (eat_byte(source, 'r')) return raw_string(source);
  return std::nullopt;
}

std::string quote(std::string_view value) {
  std::string source = "\"";
  while (!value.empty()) {
    const auto [code_point, size] = first_character(value);
    if (code_point == '\n') {
      source += "\\n";
    } else if (is_control(code_point) || changes_text_direction(code_point)) {
      append_unicode_escape(source, code_point);
    } else {
      if (code_point == '"' || code_point == '\\') source += '\\';
      source += value.substr(0, size);
    }
    value.remove_prefix(size);
  }
  source += '"';
  return source;
}

}  // namespace velmark
