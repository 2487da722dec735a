// Stands in for the compiler in the tests and the fuzzer: source text to tokens, and back.
#pragma once

#include <string>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace velmark::test {

// The tokens that the compiler would hand over, with `«` and `»` around invisible groups. Any bytes
// give some stream: what starts no token is passed over, and open groups close at the end.
TokenStream lex(std::string_view source);

// Where in its source a token from `lex` starts. A group's own span is told from its opening
// delimiter's by `is_whole_group`.
std::size_t offset_of(Span span);
bool is_whole_group(Span span);

// The tokens with blanks between them, except inside `::`, `->`, `=>` and lifetimes.
std::string spell(const TokenRange& tokens);

// The same with all that `spell` hides. `~` follows all joined punctuation, and a span other than
// the call site shows as `@mixed`, or as `@` and its offset: `T@9 : :~ :@mixed core`.
std::string annotate(const TokenRange& tokens);

}  // namespace velmark::test
