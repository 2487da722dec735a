#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.hpp"

namespace velmark {

// A run of a stream's records, valid while that stream is unchanged. It holds visible groups whole,
// but may begin or end inside an invisible one.
class TokenRange {
 public:
  TokenRange() = default;
  TokenRange(const Token* begin, const Token* end, const char* text)
      : begin_(begin), end_(end), text_(text) {}

  const Token* begin() const { return begin_; }
  const Token* end() const { return end_; }
  bool empty() const { return begin_ == end_; }

  TokenRange slice(const Token* begin, const Token* end) const { return {begin, end, text_}; }
  TokenRange contents(const Token& group) const { return slice(&group + 1, group.next_tree()); }
  std::string_view text(const Token& token) const {
    return {text_ + token.text_offset, token.text_size};
  }

  // The first record from `token` on that is not an invisible group, or `end()`.
  const Token* first_visible(const Token* token) const;

  // Whether `punct` is joined to further punctuation of this range. The spacing alone does not say:
  // it tells what followed where the token was written, and a macro may have moved it since.
  bool joins_next(const Token* punct) const;

 private:
  const Token* begin_ = nullptr;
  const Token* end_ = nullptr;
  const char* text_ = nullptr;
};

// A sequence of token trees: one array of records and one string that holds their texts, so that
// neither copying nor freeing it recurses, however deep the trees.
class TokenStream {
 public:
  TokenStream() = default;
  // Copies records whose offsets point into `text`.
  TokenStream(const Token* begin, const Token* end, std::string_view text);

  TokenRange tokens() const {
    return {tokens_.data(), tokens_.data() + tokens_.size(), text_.data()};
  }
  std::string_view text() const { return text_; }

  void reserve(std::size_t records) { tokens_.reserve(records); }

  void append(const Ident& ident);
  void append(const Punct& punct);
  void append(const Literal& literal);
  void append(const TokenStream& other);
  // Copies tokens of another stream so that they cannot fuse with what is appended next. Of an
  // invisible group that the range cuts through, only the contents are copied.
  void append(const TokenRange& range);

  // What is appended between these two calls is the group's contents.
  enum class OpenGroup : std::size_t {};
  [[nodiscard]] OpenGroup open_group(const Group& group);
  void close_group(OpenGroup group);

 private:
  void push(Token token, std::string_view text);
  // Returns the offset of the copy.
  std::uint32_t store(std::string_view text);

  std::vector<Token> tokens_;
  std::string text_;
};

// A value that can append its own tokens to a stream.
template <class T>
concept TokenEmitter = requires(const T& value, TokenStream& out) {
  value.emit_tokens(out);
};

}  // namespace velmark
