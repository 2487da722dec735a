#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `A + B` after `dyn` or `impl`
void object_bounds(Cursor& in, Sum sum) {
  bound(in);
  if (sum == Sum::Allowed && in.eat("+")) bounds(in);
}

// In edition 2015 `dyn` is a name unless a bound follows. Later editions' `dyn ::a::B` is read as
// the path `dyn::a::B`, which ends at the same token.
bool eat_dyn(Cursor& in) {
  if (!in.at("dyn")) return false;
  const Cursor next = in.after();
  return at_bound(next) && !next.at("::") && !next.at(SquareBrackets) && in.eat("dyn");
}

// `'a mut T`, after `&`
void reference_type(Cursor& in) {
  if (in.at_lifetime()) in.skip();
  in.eat("mut");
  type(in, Sum::Forbidden);
}

// `const T`, after `*`
void pointer_type(Cursor& in) {
  if (!in.eat("const") && !in.eat("mut")) in.fail_expected({"`const`", "`mut`"});
  type(in, Sum::Forbidden);
}

// `[T]`, `[T; N]`
void slice_or_array_type(Cursor& in) {
  Cursor inside = in.enter(SquareBrackets);
  type(inside);
  if (inside.eat(";")) expression(inside);
  inside.expect_end();
}

// `unsafe extern "C" fn(#[a] name: u8, u8, ...) -> u8`
void function_pointer_type(Cursor& in) {
  in.eat("unsafe");
  if (in.eat("extern") && in.at_literal()) in.skip();
  in.expect("fn");
  for (Cursor list = in.enter(Parentheses); !list.at_end(); list.expect_comma_or_end()) {
    skip_attributes(list);
    if (list.at_word()) eat_field_label(list);
    if (!list.eat("...")) type(list);
  }
  if (in.eat("->")) type(in, Sum::Forbidden);
}

// `$t`, which is one type whatever stands around it
void type_fragment(Cursor& in) {
  Cursor inside = in.enter_fragment();
  type(inside);
  inside.expect_end();
}

// The types that a `for<'a>` may precede: `fn(&'a u8)`, `Fn(&'a u8) + Send`, and so all paths.
void function_pointer_or_path_type(Cursor& in, Sum sum) {
  optional_binder(in);
  if (in.at("fn") || in.at("unsafe") || in.at("extern")) {
    function_pointer_type(in);
    return;
  }
  if (!at_path(in)) in.fail("expected type");
  path(in, PathStyle::Type);
  type_name_tail(in, sum);
}

}  // namespace

// `&T`, `[T]`, `dyn A + B`, `!`, `a::B<C>`, …
void type(Cursor& in, Sum sum) {
  const NestingGuard guard(in);
  if (in.at_lifetime() && in.after().at("+")) {
    bounds(in);
  } else if (in.at_fragment()) {
    type_fragment(in);
    type_name_tail(in, sum);
  } else if (in.at(Parentheses)) {
    tuple_type(in);
    type_name_tail(in, sum);
  } else if (in.at(SquareBrackets)) {
    slice_or_array_type(in);
  } else if (in.eat("&")) {
    reference_type(in);
  } else if (in.eat("*")) {
    pointer_type(in);
  } else if (eat_dyn(in) || in.eat("impl") || in.at("?")) {
    object_bounds(in, sum);
  } else if (!in.eat("!") && !in.eat("_")) {
    function_pointer_or_path_type(in, sum);
  }
}

// `(T)`, `(A, B)`
void tuple_type(Cursor& in) {
  for (Cursor list = in.enter(Parentheses); !list.at_end(); list.expect_comma_or_end()) type(list);
}

// `'a`, where a type may stand too: `'a + Trait` is one
bool eat_lone_lifetime(Cursor& in) {
  if (!in.at_lifetime() || in.after().at("+")) return false;
  in.skip();
  return true;
}

// `!(…)` or `+ Send`, after what may have named a macro, or a trait written without `dyn`
void type_name_tail(Cursor& in, Sum sum) {
  if (!eat_macro_arguments(in) && sum == Sum::Allowed && in.eat("+")) bounds(in);
}

}  // namespace velmark::grammar
