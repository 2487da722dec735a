#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `: usize = 3`, after a const parameter's name
void const_parameter_tail(Cursor& in, GenericParameter& parameter) {
  parameter.colon = in.expect(":");
  const Cursor::Mark start = in.mark();
  type(in);
  parameter.type = in.since(start);
  if (in.eat("=")) type_or_constant(in);
}

// `: Clone + 'a = u8`, after any other parameter's name
void bounded_parameter_tail(Cursor& in, GenericParameter& parameter) {
  if (in.eat(":")) {
    parameter.colon = in.last_span();
    parameter.bounds = declared_bounds(in);
  }
  if (parameter.kind == GenericParameter::Kind::Type && in.eat("=")) type(in);
}

// `#[a] 'a: 'b`, `T: Clone = u8`, `const N: usize = 3`
GenericParameter generic_parameter(Cursor& in) {
  GenericParameter parameter;
  const Cursor::Mark start = in.mark();
  skip_attributes(in);
  if (in.at_lifetime()) {
    parameter.kind = GenericParameter::Kind::Lifetime;
  } else if (in.eat("const")) {
    parameter.kind = GenericParameter::Kind::Const;
    if (!in.at_ident()) in.fail_expected({"identifier"});
  } else if (!in.at_ident()) {
    in.fail_expected({"lifetime", "identifier", "`const`"});
  }
  parameter.prefix = in.since(start);

  const Cursor::Mark name = in.mark();
  in.skip();
  parameter.name = in.since(name);

  if (parameter.kind == GenericParameter::Kind::Const) {
    const_parameter_tail(in, parameter);
  } else {
    bounded_parameter_tail(in, parameter);
  }
  return parameter;
}

// `'a`, `T`, `Vec<T>`
TypeNode bounded_type(Cursor& in) {
  const Cursor::Mark start = in.mark();
  if (!eat_lone_lifetime(in)) type(in);
  TypeNode node{in.since(start)};
  if (Cursor name(node.tokens); name.at_ident() && name.after().at_end()) {
    node.bare_name = name.expect_ident();
  }
  return node;
}

// `#[a] for<'a> T: Clone + 'a`
TypePredicate where_predicate(Cursor& in) {
  const Cursor::Mark start = in.mark();
  skip_attributes(in);
  // A `for` inside `$t` is the type's own, and binds nothing in the bounds.
  if (!in.at_fragment()) optional_binder(in);
  return {.prefix = in.since(start),
          .bounded = bounded_type(in),
          .colon = in.expect(":"),
          .bounds = declared_bounds(in)};
}

}  // namespace

// `<'a, T, const N: usize>`
GenericParamList generic_parameters(Cursor& in) {
  GenericParamList generics{.open = in.expect("<")};
  while (!in.eat(">")) {
    generics.parameters.push_value(generic_parameter(in));
    if (in.eat_comma_before(">")) generics.parameters.push_separator(in.last_span());
  }
  generics.close = in.last_span();
  return generics;
}

// `where T: Clone, 'a: 'b,`
WhereList where_clause(Cursor& in) {
  WhereList clause{.keyword = in.expect("where")};
  while (!in.at_end() && !in.at(CurlyBraces) && !in.at(";")) {
    clause.predicates.push_value(where_predicate(in));
    if (!in.eat(",")) break;
    clause.predicates.push_separator(in.last_span());
  }
  return clause;
}

// `for<'a, 'b>`, or nothing
void optional_binder(Cursor& in) {
  if (!in.eat("for")) return;
  const NestingGuard guard(in);
  generic_parameters(in);
}

}  // namespace velmark::grammar
