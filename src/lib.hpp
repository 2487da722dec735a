#pragma once

#include "tokens/token_stream.hpp"

namespace velmark {

// The derive's one entry: the tokens of an item in; out, either the constant block that holds its
// implementation or the tokens of one compile error. Throws `Panic` for a malformed message. Keeps
// nothing between calls.
TokenStream derive_error(const TokenStream& input);

}  // namespace velmark
