// Between the source text of a string literal and its value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmark {

// The value of a plain or raw string literal. Nothing for any other literal, byte and C strings
// included, or for a malformed one.
std::optional<std::string> unquote(std::string_view source);

// A string literal with this value that the compiler accepts without a warning.
std::string quote(std::string_view value);

}  // namespace velmark
