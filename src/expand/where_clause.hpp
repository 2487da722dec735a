// Which type parameters the implementation requires to be `Display`.
#pragma once

#include <optional>

#include "syntax/tree.hpp"

namespace velmark::expand {

// The item's where clause, or a new one, requiring `::core::fmt::Display` of every type parameter
// that has no trait constraint, neither at its declaration nor in a predicate on its bare name. The
// requirements are added in the byte order of the names.
WhereList generate_where_clause(const GenericParamList& generics,
                                const std::optional<WhereList>& where_list);

}  // namespace velmark::expand
