/*
 * Reads a whole struct, enum or union, from its attributes to its closing brace or semicolon, into
 * one tree. The head is the same for all three; the keyword then picks the rule that fills in the
 * body through the same cursor. Generic parameters must be stored before the body is read, since
 * the where clause is written into them and a later assignment would drop it.
 */
#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `pub`, `pub(crate)`, `pub(in a::b)`, or nothing
void visibility(Cursor& in) {
  if (!in.eat("pub") || !in.at(Parentheses)) return;
  // In a tuple struct the parentheses may be the field's type: `pub (crate::A, u8)`.
  Cursor scope = Cursor(in).enter(Parentheses);
  // `scope` was entered on a copy, so `in` stays before the parentheses until `skip` takes them
  // whole. In `(crate::A, u8)`, `crate` is eaten but `::` follows, so nothing is skipped and the
  // group is left to be read as a type.
  if (scope.eat("in")) {
    simple_path(scope);
    scope.expect_end();
    in.skip();
  } else if ((scope.eat("crate") || scope.eat("self") || scope.eat("super")) && scope.at_end()) {
    in.skip();
  }
}

// `{ pub a: u8, b: u8 }` or `(pub u8, u8)`
FieldList field_list(Cursor& in, GroupDelimiter delimiter) {
  const bool named = delimiter == CurlyBraces;
  FieldList list{named ? FieldList::Kind::Named : FieldList::Kind::Positional};
  for (Cursor fields = in.enter(delimiter); !fields.at_end(); fields.expect_comma_or_end()) {
    FieldDecl field;
    skip_attributes(fields);
    visibility(fields);
    if (named) {
      field.name = fields.expect_ident();
      fields.expect(":");
    }
    type(fields);
    // The type was read only to find where the field ends. A positional field still adds an entry,
    // without a name, so `(u8, u16)` gives two.
    list.fields.push_back(field);
  }
  return list;
}

// `V`, `V(u8) = 1`, `V { a: u8 }`
VariantDecl variant(Cursor& in) {
  const Cursor::Mark start = in.mark();
  VariantDecl variant{.attributes = attributes(in)};
  visibility(in);
  variant.name = in.expect_ident();
  if (in.at(CurlyBraces) || in.at(Parentheses)) {
    variant.fields = field_list(in, in.at(CurlyBraces) ? CurlyBraces : Parentheses);
  }
  // The value gets no member of its own: in `V = 1` it is kept only as part of `tokens`.
  if (in.eat("=")) expression(in);
  variant.tokens = in.since(start);
  return variant;
}

// `where T: Copy { A, B }`
void enum_body(Cursor& in, AnnotatedItem& item) {
  if (in.at("where")) item.generics.where_list = where_clause(in);
  for (Cursor list = in.enter(CurlyBraces); !list.at_end(); list.expect_comma_or_end()) {
    item.body.variants.push_back(variant(list));
  }
}

// `where T: Copy { a: T }`
void union_body(Cursor& in, AnnotatedItem& item) {
  if (in.at("where")) item.generics.where_list = where_clause(in);
  item.body.fields = field_list(in, CurlyBraces);
}

// `where T: Copy { a: T }`, `(T) where T: Copy;`, `where T: Copy;`
void struct_body(Cursor& in, AnnotatedItem& item) {
  const bool positional = in.at(Parentheses);
  if (positional) item.body.fields = field_list(in, Parentheses);
  const bool has_where = in.at("where");
  if (has_where) item.generics.where_list = where_clause(in);

  // Braces after a positional list are refused, so `(T) { }` fails below. Each message names just
  // what could still follow: once a where clause has been read, `where` is no longer offered.
  if (!positional && in.at(CurlyBraces)) {
    item.body.fields = field_list(in, CurlyBraces);
  } else if (!in.eat(";")) {
    if (positional && has_where) in.fail_expected({"`;`"});
    if (positional) in.fail_expected({"`where`", "`;`"});
    if (has_where) in.fail_expected({"curly braces", "`;`"});
    in.fail_expected({"`where`", "parentheses", "curly braces", "`;`"});
  }
}

ItemBody::Kind item_keyword(Cursor& in) {
  if (in.eat("struct")) return ItemBody::Kind::Struct;
  if (in.eat("enum")) return ItemBody::Kind::Enum;
  if (in.eat("union")) return ItemBody::Kind::Union;
  in.fail_expected({"`struct`", "`enum`", "`union`"});
}

}  // namespace

// `#[a] pub struct S<T>(T);`
AnnotatedItem item(Cursor& in) {
  const Cursor::Mark start = in.mark();
  AnnotatedItem item{.attributes = attributes(in)};
  visibility(in);
  item.body.kind = item_keyword(in);
  item.name = in.expect_ident();
  if (in.at("<")) item.generics = generic_parameters(in);
  switch (item.body.kind) {
    case ItemBody::Kind::Struct: struct_body(in, item); break;
    case ItemBody::Kind::Enum: enum_body(in, item); break;
    case ItemBody::Kind::Union: union_body(in, item); break;
  }
  item.tokens = in.since(start);
  return item;
}

}  // namespace velmark::grammar
