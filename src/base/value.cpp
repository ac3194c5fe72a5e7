/*
 * Dictionary keys sit in one flat vector in insertion order and are found by a linear scan, so no
 * index has to follow a change. Construction, set() and update() all store through _put(), which
 * leans on find() to keep keys unique. The typed getters go through get(), which answers a missing
 * key with a shared null value, and the Value accessors then turn that null, like any other wrong
 * kind, into the caller's fallback.
 */
#include "base/value.hpp"

#include <algorithm>
#include <tuple>

namespace game {

namespace {

// get() returns a reference, so a missing key needs an object that outlives the call.
const Value NULL_VALUE;

// Keys are a few bytes long, so their length and first byte tell most of them apart without a call.
bool same_key(const std::string& held, std::string_view key) {
  // The empty test has to come before front(), which is undefined on an empty key.
  return held.size() == key.size() && (key.empty() || held.front() == key.front()) && held == key;
}

}  // namespace

Dict::Dict(std::initializer_list<Field> fields) { update(fields); }

void Dict::update(std::initializer_list<Field> fields) {
  // Three fields put into a dictionary of four ask for room for 4 + 3 + 2 = 9 entries.
  entries_.reserve(entries_.size() + fields.size() + ROOM_FOR_LATER_KEYS);
  for (const Field& field : fields) _put(field.key, std::move(field.value));
}

// find() stops at the first match, so a repeated key let in here would hide its later value while
// size, iteration and equality still counted it.
Dict Dict::from_unique_entries(std::vector<Entry> entries) {
  Dict dict;
  dict.entries_ = std::move(entries);
  return dict;
}

void Dict::_put(std::string_view key, Value&& value) {
  if (Value* present = find(key)) {
    *present = std::move(value);
    return;
  }
  // Appending may move the whole vector, which ends pointers got from find() earlier.
  entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::move(value)));
}

bool Dict::erase(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return same_key(e.first, key); });
  if (it == entries_.end()) return false;
  // Later entries shift down one place, which keeps insertion order but leaves pointers to them
  // stale.
  entries_.erase(it);
  return true;
}

bool Dict::contains(std::string_view key) const { return find(key) != nullptr; }

const Value* Dict::find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (same_key(entry.first, key)) return &entry.second;
  }
  return nullptr;
}

Value* Dict::find(std::string_view key) { return const_cast<Value*>(static_cast<const Dict*>(this)->find(key)); }

const Value& Dict::get(std::string_view key) const {
  const Value* value = find(key);
  return value ? *value : NULL_VALUE;
}

bool Dict::get_bool(std::string_view key, bool fallback) const { return get(key).as_bool(fallback); }
int64_t Dict::get_int(std::string_view key, int64_t fallback) const { return get(key).as_int(fallback); }
double Dict::get_real(std::string_view key, double fallback) const { return get(key).as_real(fallback); }
std::string Dict::get_text(std::string_view key, std::string_view fallback) const { return get(key).as_text(fallback); }
// A fallback comes back as the same view, so its bytes must outlive the result too.
std::string_view Dict::get_text_view(std::string_view key, std::string_view fallback) const {
  const std::string* text = get(key).if_text();
  return text ? std::string_view(*text) : fallback;
}
Point Dict::get_point(std::string_view key, Point fallback) const { return get(key).as_point(fallback); }

bool operator==(const Dict& a, const Dict& b) { return a.entries_ == b.entries_; }

// The fallback's type picks the variant member: as_real() on Value(1) gives the fallback, not 1.0.
bool Value::as_bool(bool fallback) const { return held_or(fallback); }
int64_t Value::as_int(int64_t fallback) const { return held_or(fallback); }
double Value::as_real(double fallback) const { return held_or(fallback); }
Point Value::as_point(Point fallback) const { return held_or(fallback); }
Rect Value::as_rect(Rect fallback) const { return held_or(fallback); }

std::string Value::as_text(std::string_view fallback) const {
  const std::string* text = if_text();
  return text ? *text : std::string(fallback);
}

}  // namespace game
