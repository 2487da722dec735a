#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `<T as Trait>::`
void qualified_self(Cursor& in) {
  in.expect("<");
  type(in);
  if (in.eat("as")) bound(in);
  in.expect(">");
  in.expect("::");
}

// `(A, B) -> C`
void parenthesised_arguments(Cursor& in) {
  tuple_type(in);
  if (in.eat("->")) type(in, Sum::Forbidden);
}

// `a`, `Vec<u8>`, `Vec::<u8>`, `Fn(u8)`
void path_segment(Cursor& in, PathStyle style) {
  if (!at_path_segment(in)) in.fail_expected({"identifier"});
  in.skip();

  Cursor ahead = in;
  if (!ahead.eat("::") && style == PathStyle::Expression) return;
  if (ahead.at("<")) {
    in = ahead;
    generic_arguments(in);
  } else if (ahead.at(Parentheses)) {
    in = ahead;
    parenthesised_arguments(in);
  }
}

// `'a`, `u8`, `3`, `Item = u8`, `Item<'a>: Clone`
void generic_argument(Cursor& in) {
  if (eat_lone_lifetime(in)) return;
  // An associated item's name reads as a type, so nothing is read twice to tell them apart.
  type_or_constant(in);
  if (in.eat("=")) {
    type_or_constant(in);
  } else if (in.eat(":")) {
    bounds(in);
  }
}

// `::`
std::optional<PathSeparator> path_separator(Cursor& in) {
  if (!in.at("::")) return std::nullopt;
  in.skip();
  return PathSeparator{in.last_span(), in.expect(":")};
}

}  // namespace

bool at_path_segment(const Cursor& in) {
  return in.at_ident() || in.at("Self") || in.at("self") || in.at("super") || in.at("crate");
}

bool at_path(const Cursor& in) { return at_path_segment(in) || in.at("::") || in.at("<"); }

// `::a::B<C>::D`, `<T as Trait>::E`
void path(Cursor& in, PathStyle style) {
  if (in.at("<")) {
    qualified_self(in);
  } else {
    in.eat("::");
  }
  do {
    path_segment(in, style);
  } while (in.eat("::"));
}

// `::a::b`. Keywords are segments too, for the sake of `#[unsafe(…)]`.
SyntaxPath simple_path(Cursor& in) {
  SyntaxPath path{.leading = path_separator(in)};
  for (;;) {
    path.parts.push_value({in.expect_word()});
    const std::optional<PathSeparator> separator = path_separator(in);
    if (!separator) return path;
    path.parts.push_separator(*separator);
  }
}

// `<'a, u8, 3>`
void generic_arguments(Cursor& in) {
  in.expect("<");
  while (!in.eat(">")) {
    generic_argument(in);
    in.eat_comma_before(">");
  }
}

// `u8`, `N`, `-3`, `{ N + 1 }`
void type_or_constant(Cursor& in) {
  if (in.at_fragment() && !in.at_lifetime()) {
    // A type or any expression: the compiler has read it, but does not say as which.
    in.enter_fragment();
    type_name_tail(in, Sum::Allowed);
  } else if (in.at(CurlyBraces)) {
    in.skip();
  } else if (!eat_literal(in)) {
    type(in);
  }
}

// `!(any tokens)`, after a path
bool eat_macro_arguments(Cursor& in) {
  if (!in.eat("!")) return false;
  in.enter_group();
  return true;
}

}  // namespace velmark::grammar
