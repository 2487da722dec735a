// Patterns occur in an item only within expressions: in closures, conditions and `for` loops.
#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `(a, ..)`, `[a, b]`, `{ a: 1, ref b, .. }`
void subpatterns(Cursor& in) {
  const bool named = in.at(CurlyBraces);
  for (Cursor list = in.enter_group(); !list.at_end(); list.expect_comma_or_end()) {
    if (named) {
      skip_attributes(list);
      eat_field_label(list);
    }
    pattern(list);
  }
}

// `-1`, `a::B`, `$p`
bool eat_pattern_value(Cursor& in) {
  if (in.at_fragment()) {
    in.enter_fragment();
  } else if (at_path(in)) {
    path(in, PathStyle::Expression);
  } else {
    return eat_literal(in);
  }
  return true;
}

// `..`, `..=9`
bool eat_range_end(Cursor& in) {
  if (!eat_range_operator(in)) return false;
  eat_pattern_value(in);
  return true;
}

// `@ 1..`, `(a, b)`, `{ a, b }`, `!(…)`, `..=9` or nothing, after a name, a path or a literal
void pattern_tail(Cursor& in) {
  if (in.eat("@")) {
    pattern_without_alternatives(in);
  } else if (in.at(Parentheses) || in.at(CurlyBraces)) {
    subpatterns(in);
  } else if (!eat_macro_arguments(in)) {
    eat_range_end(in);
  }
}

}  // namespace

// `| A | B`
void pattern(Cursor& in) {
  in.eat("|");
  do {
    pattern_without_alternatives(in);
  } while (in.eat("|"));
}

// `&mut a`, `ref a @ Some(_)`, `(a, b)`, `_`, `..`
void pattern_without_alternatives(Cursor& in) {
  const NestingGuard guard(in);
  while (!in.at_fragment() && (in.eat("&") || in.eat("ref") || in.eat("mut"))) continue;
  if (eat_pattern_value(in)) {
    pattern_tail(in);
  } else if (in.at(Parentheses) || in.at(SquareBrackets)) {
    subpatterns(in);
  } else if (!in.eat("_") && !eat_range_end(in)) {
    in.fail("expected pattern");
  }
}

}  // namespace velmark::grammar
