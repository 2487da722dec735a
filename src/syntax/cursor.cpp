/*
 * Decides what comes next in a flat array of token records and moves over it. `position_` ends
 * what has been read and `next_` is the first visible token from there; `move_to` sets both
 * together. The `at` tests leave the cursor where it is, `eat` and `expect` move on a match, and
 * `descend` steps past a group while handing back a second cursor for its contents. Failures are
 * thrown as a `SyntaxError` by `fail_at`. `NestingGuard` counts depth in the cursor it is given.
 */
#include "syntax/cursor.hpp"

#include <string>

#include "syntax/error.hpp"
#include "tokens/unicode.hpp"

namespace velmark {
namespace {

// Reserved in every edition. Tokens do not tell their edition, so the words that are names in any
// (`async`, `await`, `dyn`, `gen`, `try`, `union`) are names here. In byte order.
bool is_reserved(std::string_view word) {
  static constexpr std::string_view reserved[] = {
      "Self",     "_",      "abstract", "as",     "become",   "box",    "break", "const",
      "continue", "crate",  "do",       "else",   "enum",     "extern", "false", "final",
      "fn",       "for",    "if",       "impl",   "in",       "let",    "loop",  "macro",
      "match",    "mod",    "move",     "mut",    "override", "priv",   "pub",   "ref",
      "return",   "self",   "static",   "struct", "super",    "trait",  "true",  "type",
      "typeof",   "unsafe", "unsized",  "use",    "virtual",  "where",  "while", "yield"};
  for (const std::string_view keyword : reserved) {
    // Stops at the first greater initial, so a new word must go in by the order of its first
    // letter or it would be missed.
    if (keyword.front() > word.front()) break;
    if (keyword.front() == word.front() && keyword == word) return true;
  }
  return false;
}

// Whether `start` and `next` are the beginning of an operator that the compiler never splits.
bool continues_operator(std::string_view start, char next) {
  static constexpr std::string_view indivisible[] = {
      "::", "..", "...", "..=", "==", "=>", "<=", "!=", "->"};
  for (const std::string_view whole : indivisible) {
    // `:` before `:` begins `::` and is held together; `>` before `>` begins nothing in the list,
    // so it may be split.
    if (whole.size() == start.size() + 1 && whole.back() == next && whole.starts_with(start)) {
      return true;
    }
  }
  return false;
}

constexpr bool is_word(std::string_view text) { return is_ascii_name_start(text.front()); }

std::string in_backticks(std::string_view text) { return std::string("`").append(text) += '`'; }

[[noreturn]] void fail_at(Span span, std::string_view message, std::string_view detail = {}) {
  throw SyntaxError{std::string(message).append(detail), span, span};
}

}  // namespace

Cursor::Cursor(const TokenRange& tokens, Edition edition)
    : tokens_(tokens),
      position_(tokens.begin()),
      next_(tokens.first_visible(position_)),
      edition_(edition) {}

bool Cursor::at(std::string_view text) const {
  return is_word(text) ? at_word() && tokens_.text(*next_) == text : at_operator(text);
}

bool Cursor::at_operator(std::string_view text) const {
  if (at_end() || !next_->is_punct(text.front())) return false;
  const Token* last = next_;
  for (const char character : text.substr(1)) {
    if (!tokens_.joins_next(last) || !last[1].is_punct(character)) return false;
    ++last;
  }
  // At `=>`, a test for `=` gets this far and fails, because `>` would continue the operator; at
  // `&&`, a test for `&` succeeds.
  return !tokens_.joins_next(last) || !continues_operator(text, last[1].character);
}

bool Cursor::at(GroupDelimiter delimiter) const { return !at_end() && next_->is_group(delimiter); }

bool Cursor::at_ident() const { return at_word() && !is_reserved(tokens_.text(*next_)); }

bool Cursor::at_lifetime() const {
  // A lifetime is two records, the quote and the name, so the second must exist before it is
  // looked at.
  if (at_end() || !next_->is_punct('\'') || next_ + 1 == tokens_.end()) return false;
  // Within a fragment the two must fill it to its end; in one that holds more, they are just its
  // start.
  return next_[1].kind == TokenKind::Ident &&
         (!at_fragment() || fragment()->next_tree() == next_ + 2);
}

const Token* Cursor::fragment() const {
  // All the records before `next_` are invisible groups; those that end before it are empty.
  for (const Token* group = position_; group != next_; ++group) {
    // The first match is the outermost, since a group's record precedes its contents.
    if (group->next_tree() > next_) return group;
  }
  return nullptr;
}

void Cursor::move_to(const Token* position) {
  position_ = position;
  next_ = tokens_.first_visible(position);
}

void Cursor::skip() { move_to(at_lifetime() ? next_ + 2 : next_->next_tree()); }

Cursor Cursor::after() const {
  Cursor ahead = *this;
  if (!at_end()) ahead.skip();
  return ahead;
}

bool Cursor::eat(std::string_view text) {
  if (!at(text)) return false;
  // A word is one record, an operator one per character: `..=` moves by three.
  move_to(next_ + (is_word(text) ? 1 : text.size()));
  return true;
}

Span Cursor::expect(std::string_view text) {
  if (!eat(text)) fail_expected({in_backticks(text)});
  return last_span();
}

Ident Cursor::expect_word() {
  if (!at_word()) fail("expected identifier");
  const Token& word = *next_;
  // `word` refers to a record in the tokens, not to the cursor, so it stays usable after the move.
  skip();
  return {tokens_.text(word), word.span, word.origin};
}

Ident Cursor::expect_ident() {
  if (!at_ident()) fail("expected identifier");
  return expect_word();
}

Literal Cursor::expect_literal() {
  if (!at_literal()) fail("expected literal");
  const Token& literal = *next_;
  skip();
  return {tokens_.text(literal), literal.span, literal.origin};
}

// Carries the edition and the depth inward, so that the nesting limit holds across groups. The
// outer cursor is past the group at once, whether or not its contents are read to the end.
Cursor Cursor::descend(const Token& group) {
  Cursor inside(tokens_.contents(group), edition_);
  inside.group_ = &group;
  inside.depth_ = depth_;
  move_to(group.next_tree());
  return inside;
}

Cursor Cursor::enter(GroupDelimiter delimiter) {
  if (at(delimiter)) return descend(*next_);
  fail(delimiter == GroupDelimiter::Parentheses   ? "expected parentheses"
       : delimiter == GroupDelimiter::CurlyBraces ? "expected curly braces"
                                                  : "expected square brackets");
}

Cursor Cursor::enter_group() {
  if (!at_group()) fail_expected({"parentheses", "square brackets", "curly braces"});
  return descend(*next_);
}

// The caller must have seen `at_fragment()`, as there is no group to enter otherwise.
Cursor Cursor::enter_fragment() { return descend(*fragment()); }

void Cursor::expect_comma_or_end() {
  if (!at_end() && !eat(",")) fail_expected({"`,`", "`)`"});
}

bool Cursor::eat_comma_before(std::string_view close) {
  if (eat(",")) return true;
  if (!at(close)) fail_expected({"`,`", in_backticks(close)});
  return false;
}

void Cursor::expect_end() const {
  if (at_end()) return;
  const std::string_view close = closing_delimiter();
  fail_at(next_->span, close.empty() ? "unexpected token" : "unexpected token, expected ", close);
}

std::string_view Cursor::closing_delimiter() const {
  switch (group_ != nullptr ? group_->delimiter : GroupDelimiter::Invisible) {
    case GroupDelimiter::Parentheses: return "`)`";
    case GroupDelimiter::CurlyBraces: return "`}`";
    case GroupDelimiter::SquareBrackets: return "`]`";
    case GroupDelimiter::Invisible: break;
  }
  return {};
}

void Cursor::fail(std::string_view message) const {
  if (at_end()) fail_at(end_span(), "unexpected end of input, ", message);
  // A group is reported at its opening delimiter.
  fail_at(at_group() ? next_->open : next_->span, message);
}

void Cursor::fail_expected(std::initializer_list<std::string_view> candidates) const {
  // Inside square brackets, a comma or the end reads as "expected `,` or `]`". At the top level no
  // delimiter closes, so the end drops out of the list and leaves "expected `,`".
  const auto name = [this](std::string_view candidate) {
    return candidate == "`)`" ? closing_delimiter() : candidate;
  };
  int count = 0;
  for (const std::string_view candidate : candidates) count += name(candidate).empty() ? 0 : 1;
  if (count == 0 && at_end()) fail_at(end_span(), "unexpected end of input");
  if (count == 0) fail("unexpected token");

  std::string message = count > 2 ? "expected one of: " : "expected ";
  std::string_view separator;
  for (const std::string_view candidate : candidates) {
    if (name(candidate).empty()) continue;
    message.append(separator).append(name(candidate));
    separator = count > 2 ? ", " : " or ";
  }
  fail(message);
}

NestingGuard::NestingGuard(Cursor& in) : in_(in) {
  // Throwing before the count goes up keeps it balanced, since the destructor does not run for an
  // object whose constructor threw.
  if (in.depth_ == max_depth) {
    fail_at(in.at_end() ? in.end_span() : in.next_->span,
            "this is nested too deeply for the derive to read");
  }
  ++in.depth_;
}

}  // namespace velmark
