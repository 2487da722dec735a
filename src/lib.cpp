/*
 * Reads an item and expands it, and spells a syntax error from either step as `compile_error`
 * tokens; a `Panic` passes through to the caller.
 */
#include "lib.hpp"

#include <utility>

#include "expand.hpp"
#include "syntax/reader.hpp"

namespace velmark {

TokenStream derive_error(const TokenStream& input) {
  Result<AnnotatedItem> item = read_item(input.tokens());
  Result<TokenStream> block = item ? expand::derive(*item) : item.error();
  if (block) return std::move(*block);
  TokenStream report;
  CompileErrorTokens{block.error()}.emit_tokens(report);
  return report;
}

}  // namespace velmark
