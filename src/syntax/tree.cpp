/*
 * Answers whether a path is one given bare name, and picks the type parameters out of a generic
 * list.
 */
#include "syntax/tree.hpp"

#include "syntax/cursor.hpp"

namespace velmark {

bool SyntaxPath::is_ident(std::string_view text) const {
  return !leading && parts.end() - parts.begin() == 1 && parts.begin()->value.name.text == text;
}

std::vector<TypeParameter> GenericParamList::type_parameters() const {
  std::vector<TypeParameter> found;
  for (const auto& [parameter, comma] : parameters) {
    if (parameter.kind != GenericParameter::Kind::Type) continue;
    // The pointer leads into this list, so the result must not outlive it or a change to
    // `parameters`.
    found.push_back({Cursor(parameter.name).expect_word(), &parameter.bounds});
  }
  return found;
}

}  // namespace velmark
