/*
 * Turns a message's placeholders into plain ones with separate arguments. The loop goes from brace
 * to brace, copying text to `output` and names to `arguments`; both are stored at the very end, so
 * the two cannot disagree after an early return.
 */
#include "fmt.hpp"

#include <utility>

#include "attr.hpp"
#include "tokens/unicode.hpp"

namespace velmark {

std::string fmt::take_ident(std::string_view& rest) {
  return std::string(take_while(rest, is_ascii_name_character));
}

std::string fmt::take_int(std::string_view& rest) {
  return std::string("_").append(take_while(rest, is_ascii_digit));
}

// Every early return leaves the message as written, for the compiler to judge.
void attr::Display::expand_shorthand() {
  const Span span = format_string.span;
  std::string_view rest = format_string.value;
  std::string output;
  TokenStream arguments;

  for (std::size_t brace = rest.find('{'); brace != std::string_view::npos;
       brace = rest.find('{')) {
    output += rest.substr(0, brace + 1);
    rest.remove_prefix(brace + 1);
    // `{{` is an escaped brace: both halves are copied and no argument is added.
    if (rest.starts_with('{')) {
      output += '{';
      rest.remove_prefix(1);
      continue;
    }
    if (rest.empty() || !is_ascii_name_character(rest.front())) return;
    // Just the field is taken off `rest`: for `{1:?}` the argument is `_1`, and `:?}` is copied in
    // a later round or after the loop.
    const std::string field =
        is_ascii_digit(rest.front()) ? fmt::take_int(rest) : fmt::take_ident(rest);
    if (rest.empty()) return;
    arguments.append(Punct{',', PunctSpacing::Standalone, span});
    arguments.append(Ident{field, span});
  }
  output += rest;

  format_string = StringLit{std::move(output), span};
  args = std::move(arguments);
}

}  // namespace velmark
