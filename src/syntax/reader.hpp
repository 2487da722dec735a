// From tokens to the syntax tree. What is returned borrows from the tokens that it was read from.
#pragma once

#include <optional>

#include "syntax/error.hpp"
#include "syntax/tree.hpp"

namespace velmark {

// Reads all of `tokens` as one struct, enum or union.
Result<AnnotatedItem> read_item(const TokenRange& tokens);

// The literal of `#[name("…")]`, which must be its only argument. `name` is one identifier.
Result<StringLit> read_string_argument(const AttributeNode& attribute);

// The literal of `#[name = "…"]`; nothing for an attribute of any other form.
std::optional<StringLit> read_string_value(const AttributeNode& attribute);

}  // namespace velmark
