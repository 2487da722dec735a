/*
 * Parses an item or an attribute's argument with a `Cursor` over borrowed tokens. The grammar and
 * the cursor report bad input by throwing `SyntaxError`, which the functions that return a
 * `Result` catch and hand back as a value. An attribute's string goes through
 * `eat_string_literal`, whose empty result means that there is no string here; the caller decides
 * whether that is an error.
 */
#include "syntax/reader.hpp"

#include <string>
#include <utility>

#include "syntax/grammar/grammar.hpp"
#include "tokens/string_literal.hpp"

namespace velmark {
namespace {

std::optional<StringLit> eat_string_literal(Cursor& in) {
  if (!in.at_literal()) return std::nullopt;
  // Reads through a copy of the cursor, so that `in` still stands at the literal if `unquote`
  // rejects it, as it does for a number.
  const Literal literal = Cursor(in).expect_literal();
  std::optional<std::string> value = unquote(literal.text);
  if (!value) return std::nullopt;
  in.skip();
  return StringLit{std::move(*value), literal.span, literal};
}

SyntaxError not_a_list(const AttributeNode& attribute) {
  // Needs a path of at least one part; only the first is named in the message.
  const Ident& name = attribute.path.parts.begin()->value.name;
  std::string message = attribute.meta.kind == AttributeMeta::Kind::Path
                            ? "expected attribute arguments in parentheses: #["
                            : "expected parentheses: #[";
  return {message.append(name.text).append("(...)]"), name.span, name.span};
}

Result<AnnotatedItem> read_item_as(Edition edition, const TokenRange& tokens) {
  try {
    Cursor in(tokens, edition);
    AnnotatedItem item = grammar::item(in);
    in.expect_end();
    return item;
  } catch (SyntaxError& error) {
    return std::move(error);
  }
}

}  // namespace

Result<AnnotatedItem> read_item(const TokenRange& tokens) {
  // Tokens do not tell their edition, so an item is of the first in which it makes sense.
  Result<AnnotatedItem> item = read_item_as(Edition::Later, tokens);
  if (item) return item;
  Result<AnnotatedItem> older = read_item_as(Edition::Rust2015, tokens);
  // If both editions fail, the error of the first attempt is the one returned.
  return std::move(older ? older : item);
}

Result<StringLit> read_string_argument(const AttributeNode& attribute) {
  if (attribute.meta.kind != AttributeMeta::Kind::List) return not_a_list(attribute);
  try {
    Cursor in(attribute.meta.tokens);
    std::optional<StringLit> literal = eat_string_literal(in);
    if (!literal) in.fail("expected string literal");
    in.expect_end();
    return std::move(*literal);
  } catch (SyntaxError& error) {
    return std::move(error);
  }
}

std::optional<StringLit> read_string_value(const AttributeNode& attribute) {
  Cursor in(attribute.meta.tokens);
  if (attribute.meta.kind != AttributeMeta::Kind::NameValue || !in.after().at_end()) {
    return std::nullopt;
  }
  return eat_string_literal(in);
}

}  // namespace velmark
