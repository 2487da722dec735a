#pragma once

#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "tokens/token.hpp"

namespace velmark {

// Values with a separator after each but the last, where it is optional. Of a separator only the
// position is kept: the list's owner knows its spelling.
template <class Value, class Separator = Span>
class SeparatedList {
 public:
  struct Entry {
    Value value;
    std::optional<Separator> separator;
  };

  bool empty() const { return entries_.empty(); }
  bool ends_with_value() const { return !empty() && !entries_.back().separator; }

  void push_value(Value&& value) {
    assert(!ends_with_value());
    entries_.push_back({std::move(value), std::nullopt});
  }

  void push_separator(Separator separator) {
    assert(ends_with_value());
    entries_.back().separator = separator;
  }

  Entry* begin() { return entries_.data(); }
  Entry* end() { return entries_.data() + entries_.size(); }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + entries_.size(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace velmark
