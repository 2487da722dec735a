/*
 * Builds streams as a flat array of records whose texts lie end to end in one string. A record
 * refers to its text by offset and a group counts its contents, so both survive when the storage
 * moves. A group's record goes in before its contents are known, and `close_group` fills in the
 * count afterwards; nested groups must therefore be closed innermost first. Sizes that do not fit
 * the 32-bit fields end in a `Panic`.
 */
#include "tokens/token_stream.hpp"

#include "tokens/panic.hpp"

namespace velmark {
namespace {

constexpr std::uint32_t narrow(std::size_t size) {
  if (size > UINT32_MAX) throw Panic("the implementation is too large to generate");
  return static_cast<std::uint32_t>(size);
}

}  // namespace

// Steps by one record and not by `next_tree`, so that the search enters an invisible group instead
// of passing over it.
const Token* TokenRange::first_visible(const Token* token) const {
  while (token != end_ && token->is_group(GroupDelimiter::Invisible)) ++token;
  return token;
}

// In `T:::a`, with all three colons marked as joined where punctuation follows, the first answers
// false and the second true, which leaves `:` and `::`. The record at `punct[2]` is read only
// after `joined(punct + 1)` has found it within the range.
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
  tokens_.push_back({.kind = TokenKind::Punct,
                     .spacing = punct.spacing,
                     .character = punct.character,
                     .span = punct.span});
}

void TokenStream::append(const Literal& literal) {
  push({.kind = TokenKind::Literal, .span = literal.span, .origin = literal.origin}, literal.text);
}

void TokenStream::append(const TokenStream& other) {
  // Taken before the insertion, so that only the new records are shifted. If 5 bytes of text were
  // here, an offset of 2 in `other` becomes 7. Extents are counts and need no change.
  const std::size_t first = tokens_.size();
  const std::uint32_t shift = store(other.text_);
  tokens_.insert(tokens_.end(), other.tokens_.begin(), other.tokens_.end());
  for (Token *token = tokens_.data() + first, *end = tokens_.data() + tokens_.size(); token != end;
       ++token) {
    token->text_offset += shift;
  }
}

void TokenStream::append(const TokenRange& range) {
  for (const Token* tree = range.begin(); tree != range.end();) {
    // The group reaches past the range, so its record would count tokens that are not copied. It
    // is left out, and the loop goes on with its contents.
    if (tree->next_tree() > range.end()) {
      ++tree;
    } else if (tree->kind == TokenKind::Punct) {
      // A lifetime's `'` is the one punctuation that is joined to a name.
      const bool joined = tree->is_punct('\'') || range.joins_next(tree);
      append(Punct{tree->character,
                   joined ? PunctSpacing::JoinedWithNext : PunctSpacing::Standalone, tree->span});
      ++tree;
    } else {
      // A whole group is copied record by record, which keeps its extent true and the spacing
      // inside it as it was.
      for (const Token* end = tree->next_tree(); tree != end; ++tree)
        push(*tree, range.text(*tree));
    }
  }
}

TokenStream::OpenGroup TokenStream::open_group(const Group& group) {
  tokens_.push_back({.kind = TokenKind::Group,
                     .delimiter = group.delimiter,
                     .span = group.span,
                     .open = group.open,
                     .close = group.close});
  return OpenGroup{tokens_.size() - 1};
}

void TokenStream::close_group(OpenGroup group) {
  const auto index = static_cast<std::size_t>(group);
  // For a group at index 3 in a stream that now has 6 records, the extent is 2: the records at 4
  // and 5.
  tokens_[index].extent = narrow(tokens_.size() - index - 1);
}

void TokenStream::push(Token token, std::string_view text) {
  token.text_offset = store(text);
  token.text_size = narrow(text.size());
  tokens_.push_back(token);
}

std::uint32_t TokenStream::store(std::string_view text) {
  text_ += text;
  // The text is already added, so the offset is the new total less its size: 5 bytes and 3 more
  // give 8 - 3 = 5. Narrowing the total also bounds each offset.
  return narrow(text_.size()) - narrow(text.size());
}

}  // namespace velmark
