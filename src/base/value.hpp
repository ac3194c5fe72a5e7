#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/point.hpp"
#include "base/rect.hpp"

namespace game {

class Value;
using Array = std::vector<Value>;

// A dictionary that keeps its keys in insertion order: event and record key order is visible in game-log JSON.
// Lookups with a fallback give it for a missing key and for a value of another kind.
class Dict {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;
  // One key and its value as a brace list names them.
  struct Field;

  Dict() = default;
  // A repeated key keeps its first position and takes the last value, as set() does. Keeps room for a few keys
  // set later: events take their late keys after they are built.
  Dict(std::initializer_list<Field> fields);
  // Takes entries whose keys are already all different, as they stand, without searching them: readers of
  // large outside texts merge repeated keys themselves.
  static Dict from_unique_entries(std::vector<Entry> entries);

  // Replaces the value of a present key in place, or appends the key.
  void set(std::string_view key, Value value);
  // Sets each key in turn, as set() does, making room for them and a few later keys at once.
  void update(std::initializer_list<Field> fields);
  bool erase(std::string_view key);

  bool contains(std::string_view key) const;
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // The value under key, or a null value when the key is missing.
  const Value& get(std::string_view key) const;

  bool get_bool(std::string_view key, bool fallback = false) const;
  int64_t get_int(std::string_view key, int64_t fallback = 0) const;
  double get_real(std::string_view key, double fallback = 0.0) const;
  std::string get_text(std::string_view key, std::string_view fallback = {}) const;
  // The text under key without copying it: valid while the dictionary holds it unchanged.
  std::string_view get_text_view(std::string_view key, std::string_view fallback = {}) const;
  Point get_point(std::string_view key, Point fallback = {}) const;

  size_t size() const;
  bool empty() const;
  const_iterator begin() const;
  const_iterator end() const;

  // Two dictionaries are equal when they hold the same keys in the same order with equal values.
  friend bool operator==(const Dict&, const Dict&);

 private:
  static constexpr size_t ROOM_FOR_LATER_KEYS = 2;

  void _put(std::string_view key, Value&& value);

  std::vector<Entry> entries_;
};

// One dynamically typed value of the game's records and events. Kinds never convert into each other:
// Value(1) and Value(1.0) are different values.
class Value {
 public:
  enum class Kind { Null, Bool, Int, Real, Text, Point, Rect, Array, Dict };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  // An unsigned number beyond the int64 range saturates rather than turning negative.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T i) : data_(saturated(i)) {}
  Value(double d) : data_(d) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Point p) : data_(p) {}
  Value(Rect r) : data_(r) {}
  Value(Array items) : data_(std::move(items)) {}
  Value(Dict dict) : data_(std::move(dict)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_bool() const { return kind() == Kind::Bool; }
  bool is_int() const { return kind() == Kind::Int; }
  bool is_real() const { return kind() == Kind::Real; }
  bool is_text() const { return kind() == Kind::Text; }
  bool is_point() const { return kind() == Kind::Point; }
  bool is_rect() const { return kind() == Kind::Rect; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_dict() const { return kind() == Kind::Dict; }

  // The value when it is of the asked kind, the fallback otherwise.
  bool as_bool(bool fallback = false) const;
  int64_t as_int(int64_t fallback = 0) const;
  double as_real(double fallback = 0.0) const;
  std::string as_text(std::string_view fallback = {}) const;
  Point as_point(Point fallback = {}) const;
  Rect as_rect(Rect fallback = {}) const;

  // The contained text, array or dictionary, or null when the value is of another kind.
  const std::string* if_text() const { return std::get_if<std::string>(&data_); }
  const Array* if_array() const { return std::get_if<Array>(&data_); }
  Array* if_array() { return std::get_if<Array>(&data_); }
  const Dict* if_dict() const { return std::get_if<Dict>(&data_); }
  Dict* if_dict() { return std::get_if<Dict>(&data_); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  template <std::integral T>
  static int64_t saturated(T i) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    return std::cmp_greater(i, MAX) ? MAX : static_cast<int64_t>(i);
  }

  template <typename T>
  T held_or(T fallback) const {
    const T* held = std::get_if<T>(&data_);
    return held ? *held : fallback;
  }

  std::variant<std::monostate, bool, int64_t, double, std::string, Point, Rect, Array, Dict> data_;
};

// The value is mutable so that the dictionary built from the braces takes it over instead of copying it: the
// braces' own array is const.
struct Dict::Field {
  std::string_view key;
  mutable Value value;
};

// Defined once Value is complete: a vector's members need their element type whole.
inline void Dict::set(std::string_view key, Value value) { _put(key, std::move(value)); }
inline size_t Dict::size() const { return entries_.size(); }
inline bool Dict::empty() const { return entries_.empty(); }
inline Dict::const_iterator Dict::begin() const { return entries_.begin(); }
inline Dict::const_iterator Dict::end() const { return entries_.end(); }

}  // namespace game
