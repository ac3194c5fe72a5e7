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

// Where the pieces of a text go: a string being built or a running hash over its bytes. The game's texts that are
// hashed are written once, through this, so that the hash streamed from them is the hash of the text they build.
class TextOut {
 public:
  virtual ~TextOut() = default;
  virtual void write(std::string_view bytes) = 0;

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

 protected:
  TextOut() = default;
  TextOut(const TextOut&) = default;
  TextOut& operator=(const TextOut&) = default;

 private:
  void item(int64_t n) { number(n); }
  void item(Point p) { point(p); }
  void item(Rect r) { rect(r); }
};

class TextString final : public TextOut {
 public:
  void write(std::string_view bytes) override { text += bytes; }
  std::string text;
};

// FNV-1a 32 over every byte written, as string_hash takes it over the whole text.
class TextHash final : public TextOut {
 public:
  void write(std::string_view bytes) override { hash_ = fnv1a32(bytes, hash_); }
  // list() of small numbers, in one pass.
  void byte_list(std::span<const uint8_t> items);
  uint32_t value() const { return hash_; }

 private:
  uint32_t hash_ = FNV1A32_OFFSET;
};

// Writes into another text what a quoted text holds: each quote and backslash behind a backslash. The other text's
// own type, where it is known, spares a call through the base.
template <typename Inner>
class Quoted final : public TextOut {
 public:
  explicit Quoted(Inner& inner) : inner_(&inner) {}
  void write(std::string_view bytes) override {
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != '"' && bytes[i] != '\\') continue;
      inner_->write(bytes.substr(start, i - start));
      inner_->write("\\");
      start = i;
    }
    inner_->write(bytes.substr(start));
  }

 private:
  Inner* inner_;
};
using QuotedOut = Quoted<TextOut>;

// The text a writer of pieces makes: text_of([&](TextOut& out) { ... }).
template <typename Write>
std::string text_of(const Write& write) {
  TextString out;
  write(out);
  return std::move(out.text);
}

}  // namespace game
