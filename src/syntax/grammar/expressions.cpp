// Where an expression ends does not depend on the precedence of its operators. So it is read as a
// flat run of operands and operators, and a long sum or method chain takes no stack.
#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

enum class Context {
  Value,
  Condition,  // before the block of an `if`, `while`, `match` or `for`: `S {` is no struct literal
};

void any_expression(Cursor& in, Context context);

bool eat_any(Cursor& in, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (in.eat(text)) return true;
  }
  return false;
}

// Longest first: the cursor would hand out the `<` of `<<=`. `a && b` passes as `a & &b`.
bool eat_binary_operator(Cursor& in) {
  static constexpr std::string_view operators[] = {
      "<<=", ">>=", "<<", ">>", "<=", ">=", "==", "!=", "||", "+=", "-=", "*=", "/=", "%=",
      "^=",  "&=",  "|=", "+",  "-",  "*",  "/",  "%",  "^",  "&",  "|",  "<",  ">",  "="};
  for (const std::string_view text : operators) {
    if (in.eat(text)) return true;
  }
  return false;
}

// Whether there is an operand where one is optional: after `..`, `break` and `return`.
bool at_operand(const Cursor& in, Context context) {
  if (in.at_fragment()) return true;
  if (in.at(CurlyBraces)) return context == Context::Value;
  if (in.at_word()) return !in.at("as") && !in.at("else");
  Cursor ahead = in;
  return in.at_group() || in.at_literal() || in.at_lifetime() || eat_range_operator(ahead) ||
         eat_any(ahead, {"-", "!", "*", "&", "|", "<", "::", "#"});
}

// `{ statements }`, which stay tokens, as do the arms of a `match`
void block(Cursor& in) { in.enter(CurlyBraces); }

// `a < b { … }`, after `if`, `while`, `match` or `in`
void condition_and_block(Cursor& in) {
  any_expression(in, Context::Condition);
  block(in);
}

// `a { … } else if b { … } else { … }`, after `if`
void if_expression(Cursor& in) {
  do {
    condition_and_block(in);
    if (!in.eat("else")) return;
  } while (in.eat("if"));
  block(in);
}

// `(a, b)`
void expression_list(Cursor& in) {
  for (Cursor list = in.enter(Parentheses); !list.at_end(); list.expect_comma_or_end()) {
    expression(list);
  }
}

// `[a, b]`, `[a; 3]`
void array_expression(Cursor& in) {
  for (Cursor list = in.enter(SquareBrackets); !list.at_end(); list.expect_comma_or_end()) {
    expression(list);
    if (!list.eat(";")) continue;
    expression(list);
    list.expect_end();
  }
}

// `!(…)`, `{ a: 1, b, ..c }` or nothing, after a path
void path_expression_tail(Cursor& in, Context context) {
  if (eat_macro_arguments(in) || context == Context::Condition || !in.at(CurlyBraces)) return;
  for (Cursor fields = in.enter(CurlyBraces); !fields.at_end(); fields.expect_comma_or_end()) {
    skip_attributes(fields);
    eat_field_label(fields);
    expression(fields);
  }
}

// `|a, b: u8| a + b`, `|| -> u8 { … }`
void closure(Cursor& in, Context context) {
  in.expect("|");
  while (!in.eat("|")) {
    skip_attributes(in);
    pattern_without_alternatives(in);
    if (in.eat(":")) type(in);
    in.eat_comma_before("|");
  }
  if (in.eat("->")) {
    type(in);
    block(in);
  } else {
    any_expression(in, context);
  }
}

// `async`, `move` or both, before a closure or a block
bool eat_capture_keywords(Cursor& in) {
  const bool asynchronous = in.edition() != Edition::Rust2015 && in.eat("async");
  return in.eat("move") || asynchronous;
}

// `loop { … }`, `const { … }`, `if …`, `match …`, `while …`, `for …`
bool eat_block_expression(Cursor& in) {
  if (in.at(CurlyBraces) || eat_any(in, {"loop", "const", "unsafe"})) {
    block(in);
  } else if (in.eat("if")) {
    if_expression(in);
  } else if (eat_any(in, {"match", "while"})) {
    condition_and_block(in);
  } else if (in.eat("for")) {
    pattern(in);
    in.expect("in");
    condition_and_block(in);
  } else {
    return false;
  }
  return true;
}

bool at_label(const Cursor& in) { return in.at_lifetime() && in.after().at(":"); }

// `continue`, `continue 'a`
bool eat_continue_expression(Cursor& in) {
  if (!in.eat("continue")) return false;
  if (in.at_lifetime()) in.skip();
  return true;
}

// `break 'a 1`, `return 1`, `..1`: each with or without what follows it
bool eat_open_ended_expression(Cursor& in, Context context) {
  if (in.eat("return")) {
    context = Context::Value;
  } else if (in.eat("break")) {
    if (in.at_lifetime() && !at_label(in)) in.skip();
  } else if (!eat_range_operator(in)) {
    return false;
  }
  if (at_operand(in, context)) any_expression(in, context);
  return true;
}

void primary_expression(Cursor& in, Context context) {
  if (in.at_fragment()) {
    // The compiler has read it, but does not say as what: `$e` may be `a < b`, and `$p` `A<B, C>`.
    const bool may_be_path = at_path(in);
    in.enter_fragment();
    if (may_be_path) path_expression_tail(in, context);
  } else if (eat_literal(in) || in.eat("_") || eat_block_expression(in) ||
             eat_continue_expression(in) || eat_open_ended_expression(in, context)) {
    return;
  } else if (in.at(Parentheses)) {
    expression_list(in);
  } else if (in.at(SquareBrackets)) {
    array_expression(in);
  } else if (eat_capture_keywords(in) || in.at("|")) {
    in.at(CurlyBraces) ? block(in) : closure(in, context);
  } else if (at_path(in)) {
    path(in, PathStyle::Expression);
    path_expression_tail(in, context);
  } else {
    in.fail("expected expression");
  }
}

// `mut`, `raw const`, `raw mut` or nothing, after `&`
void borrow_kind(Cursor& in) {
  if (in.at("raw") && (in.after().at("const") || in.after().at("mut"))) {
    in.skip();
    in.skip();
  } else {
    in.eat("mut");
  }
}

// `'label:`, `#[a]`, `&mut`, `let Some(a) =`, `-`, `!`, `*`
bool eat_prefix(Cursor& in) {
  if (at_label(in)) {
    in.skip();
    in.expect(":");
  } else if (in.at_fragment()) {
    return false;
  } else if (in.at("#")) {
    skip_attributes(in);
  } else if (in.eat("&")) {
    borrow_kind(in);
  } else if (in.eat("let")) {
    pattern(in);
    in.expect("=");
  } else {
    return eat_any(in, {"-", "!", "*"});
  }
  return true;
}

// `name`, `name::<T>`, `await`, `0`, after `.`
void member(Cursor& in) {
  // The lexer takes the indices of `a.0.1` for one number, and those of `a.0. b` for `0.` and `b`.
  while (in.at_literal()) {
    if (!in.expect_literal().text.ends_with('.')) return;
  }
  in.expect_ident();
  if (in.eat("::")) generic_arguments(in);
}

// `(a, b)`, `[i]`, `.member`, `?`
bool eat_postfix(Cursor& in) {
  if (in.at(Parentheses)) {
    expression_list(in);
  } else if (in.at(SquareBrackets)) {
    Cursor index = in.enter(SquareBrackets);
    expression(index);
    index.expect_end();
  } else if (in.eat(".")) {
    member(in);
  } else {
    return in.eat("?");
  }
  return true;
}

// `-a.b()?`
void operand(Cursor& in, Context context) {
  while (eat_prefix(in)) continue;
  primary_expression(in, context);
  while (eat_postfix(in)) continue;
}

// `a + b as u8..c`
void any_expression(Cursor& in, Context context) {
  const NestingGuard guard(in);
  operand(in, context);
  while (!in.at_end()) {
    if (in.eat("as")) {
      type(in, Sum::Forbidden);
    } else if (eat_range_operator(in)) {
      if (at_operand(in, context)) operand(in, context);
    } else if (eat_binary_operator(in)) {
      operand(in, context);
    } else {
      break;
    }
  }
}

}  // namespace

void expression(Cursor& in) { any_expression(in, Context::Value); }

// `1`, `-1`, `"a"`, `true`
bool eat_literal(Cursor& in) {
  if (!in.eat("-") && !in.at_literal()) return eat_any(in, {"true", "false"});
  in.expect_literal();
  return true;
}

bool eat_range_operator(Cursor& in) { return eat_any(in, {"..", "..=", "..."}); }

// `name:`, `0:`
bool eat_field_label(Cursor& in) {
  if (!(in.at_word() || in.at_literal()) || !in.after().at(":")) return false;
  in.skip();
  in.skip();
  return true;
}

}  // namespace velmark::grammar
