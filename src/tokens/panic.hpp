#pragma once

#include <stdexcept>

namespace velmark {

// Ends a call without output. Nothing below the bridge catches it, and the compiler reports the
// derive as failed with exactly this text.
class Panic : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmark
