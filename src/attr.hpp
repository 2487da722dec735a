// From attributes to a message, and from a message to the `write!` call that prints it.
#pragma once

#include <optional>

#include "syntax/tree.hpp"
#include "tokens/token_stream.hpp"

namespace velmark::attr {

// The parameter of `fmt` that the messages write to. Its span keeps a field of the same name from
// hiding it.
inline constexpr Ident formatter{"formatter", Span::mixed_site()};

// One message: the operands of `write!` after the formatter.
struct Display {
  StringLit format_string;
  TokenStream args;  // `, a, _1`

  // Turns `{a}` and `{1:?}` into `{}` and `{:?}` with the arguments `a` and `_1`. If any
  // placeholder is of another form, the whole message stays as written.
  void expand_shorthand();

  // `write!(formatter, "…", a, _1)`
  void emit_tokens(TokenStream& out) const;
};

// One variant's message, behind the enum's own if the enum asks for that.
struct VariantDisplay {
  std::optional<Display> enum_display;
  Display variant_display;

  // The contents of a block whose value is a `fmt::Result`.
  void emit_tokens(TokenStream& out) const;
};

// The flags on an item, which govern how all its messages are read.
struct AttrsHelper {
  bool ignore_extra_doc_attributes;
  bool prefix_enum_doc_attributes;

  explicit AttrsHelper(const AttributeList& attributes);

  // The message of a type or variant: its first `#[velmark("…")]`, else its doc comment, else none.
  // Throws `Panic` if the one that counts is malformed, or has a paragraph break without the flag.
  std::optional<Display> display(const AttributeList& attributes) const;

  // The message of a variant, if it has one. Throws `Panic` as `display` does, and if the enum
  // asks for its own message as a prefix but has none.
  std::optional<VariantDisplay> display_with_input(const AttributeList& enum_attributes,
                                                   const AttributeList& variant_attributes) const;
};

}  // namespace velmark::attr
