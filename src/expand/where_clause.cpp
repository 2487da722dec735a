/*
 * Finds the type parameters that still need a `Display` bound and completes a copy of the where
 * clause with it. A map from name to flag is filled from the declarations and then from the
 * predicates, and the names whose flag stays false go to
 * `ensure_display_in_where_clause_for_type`. For `<'a, T, U: Debug> where T: 'a`, only `T` is
 * left, and the clause becomes `where T: 'a + ::core::fmt::Display`.
 */
#include "expand/where_clause.hpp"

#include <map>
#include <vector>

#include "expand/display_bound.hpp"

namespace velmark::expand {
namespace {

// For each type parameter, by name: whether it has a trait constraint.
using ConstraintMap = std::map<Ident, bool>;

bool has_trait_constraint(const BoundList& bounds) {
  for (const auto& [bound, plus] : bounds) {
    if (bound.kind == BoundEntry::Kind::TraitConstraint) return true;
  }
  return false;
}

ConstraintMap extract_trait_constraints_from_source(const WhereList& where_list,
                                                    const std::vector<TypeParameter>& parameters) {
  ConstraintMap constrained;
  for (const TypeParameter& parameter : parameters) {
    // Of two parameters with one name the later stays whole, with its span.
    constrained.erase(parameter.name);
    constrained.emplace(parameter.name, has_trait_constraint(*parameter.bounds));
  }
  for (const auto& [predicate, comma] : where_list.predicates) {
    // `Vec<T>: Debug` has no bare name, so it leaves `T` unconstrained.
    if (!predicate.bounded.bare_name || !has_trait_constraint(predicate.bounds)) continue;
    const auto entry = constrained.find(*predicate.bounded.bare_name);
    if (entry != constrained.end()) entry->second = true;
  }
  return constrained;
}

void ensure_where_clause_has_display_for_all_unconstrained_members(
    WhereList& where_list, const std::vector<TypeParameter>& parameters) {
  // The map is finished before the loop starts, so the clause can change inside it without
  // affecting which names are visited.
  for (const auto& [name, constrained] :
       extract_trait_constraints_from_source(where_list, parameters)) {
    if (!constrained) ensure_display_in_where_clause_for_type(where_list, name);
  }
}

WhereList new_empty_where_clause() { return {.keyword = Span::call_site()}; }

}  // namespace

WhereList generate_where_clause(const GenericParamList& generics,
                                const std::optional<WhereList>& where_list) {
  WhereList completed = where_list ? *where_list : new_empty_where_clause();
  ensure_where_clause_has_display_for_all_unconstrained_members(completed,
                                                                generics.type_parameters());
  return completed;
}

}  // namespace velmark::expand
