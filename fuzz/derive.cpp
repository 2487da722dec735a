// Drives `derive_error` on the tokens of arbitrary text, and aborts unless the outcome is the
// constant block, one compile error, or one of the four panics.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lib.hpp"
#include "source_text.hpp"
#include "tokens/panic.hpp"
#include "tokens/string_literal.hpp"

namespace velmark::test {
namespace {

void require(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "unexpected outcome: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// Steps from tree to tree with `next_tree`, so a group counts as one entry and its contents do not
// appear.
std::vector<const Token*> top_level(const TokenRange& tokens) {
  std::vector<const Token*> trees;
  for (const Token* tree = tokens.begin(); tree < tokens.end(); tree = tree->next_tree()) {
    trees.push_back(tree);
  }
  return trees;
}

bool is_constant_block(const TokenRange& tokens, const std::string& text) {
  const std::vector<const Token*> trees = top_level(tokens);
  // The nine trees are `#`, `[…]`, `const`, `_`, `:`, `()`, `=`, `{…}` and `;`. The text fixes the
  // beginning, and the count rules out anything after the semicolon.
  return trees.size() == 9 && trees[8]->is_punct(';') &&
         text.starts_with(
             "# [ allow ( non_upper_case_globals , unused_attributes , unused_qualifications ) ] "
             "const _ : ( ) = { ");
}

bool is_compile_error(const TokenRange& tokens, const std::string& text) {
  const std::vector<const Token*> trees = top_level(tokens);
  // Two colons, `core`, two colons, `compile_error`, `!` and the braces make eight trees; an
  // extent of 1 leaves room for nothing in the braces but the string.
  return trees.size() == 8 && trees[7]->extent == 1 &&
         text.starts_with(":: core :: compile_error ! { \"");
}

// The last text goes on with the reader's own error, so its beginning alone is compared. The
// assertion in `join_paths` is not listed, and reaching it would abort.
bool is_known_panic(std::string_view text) {
  return text == "not implemented" || text.starts_with("Paragraph breaks in multi-line") ||
         text.starts_with("Missing doc comment on enum with") ||
         text.starts_with(R"(#[velmark("foo")] must contain string arguments: Error(")");
}

// The bridge relies on this.
void require_well_formed(const TokenRange& tokens) {
  for (const Token& token : tokens) {
    require(token.next_tree() <= tokens.end(), "a group reaches past the end");
    if (token.kind == TokenKind::Literal && token.origin == Origin::Made) {
      require(unquote(tokens.text(token)).has_value(), tokens.text(token));
    }
  }
}

// The handler belongs to the whole function, so it covers `lex` as well. Anything thrown other
// than a `Panic` leaves through the fuzzer's entry and ends the run.
void check(std::string_view source) try {
  const TokenStream output = derive_error(lex(source));
  require_well_formed(output.tokens());
  const std::string text = spell(output.tokens());
  require(is_constant_block(output.tokens(), text) || is_compile_error(output.tokens(), text),
          text);
} catch (const Panic& panic) {
  require(is_known_panic(panic.what()), panic.what());
}

}  // namespace
}  // namespace velmark::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmark::test::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
