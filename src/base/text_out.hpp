#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/hash.hpp"
#include "base/point.hpp"
#include "base/rect.hpp"

namespace game {

// Where the pieces of a text go: a string being built, a running hash over its bytes, or another text that gets
// them quoted. The game's texts that are hashed are written once, through this, so that the hash streamed from
// them is the hash of the text they build. Which of the three it is, is a plain field, not a virtual call: the
// state hash writes thousands of small pieces, and an indirect call per piece costs most in the browser build.
class TextOut {
 public:
  // Inline in every build: the browser build would otherwise pass each piece through memory.
  [[gnu::always_inline]] void write(std::string_view bytes) {
    if (hash_ != nullptr) {
      *hash_ = fnv1a32(bytes, *hash_);
    } else if (quoted_hash_ != nullptr) {
      *quoted_hash_ = fnv1a32_quoted(bytes, *quoted_hash_);
    } else if (quoted_into_ != nullptr) {
      write_quoted(bytes.data(), bytes.size());
    } else {
      text_->append(bytes);
    }
  }

  // A number in decimal, a point as "(x, y)", a rect as "(x, y, w, h)", a flag as "true" or "false": the pieces
  // as the text form of values writes them.
  void number(int64_t n);
  void point(Point p);
  void rect(Rect r);
  void flag(bool b);
  // "[a, b]" with each item written as above.
  template <typename T>
  void list(const std::vector<T>& items) {
    write("[");
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) write(", ");
      item(items[i]);
    }
    write("]");
  }

  // Each holds the address of what it writes into.
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

 protected:
  explicit TextOut(std::string& text) : text_(&text) {}
  explicit TextOut(uint32_t& hash) : hash_(&hash) {}
  // Quoted straight into a running hash when the inner text is one: the signatures of the state hash come this way.
  explicit TextOut(TextOut* quoted_into) : quoted_into_(quoted_into), quoted_hash_(quoted_into->hash_) {}
  ~TextOut() = default;

 private:
  // Each quote and backslash behind a backslash.
  static constexpr bool escaped(char c) { return c == '"' || c == '\\'; }
  void write_quoted(const char* bytes, size_t size);
  // FNV-1a 32 of the bytes so quoted. The plain run between two escapes is a loop of its own: a test for the escape
  // inside the hashing loop becomes a select in the browser build, which puts a second multiply on every byte.
  [[gnu::always_inline]] static uint32_t fnv1a32_quoted(std::string_view bytes, uint32_t h) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (true) {
      for (; at != end && !escaped(*at); ++at) h = fnv1a32_byte(h, *at);
      if (at == end) return h;
      h = fnv1a32_byte(fnv1a32_byte(h, '\\'), *at);
      ++at;
    }
  }
  // The hash a hashed text, quoted or not, runs on (digits and brackets need no escaping); null for a text built.
  uint32_t* running_hash() const { return hash_ != nullptr ? hash_ : quoted_hash_; }
  // Apart from number(), whose hashed case then needs no stack frame in the browser build.
  [[gnu::noinline]] void write_digits(int64_t n);
  void item(int64_t n) { number(n); }
  void item(Point p) { point(p); }
  void item(Rect r) { rect(r); }

  std::string* text_ = nullptr;
  uint32_t* hash_ = nullptr;
  TextOut* quoted_into_ = nullptr;
  uint32_t* quoted_hash_ = nullptr;
};

class TextString final : public TextOut {
 public:
  TextString() : TextOut(text) {}
  std::string text;
};

// FNV-1a 32 over every byte written, as string_hash takes it over the whole text.
class TextHash final : public TextOut {
 public:
  TextHash() : TextOut(hash_) {}
  // list() of small numbers, in one pass.
  void byte_list(std::span<const uint8_t> items);
  uint32_t value() const { return hash_; }

 private:
  uint32_t hash_ = FNV1A32_OFFSET;
};

// Writes into another text what a quoted text holds.
class Quoted final : public TextOut {
 public:
  explicit Quoted(TextOut& inner) : TextOut(&inner) {}
};

// The text a writer of pieces makes: text_of([&](TextOut& out) { ... }).
template <typename Write>
std::string text_of(const Write& write) {
  TextString out;
  write(out);
  return std::move(out.text);
}

}  // namespace game
