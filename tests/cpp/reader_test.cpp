/*
 * Tests the reading of Rust syntax through its effect on the derive's output. Discriminants are
 * skipped, so their end is judged by whether the next variant is still found; types in a where
 * clause are copied, so they are compared token for token. Further tests cover visibilities, names
 * that look like keywords, and the wording and place of syntax errors. Only the last test drives a
 * Cursor directly.
 */
#include <gtest/gtest.h>

#include "derive_text.hpp"
#include "syntax/cursor.hpp"

namespace velmark::test {
namespace {

// clang-format off
constexpr const char* expressions[] = {
    "f::<A, B>()", "<P<A, B>>::K", "<<A as B>::C as D<E, F>>::K", "x as I<A, B>", "::a::b",
    "1 << 2", "a < b", "a<-1", "a--b", "a&&&b", "a >>= b", "x as u8 <= 2", "x as u8 != 2",
    "a + b - c * d / e % f ^ g & h | i << j >> k && l < m || n > o && p <= q || r >= s",
    "a = b += c -= d *= e /= f %= g ^= h &= i |= j <<= k >>= l == m || n != o",
    "x as u8 + 1", "x as _ < 3", "x as *const u8 as fn(u8) -> u8 as isize", "!-*&mut &&a",
    "&raw const a", "&raw", "a.b::<C, D>(e, f,)[0]?.0.1.await", "a.0. b", "(a,)", "()", "[a, b]",
    "[a; 3]", "[#[a] b, #[c] d]", "(_, _) = (a, b)", "true", "b'a'", "-1.5",
    "if a < b { 1 } else if c > d { 2 } else { 3 }", "if a { 1 } else { 2 } + 3",
    "if let S { a, b: 1..=2, .. } | T(ref mut c @ [_, ..]) = x && let -1.. = y { 1 }",
    "if let &(..=9, <A>::B, m!(), S { 0: a }) = x {}", "if (S { a }).a {}", "if { a } {}",
    "match a { A | B => 1, _ => 2 }", "match a {}.b", "while a < b {}", "for a in 0.. {}",
    "for (a, b) in c..d {}", "'a: loop { break 'a 1, }", "'a: { 1 }", "const { 1 }", "unsafe { 1 }",
    "|a, b| a + b", "move |#[a] a: P<A, B>, (b, c),| -> u8 { 1 }", "||||a|a", "|| return",
    "|| return 1", "|| break 'a", "|| break 'a 1", "|| continue", "|| if break {}",
    "|| 'a: while continue 'a < b {}", "|| continue | a", "|| while continue «{}»",
    "S { a: 1, b, #[c] 0: 2, ..d }", "S::<A, B> {}", "S { .. } = a", "..", "..=1", "a..", "a..-b",
    "m!(a, b)", "m![a; ;]", "a::m! { , }", "try!(a)", "r#if", "$crate::K", "union", "dyn",
    "async { let a; }", "async move { a; }", "async |a, b: I<A = B>| a", "async move || a",
    "match async { a; } {}", "async", "async | 1", "async | a + b | c", "if async { 1 } else { 2 }",
    "async |0..=9| 1", "if let _ = async {} && a {}", "async | 'a: { 2 }", "async | a || b",
    "if match async { a => a } { 1 } else { 2 }", "a &&mut b", "match 0..«{ 3 }» {}",
    "if «'a: { b } && S { a }.a» {}", "match || return «1» { _ => 1 }",
    "«1 + 2» * 3", "«a as u8» < 3", "x as «u8» < 3", "«P<A, B>::K»", "«S» { a }", "«m»!()",
    "if «&S { a }» «{ 1 }»", "«'a»: loop {}", "|«&a | b», c| 1", "|| break «'a» «1»",
};

// Each type must also end correctly when `)`, `:` or `>` follows, since the test puts it in a
// tuple field, before a predicate's colon and inside generic arguments. That is why forms with a
// trailing `+` or a bare `dyn` are worth a row.
constexpr const char* types[] = {
    "!", "_", "()", "(A,)", "(A, B)", "[A]", "[A; { 1 } + f::<A, B>()]", "&&'a mut &T",
    "*const *mut T", "::a::B::<C>::D", "Self", "A<>", "A<B<C<D>>>", "A<'a, -1, { N }, true, 'c',>",
    "<T>::A", "<T as A<B>>::C<'a>", "A<<T as B>::C>", "m!(,)", "a::m![]", "r#dyn", "$crate::A",
    "I<A = B, C<'a> = D, E: F + 'a, G:, N = 3>", "fn()", "fn(A) -> fn(B) -> !", "extern fn()",
    "for<'a, 'b,> unsafe extern \"C\" fn(a: &'a A, _: B, #[c] C, ...)", "fn(a: ::A, b::C, d: ...)",
    "dyn A + B + 'a +", "dyn 'a + A", "dyn (A) + (?B)", "dyn ::a::B + C", "&(dyn A + B)",
    "dyn for<'a> Fn(&'a A, B) -> &'a C + Send", "dyn Fn::(A)", "impl A + use<'a, T>",
    "B<A + Send>", "B<'a + A>", "B<(A) + Send>", "B<for<'a> Fn(&'a A) + Send>", "B<?A + C>",
    "dyn", "dyn<dyn>", "dyn::dyn", "<dyn as async>::try", "dyn!()",
    "&«'a» «dyn A + B»", "«A» + Send", "«m»!()", "A<«1 + 2», «'a», «B<C>», «m»!(), -«1»>",
    "extern «\"C\"» fn()", "dyn «A<B>» + «'a»", "&«'a + A»",
};
// clang-format on

TEST(Reader, FindsTheEndOfEveryDiscriminant) {
  // The second variant shows a wrong end. Stopping early leaves tokens where a comma is due, and
  // going too far swallows B. Its value matters as well: a reader that took the `<` of `a < b` for
  // the start of generic arguments would find a closing `>` in `c > d`, and one that took a stray
  // `|` for a closure would find another before e.
  for (const std::string expression : expressions) {
    EXPECT_EQ(between(body("enum E { /** a */ A = " + expression + ", /** b */ B = c > d | e }"),
                      "match self {", "}"),
              normal(R"(Self::A => { write!(formatter, "a") },
                        Self::B => { write!(formatter, "b") },)"))
        << expression;
  }
}

TEST(Reader, CopiesEveryTypeTokenForToken) {
  for (const std::string type : types) {
    // S has no type parameters, so no Display bound is added and the clause must come out exactly
    // as it went in. normal evens out the spacing on the expected side.
    const std::string clause = " where " + type + ": A<" + type + ">";
    EXPECT_EQ(header("struct S(" + type + ")" + clause + ";"),
              normal("impl ::core::fmt::Display for S" + clause));
  }
}

TEST(Reader, TellsAVisibilityFromATupleType) {
  // Each source holds one field, so the binding must be _0 alone. In `pub (crate::A)` the
  // parentheses are the type, because a path goes on after `crate`; in `pub(crate) u8` they belong
  // to the visibility. Taking them wrongly would leave the field without a type or with a token
  // too many.
  for (const std::string field :
       {"pub (u8, u8)", "pub (crate::A)", "pub (self::A, u8)", "pub ()", "pub(crate) u8",
        "pub(super) (u8)", "pub(in ::a::b) u8", "crate::A", "«pub» «(u8)»", "«» «» u8"}) {
    EXPECT_EQ(between(body("/** m */ struct S(" + field + ");"), "let", "="), "Self ( _0 )")
        << field;
  }
}

TEST(Reader, TakesWeakKeywordsAndRawIdentifiersAsNames) {
  // The name is tried in three places at once: as the struct, as its field and as the field's
  // type.
  for (const std::string name : {"union", "dyn", "async", "await", "try", "gen", "r#fn", "größe"}) {
    EXPECT_EQ(header("#[unsafe(a)] pub(crate) struct " + name + " { " + name + ": " + name + " }"),
              normal("impl ::core::fmt::Display for " + name));
  }
}

TEST(Reader, ReportsWhatItExpectedAndWhere) {
  // After @ stands the source that the error covers. When the input runs out inside a group, its
  // closing delimiter is the place, as `}` for `struct S { a }`; at the top level there is no such
  // token, so the error falls on the call site. Marks are looked through: in `«(a) b»` the error
  // is at `(a)`, not at the opening mark.
  const Case cases[] = {
      {"", "unexpected end of input, expected one of: `struct`, `enum`, `union` @ call site"},
      {"pub fn f() {}", "expected one of: `struct`, `enum`, `union` @ fn"},
      {"struct S; a b", "unexpected token @ a"},
      {"struct S {} «» «(a) b»", "unexpected token @ (a)"},
      {"struct S(«u8 a»);", "unexpected token @ a"},
      {"struct S([u8; 1 a]);", "unexpected token, expected `]` @ a"},
      {"pub(in a b) struct S;", "unexpected token, expected `)` @ b"},
      {"struct S [a]", "expected one of: `where`, parentheses, curly braces, `;` @ ["},
      {"struct S(u8) {}", "expected `where` or `;` @ {"},
      {"struct S where T: A = ", "expected curly braces or `;` @ ="},
      {"struct S(u8) where", "unexpected end of input, expected `;` @ call site"},
      {"struct S { a: u8 b: u8 }", "expected `,` or `}` @ b"},
      {"struct S<T U>;", "expected `,` or `>` @ U"},
      {"struct S<1>;", "expected one of: lifetime, identifier, `const` @ 1"},
      {"struct S { a }", "unexpected end of input, expected `:` @ }"},
      {"struct S { a::b }", "expected `:` @ :"},
      {"struct S(«&»);", "unexpected end of input, expected type @ »"},
      {"struct fn;", "expected identifier @ fn"},
      {"struct S { yield: u8 }", "expected identifier @ yield"},
      {"enum E;", "expected curly braces @ ;"},
      {"enum E { A = 1 +, }", "expected expression @ ,"},
      {"enum E { A = |;| 1 }", "expected pattern @ ;"},
      {"struct S<T: use<T>>;", "`use<...>` is only allowed in the bounds of `impl Trait` @ use"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(derive(source), expected) << source;
  // Nested marks with nothing in them count as the end of the input, so they may follow a complete
  // item.
  EXPECT_EQ(header("struct S; «« »»"), normal("impl ::core::fmt::Display for S"));
}

TEST(Cursor, LeavesOutTheClosingDelimiterWhereThereIsNone) {
  // Gives fail_expected a cursor over bare tokens, outside any group, and returns the error it
  // throws in the form that derive uses.
  const auto failure = [](std::string_view source, std::initializer_list<std::string_view> tried) {
    const TokenStream tokens = lex(source);
    try {
      Cursor(tokens.tokens()).fail_expected(tried);
    } catch (const SyntaxError& error) {
      return describe(source, error);
    }
  };
  // No group is open here, so a closing parenthesis could not be what was expected and is dropped
  // from the list: three choices become two. If nothing else was tried, the message names no
  // expectation at all.
  EXPECT_EQ(failure("a", {"`,`", "`)`", "literal"}), "expected `,` or literal @ a");
  EXPECT_EQ(failure("a", {"`)`"}), "unexpected token @ a");
  EXPECT_EQ(failure("", {"`)`"}), "unexpected end of input @ call site");
}

}  // namespace
}  // namespace velmark::test
