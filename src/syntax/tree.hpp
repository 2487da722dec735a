// The syntax tree of a struct, enum or union. The reader reads an item whole, but the tree has
// structure only where a derive looks inside or prints anew; the rest is ranges of the input, which
// must outlive it. No node holds a node of its own type, so nothing here recurses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/separated_list.hpp"
#include "tokens/token_stream.hpp"

namespace velmark {

struct StringLit {
  std::string value;  // with its escapes resolved
  Span span;
  std::optional<Literal> written;  // the input's own token; without one it is spelled afresh

  void emit_tokens(TokenStream& out) const;
};

// `::`
struct PathSeparator {
  Span first, second;
};

struct PathPart {
  Ident name;
};

// `::core::fmt::Display`. Paths with generic arguments occur only in nodes that stay ranges.
struct SyntaxPath {
  std::optional<PathSeparator> leading;
  SeparatedList<PathPart, PathSeparator> parts;

  // Whether the path is this one bare identifier.
  bool is_ident(std::string_view text) const;
  void emit_tokens(TokenStream& out) const;
};

// What follows an attribute's path.
struct AttributeMeta {
  enum class Kind {
    Path,       // `#[name]`
    List,       // `#[name(tokens)]`, in any delimiters
    NameValue,  // `#[name = tokens]`
  };
  Kind kind = Kind::Path;
  TokenRange tokens;
};

struct AttributeNode {
  SyntaxPath path;
  AttributeMeta meta;
};

using AttributeList = std::vector<AttributeNode>;

struct TypeNode {
  TokenRange tokens;               // empty in a type that was made and not read
  std::optional<Ident> bare_name;  // if the type is a path of one identifier and nothing else

  void emit_tokens(TokenStream& out) const;
};

struct BoundEntry {
  enum class Kind {
    TraitConstraint,  // `Debug`, `?Sized`, `for<'a> Fn(&'a u8)`, `(Debug)`
    Lifetime,         // `'a`
    PreciseCapture,   // `use<'a, T>`
    Verbatim,         // `const Trait`, `[const] Trait`
  };
  Kind kind;
  TokenRange tokens;  // of a bound that was read
  SyntaxPath path;    // of a trait constraint that was made

  void emit_tokens(TokenStream& out) const;
};

// Separated by `+`.
using BoundList = SeparatedList<BoundEntry>;

// `for<'a> T: Clone + 'a`. A predicate on a lifetime has the same shape, and no bare name.
struct TypePredicate {
  TokenRange prefix;  // attributes and binder
  TypeNode bounded;
  Span colon;
  BoundList bounds;

  void emit_tokens(TokenStream& out) const;
};

struct WhereList {
  Span keyword;
  SeparatedList<TypePredicate> predicates;

  // Nothing, not even `where`, if there is no predicate.
  void emit_tokens(TokenStream& out) const;
};

// `'a: 'b`, `T: Clone` or `const N: usize`, without its default.
struct GenericParameter {
  enum class Kind { Lifetime, Type, Const };
  Kind kind = Kind::Type;
  TokenRange prefix;  // attributes and `const`
  TokenRange name;
  Span colon;
  BoundList bounds;  // of a lifetime or type parameter
  TokenRange type;   // of a const parameter
};

// A view of a `GenericParameter` that declares a type.
struct TypeParameter {
  Ident name;
  const BoundList* bounds;
};

struct GenericParamList {
  Span open, close;  // of `<` and `>`
  SeparatedList<GenericParameter> parameters;
  std::optional<WhereList> where_list;

  // In declaration order.
  std::vector<TypeParameter> type_parameters() const;
};

// The pieces of `impl<…> Trait for Name<…> where …`. Both lists put lifetimes first, and print
// nothing for an item without parameters.
struct GenericsSplit {
  // `<'a: 'b, T: Clone, const N: usize>`
  struct ImplSide {
    const GenericParamList& generics;
    void emit_tokens(TokenStream& out) const;
  };
  // `<'a, T, N>`
  struct TypeSide {
    const GenericParamList& generics;
    void emit_tokens(TokenStream& out) const;
  };

  explicit GenericsSplit(const GenericParamList& generics)
      : impl_side{generics}, type_side{generics}, where_list(generics.where_list) {}

  ImplSide impl_side;
  TypeSide type_side;
  const std::optional<WhereList>& where_list;
};

struct FieldDecl {
  std::optional<Ident> name;  // absent in a positional field
};

struct FieldList {
  enum class Kind { Named, Positional, Unit };
  Kind kind = Kind::Unit;
  std::vector<FieldDecl> fields;
};

struct VariantDecl {
  AttributeList attributes;
  Ident name;
  FieldList fields;
  TokenRange tokens;  // from its attributes to its discriminant
};

struct ItemBody {
  enum class Kind { Struct, Enum, Union };
  Kind kind = Kind::Struct;
  FieldList fields;                   // of a struct or union
  std::vector<VariantDecl> variants;  // of an enum
};

struct AnnotatedItem {
  AttributeList attributes;
  Ident name;
  GenericParamList generics;
  ItemBody body;
  TokenRange tokens;
};

}  // namespace velmark
