// Every node's `emit_tokens`.
#include "syntax/tree.hpp"
#include "tokens/string_literal.hpp"

namespace velmark {
namespace {

// Not the source's own token: its spacing may join it to what we print next.
void print_punct(TokenStream& out, char character, Span span) {
  out.append(Punct{character, PunctSpacing::Standalone, span});
}

// The first `:` is joined and the second is not, so the pair reads as one `::` and cannot fuse
// with the token after it.
void print_path_separator(TokenStream& out, PathSeparator separator) {
  out.append(Punct{':', PunctSpacing::JoinedWithNext, separator.first});
  print_punct(out, ':', separator.second);
}

template <TokenEmitter Value>
void print_list(TokenStream& out, const SeparatedList<Value>& list, char character) {
  // Writes a separator only where the list holds one: a trailing comma survives, and none is made
  // up after a last value that had none.
  for (const auto& [value, separator] : list) {
    value.emit_tokens(out);
    if (separator) print_punct(out, character, *separator);
  }
}

void print_declaration(TokenStream& out, const GenericParameter& parameter) {
  out.append(parameter.prefix);
  out.append(parameter.name);
  // A parameter read as `T:` with no bounds comes out as plain `T`.
  if (parameter.bounds.empty() && parameter.type.empty()) return;
  print_punct(out, ':', parameter.colon);
  print_list(out, parameter.bounds, '+');
  out.append(parameter.type);
}

void print_name(TokenStream& out, const GenericParameter& parameter) { out.append(parameter.name); }

void print_parameters(TokenStream& out, const GenericParamList& generics,
                      void (*print)(TokenStream&, const GenericParameter&)) {
  if (generics.parameters.empty()) return;
  print_punct(out, '<', generics.open);
  // The last parameter may have no comma, and is no longer last if it is a lifetime.
  bool comma_missing = false;
  // Two passes put lifetimes first and keep the order within each kind. For `<T, 'a>` the first
  // pass skips `T` and prints `'a`, which has no comma. The second pass then makes a comma, prints
  // `T` and the comma that `T` brought along, which gives `<'a, T,>`.
  for (const bool lifetimes : {true, false}) {
    for (const auto& [parameter, comma] : generics.parameters) {
      if ((parameter.kind == GenericParameter::Kind::Lifetime) != lifetimes) continue;
      if (comma_missing) print_punct(out, ',', Span::call_site());
      print(out, parameter);
      if (comma) print_punct(out, ',', *comma);
      comma_missing = !comma;
    }
  }
  print_punct(out, '>', generics.close);
}

}  // namespace

void StringLit::emit_tokens(TokenStream& out) const {
  if (written) {
    out.append(*written);
  } else {
    // `quote` returns a temporary that the literal only borrows. It lives to the end of this
    // statement, and by then `append` has copied its text.
    out.append(Literal{quote(value), span});
  }
}

void SyntaxPath::emit_tokens(TokenStream& out) const {
  if (leading) print_path_separator(out, *leading);
  for (const auto& [part, separator] : parts) {
    out.append(part.name);
    if (separator) print_path_separator(out, *separator);
  }
}

void TypeNode::emit_tokens(TokenStream& out) const {
  if (tokens.empty()) {
    // A type without tokens must have a bare name, since it is dereferenced unchecked.
    out.append(*bare_name);
  } else {
    out.append(tokens);
  }
}

void BoundEntry::emit_tokens(TokenStream& out) const {
  if (tokens.empty()) {
    path.emit_tokens(out);
  } else {
    out.append(tokens);
  }
}

void TypePredicate::emit_tokens(TokenStream& out) const {
  out.append(prefix);
  bounded.emit_tokens(out);
  // Printed even without bounds, unlike in a declaration: `T:` is a valid predicate, but `T` alone
  // is not.
  print_punct(out, ':', colon);
  print_list(out, bounds, '+');
}

void WhereList::emit_tokens(TokenStream& out) const {
  if (predicates.empty()) return;
  out.append(Ident{"where", keyword});
  print_list(out, predicates, ',');
}

void GenericsSplit::ImplSide::emit_tokens(TokenStream& out) const {
  print_parameters(out, generics, print_declaration);
}

void GenericsSplit::TypeSide::emit_tokens(TokenStream& out) const {
  print_parameters(out, generics, print_name);
}

}  // namespace velmark
