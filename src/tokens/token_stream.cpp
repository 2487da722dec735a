#include "tokens/token_stream.hpp"

#include <cstdint>

#include "tokens/panic.hpp"

namespace velmark {

const Token* TokenRange::first_visible(const Token* token) const {
  while (token != end_ && token->is_group(GroupDelimiter::Invisible)) ++token;
  return token;
}

bool TokenRange::joins_next(const Token* punct) const {
  const auto joined = [this](const Token* token) {
    return token->spacing == PunctSpacing::JoinedWithNext && token + 1 != end_ &&
           token[1].kind == TokenKind::Punct;
  };
  if (!joined(punct)) return false;
  // No `:` follows a `::` in Rust, so three in a row are a `T:` that a macro put before a `::path`.
  return !(punct[0].is_punct(':') && punct[1].is_punct(':') && joined(punct + 1) &&
           punct[2].is_punct(':'));
}

TokenStream::TokenStream(const Token* begin, const Token* end, std::string_view text)
    : tokens_(begin, end), text_(text) {}

void TokenStream::append(const Ident& ident) {
  push({.kind = TokenKind::Ident, .span = ident.span, .origin = ident.origin}, ident.text);
}

void TokenStream::append(const Punct& punct) {
  push({.kind = TokenKind::Punct,
        .spacing = punct.spacing,
        .character = punct.character,
        .span = punct.span},
       {});
}

void TokenStream::append(const Literal& literal) {
  push({.kind = TokenKind::Literal, .span = literal.span, .origin = literal.origin}, literal.text);
}

void TokenStream::append(const TokenStream& other) {
  const TokenRange range = other.tokens();
  for (const Token& token : range) push(token, range.text(token));
}

void TokenStream::append(const TokenRange& range) {
  for (const Token* tree = range.begin(); tree != range.end();) {
    if (tree->next_tree() > range.end()) {
      ++tree;
    } else if (tree->kind == TokenKind::Punct) {
      // A lifetime's `'` is the one punctuation that is joined to a name.
      const bool joined = tree->is_punct('\'') || range.joins_next(tree);
      append(Punct{tree->character,
                   joined ? PunctSpacing::JoinedWithNext : PunctSpacing::Standalone, tree->span});
      ++tree;
    } else {
      for (const Token* end = tree->next_tree(); tree != end; ++tree)
        push(*tree, range.text(*tree));
    }
  }
}

TokenStream::OpenGroup TokenStream::open_group(const Group& group) {
  push({.kind = TokenKind::Group,
        .delimiter = group.delimiter,
        .span = group.span,
        .open = group.open,
        .close = group.close},
       {});
  return OpenGroup{tokens_.size() - 1};
}

void TokenStream::close_group(OpenGroup group) {
  const auto index = static_cast<std::size_t>(group);
  tokens_[index].extent = static_cast<std::uint32_t>(tokens_.size() - index - 1);
}

void TokenStream::push(Token token, std::string_view text) {
  if (tokens_.size() >= UINT32_MAX || text_.size() + text.size() > UINT32_MAX) {
    throw Panic("the implementation is too large to generate");
  }
  token.text_offset = static_cast<std::uint32_t>(text_.size());
  token.text_size = static_cast<std::uint32_t>(text.size());
  if (!text.empty()) text_ += text;
  tokens_.push_back(token);
}

}  // namespace velmark
