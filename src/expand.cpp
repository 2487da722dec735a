/*
 * Assembles the `Display` implementation of an item from token templates. `derive` chooses
 * `impl_struct` or `impl_enum` by the item's kind and wraps the result in the constant block. For
 * an item with messages, both give `implementation` a body that binds the fields and then writes
 * the message. The names from `bindings` must agree with those that `expand_shorthand` puts into
 * the arguments, or the generated code would refer to variables that do not exist.
 */
#include "expand.hpp"

#include <optional>
#include <string>

#include "attr.hpp"
#include "expand/where_clause.hpp"
#include "tokens/token_template.hpp"

namespace velmark::expand {
namespace {

// `{ a, b }`, `(_0, _1)` or nothing: the names that the messages' arguments refer to.
TokenStream bindings(const FieldList& list) {
  if (list.kind == FieldList::Kind::Unit) return {};
  const bool named = list.kind == FieldList::Kind::Named;
  TokenStream out;
  out.reserve(2 * list.fields.size() + 1);
  const auto group =
      out.open_group({named ? GroupDelimiter::CurlyBraces : GroupDelimiter::Parentheses});
  for (std::size_t index = 0; index < list.fields.size(); ++index) {
    if (index > 0) out.append(Punct{','});
    if (named) {
      out.append(*list.fields[index].name);
    } else {
      out.append(Ident{"_" + std::to_string(index)});
    }
  }
  out.close_group(group);
  return out;
}

TokenStream implementation(const AnnotatedItem& item, const TokenStream& body) {
  const GenericsSplit split(item.generics);
  // The completed clause is a new value, so the item keeps its own as written.
  const WhereList where_list = generate_where_clause(item.generics, split.where_list);
  // The six values fill the `$` marks from left to right, the formatter's name being the fifth.
  return TokenTemplate(R"(
      impl $ ::core::fmt::Display for $ $ $ {
          fn fmt(&self, $: &mut ::core::fmt::Formatter) -> ::core::fmt::Result { $ }
      })")
      .fill(split.impl_side, item.name, split.type_side, where_list, attr::formatter, body);
}

Result<TokenStream> impl_item(const AnnotatedItem& item) {
  switch (item.body.kind) {
    case ItemBody::Kind::Struct: return impl_struct(item, item.body.fields);
    case ItemBody::Kind::Enum: return impl_enum(item, item.body.variants);
    case ItemBody::Kind::Union: break;
  }
  return SyntaxError::over(item.tokens, "Unions are not supported");
}

}  // namespace

Result<TokenStream> derive(const AnnotatedItem& item) {
  // An empty result is no error: a struct without a message gets a block with nothing in it.
  // `const _` binds no name, so several such blocks can stand in one module.
  Result<TokenStream> impl = impl_item(item);
  if (!impl) return impl;
  return TokenTemplate(R"(
      #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)]
      const _: () = { $ $ };)")
      .fill(specialization(), *impl);
}

TokenStream specialization() { return {}; }

TokenStream impl_struct(const AnnotatedItem& item, const FieldList& fields) {
  const std::optional<attr::Display> message =
      attr::AttrsHelper(item.attributes).display(item.attributes);
  if (!message) return {};
  // Fields `a` and `b` give `let Self { a, b } = self;`, and a unit struct gives `let _ = self;`.
  const Ident head{fields.kind == FieldList::Kind::Unit ? "_" : "Self"};
  const TokenTemplate body("#[allow(unused_variables, unused_assignments)] let $ $ = self; $");
  return implementation(item, body.fill(head, bindings(fields), *message));
}

Result<TokenStream> impl_enum(const AnnotatedItem& item, const std::vector<VariantDecl>& variants) {
  // Has to come first: without variants there is no message, and the check below would report
  // missing doc comments.
  if (variants.empty()) {
    const TokenTemplate body(
        R"(unreachable!("empty enums cannot be instantiated and thus cannot be printed"))");
    return implementation(item, body.fill());
  }

  // All are read before any is missed: a malformed message is reported ahead of a missing one.
  const attr::AttrsHelper helper(item.attributes);
  std::vector<std::optional<attr::VariantDisplay>> messages(variants.size());
  bool any_message = false;
  for (std::size_t index = 0; index < variants.size(); ++index) {
    messages[index] = helper.display_with_input(item.attributes, variants[index].attributes);
    any_message = any_message || messages[index].has_value();
  }
  // With no message anywhere the error covers the whole item; with some, the loop below points at
  // the first variant that lacks one.
  if (!any_message) return SyntaxError::over(item.tokens, "Missing doc comments");

  TokenStream arms;
  for (std::size_t index = 0; index < variants.size(); ++index) {
    const VariantDecl& variant = variants[index];
    if (!messages[index]) return SyntaxError::over(variant.tokens, "missing doc comment");
    TokenTemplate("Self::$ $ => { $ },")
        .append_to(arms, variant.name, bindings(variant.fields), *messages[index]);
  }
  const TokenTemplate body("#[allow(unused_variables, unused_assignments)] match self { $ }");
  return implementation(item, body.fill(arms));
}

}  // namespace velmark::expand
