/*
 * Picks the message for a type or variant out of its attributes and turns it into a `write!` call.
 * `AttrsHelper::display` asks for the explicit text first and the doc text otherwise, then lets
 * `expand_shorthand` fill in the operands; `display_with_input` does this for the enum, if
 * prefixed, and for the variant, and pairs the results. The flags are read once, from the
 * attributes given to the constructor. Text that cannot be used ends in a `Panic`.
 */
#include "attr.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "syntax/reader.hpp"
#include "tokens/panic.hpp"
#include "tokens/string_literal.hpp"
#include "tokens/token_template.hpp"
#include "tokens/unicode.hpp"

namespace velmark::attr {
namespace {

const AttributeNode* find_attribute(const AttributeList& attributes, std::string_view name) {
  for (const AttributeNode& attribute : attributes) {
    if (attribute.path.is_ident(name)) return &attribute;
  }
  return nullptr;
}

StringLit explicit_message(const AttributeNode& helper) {
  Result<StringLit> literal = read_string_argument(helper);
  if (!literal) {
    throw Panic(R"(#[velmark("foo")] must contain string arguments: Error()" +
                quote(literal.error().message) + ")");
  }
  return std::move(*literal);
}

// One doc attribute's text without the margins and the asterisks that frame a block comment. The
// trims also dispose of the carriage return of a CRLF, and of the empty line after a final LF.
std::string clean_doc_text(std::string_view rest) {
  // A first line ` Foo` and a second ` * bar` come back as `Foo` and `bar`, still on two lines.
  std::string text;
  do {
    std::string_view line = trim(take_while(rest, [](char c) { return c != '\n'; }));
    take_while(line, [](char c) { return c == '*'; });
    text.append(trim(line)) += '\n';
    if (!rest.empty()) rest.remove_prefix(1);
  } while (!rest.empty());
  return std::string(trim(text));
}

std::optional<StringLit> doc_message(const AttributeList& attributes, bool ignore_extra) {
  std::optional<StringLit> message;
  for (const AttributeNode& attribute : attributes) {
    if (!attribute.path.is_ident("doc")) continue;
    const std::optional<StringLit> literal = read_string_value(attribute);
    if (!literal) throw Panic("not implemented");
    // Set before the piece is looked at: with the flag, a first doc attribute that is empty gives
    // an empty message, not a missing one.
    if (!message) message = StringLit{.span = literal->span};

    const std::string piece = clean_doc_text(literal->value);
    if (piece.empty()) {
      // The lines `a`, `b`, an empty one and `c` give `a b` with the flag.
      if (ignore_extra) break;
      throw Panic(
          "Paragraph breaks in multi-line doc comments are disabled by default by velmark. Please "
          "consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] "
          "attribute to your type next to the derive");
    }
    if (!message->value.empty()) message->value += ' ';
    message->value += piece;
  }
  return message;
}

}  // namespace

void Display::emit_tokens(TokenStream& out) const {
  // `args` brings its own leading comma, so the template has none there, and a message without
  // arguments leaves no stray one.
  TokenTemplate("write!($, $ $)").append_to(out, formatter, format_string, args);
}

void VariantDisplay::emit_tokens(TokenStream& out) const {
  if (enum_display) {
    // Messages `E` and `V` print as `E: V`; each `?` leaves `fmt` as soon as a write fails.
    TokenTemplate(R"($?; write!($, ": ")?;)").append_to(out, *enum_display, formatter);
  }
  variant_display.emit_tokens(out);
}

AttrsHelper::AttrsHelper(const AttributeList& attributes)
    : ignore_extra_doc_attributes(find_attribute(attributes, "ignore_extra_doc_attributes") !=
                                  nullptr),
      prefix_enum_doc_attributes(find_attribute(attributes, "prefix_enum_doc_attributes") !=
                                 nullptr) {}

std::optional<Display> AttrsHelper::display(const AttributeList& attributes) const {
  // An explicit attribute wins even when malformed: it panics, and the doc text is not tried.
  const AttributeNode* helper = find_attribute(attributes, "velmark");
  std::optional<StringLit> message = helper != nullptr
                                         ? explicit_message(*helper)
                                         : doc_message(attributes, ignore_extra_doc_attributes);
  if (!message) return std::nullopt;
  Display display{std::move(*message)};
  display.expand_shorthand();
  return display;
}

std::optional<VariantDisplay> AttrsHelper::display_with_input(
    const AttributeList& enum_attributes, const AttributeList& variant_attributes) const {
  // The enum's message is read first, so a malformed one panics even for a variant that has no
  // message.
  std::optional<Display> prefix =
      prefix_enum_doc_attributes ? display(enum_attributes) : std::nullopt;
  if (prefix_enum_doc_attributes && !prefix) {
    throw Panic(
        "Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the "
        "attribute or add a doc comment to the enum itself.");
  }
  std::optional<Display> own = display(variant_attributes);
  if (!own) return std::nullopt;
  return VariantDisplay{std::move(prefix), std::move(*own)};
}

}  // namespace velmark::attr
