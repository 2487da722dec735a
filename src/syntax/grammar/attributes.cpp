#include "syntax/grammar/grammar.hpp"

namespace velmark::grammar {
namespace {

// `(any tokens)`, `= expression`, or nothing
AttributeMeta attribute_meta(Cursor& in) {
  if (in.at_group()) return {AttributeMeta::Kind::List, in.enter_group().rest()};
  if (!in.eat("=")) return {AttributeMeta::Kind::Path};
  const Cursor::Mark start = in.mark();
  expression(in);
  return {AttributeMeta::Kind::NameValue, in.since(start)};
}

// `#[a::b = 1]`
AttributeNode attribute(Cursor& in) {
  in.expect("#");
  Cursor content = in.enter(SquareBrackets);
  AttributeNode attribute{simple_path(content), attribute_meta(content)};
  content.expect_end();
  return attribute;
}

}  // namespace

// `#[a] #[b]`, or nothing
AttributeList attributes(Cursor& in) {
  AttributeList list;
  while (in.at("#")) list.push_back(attribute(in));
  return list;
}

// The same, where nobody will ask for them.
void skip_attributes(Cursor& in) {
  while (in.at("#")) attribute(in);
}

}  // namespace velmark::grammar
