/*
 * Compares whole expansions of structs and enums with the expected tokens. The first tests use
 * annotated, which also shows spacing and spans; later ones use body, header or derive, which give
 * only the spelling and so suit tables. The last two tests cover compile errors, the source they
 * point at, and which failure wins when an item has several.
 */
#include <gtest/gtest.h>

#include "derive_text.hpp"

namespace velmark::test {
namespace {

const std::string allow = "#[allow(unused_variables, unused_assignments)]";

std::string annotated(std::string_view item) { return annotate(derive_error(lex(item)).tokens()); }

// A number after @ is the byte offset of the source token whose span is used: S stands at 29,
// after attributes of 12 and 10 bytes and `struct `. The placeholder's comma and argument take the
// literal's span, 6. The local formatter has a mixed-site span, so the field of the same name,
// bound at 38, does not shadow it.
TEST(Output, OfAStructHasTheseTokensSpacingAndSpans) {
  EXPECT_EQ(annotated("#[doc=\"{a}\"]#[doc=\"b\"]struct S<T>{a:T,formatter:u8}"),
            "# [ allow ( non_upper_case_globals , unused_attributes , unused_qualifications ) ] "
            "const _ : ( ) = { "
            "impl <@30 T@31 >@32 :~ : core :~ : fmt :~ : Display for S@29 <@30 T@31 >@32 "
            "where T@31 : :~ :@mixed core :~ :@mixed fmt :~ :@mixed Display { "
            "fn fmt ( & self , formatter@mixed : & mut :~ : core :~ : fmt :~ : Formatter ) "
            "-~ > :~ : core :~ : fmt :~ : Result { "
            "# [ allow ( unused_variables , unused_assignments ) ] "
            "let Self { a@34 , formatter@38 } = self ; "
            "write ! ( formatter@mixed , \"{} b\"@6 ,@6 a@6 ) } } } ;");
}

// The enum's text, a separator and the variant's text are three writes. The first two end in `?`,
// so a failed write returns at once; the third is the value of the arm.
TEST(Output, OfAPrefixedEnumHasTheseTokensSpacingAndSpans) {
  EXPECT_EQ(between(annotated("#[doc=\"e\"]#[prefix_enum_doc_attributes]"
                              "enum E{#[velmark(\"{0}\")]V(u8,u8)}"),
                    "Result {", "} } } ;"),
            "# [ allow ( unused_variables , unused_assignments ) ] match self { "
            "Self :~ : V@63 ( _0 , _1 ) =~ > { "
            "write ! ( formatter@mixed , \"e\"@6 ) ? ; "
            "write ! ( formatter@mixed , \": \" ) ? ; "
            "write ! ( formatter@mixed , \"{}\"@56 ,@56 _0@56 ) } , }");
}

TEST(Output, OfAnErrorIsOneCompileErrorAndNothingElse) {
  // The path carries the span of the item's first token and the braces that of its last, here 0
  // and 8. describe reads the pair back to find the stretch of source.
  EXPECT_EQ(annotated("union U {a: u8}"),
            ":~@0 :@0 core@0 :~@0 :@0 compile_error@0 !@0 {@8 \"Unions are not supported\"@8 }");
}

TEST(Output, OfAStructWithoutAMessageIsAnEmptyBlock) {
  EXPECT_EQ(derive("#[prefix_enum_doc_attributes] struct S<T> { /** field */ a: T }"),
            normal("#[allow(non_upper_case_globals, unused_attributes, unused_qualifications)]"
                   "const _: () = {};"));
}

TEST(Output, HandsCopiedTokensBackAsTheHostsOwn) {
  const TokenStream output =
      derive_error(lex("#[velmark(\"{}\")] struct S<T: $crate::A<{ «1» }, 2>> { a: T }"));
  // T already has a trait bound, so no where clause repeats it. The punctuation in the bound
  // counts as made, while the braces and the « » are two copied groups.
  std::string own;
  for (const Token& token : output.tokens()) {
    if (token.origin == Origin::Made) continue;
    own.append(token.kind == TokenKind::Group ? "group" : output.tokens().text(token)) += ' ';
  }
  EXPECT_EQ(own, "T $crate A group group 1 2 S T a \"{}\" ");
}

TEST(Fields, AreBoundAlikeInStructsAndVariants) {
  const Case cases[] = {
      {"{}", "{}"},
      {"()", "()"},
      {"{ #[a] pub r#type: u8, union: u8, }", "{ r#type, union }"},
      {"(A, A, A, A, A, A, A, A, A, A, A,)", "(_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10)"},
  };
  for (const auto& [fields, bound] : cases) {
    // A tuple struct needs a closing semicolon; one with braces takes none.
    EXPECT_EQ(body("/** m */ struct S" + fields + (fields.starts_with('(') ? ";" : "")),
              normal(allow + "let Self" + bound + "= self; write!(formatter, \"m\")"));
    EXPECT_EQ(
        body("enum E { /** m */ V" + fields + "}"),
        normal(allow + "match self { Self::V" + bound + "=> { write!(formatter, \"m\") }, }"));
  }
  EXPECT_EQ(body("/** m */ struct S;"), normal(allow + "let _ = self; write!(formatter, \"m\")"));
}

TEST(Enum, HasAnArmForEachVariant) {
  // Without prefix_enum_doc_attributes the enum's own attributes are not read, so the bare velmark
  // and doc, which would panic, have no effect. The empty comment on r#B is an empty message, not
  // a missing one.
  EXPECT_EQ(body("#[velmark] #[doc] #[ignore_extra_doc_attributes]"
                 "enum E { /** a */ A = 3, ///\n r#B, }"),
            normal(allow + R"(match self { Self::A => { write!(formatter, "a") },
                                           Self::r#B => { write!(formatter, "") }, })"));
}

TEST(Enum, WithoutVariantsIsUnreachableWhateverItsAttributes) {
  EXPECT_EQ(
      body("#[prefix_enum_doc_attributes] #[velmark] enum E {}"),
      normal(R"(unreachable!("empty enums cannot be instantiated and thus cannot be printed"))"));
  EXPECT_EQ(header("enum E<T> {}"),
            normal("impl<T> ::core::fmt::Display for E<T> where T: ::core::fmt::Display"));
}

TEST(Errors, CoverTheirNodeFromItsFirstTokenToItsLast) {
  // Empty « » do not widen the range: it starts at the first real token and, in the last case,
  // ends at the `)` inside the marks. Of several variants without a message the first is reported.
  const Case cases[] = {
      {"union U<T> where T: Copy { a: T }",
       "Unions are not supported @ union U<T> where T: Copy { a: T }"},
      {"#[a] pub union U { a: u8 }", "Unions are not supported @ #[a] pub union U { a: u8 }"},
      {"«» enum E { A }", "Missing doc comments @ enum E { A }"},
      {"#[prefix_enum_doc_attributes] /** e */ enum E { A }",
       "Missing doc comments @ #[prefix_enum_doc_attributes] /** e */ enum E { A }"},
      {"enum E { /** a */ A, B, /** c */ C, D }", "missing doc comment @ B"},
      {"enum E { #[a] A(u8), /** b */ B }", "missing doc comment @ #[a] A(u8)"},
      {"enum E { A = 1 + 2, /** b */ B }", "missing doc comment @ A = 1 + 2"},
      {"enum E { «» A = «f(1)», /** b */ B }", "missing doc comment @ A = «f(1)"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(derive(source), expected);
}

TEST(Errors, PanicsComeFirstAndTheEnumsBeforeTheVariants) {
  // In the first case A has no message, yet the panic for B comes out: the missing comment is
  // reported only once the attributes of later variants have been read too.
  const Case cases[] = {
      {"enum E { A, #[doc] B, #[velmark] C }", "panic: not implemented"},
      {"#[prefix_enum_doc_attributes] #[doc] enum E { #[velmark] A }", "panic: not implemented"},
      {"#[prefix_enum_doc_attributes] enum E { #[doc] A }",
       "panic: Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the "
       "attribute or add a doc comment to the enum itself."},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(derive(source), expected);
}

}  // namespace
}  // namespace velmark::test
