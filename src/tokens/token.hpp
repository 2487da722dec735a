// Tokens: the flat record that streams hold, and the leaves that are read from it or appended.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmark {

// A source position together with its hygiene. Only the host knows what a handle stands for.
struct Span {
  std::uint32_t handle = 0;

  // Resolves as if the user had written it. The default wherever a span is left out.
  static constexpr Span call_site() { return {0}; }
  // Like `call_site`, but the user's local variables can neither see nor hide it.
  static constexpr Span mixed_site() { return {1}; }

  friend bool operator==(Span, Span) = default;
};

// The host's handle for a token that it handed in. Such a token goes back as the host's own,
// because not all can be remade: `$crate` cannot, and a rebuilt `{ $e * 2 }` forgets `$e`'s extent.
enum class Origin : std::uint32_t { Made = 0 };

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };
enum class GroupDelimiter : std::uint8_t { Parentheses, CurlyBraces, SquareBrackets, Invisible };
enum class PunctSpacing : std::uint8_t { Standalone, JoinedWithNext };

// One record of a flat token array. A group is its own record followed by those of its contents;
// no record closes it.
struct Token {
  TokenKind kind = TokenKind::Ident;
  GroupDelimiter delimiter = GroupDelimiter::Parentheses;  // of a group
  PunctSpacing spacing = PunctSpacing::Standalone;         // of punctuation
  char character = 0;                                      // of punctuation
  Span span;
  Span open, close;  // of a group's delimiters
  Origin origin = Origin::Made;
  std::uint32_t text_offset = 0,
                text_size = 0;  // of an identifier or literal, in its stream's text
  std::uint32_t extent = 0;     // of a group: the records in it, at any depth

  bool is_punct(char which) const { return kind == TokenKind::Punct && character == which; }
  bool is_group(GroupDelimiter which) const {
    return kind == TokenKind::Group && delimiter == which;
  }

  // The record after this token and all that it contains.
  const Token* next_tree() const { return this + 1 + extent; }
};

// A name or keyword, `_` included. A raw identifier's text has its `r#`. The text is borrowed.
struct Ident {
  std::string_view text;
  Span span;
  Origin origin = Origin::Made;

  friend bool operator==(const Ident& a, const Ident& b) { return a.text == b.text; }
  friend bool operator<(const Ident& a, const Ident& b) { return a.text < b.text; }
};

// One punctuation character. An operator is a run of them, all but the last `JoinedWithNext`.
struct Punct {
  char character;
  PunctSpacing spacing = PunctSpacing::Standalone;
  Span span;
};

// A literal as it is spelled in source. The text is borrowed.
struct Literal {
  std::string_view text;
  Span span;
  Origin origin = Origin::Made;
};

// The delimiters of a group, and where they stand.
struct Group {
  GroupDelimiter delimiter;
  Span span, open, close;
};

}  // namespace velmark
