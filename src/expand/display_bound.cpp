/*
 * Writes a `Display` bound for one type parameter into a where clause, extending a predicate on
 * that parameter if there is one and building one otherwise. Bounds, predicates and path segments
 * are lists in which values and separators alternate, so a separator goes in ahead of a value
 * unless the list is empty or already ends with one.
 */
#include "expand/display_bound.hpp"

#include <utility>

#include "tokens/panic.hpp"

namespace velmark::expand {
namespace {

TypePredicate new_empty_where_type_predicate(Ident name) {
  return {.bounded = {.bare_name = name}, .colon = Span::call_site()};
}

void add_display_constraint_to_type_predicate(TypePredicate& predicate) {
  // `T: 'a` becomes `T: 'a + ::core::fmt::Display`, while after a trailing `+` no second one is
  // added.
  if (predicate.bounds.ends_with_value()) predicate.bounds.push_separator(Span::call_site());
  predicate.bounds.push_value({.kind = BoundEntry::Kind::TraitConstraint,
                               .path = join_paths({"core", "fmt", "Display"}, /*relative=*/false)});
}

void append_where_clause_type_predicate(WhereList& where_list, TypePredicate predicate) {
  if (where_list.predicates.ends_with_value()) {
    where_list.predicates.push_separator(Span::call_site());
  }
  where_list.predicates.push_value(std::move(predicate));
}

}  // namespace

void ensure_display_in_where_clause_for_type(WhereList& where_list, Ident name) {
  for (auto& [predicate, comma] : where_list.predicates) {
    if (predicate.bounded.bare_name == name) {
      add_display_constraint_to_type_predicate(predicate);
      return;
    }
  }
  // The new predicate starts as `T:` with no bounds and receives its one bound before it moves
  // into the list.
  TypePredicate predicate = new_empty_where_type_predicate(name);
  add_display_constraint_to_type_predicate(predicate);
  append_where_clause_type_predicate(where_list, std::move(predicate));
}

SyntaxPath join_paths(std::initializer_list<std::string_view> name_segments, bool relative) {
  if (std::empty(name_segments)) throw Panic("assertion failed: !name_segments.is_empty()");
  constexpr PathSeparator separator{Span::call_site(), Span::mixed_site()};
  SyntaxPath path;
  if (!relative) path.leading = separator;
  for (const std::string_view name : name_segments) {
    if (!path.parts.empty()) path.parts.push_separator(separator);
    path.parts.push_value({Ident{name, Span::call_site()}});
  }
  return path;
}

}  // namespace velmark::expand
