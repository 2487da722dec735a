/*
 * Pins a message to the visible source range of a node, then spells it as a macro call whose
 * tokens carry that range, so the compiler shows the message there.
 */
#include "syntax/error.hpp"

#include "tokens/string_literal.hpp"

namespace velmark {

SyntaxError SyntaxError::over(const TokenRange& node, std::string_view message) {
  SyntaxError error{std::string(message)};
  const Token* tree = node.first_visible(node.begin());
  if (tree != node.end()) error.start = tree->span;
  // The last assignment wins: `a b c` ends with the span of `c`. A node without visible tokens
  // keeps both initial spans.
  for (; tree != node.end(); tree = node.first_visible(tree->next_tree())) error.end = tree->span;
  return error;
}

void CompileErrorTokens::emit_tokens(TokenStream& out) const {
  for (const char* name : {"core", "compile_error"}) {
    out.append(Punct{':', PunctSpacing::JoinedWithNext, error.start});
    out.append(Punct{':', PunctSpacing::Standalone, error.start});
    out.append(Ident{name, error.start});
  }
  out.append(Punct{'!', PunctSpacing::Standalone, error.start});
  const auto braces =
      out.open_group({GroupDelimiter::CurlyBraces, error.end, error.end, error.end});
  out.append(Literal{quote(error.message), error.end});
  out.close_group(braces);
}

}  // namespace velmark
