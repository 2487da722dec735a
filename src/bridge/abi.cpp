// The C++ side of the C ABI. abi.rs declares the same records and functions.
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "lib.hpp"
#include "tokens/panic.hpp"

namespace velmark::bridge {

static_assert(std::is_standard_layout_v<Token> && std::is_trivially_copyable_v<Token>);
static_assert(sizeof(Token) == 32 && offsetof(Token, span) == 4 && offsetof(Token, origin) == 16 &&
              offsetof(Token, extent) == 28);

// Borrowed token records, and the UTF-8 text that their offsets point into.
struct Tokens {
  const Token* records;
  std::size_t record_count;
  const char* text;
  std::size_t text_size;
};

// What an `Answer` borrows from.
struct Storage {
  TokenStream output;
  std::string panic_text;
};

// The output of a call; or, if it panicked, no records and the panic's text.
struct Answer {
  Tokens tokens;
  bool panicked;
  Storage* storage;
};

namespace {

Answer panicked(std::string_view text, Storage* storage) {
  return {{nullptr, 0, text.data(), text.size()}, true, storage};
}

Answer call_derive(Tokens input, Storage& storage) {
  try {
    storage.output = derive_error(TokenStream(input.records, input.records + input.record_count,
                                              {input.text, input.text_size}));
  } catch (const Panic& panic) {
    storage.panic_text = panic.what();
    return panicked(storage.panic_text, &storage);
  }
  const TokenRange records = storage.output.tokens();
  const std::string_view text = storage.output.text();
  const auto count = static_cast<std::size_t>(records.end() - records.begin());
  return {{records.begin(), count, text.data(), text.size()}, false, &storage};
}

}  // namespace

// The answer is valid until its `storage` is given to `velmark_release`.
extern "C" Answer velmark_derive(Tokens input) noexcept {
  Storage* storage = nullptr;
  try {
    storage = new Storage;
    return call_derive(input, *storage);
  } catch (const std::bad_alloc&) {
    return panicked("velmark ran out of memory", storage);
  } catch (...) {
    return panicked("velmark met an internal error", storage);
  }
}

extern "C" void velmark_release(Storage* storage) noexcept { delete storage; }

}  // namespace velmark::bridge
