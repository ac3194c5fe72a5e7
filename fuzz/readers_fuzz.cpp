// The checked readers and clean_stats over a made value of any kind, keys mostly drawn from the stat keys. The
// readers agree with one another and with the value, and never hand back a NaN, an infinity or a number out of
// their type's range. clean_stats gives exactly the stat keys in order, each of its baseline's type and within
// its bounds (reals in [0, REAL_BOUND] without a negative zero, hit points at least 1, start_hp never above
// max_hp), keeps a given stat that is already sound, and changes nothing in a set it has cleaned.
#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_readers.hpp"
#include "core/rules/attributes.hpp"
#include "require.hpp"
#include "value_maker.hpp"

namespace {

using game::Attributes;
using game::Value;
using game::fuzz::fail;
using game::fuzz::require;

// Exactly representable as a double, unlike the largest int64_t (2^63 - 1), which would round up
// to this value; the range tests below therefore compare against it.
constexpr double TWO_TO_63 = 9223372036854775808.0;

// Cross-checks the readers on one value without descending into it, apart from the elements of a
// pair. Every failed require aborts, so later lines may rely on what earlier ones established.
void check_readers(const Value& value) {
  const std::optional<int64_t> whole = game::read_int(value);
  const std::optional<double> real = game::read_real(value);
  if (value.is_int()) require(whole == value.as_int(), "read_int changed an Int");
  if (value.is_real()) {
    const double d = value.as_real();
    const bool is_whole = std::isfinite(d) && std::floor(d) == d;
    require(whole.has_value() == is_whole, "read_int took a real that is not whole, or refused a whole one");
    // Below 2^63 in magnitude a whole real fits an int64_t, and the cast back is exact because the
    // number came from a double. The size test also keeps saturated results out: 1e19 reads as the
    // int64_t maximum, which would not equal d.
    if (whole && std::fabs(d) < TWO_TO_63) require(static_cast<double>(*whole) == d, "read_int moved a whole real");
    if (whole && d >= TWO_TO_63) require(*whole == std::numeric_limits<int64_t>::max(), "read_int did not saturate");
    if (whole && d < -TWO_TO_63) require(*whole == std::numeric_limits<int64_t>::min(), "read_int did not saturate");
  }
  if (!value.is_int() && !value.is_real()) require(!whole && !real, "a number was read from another kind");

  const std::optional<int32_t> narrow = game::read_int32(value);
  require(narrow.has_value() == whole.has_value(), "read_int32 and read_int disagree on the value");
  // Here narrow holds a value, since the require above matched it to whole. Out-of-range numbers
  // are clamped, not refused: 3000000000 must read as 2147483647.
  if (whole) require(*narrow == std::clamp<int64_t>(*whole, INT32_MIN, INT32_MAX), "read_int32 did not clamp");

  // Wider than read_int: 0.5 has a real reading but no whole one, while NaN and the infinities
  // have neither.
  require(real.has_value() == (value.is_int() || (value.is_real() && std::isfinite(value.as_real()))),
          "read_real took a value it must refuse, or refused a number");
  if (real) require(std::isfinite(*real), "read_real gave a real that is not finite");

  // A pair is a point exactly when both elements read as int32, so clamping carries over:
  // [3000000000, 1] must give x 2147483647.
  if (const game::Array* items = value.if_array(); items && items->size() == 2) {
    const std::optional<game::Point> point = game::read_point(value);
    const std::optional<int32_t> x = game::read_int32((*items)[0]);
    const std::optional<int32_t> y = game::read_int32((*items)[1]);
    require(point.has_value() == (x && y), "read_point disagrees with read_int32 on its elements");
    if (point) require(point->x == *x && point->y == *y, "read_point moved an element");
  }
  require(game::read_text(value).has_value() == value.is_text(), "read_text and the kind disagree");
  require(game::read_bool(value).has_value() == value.is_bool(), "read_bool and the kind disagree");
}

bool is_hp_key(std::string_view key) { return key == "start_hp" || key == "max_hp"; }

bool within_bounds(std::string_view key, const Value& stat) {
  if (stat.is_real()) {
    const double d = stat.as_real();
    // The signbit test is needed because -0.0 >= 0.0 holds; a NaN already fails both comparisons.
    return d >= 0.0 && d <= Attributes::REAL_BOUND && !std::signbit(d);
  }
  // Neither real nor whole, so only a bool can be a stat.
  if (!stat.is_int()) return stat.is_bool();
  const int64_t i = stat.as_int();
  if (is_hp_key(key)) return i >= 1 && i <= Attributes::HP_BOUND;
  // These two have their own upper limit but share the general lower one, so negative values are
  // in bounds.
  if (key == "bag_slots" || key == "sight_steps") return i >= -Attributes::STAT_BOUND && i <= Attributes::SIZE_BOUND;
  return i >= -Attributes::STAT_BOUND && i <= Attributes::STAT_BOUND;
}

// Takes a value of any kind, not only a dictionary; even a null or a text must clean to the full
// set.
void check_clean_stats(const Value& given) {
  const game::StatSet clean = Attributes::clean_stats(given);
  require(clean.size() == Attributes::STAT_KEYS.size(), "clean stats hold another number of keys");
  size_t index = 0;
  for (const auto& [key, stat] : clean) {
    // The size check above keeps this index inside STAT_KEYS.
    const std::string_view expected = Attributes::STAT_KEYS[index++];
    if (key != expected) fail(fmt::format("clean stats hold {} where {} belongs", key, expected));
    if (stat.kind() != Attributes::BASELINE.get(key).kind()) fail(fmt::format("{} is not of its baseline's type", key));
    if (!within_bounds(key, stat)) fail(fmt::format("{} is out of its bounds", key));
  }
  require(clean.get_int("start_hp") <= clean.get_int("max_hp"), "start_hp above max_hp");
  require(Attributes::clean_stats(clean) == clean, "cleaning a clean set changed it");

  if (const game::Dict* stats = given.if_dict()) {
    for (const auto& [key, stat] : *stats) {
      // start_hp is exempt because a value within its own bounds may still have to give way to
      // max_hp: with start_hp 50 and max_hp 20, both are sound alone, yet max_hp must stay 20.
      // Keys absent from the clean set have nothing to be compared with.
      if (key == "start_hp" || !clean.contains(key)) continue;
      // A stat of another kind than the cleaned one is not sound, so a whole number given for a
      // real stat may change.
      const bool sound = stat.kind() == clean.get(key).kind() && within_bounds(key, stat);
      if (sound && clean.get(key) != stat) fail(fmt::format("a sound {} was changed", key));
    }
  }
  const std::string signature = Attributes::signature(given);
  // Fields are counted as commas plus one, so this also fails if a field's own text contains a
  // comma.
  require(static_cast<size_t>(std::count(signature.begin(), signature.end(), ',')) + 1 == Attributes::STAT_KEYS.size(),
          "the signature has another number of fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::fuzz::ByteReader in(data, size);
  const Value made = game::fuzz::make_value(in, Attributes::STAT_KEYS);
  check_readers(made);
  if (const game::Array* items = made.if_array()) {
    // Elements are read one level down only; containers inside them are checked as values, not
    // opened further.
    for (const Value& item : *items) check_readers(item);
  }
  if (const game::Dict* dict = made.if_dict()) {
    for (const auto& [key, item] : *dict) check_readers(item);
  }
  check_clean_stats(made);
  return 0;
}
