/*
 * Checks how string literals are read and written, which characters are trimmed, and how tokens
 * are filled into templates and copied. The token tests compare `annotate` output, so a wrong span
 * or spacing fails them as well as a wrong token.
 */
#include <gtest/gtest.h>

#include <set>

#include "derive_text.hpp"
#include "tokens/token_template.hpp"

namespace velmark::test {
namespace {

using namespace std::string_literals;

TEST(StringLiteral, HasItsEscapesResolved) {
  // The `s` suffix keeps the expected value from stopping at its `\0`. A backslash before a line
  // break also drops the blanks that follow, but not U+00A0.
  const Case cases[] = {
      {R"("")", ""},
      {R"("\n\r\t\\\'\"\0")", "\n\r\t\\'\"\0"s},
      {R"("\x41\x7f\x7F")", "A\x7F\x7F"},
      {R"("\u{41}\u{e9}\u{20AC}\u{1_F9_80_}\u{10FFFF}")", "Aé€🦀\U0010FFFF"},
      {"\"a\\\n \t\r\n b\\\n\u00A0c\"", "ab\u00A0c"},
      {"\"a\nb\"", "a\nb"},
      {R"(r"a\n")", R"(a\n)"},
      {R"(r##"a"#b"##)", R"(a"#b)"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(unquote(source), expected) << source;
}

TEST(StringLiteral, OtherAndMalformedLiteralsHaveNoValue) {
  for (const char* source : {"",
                             "1",
                             "'a'",
                             R"(b"a")",
                             R"(br"a")",
                             R"(c"a")",
                             R"("a)",
                             R"("a\)",
                             R"(r")",
                             R"(r#"a")",
                             R"("\q")",
                             R"("\x4")",
                             R"("\x80")",
                             R"("\u41")",
                             R"("\u{}")",
                             R"("\u{_1}")",
                             R"("\u{D800}")",
                             R"("\u{110000}")",
                             R"("\u{0000041}")",
                             R"("\u{41")"}) {
    EXPECT_EQ(unquote(source), std::nullopt) << source;
  }
}

TEST(StringLiteral, EscapesWhatTheCompilerWouldRefuse) {
  EXPECT_EQ(quote("é'\"\\\n\r\0\x7F\u0085"s), R"("é'\"\\\n\u{000d}\u{0000}\u{007f}\u{0085}")");
  std::string directions;
  for (const char32_t code_point : {0x202AU, 0x202EU, 0x2066U, 0x2069U}) {
    append_utf8(directions, code_point);
  }
  EXPECT_EQ(quote(directions), R"("\u{202a}\u{202e}\u{2066}\u{2069}")");
}

TEST(Unicode, EveryCharacterSurvivesQuotingAndOnlyWhiteSpaceIsTrimmed) {
  std::string all;
  std::set<char32_t> trimmed;
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    // Surrogates have no UTF-8 encoding.
    if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;
    std::string character;
    append_utf8(character, code_point);
    all += character;
    if (trim(character).empty()) trimmed.insert(code_point);
  }
  // A bare truth check keeps a failure from printing two strings of over four megabytes each.
  EXPECT_TRUE(unquote(quote(all)) == all);
  EXPECT_EQ(trimmed, (std::set<char32_t>{0x9,    0xA,    0xB,    0xC,    0xD,    0x20,   0x85,
                                         0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                         0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                         0x2029, 0x202F, 0x205F, 0x3000}));
}

// Tokens from the template show no offset, while those of `c(1)` keep 0, 1 and 2 from their own
// source. `?` and `;` touch in the template yet stay unjoined.
TEST(TokenTemplate, JoinsOnlyOperatorsAndKeepsTheSpansOfSlots) {
  const TokenStream filled =
      TokenTemplate(R"(a::$ => { $?; f(&"x y") -> [] })").fill(Ident{"b"}, lex("c(1)"));
  EXPECT_EQ(annotate(filled.tokens()),
            R"(a :~ : b =~ > { c@0 (@1 1@2 ) ? ; f ( & "x y" ) -~ > [ ] })");
}

TEST(TokenStream, CopiesARangeSoThatItCannotFuse) {
  const TokenStream source = lex("A<B>>=«c d»");
  const TokenRange all = source.tokens();
  const auto copy = [&](int begin, int end) {
    TokenStream out;
    out.append(all.slice(all.begin() + begin, all.begin() + end));
    return annotate(out.tokens());
  };
  // In the source the second `>` is joined to `=`. The copy ends there, so it must lose its `~`,
  // or it could join whatever is appended next.
  EXPECT_EQ(copy(2, 5), "B@2 >~@3 >@4");
  EXPECT_EQ(copy(5, 9), "=@5 «@6 c@8 d@10 »");
  // This range stops before `d`, inside the group, so the group token is dropped and `c` is kept.
  EXPECT_EQ(copy(5, 8), "=@5 c@8");
}

}  // namespace
}  // namespace velmark::test
