/*
 * Checks how the attributes of a unit struct become the arguments of the generated write! call, or
 * a panic. message derives such a struct and cuts the arguments out of the output. The tests go
 * from text joined out of doc comments, through the velmark attribute that overrides it, to
 * placeholders turned into arguments.
 */
#include <gtest/gtest.h>

#include "derive_text.hpp"

namespace velmark::test {
namespace {

// The operands after `formatter`, for a struct with these attributes; or the panic.
std::string message(const std::string& attributes) {
  // Where these markers are absent, between returns the text whole, so a panic's message arrives
  // uncut. A line comment in the attributes needs its own newline, or it would swallow the struct.
  return between(derive(attributes + " struct S;"), "write ! ( formatter ,", ") } } } ;");
}

constexpr const char* paragraph_break =
    "panic: Paragraph breaks in multi-line doc comments are disabled by default by velmark. Please "
    "consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] "
    "attribute to your type next to the derive";

TEST(Message, IsAssembledFromDocComments) {
  // Blank lines inside one block comment are kept and are no paragraph break. Only the first run
  // of stars on a line goes: `* * *` leaves `* *`. A path such as a::doc or r#doc is not read as
  // doc.
  const Case cases[] = {
      {"/// a\n#[inline]\n///   b  \n", R"("a b")"},
      {"/**\n * a\n *\n\n *** b *\n */", R"("a\n\n\nb *")"},
      {"/// **bold** text\n", R"("bold** text")"},
      {"/// * * *\n", R"("* *")"},
      {R"(#[doc = "a\r\nb\rc\u{2028}d\n"])", "\"a\\nb\\u{000d}c\u2028d\""},
      {"///\u00A0*\u3000a\u0085\n", R"("a")"},
      {R"(#[doc = r#"a "\n""#])", R"("a \"\\n\"")"},
      {R"(#[«doc = «« "a"»»»] #[«doc» = "b"])", R"("a b")"},
      {R"(#[::doc = 1] #[a::doc = 1] #[r#doc = 1] #[velmark::a] #[doc = "a"])", R"("a")"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(message(source), expected) << source;
}

TEST(Message, EndsAtAParagraphBreakOnlyWithTheFlag) {
  // A line of nothing but stars counts as blank. In the last case the message is complete at the
  // break, so the doc(hidden) after it, which would otherwise panic, is not reached.
  const Case with_flag[] = {
      {"/// a\n///\n/// b\n", R"("a")"},
      {"/// a\n/// b\n/// ***\n", R"("a b")"},
      {"///\n/// a\n", R"("")"},
      {"/// a\n///\n#[doc(hidden)]", R"("a")"},
  };
  for (const auto& [source, expected] : with_flag) {
    EXPECT_EQ(message(source), paragraph_break) << source;
    // The flag works by being there: even `= false` turns it on.
    for (const char* content : {"", "(no)", " = false"}) {
      EXPECT_EQ(message(source + "#[ignore_extra_doc_attributes" + content + "]"), expected);
    }
  }
}

TEST(Message, OtherFormsOfDocAreNotImplemented) {
  for (const std::string doc :
       {"#[doc]", "#[doc(hidden)]", R"(#[doc("a")])", "#[doc = 1]", R"(#[doc = b"a"])",
        R"(#[doc = concat!("a")])", R"(#[doc = «"a"».trim()])", R"(#[doc = ("a")])"}) {
    EXPECT_EQ(message(doc), "panic: not implemented") << doc;
    // The unsupported form comes before the empty line that would make a paragraph break, so its
    // panic wins.
    EXPECT_EQ(message("/// a\n" + doc + "///\n"), "panic: not implemented") << doc;
  }
}

TEST(Message, TheFirstHelperAttributeReplacesAllElse) {
  // The doc(hidden) and the second velmark attribute would each panic if they were read.
  const Case cases[] = {
      {"/// a\n#[doc(hidden)] #[velmark(\"b\")] #[velmark(1)] ///\n", R"("b")"},
      {R"(#[velmark(" * a\n ")])", R"(" * a\n ")"},
      {R"(#[velmark[""]])", R"("")"},
      {R"(#[velmark{«"a"» «»}])", R"("a")"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(message(source), expected) << source;
}

TEST(Message, AMalformedHelperAttributePanics) {
  const Case cases[] = {
      {"#[velmark]", "expected attribute arguments in parentheses: #[velmark(...)]"},
      {R"(#[velmark = "a"])", "expected parentheses: #[velmark(...)]"},
      {"#[velmark()]", "unexpected end of input, expected string literal"},
      {"#[velmark(42)]", "expected string literal"},
      {"#[velmark(a)]", "expected string literal"},
      {R"(#[velmark(b"a")])", "expected string literal"},
      {R"(#[velmark(("a"))])", "expected string literal"},
      {R"(#[velmark("a",)])", "unexpected token"},
      {R"(#[velmark(«"a" "b"»)])", "unexpected token"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(
        message(source),
        R"(panic: #[velmark("foo")] must contain string arguments: Error(")" + expected + "\")");
  }
}

TEST(Shorthand, TurnsFieldsIntoArguments) {
  // A number gains an underscore, to match the name that binds a tuple field: {10:>8} becomes
  // {:>8} with _10. What follows the ASCII name or number stays in the braces, so {0abc} gives
  // {abc} with _0. A name used twice is passed twice.
  const Case cases[] = {
      {"{name}", R"("{}", name)"},
      {"{a} and {1:?}", R"("{} and {:?}", a, _1)"},
      {"{10:>8}{a}{a}", R"("{:>8}{}{}", _10, a, a)"},
      {"{0abc} {01} {ab.c} {abé} {_} {_a1}",
       R"("{abc} {} {.c} {é} {} {}", _0, _01, ab, ab, _, _a1)"},
      {"{{{0}}} {{0}} a}}b", R"("{{{}}} {{0}} a}}b", _0)"},
      {"no placeholder {{", R"("no placeholder {{")"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(message("#[velmark(r\"" + source + "\")]"), normal(expected));
  }
  // The scan sees the literal's value, not its spelling: \x7B is an opening brace.
  EXPECT_EQ(message(R"(#[velmark("\x7Ba}")])"), R"("{}" , a)");
}

TEST(Shorthand, LeavesTheLiteralAsWrittenIfAnyPlaceholderIsOfAnotherForm) {
  // One such placeholder is enough: in `{0} and {}` the {0} is left alone too, and the literal
  // keeps its r prefix.
  for (const std::string text :
       {"{}", "{:?}", "{ x}", "{é}", "{0} and {}", "a {", "{a} {name", "{12"}) {
    EXPECT_EQ(message("#[velmark(r\"" + text + "\")]"), "r\"" + text + "\"");
  }
}

}  // namespace
}  // namespace velmark::test
