#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/text_out.hpp"
#include "base/value.hpp"

namespace game {

// Takes an array item by item, nested arrays and texts written in pieces included: into values, or straight into
// the hash of the text form those values would have. A hashed record is written once, through this, so that its
// hash and its array cannot tell different stories.
class PartsOut {
 public:
  virtual ~PartsOut() = default;

  // The first open starts the array itself; each later one, a nested array as the next item.
  virtual void open() = 0;
  virtual void close() = 0;
  virtual void number(int64_t n) = 0;
  virtual void flag(bool b) = 0;
  virtual void point(Point p) = 0;
  // A text item, written into what this returns until end_text.
  virtual TextOut& begin_text() = 0;
  virtual void end_text() = 0;

  void text(std::string_view text);
  // A text item that something writes of itself, as its signature.
  template <typename T>
  void signature(const T& thing) {
    thing.write_signature(begin_text());
    end_text();
  }
  // A nested array of small numbers: wall bytes, masks, fog states.
  virtual void numbers(std::span<const uint8_t> items);

 protected:
  PartsOut() = default;
  PartsOut(const PartsOut&) = default;
  PartsOut& operator=(const PartsOut&) = default;
};

// The array as values.
class PartsArray final : public PartsOut {
 public:
  void open() override;
  void close() override;
  void number(int64_t n) override { open_.back().emplace_back(n); }
  void flag(bool b) override { open_.back().emplace_back(b); }
  void point(Point p) override { open_.back().emplace_back(p); }
  TextOut& begin_text() override;
  void end_text() override;

  // The array once its first open is closed.
  Array array;

 private:
  std::vector<Array> open_;
  TextString text_;
};

// string_hash of the array's text form, taken as the items arrive: nothing is built and nothing is allocated.
class PartsHash final : public PartsOut {
 public:
  void open() override;
  void close() override;
  void number(int64_t n) override;
  void flag(bool b) override;
  void point(Point p) override;
  TextOut& begin_text() override;
  void end_text() override;
  void numbers(std::span<const uint8_t> items) override;

  uint32_t value() const { return hash_.value(); }

 private:
  // Writes the separator before every item of an array but its first.
  void next_item();

  TextHash hash_;
  Quoted quoted_{hash_};
  // Whether the array open at each depth has had an item yet.
  std::array<bool, 8> started_{};
  int depth_ = -1;
};

}  // namespace game
