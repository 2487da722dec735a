// How one `Display` requirement is written into a where clause.
#pragma once

#include <initializer_list>
#include <string_view>

#include "syntax/tree.hpp"

namespace velmark::expand {

// Adds `::core::fmt::Display` to the first predicate on the bare name `name`, or else appends a
// predicate with that bound alone.
void ensure_display_in_where_clause_for_type(WhereList& where_list, Ident name);

// `::a::b`, or `a::b` if `relative`. The second `:` of every `::` carries `Span::mixed_site`, and
// all else `Span::call_site`. Throws `Panic` if there is no segment.
SyntaxPath join_paths(std::initializer_list<std::string_view> name_segments, bool relative);

}  // namespace velmark::expand
