#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tokens/token_stream.hpp"

namespace velmark {

// A message, and the source range at which the compiler is to report it.
struct SyntaxError {
  std::string message;
  Span start, end;

  // Reaches from the first to the last visible token of a node.
  static SyntaxError over(const TokenRange& node, std::string_view message);
};

// Emits `::core::compile_error! { "message" }`. The compiler reports an invocation from its first
// token to its last, so the path carries the error's start and the braces its end.
struct CompileErrorTokens {
  const SyntaxError& error;

  void emit_tokens(TokenStream& out) const;
};

// A value, or the `SyntaxError` in its place.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T&& value) : value_(std::move(value)) {}
  Result(SyntaxError error) : error_(std::move(error)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const SyntaxError& error() const { return error_; }

 private:
  std::optional<T> value_;
  SyntaxError error_;
};

}  // namespace velmark
