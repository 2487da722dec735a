// Rust's grammar, as far as it can occur in a struct, enum or union: a function per production.
//
// A rule is called at its first token, leaves the cursor after its last, and throws `SyntaxError`
// if the tokens do not fit. It decides by looking ahead and never reads anything twice. Most return
// nothing, as their callers need only to know where they end.
//
// The rules cover stable Rust in every edition, and are not strict in refusing more: the compiler
// has already read the item, and reads again whatever is copied from it.
#pragma once

#include "syntax/cursor.hpp"
#include "syntax/tree.hpp"

namespace velmark::grammar {

using enum GroupDelimiter;

// items.cpp
AnnotatedItem item(Cursor& in);

// attributes.cpp
AttributeList attributes(Cursor& in);
void skip_attributes(Cursor& in);

// generics.cpp
GenericParamList generic_parameters(Cursor& in);
WhereList where_clause(Cursor& in);
void optional_binder(Cursor& in);

// bounds.cpp
bool at_bound(const Cursor& in);
BoundEntry::Kind bound(Cursor& in);
void bounds(Cursor& in);
BoundList declared_bounds(Cursor& in);

// paths.cpp
enum class PathStyle {
  Type,        // `Vec<u8>`, `Fn(u8) -> u8`
  Expression,  // `Vec::<u8>`: here `<` alone compares and `(` calls
};
bool at_path_segment(const Cursor& in);
bool at_path(const Cursor& in);
void path(Cursor& in, PathStyle style);
SyntaxPath simple_path(Cursor& in);
void generic_arguments(Cursor& in);
void type_or_constant(Cursor& in);
bool eat_macro_arguments(Cursor& in);

// types.cpp
enum class Sum {
  Allowed,
  Forbidden,  // a `+` is not the type's in `x as u8 + 1` or in `Fn() -> u8 + Send`
};
void type(Cursor& in, Sum sum = Sum::Allowed);
void tuple_type(Cursor& in);
bool eat_lone_lifetime(Cursor& in);
void type_name_tail(Cursor& in, Sum sum);

// expressions.cpp
void expression(Cursor& in);
bool eat_literal(Cursor& in);
bool eat_range_operator(Cursor& in);
bool eat_field_label(Cursor& in);

// patterns.cpp
void pattern(Cursor& in);
void pattern_without_alternatives(Cursor& in);

}  // namespace velmark::grammar
