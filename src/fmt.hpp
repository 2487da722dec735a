// The readers behind `attr::Display::expand_shorthand`. Each takes a placeholder's field from the
// start of `rest` and returns the name under which the generated code binds that field.
#pragma once

#include <string>
#include <string_view>

namespace velmark::fmt {

// `name` gives `name`. Only ASCII letters, digits and `_` are taken.
std::string take_ident(std::string_view& rest);

// `0` gives `_0`.
std::string take_int(std::string_view& rest);

}  // namespace velmark::fmt
