// From an item to its `Display` implementation. Reading a message may throw `Panic`.
#pragma once

#include <vector>

#include "syntax/error.hpp"
#include "syntax/tree.hpp"
#include "tokens/token_stream.hpp"

namespace velmark::expand {

// The item's implementation inside an anonymous constant block. A union is an error.
Result<TokenStream> derive(const AnnotatedItem& item);

// What the block holds ahead of the implementation: nothing.
TokenStream specialization();

// No tokens at all for a struct without a message.
TokenStream impl_struct(const AnnotatedItem& item, const FieldList& fields);

// An error unless every variant has a message.
Result<TokenStream> impl_enum(const AnnotatedItem& item, const std::vector<VariantDecl>& variants);

}  // namespace velmark::expand
