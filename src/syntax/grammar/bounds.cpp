#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `const`, `[const]`, `~const`
bool eat_const_modifier(Cursor& in) {
  if (in.at(SquareBrackets)) {
    Cursor modifier = in.enter(SquareBrackets);
    modifier.expect("const");
    modifier.expect_end();
    return true;
  }
  if (!in.eat("~")) return in.eat("const");
  in.expect("const");
  return true;
}

// `for<'a> Fn(&'a u8)`, `?Sized`, `[const] Add`
BoundEntry::Kind trait_bound(Cursor& in) {
  optional_binder(in);
  const bool constant = eat_const_modifier(in);
  in.eat("?");
  optional_binder(in);  // Older compilers have the binder after the modifiers.
  path(in, PathStyle::Type);
  return constant ? BoundEntry::Kind::Verbatim : BoundEntry::Kind::TraitConstraint;
}

}  // namespace

bool at_bound(const Cursor& in) {
  return at_path_segment(in) || in.at_lifetime() || in.at("::") || in.at("?") || in.at("for") ||
         in.at(Parentheses) || in.at("use") || in.at("const") || in.at("~") ||
         in.at(SquareBrackets);
}

// `'a`, `use<'a, T>`, `Trait`, `(Trait)`
BoundEntry::Kind bound(Cursor& in) {
  const NestingGuard guard(in);
  if (in.at_lifetime()) {
    in.skip();
    return BoundEntry::Kind::Lifetime;
  }
  if (in.eat("use")) {
    generic_arguments(in);
    return BoundEntry::Kind::PreciseCapture;
  }
  if (!in.at(Parentheses)) return trait_bound(in);
  Cursor inside = in.enter(Parentheses);
  const BoundEntry::Kind kind = trait_bound(inside);
  inside.expect_end();
  return kind;
}

// `Clone + 'a +`, or nothing
void bounds(Cursor& in) {
  while (at_bound(in)) {
    bound(in);
    if (!in.eat("+")) break;
  }
}

// The same after a parameter or in a where predicate, where they are kept.
BoundList declared_bounds(Cursor& in) {
  BoundList list;
  while (at_bound(in)) {
    if (in.at("use")) in.fail("`use<...>` is only allowed in the bounds of `impl Trait`");
    const Cursor::Mark start = in.mark();
    list.push_value({.kind = bound(in), .tokens = in.since(start)});
    if (!in.eat("+")) break;
    list.push_separator(in.last_span());
  }
  return list;
}

}  // namespace velmark::grammar
