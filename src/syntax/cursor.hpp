#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace velmark {

// Only `async` needs telling apart: `async | a` starts a closure in one and is an operation on a
// name in the other.
enum class Edition { Rust2015, Later };

// A reading position in the input or in one group of it. A copy reads ahead without moving the
// original. Whatever fails throws a `SyntaxError`, which the reader's entries return as a value.
//
// The cursor looks through invisible groups, except where a rule asks for one as a fragment, and
// reads operators out of joined punctuation as the compiler does: `>` takes the first half of `>>`
// and `&` that of `&&`, but `:` never half of `::`.
class Cursor {
 public:
  explicit Cursor(const TokenRange& tokens, Edition edition = Edition::Later);

  Edition edition() const { return edition_; }

  bool at_end() const { return next_ == tokens_.end(); }
  // A keyword or an operator.
  bool at(std::string_view text) const;
  // A visible group.
  bool at(GroupDelimiter delimiter) const;
  bool at_group() const { return at_kind(TokenKind::Group); }
  // An identifier or a keyword.
  bool at_word() const { return at_kind(TokenKind::Ident); }
  // A word that some edition allows as a name.
  bool at_ident() const;
  bool at_literal() const { return at_kind(TokenKind::Literal); }
  // Not one that merely starts a fragment.
  bool at_lifetime() const;
  // An invisible group with something in it: what a `macro_rules!` variable such as `$t` stood for.
  bool at_fragment() const { return fragment() != nullptr; }

  // Moves past the next token tree or lifetime, which must be there.
  void skip();
  // A cursor that has done so, unless this one is at the end.
  Cursor after() const;

  bool eat(std::string_view text);
  Span expect(std::string_view text);
  Ident expect_word();
  Ident expect_ident();
  Literal expect_literal();

  // Each moves past a group and returns a cursor at the start of its contents.
  Cursor enter(GroupDelimiter delimiter);
  Cursor enter_group();
  Cursor enter_fragment();

  // Between the elements of a list that fills its group.
  void expect_comma_or_end();
  // Between the elements of a list that `close` ends; `close` itself is left unread.
  bool eat_comma_before(std::string_view close);
  void expect_end() const;

  using Mark = const Token*;
  Mark mark() const { return position_; }
  TokenRange since(Mark start) const { return tokens_.slice(start, position_); }
  TokenRange rest() const { return tokens_.slice(position_, tokens_.end()); }
  // Of the token just read, which must not be a group.
  Span last_span() const { return position_[-1].span; }

  // Reports `message` at the next token, or the end of the input in its place.
  [[noreturn]] void fail(std::string_view message) const;
  // Reports that none of the candidates is next. "`)`" stands for the end of the current group.
  [[noreturn]] void fail_expected(std::initializer_list<std::string_view> candidates) const;

 private:
  friend class NestingGuard;

  bool at_kind(TokenKind kind) const { return !at_end() && next_->kind == kind; }
  bool at_operator(std::string_view text) const;
  const Token* fragment() const;
  void move_to(const Token* position);
  Cursor descend(const Token& group);
  std::string_view closing_delimiter() const;
  Span end_span() const { return group_ != nullptr ? group_->close : Span::call_site(); }

  TokenRange tokens_;
  const Token* position_;         // just past what has been read
  const Token* next_;             // the first visible token from there on
  const Token* group_ = nullptr;  // whose contents `tokens_` are
  Edition edition_;
  int depth_ = 0;
};

// Stands on every recursive cycle of the grammar, and fails before the stack can run out. Counting
// brackets would not do: `&&&&T` and `|| || || 1` nest without any.
class NestingGuard {
 public:
  // 128 levels are promised, and what a user sees as one, such as `Box<dyn Fn(&$t)>`, passes five.
  static constexpr int max_depth = 768;

  explicit NestingGuard(Cursor& in);
  ~NestingGuard() { --in_.depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  Cursor& in_;
};

}  // namespace velmark
