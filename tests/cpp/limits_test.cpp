// Depth and length, on a thread with as little stack as the compiler may give the derive.
#include <gtest/gtest.h>
#include <pthread.h>

#include "derive_text.hpp"

namespace velmark::test {
namespace {

// `source` carries the text both ways: the thread reads it and puts the outcome in its place, so
// the join must come before it is returned. If no thread starts, the source comes back as it was,
// which fails the checks below.
std::string derive_on_small_stack(std::string source) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // 2 << 20 is 2,097,152 bytes, or 2 MiB.
  pthread_attr_setstacksize(&attributes, std::size_t{2} << 20U);
  const auto run = [](void* argument) -> void* {
    std::string& text = *static_cast<std::string*>(argument);
    text = derive(text);
    return nullptr;
  };
  pthread_t thread{};
  if (pthread_create(&thread, &attributes, run, &source) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return source;
}

// `@` in `piece` stands for a number that is different each time.
std::string repeat(const std::string& piece, int count) {
  std::string text;
  for (int index = 0; index < count; ++index) {
    std::string copy = piece;
    // Only the first @ is replaced: `V@,` three times gives `V0,V1,V2,`.
    if (const auto at = copy.find('@'); at != std::string::npos) {
      copy.replace(at, 1, std::to_string(index));
    }
    text += copy;
  }
  return text;
}

bool expands(const std::string& outcome) { return outcome.find("fn fmt") != std::string::npos; }

// A type that nests: `before`, `open` many times, `core`, `close` as often, and `after`.
struct Nesting {
  std::string before, open, core, close, after;

  // With `(`, `T` and `,)` at depth 2 the predicate is `((T,),): A`.
  std::string item(int depth) const {
    return "/** m */ struct S where " + before + repeat(open, depth) + core + repeat(close, depth) +
           after + ": A;";
  }
};

// The first rows nest types; those that begin with `[u8; ` put the nesting in the length of an
// array, where an expression is read, and the last nests patterns in a closure's parameters.
const Nesting nestings[] = {
    {"", "&", "T", "", ""},
    {"", "(", "T", ",)", ""},
    {"", "«", "T", "»", ""},
    {"", "A<", "T", ">", ""},
    {"", "A<B: ", "T", ">", ""},
    {"", "<", "T", " as A>::B", ""},
    {"", "<T as A<", "T", ">>::B", ""},
    {"", "fn() -> ", "T", "", ""},
    {"", "Box<dyn Fn(&«", "T", "»)>", ""},
    {"dyn ", "for<T: ", "A", "> A", ""},
    {"", "[u8; f::<", "T", ">()]", ""},
    {"[u8; ", "(", "1", ")", "]"},
    {"[u8; ", "{", "1", "}", "]"},
    {"[u8; ", "- ", "1", "", "]"},
    {"[u8; ", "|| ", "1", "", "]"},
    {"[u8; ", ".. ", "1", "", "]"},
    {"[u8; ", "S { a: ", "1", "}", "]"},
    {"[u8; ", "if ", "a", " {}", "]"},
    {"[u8; ", "#[a = ", "1", "] 1", "]"},
    {"[u8; ", "async | (", "1", ")", "]"},
    {"[u8; ", "|a: [u8; ", "1", "]| 1", "]"},
    {"[u8; |", "S(", "a", ")", "| 1]"},
};

TEST(Depth, OfAnyKindExpandsUpTo128Levels) {
  for (const Nesting& nesting : nestings) {
    // On failure the message shows the outcome for the same nesting at two levels, which is short
    // enough to read.
    EXPECT_TRUE(expands(derive_on_small_stack(nesting.item(128)))) << derive(nesting.item(2));
  }
}

TEST(Depth, BeyondThatExpandsOrIsAnOrdinaryError) {
  for (const Nesting& nesting : nestings) {
    // A stack overflow would end the whole test program, so reaching the check at all is part of
    // the result. An error must open with these words; the ` @ ` and the source after it come from
    // describe.
    const std::string outcome = derive_on_small_stack(nesting.item(20'000));
    EXPECT_TRUE(expands(outcome) ||
                outcome.starts_with("this is nested too deeply for the derive to read @ "))
        << nesting.item(2);
  }
}

TEST(Length, IsNotDepth) {
  const auto discriminant = [](const std::string& expression) {
    return "enum E { /** m */ A = " + expression + " }";
  };
  // These have thousands of parts in a row, such as operators, else branches, variants, fields,
  // bounds or doc lines. A reader that counted them as levels would report nesting that is too
  // deep.
  const std::string items[] = {
      discriminant(repeat("1 + ", 3000) + "1"),
      discriminant("a" + repeat(".b(1) as u8 + a", 3000) + repeat(".b()", 3000)),
      discriminant(repeat("if a { 1 } else ", 3000) + "{ 1 }"),
      discriminant("if " + repeat("let A | B = a && ", 3000) + "a {}"),
      "enum E {" + repeat("/** m */ V@,", 3000) + "}",
      "/** m */ struct S {" + repeat("a@: u8,", 3000) + "}",
      "/** m */ struct S<" + repeat("T@,", 3000) + "U: " + repeat("a::A + ", 3000) + ">;",
      repeat("/// {a@}\n", 3000) + "struct S;",
  };
  for (const std::string& item : items) {
    EXPECT_TRUE(expands(derive_on_small_stack(item))) << item.substr(0, 80);
  }
}

}  // namespace
}  // namespace velmark::test
