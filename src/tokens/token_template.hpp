#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace velmark {

// Fixed Rust source with `$` slots:
//
//   TokenTemplate("Self::$ $ => { $ }").fill(name, bindings, message)
//
// The source may hold names, punctuation, balanced groups and strings without escapes. Its tokens
// carry `Span::call_site`, and only `::`, `->` and `=>` are joined. Each slot takes the next value,
// a `TokenEmitter` or anything that `TokenStream::append` takes, whose tokens keep their spans.
class TokenTemplate {
 public:
  explicit TokenTemplate(std::string_view source) : source_(source) {}

  template <class... Values>
  void append_to(TokenStream& out, const Values&... values) const {
    expand(out, {Slot{&values, &emit<Values>}...});
  }

  template <class... Values>
  TokenStream fill(const Values&... values) const {
    TokenStream out;
    out.reserve(source_.size());
    append_to(out, values...);
    return out;
  }

 private:
  // A value without its type, so that `expand` is compiled once.
  struct Slot {
    const void* value;
    void (*emit)(const void* value, TokenStream& out);
  };

  template <class Value>
  static void emit(const void* erased, TokenStream& out) {
    const Value& value = *static_cast<const Value*>(erased);
    if constexpr (TokenEmitter<Value>) {
      value.emit_tokens(out);
    } else {
      out.append(value);
    }
  }

  class Expansion;
  void expand(TokenStream& out, std::initializer_list<Slot> slots) const;

  std::string_view source_;
};

}  // namespace velmark
