/*
 * Turns source text into a flat token stream and prints token ranges back as text. The lexer moves
 * a cursor through the bytes and tries one kind of token after another; an attempt that fails
 * leaves the cursor where it was. A group stands before its contents in the same vector and gets
 * its extent when it closes, so the printer can tell after which token to write the closing
 * delimiter.
 */
#include "source_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "tokens/string_literal.hpp"
#include "tokens/unicode.hpp"

namespace velmark::test {
namespace {

// Indexed by `GroupDelimiter`.
constexpr std::array<std::string_view, 4> openers = {"(", "{", "[", "«"};
constexpr std::array<std::string_view, 4> closers = {")", "}", "]", "»"};

bool is_punctuation(char c) {
  return std::string_view("=<>!~+-*/%^&|@.,;:#$?'").find(c) != std::string_view::npos;
}

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  TokenStream run() {
    while (at_ < source_.size()) {
      // The order matters: `r"a"` and `12` would start as names if `word` came first, and `/` and
      // `'` would be plain punctuation. `punct` moves at least one byte on whatever is left, so
      // the loop ends on any input.
      if (!comment() && !delimiter() && !string() && !character() && !number() && !word()) punct();
    }
    while (!open_groups_.empty()) close_group();
    return {tokens_.data(), tokens_.data() + tokens_.size(), text_};
  }

 private:
  char peek(std::size_t ahead = 0) const {
    return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
  }
  bool sees(std::string_view text, std::size_t ahead = 0) const {
    return source_.substr(std::min(at_ + ahead, source_.size())).starts_with(text);
  }
  // Handles made from offsets are even and start at 2, so 0 and 1 never stand for a place in the
  // source, and odd ones are left for whole groups.
  Span here() const { return {static_cast<std::uint32_t>(2 + 2 * at_)}; }

  // The size of the text up to the end of the name, if any, that starts `ahead` bytes on.
  std::size_t past_name(std::size_t ahead) const {
    // Bytes from 0x80 up count as name characters, which keeps multi-byte characters whole, but
    // `«` and `»` must end a name to be seen as delimiters.
    while (is_ascii_name_character(peek(ahead)) ||
           (static_cast<unsigned char>(peek(ahead)) >= 0x80 && !sees("«", ahead) &&
            !sees("»", ahead))) {
      ++ahead;
    }
    return ahead;
  }

  // The size of the text up to and including the next `end`, or else of all that is left.
  std::size_t past(std::string_view end, std::size_t ahead, bool escapes = false) const {
    while (at_ + ahead < source_.size() && !sees(end, ahead)) {
      // An escape is skipped as a pair, so `\"` does not end a string. A backslash as the last
      // byte carries `ahead` beyond the text, which the `min` below cuts back.
      ahead += escapes && peek(ahead) == '\\' ? 2U : 1U;
    }
    return std::min(ahead + end.size(), source_.size() - at_);
  }

  void push(Token token, std::string_view text = {}) {
    token.span = here();
    token.origin = static_cast<Origin>(tokens_.size() + 1);
    token.text_offset = static_cast<std::uint32_t>(text_.size());
    token.text_size = static_cast<std::uint32_t>(text.size());
    text_ += text;
    tokens_.push_back(token);
  }

  bool take(TokenKind kind, std::size_t size) {
    push({.kind = kind}, source_.substr(at_, size));
    at_ += size;
    return true;
  }

  void open_group(GroupDelimiter delimiter) {
    // An index stays valid while `tokens_` grows; a pointer would not.
    open_groups_.push_back(tokens_.size());
    push({.kind = TokenKind::Group, .delimiter = delimiter, .open = here()});
    ++tokens_.back().span.handle;
  }

  void close_group() {
    Token& group = tokens_[open_groups_.back()];
    group.close = here();
    // Nested tokens count too: for `(a b)` at index 0, three tokens exist by now and 3 - 0 - 1
    // gives 2.
    group.extent = static_cast<std::uint32_t>(tokens_.size() - open_groups_.back() - 1);
    open_groups_.pop_back();
  }

  bool comment() {
    const bool line = sees("//");
    if (!line && !sees("/*")) return false;
    const std::string_view end = line ? "\n" : "*/";
    const std::string_view whole = source_.substr(at_, past(end, 2));
    if ((sees("///") || sees("/**")) && whole.ends_with(end) && whole != "/**/") {
      push({.kind = TokenKind::Punct, .character = '#'});
      open_group(GroupDelimiter::SquareBrackets);
      push({.kind = TokenKind::Ident}, "doc");
      push({.kind = TokenKind::Punct, .character = '='});
      push({.kind = TokenKind::Literal}, quote(whole.substr(3, whole.size() - 3 - end.size())));
      close_group();
    }
    at_ += whole.size();
    return true;
  }

  // A closer ends the innermost group whatever its kind, and with no group open it is passed over
  // without a token.
  bool delimiter() {
    for (std::size_t index = 0; index < openers.size(); ++index) {
      if (sees(openers[index])) {
        open_group(static_cast<GroupDelimiter>(index));
      } else if (!sees(closers[index])) {
        continue;
      } else if (!open_groups_.empty()) {
        close_group();
      }
      at_ += openers[index].size();
      return true;
    }
    return false;
  }

  // For `r#"a"#` the loop builds the end `"#`, and backslashes mean nothing. `r#type` fails the
  // quote check with nothing consumed and is left to `word`. A suffix right after the closing
  // quote joins the literal.
  bool string() {
    std::size_t size = sees("b") || sees("c") ? 1 : 0;
    const bool raw = peek(size) == 'r';
    std::string end = "\"";
    if (raw) {
      while (peek(++size) == '#') end += '#';
    }
    return peek(size) == '"' && take(TokenKind::Literal, past_name(past(end, size + 1, !raw)));
  }

  // Tells `'a'` from the lifetime `'a`: a quote must follow one whole character, unless a
  // backslash comes first. A lifetime goes to `punct` and then `word`.
  bool character() {
    const std::size_t start = sees("b'") ? 2 : 1;
    if (peek(start - 1) != '\'' || at_ + start >= source_.size()) return false;
    const std::size_t size = first_character(source_.substr(at_ + start)).size;
    return (peek(start) == '\\' || peek(start + size) == '\'') &&
           take(TokenKind::Literal, past("'", start, true));
  }

  bool number() {
    if (!is_ascii_digit(peek())) return false;
    std::size_t size = past_name(0);
    // `1.5` and `1.` are one literal each, but in `1..2` and `1.max` the number stops before the
    // dot.
    if (peek(size) == '.' && peek(size + 1) != '.' && !is_ascii_name_start(peek(size + 1))) {
      size = past_name(size + 1);
    }
    return take(TokenKind::Literal, size);
  }

  bool word() {
    const std::size_t size = past_name(sees("r#") || sees("$crate") ? 2 : 0);
    return size > 0 && take(TokenKind::Ident, size);
  }

  // A token keeps the spacing that it had before a macro moved it, so `«` and `»` do not part it
  // from the next.
  void punct() {
    if (is_punctuation(peek())) {
      const char next = peek(sees("«", 1) || sees("»", 1) ? 3 : 1);
      const bool joined = peek() == '\'' || is_punctuation(next);
      push({.kind = TokenKind::Punct,
            .spacing = joined ? PunctSpacing::JoinedWithNext : PunctSpacing::Standalone,
            .character = peek()});
    }
    ++at_;
  }

  std::string_view source_;
  std::size_t at_ = 0;
  std::vector<Token> tokens_;
  std::string text_;
  std::vector<std::size_t> open_groups_;
};

std::string annotation(const Token& token) {
  const std::string joint = token.spacing == PunctSpacing::JoinedWithNext ? "~" : "";
  if (token.span == Span::call_site()) return joint + " ";
  if (token.span == Span::mixed_site()) return joint + "@mixed ";
  return joint + "@" + std::to_string(offset_of(token.span)) + " ";
}

bool is_glued(const TokenRange& tokens, const Token& token) {
  if (token.spacing != PunctSpacing::JoinedWithNext || &token + 1 == tokens.end()) return false;
  const std::string pair = {token.character, (&token)[1].character};
  return token.character == '\'' || pair == "::" || pair == "->" || pair == "=>";
}

std::string render(const TokenRange& tokens, bool annotated) {
  std::string text;
  std::vector<const Token*> open_groups;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Group) {
      text += openers[static_cast<std::size_t>(token.delimiter)];
      open_groups.push_back(&token);
    } else if (token.kind == TokenKind::Punct) {
      text += token.character;
    } else {
      text += tokens.text(token);
    }
    text += annotated ? annotation(token) : is_glued(tokens, token) ? "" : " ";
    // Several groups can end at the same token, as in `((a))`, and an empty one ends at its own
    // opener.
    while (!open_groups.empty() && open_groups.back()->next_tree() == &token + 1) {
      text.append(closers[static_cast<std::size_t>(open_groups.back()->delimiter)]) += ' ';
      open_groups.pop_back();
    }
  }
  if (text.ends_with(' ')) text.pop_back();
  return text;
}

}  // namespace

TokenStream lex(std::string_view source) { return Lexer(source).run(); }

// The division drops the group mark: offset 4 has handle 10, or 11 for a whole group, and both
// give 4.
std::size_t offset_of(Span span) { return span.handle / 2 - 1; }

bool is_whole_group(Span span) { return span.handle % 2 == 1; }

std::string spell(const TokenRange& tokens) { return render(tokens, false); }

std::string annotate(const TokenRange& tokens) { return render(tokens, true); }

}  // namespace velmark::test
