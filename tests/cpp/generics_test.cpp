/*
 * Checks the impl header that is built from a type's parameters and where clause. header cuts it
 * out of a full expansion, and abbreviated shortens the Display path so that the tables stay
 * readable. One test covers the copied parameter lists, two the Display bounds that are or are not
 * added, and one the spans of the result. The last calls join_paths directly.
 */
#include <gtest/gtest.h>

#include "derive_text.hpp"
#include "expand/display_bound.hpp"

namespace velmark::test {
namespace {

// `D` stands for `::core::fmt::Display`.
std::string abbreviated(std::string text) {
  // normal gives the path the spacing of the output, without which find would miss it. The
  // replacement does not contain the path, so the loop ends.
  const std::string path = normal("::core::fmt::Display");
  for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path)) {
    text.replace(at, path.size(), "D");
  }
  return text;
}

TEST(Parameters, KeepBoundsLoseDefaultsAndPutLifetimesFirst) {
  // Lifetimes must come first in Rust, so `<T: A, 'a>` is reordered. In `A+=u8` the plus belongs
  // to the bound and the equals sign starts the default; `>>=` is split in the same way.
  const Case cases[] = {
      {"", "impl D for S"},
      {"<> where", "impl D for S"},
      {"<'a, U, T: Debug = u8>", "impl<'a, U, T: Debug> D for S<'a, U, T> where U: D"},
      {"<T: A, 'a>", "impl<'a, T: A,> D for S<'a, T,>"},
      {"<'a:, 'b: 'a+, T:,>", "impl<'a, 'b: 'a+, T,> D for S<'a, 'b, T,> where T: D"},
      {"<const N:i8=-1,const M:u8={1}>", "impl<const N: i8, const M: u8> D for S<N, M>"},
      {"<#[a] 'a, #[b] T:?Sized, #[c] const N: u8>",
       "impl<#[a] 'a, #[b] T: ?Sized, #[c] const N: u8> D for S<'a, T, N>"},
      {"<T:A<B<u8>>=C<u8>,U:A+=u8>", "impl<T: A<B<u8>>, U: A+> D for S<T, U>"},
      {"<«'a», T:«::A» + «'a» = «u8», const N: «u8» = «1 + 1»>",
       "impl<«'a», T: «::A» + «'a», const N: «u8»> D for S<«'a», T, N>"},
      {"<T:::A<B:::C>>", "impl<T: ::A<B: ::C>> D for S<T>"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(abbreviated(header("struct S" + source + ";")), normal(expected)) << source;
  }
}

TEST(WhereClause, RequiresDisplayOfEveryUnconstrainedParameter) {
  // Bounds that are only lifetimes leave a parameter unconstrained, as do `[const] A` and `const
  // A`. The first predicate for a name is extended; names without one are added in byte order, so
  // T10 precedes T2 and capitals precede _T. When a name is declared twice, the later declaration
  // counts.
  const Case cases[] = {
      {"<b, a, _T, r#T, T2, T10, T, A>", "A: D, T: D, T10: D, T2: D, _T: D, a: D, b: D, r#T: D"},
      {"<'a, B, A: Debug, C: 'a> where C: 'a", "C: 'a + D, B: D"},
      {"<T: 'static>", "T: D"},
      {"<T> where", "T: D"},
      {"<T> where T:", "T: D"},
      {"<T:,U,> where T:,U:'static+,", "T: D, U: 'static + D,"},
      {"<T> where T: 'a, T: 'b", "T: 'a + D, T: 'b"},
      {"<T> where 'a: 'b, String: Debug,", "'a: 'b, String: Debug, T: D"},
      {"<T> where #[a] for<'a> T: 'a", "#[a] for<'a> T: 'a + D"},
      {"<T> where «T»: «'a»", "«T»: «'a» + D"},
      {"<T> where «for<'a> T»: A", "«for<'a> T»: A, T: D"},
      {"<T: [const] A, U: const A> where U: (~const A)", "U: (~const A) + D, T: D"},
      {"<T: Debug, T>", "T: D"},
      {"<T> where Vec<T>: A, T::B: A, &T: A, (T): A, <T as A>::B: A, <T>::B: A, ::T: A, T<>: A",
       "Vec<T>: A, T::B: A, &T: A, (T): A, <T as A>::B: A, <T>::B: A, ::T: A, T<>: A, T: D"},
  };
  for (const auto& [source, expected] : cases) {
    // rfind places an empty end marker at the very end, so this keeps what follows `where` to the
    // last token.
    EXPECT_EQ(between(abbreviated(header("struct S" + source + "{}")), "where", ""),
              normal(expected));
  }
}

TEST(WhereClause, AddsNothingForAnyTraitConstraint) {
  // One trait bound is enough, even ?Sized or one in a later predicate for the same name.
  const Case cases[] = {
      {"<'a, const N: u8>", "impl<'a, const N: u8> D for S<'a, N>"},
      {"<T: ?Sized>", "impl<T: ?Sized> D for S<T>"},
      {"<T: 'a + (Debug)>", "impl<T: 'a + (Debug)> D for S<T>"},
      {"<T: for<'a> Fn(&'a u8)>", "impl<T: for<'a> Fn(&'a u8)> D for S<T>"},
      {"<T, T: Debug>", "impl<T, T: Debug> D for S<T, T>"},
      {"<T> where T: ?Sized", "impl<T> D for S<T> where T: ?Sized"},
      {"<T> where for<'a> T: Fn(&'a u8)", "impl<T> D for S<T> where for<'a> T: Fn(&'a u8)"},
      {"<T> where T: 'a, T: Clone", "impl<T> D for S<T> where T: 'a, T: Clone"},
      {"<T> where T: Clone, T: 'a", "impl<T> D for S<T> where T: Clone, T: 'a"},
      {"<T: Debug> where T: 'static", "impl<T: Debug> D for S<T> where T: 'static"},
      {"<T> where «T»: «Debug»", "impl<T> D for S<T> where «T»: «Debug»"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(abbreviated(header("struct S" + source + ";")), normal(expected)) << source;
  }
}

TEST(WhereClause, KeepsItsSpansAndNeverFusesWithWhatIsAdded) {
  const TokenStream output = derive_error(lex("/**m*/struct S<T,U,V>where T:,U:'a{}"));
  // `T:` and `U:'a` are completed in place and keep their spans, 27 and 30; V has no predicate and
  // takes the span of its parameter, 19. The colon at 28 carries no joint mark, so it stays apart
  // from the `::` that follows.
  EXPECT_EQ(between(annotate(output.tokens()), "where", "{ fn"),
            "@21 T@27 :@28 :~ :@mixed core :~ :@mixed fmt :~ :@mixed Display ,@29 "
            "U@30 :@31 '~@32 a@33 + :~ :@mixed core :~ :@mixed fmt :~ :@mixed Display , "
            "V@19 : :~ :@mixed core :~ :@mixed fmt :~ :@mixed Display");
}

TEST(JoinPaths, CanBeRelativeButNotEmpty) {
  TokenStream out;
  expand::join_paths({"a", "b"}, /*relative=*/true).emit_tokens(out);
  EXPECT_EQ(annotate(out.tokens()), "a :~ :@mixed b");
  EXPECT_THROW(expand::join_paths({}, /*relative=*/false), Panic);
}

}  // namespace
}  // namespace velmark::test
