// `derive_error` from source text to text, for tables of cases.
#pragma once

#include <string>
#include <string_view>

#include "lib.hpp"
#include "source_text.hpp"
#include "syntax/error.hpp"
#include "tokens/panic.hpp"
#include "tokens/string_literal.hpp"
#include "tokens/unicode.hpp"

namespace velmark::test {

struct Case {
  std::string source;
  std::string expected;
};

// `source` as `spell` would write it.
inline std::string normal(std::string_view source) { return spell(lex(source).tokens()); }

// The source that a span covers.
inline std::string_view covered(std::string_view source, Span span) {
  const std::string_view rest = source.substr(offset_of(span));
  if (const std::string_view first = rest.substr(0, 1); !is_whole_group(span)) {
    if (first.find_first_of("(){}[]") == 0) return first;
    if (rest.starts_with("«") || rest.starts_with("»")) return rest.substr(0, 2);
  }
  const TokenStream tokens = lex(rest);
  const Token& token = *tokens.tokens().begin();
  if (token.kind == TokenKind::Group) return rest.substr(0, offset_of(token.close) + 1);
  return rest.substr(0, token.kind == TokenKind::Punct ? 1 : token.text_size);
}

// "message @ the source from its start to its end"
inline std::string describe(std::string_view source, const SyntaxError& error) {
  if (error.start == Span::call_site() && error.end == Span::call_site()) {
    return error.message + " @ call site";
  }
  const std::size_t start = offset_of(error.start);
  const std::size_t end = offset_of(error.end) + covered(source, error.end).size();
  return error.message + " @ " + std::string(source.substr(start, end - start));
}

// The spelled output; or the compile error as `describe` gives it; or "panic: " and its text.
inline std::string derive(std::string_view source) try {
  const TokenStream output = derive_error(lex(source));
  const TokenRange tokens = output.tokens();
  if (tokens.begin()->is_punct('#')) return spell(tokens);
  const Token& message = tokens.end()[-1];
  return describe(source, {*unquote(tokens.text(message)), tokens.begin()->span, message.span});
} catch (const Panic& panic) {
  return std::string("panic: ") + panic.what();
}

// What lies between the first `after` and the last `before`, trimmed; else all of `text`.
inline std::string between(const std::string& text, std::string_view after,
                           std::string_view before) {
  const std::size_t start = text.find(after);
  const std::size_t end = text.rfind(before);
  if (start == std::string::npos || end == std::string::npos) return text;
  return std::string(trim(std::string_view(text).substr(0, end).substr(start + after.size())));
}

// `impl<…> ::core::fmt::Display for S<…> where …` of an item that is given a message.
inline std::string header(const std::string& item) {
  return between(derive("/// m\n" + item), "= {", "{ fn fmt");
}

// The body of `fmt`.
inline std::string body(std::string_view item) {
  return between(derive(item), ":: Result {", "} } } ;");
}

}  // namespace velmark::test
