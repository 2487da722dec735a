/*
 * Turns a template's source into tokens in a single left-to-right pass. `trees` picks a handler by
 * the next character, and `group` calls `trees` again for its contents. All levels share the
 * remaining source and the next slot, so values are used up in the order of the `$` signs, however
 * deep they stand. The source and the slots must both be used up at the end, which `expand`
 * asserts.
 */
#include "tokens/token_template.hpp"

#include <cassert>

#include "tokens/unicode.hpp"

namespace velmark {

// One pass over a template's source. It recurses only as deep as that source nests.
class TokenTemplate::Expansion {
 public:
  Expansion(std::string_view source, std::initializer_list<Slot> slots, TokenStream& out)
      : rest_(source), slot_(slots.begin()), slots_end_(slots.end()), out_(out) {}

  bool finished() const { return rest_.empty() && slot_ == slots_end_; }

  // Up to and including the delimiter that closes the current group.
  void trees() {
    while (!rest_.empty()) {
      switch (rest_.front()) {
        case ' ':
        case '\n': take(1); break;
        case '$': slot(); break;
        case '(': group(GroupDelimiter::Parentheses); break;
        case '{': group(GroupDelimiter::CurlyBraces); break;
        case '[': group(GroupDelimiter::SquareBrackets); break;
        // Ends this level only. Which delimiter it is goes unchecked, since the group got its kind
        // from the opening one.
        case ')':
        case '}':
        case ']': take(1); return;
        // The search starts at 1 to pass the opening quote. For `"ab"` it finds index 3, and 4
        // characters are taken.
        case '"': out_.append(Literal{take(rest_.find('"', 1) + 1)}); break;
        default: name_or_punct();
      }
    }
  }

 private:
  void slot() {
    assert(slot_ != slots_end_);
    take(1);
    slot_->emit(slot_->value, out_);
    ++slot_;
  }

  void group(GroupDelimiter delimiter) {
    take(1);
    const auto open = out_.open_group({delimiter});
    trees();
    out_.close_group(open);
  }

  void name_or_punct() {
    if (const std::string_view name = take_while(rest_, is_ascii_name_character); !name.empty()) {
      out_.append(Ident{name});
      return;
    }
    if (rest_.starts_with("::") || rest_.starts_with("->") || rest_.starts_with("=>")) {
      // Appends only the first character. The second falls to the line below, which leaves it
      // standalone: `=>` is a joined `=` and then `>`.
      out_.append(Punct{take(1).front(), PunctSpacing::JoinedWithNext});
    }
    out_.append(Punct{take(1).front()});
  }

  std::string_view take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::string_view rest_;
  const Slot* slot_;
  const Slot* slots_end_;
  TokenStream& out_;
};

void TokenTemplate::expand(TokenStream& out, std::initializer_list<Slot> slots) const {
  Expansion expansion(source_, slots, out);
  expansion.trees();
  assert(expansion.finished());
}

}  // namespace velmark
