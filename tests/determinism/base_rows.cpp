// Rows of the base library: the generator, text forms, JSON, hashes, number forms and packaged data.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/hash.hpp"
#include "base/json.hpp"
#include "base/number_forms.hpp"
#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "base/rng.hpp"
#include "base/text_form.hpp"

#include "rows.hpp"

namespace game::determinism {

namespace {

// Runs fixed inputs through the base library and prints the results as rows through line, in the
// order base_rows calls the groups. The groups share no state: each builds its own generator or
// sample. Within rng_outputs one generator lives through all the rows of a seed, so the order of
// draws there is part of the expected output.
constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();

void rng_outputs() {
  struct Span {
    int64_t lo, hi;
  };
  // Spans that strain the range arithmetic: a single value, exactly 2^32 values and then one more,
  // 3000000000 values from a negative start, widths that overflow a signed 64-bit difference, and
  // the full range, whose 2^64 values do not fit a 64-bit count. The last has its bounds reversed.
  const Span spans[] = {
      {1, 1},
      {1, 6},
      {0, 99},
      {0, (int64_t{1} << 32) - 1},
      {0, int64_t{1} << 32},
      {-5, 2999999994},
      {0, int64_t{1} << 40},
      {I64_MIN, int64_t{1} << 62},
      {I64_MIN, I64_MAX},
      {6, 1},
  };
  for (int64_t seed : {int64_t{0}, int64_t{1}, int64_t{42}, int64_t{-1}, int64_t{987654321987}, I64_MIN}) {
    // Not reseeded between rows, so a call that starts to use more or fewer raw draws also moves
    // the later rows of its seed.
    Rng rng(seed);
    // One draw per statement: the order in which operands are evaluated is not fixed.
    std::string text = fmt::format("rng {} raw", seed);
    for (int i = 0; i < 4; ++i) fmt::format_to(std::back_inserter(text), " {}", rng.raw());
    text += " unit";
    for (int i = 0; i < 2; ++i) fmt::format_to(std::back_inserter(text), " {}", real_text(rng.unit()));
    line(text);
    for (const Span& span : spans) {
      text = fmt::format("rng {} range {}..{}", seed, span.lo, span.hi);
      for (int i = 0; i < 8; ++i) fmt::format_to(std::back_inserter(text), " {}", rng.range(span.lo, span.hi));
      line(text);
    }
  }
}

Value sample_values() {
  Array reals;
  // Values whose text is easy to get wrong: negative zero, 0.1 + 0.2 which is 0.30000000000000004,
  // the smallest subnormal and the largest finite double, and NaN and infinity, for which JSON has
  // no number.
  for (double d : {2.0, 0.5, 1e15, 1e16, 1e-5, -0.0, 0.1 + 0.2, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308,
                   std::nan(""), std::numeric_limits<double>::infinity()}) {
    reals.push_back(d);
  }
  // Keys are given out of alphabetical order, as with b before a in nested, so that the sorted
  // writer has something to reorder.
  return Dict{{"kind", "sample"},
              {"reals", reals},
              {"ints", Array{0, -1, I64_MIN, I64_MAX}},
              {"text", "quote \" slash \\ \xc3\xa9"},
              {"cells", Array{Point{0, 0}, Point{-3, 7}, Rect{1, 2, 3, 4}}},
              {"nested", Dict{{"b", Array{Dict{}, Array{}, Value()}}, {"a", true}}}};
}

void text_forms_and_json() {
  Value sample = sample_values();
  line(fmt::format("text {}", text_form(sample)));
  line(fmt::format("json {}", write_json(sample)));
  line(fmt::format("sorted {}", write_json_sorted(sample)));
  // 18446744073709551615 is 2^64 - 1, beyond int64_t, so this row also fixes how the parser
  // represents an integer too large for it.
  std::optional<Value> parsed = parse_json(R"({"n": [1, 2.5, -0.0, 1e300, 18446744073709551615, 0.1]})");
  line(fmt::format("parsed {}", parsed ? text_form(*parsed) : "none"));
}

void hashes() {
  Value sample = sample_values();
  std::string text = text_form(sample);
  // All three hashes start from the hash of the same text form, so a change in text_form moves
  // them together.
  line(fmt::format("hash {} {} {}", hex8(string_hash(text)), hex8(fnv1a32("tail", string_hash(text))),
                   hex8(fmix32(string_hash(text)))));
  for (uint32_t n : {0u, 1u, 42u, 0xffffffffu}) line(fmt::format("fmix32 {} {}", n, hex8(fmix32(n))));
}

void number_forms() {
  // The halves show how ties round on both sides of zero: 2.5 could give 2 or 3. 0.0625 is exact
  // in binary and so a true tie at three decimals, -0.0004 tests the sign of a rounded zero, and
  // 1e300 fits no int64_t.
  for (double x : {0.5, -0.5, 2.5, -2.5, 0.345, 0.0625, -0.0004, 2.0 / 3.0, 1e300, -1e300}) {
    std::optional<int64_t> nearest = nearest_int(x);
    line(fmt::format("number {} nearest {} snap100 {} snap1000 {} three {}", real_text(x),
                     nearest ? std::to_string(*nearest) : "none", real_text(snap_to(x, 100)),
                     real_text(snap_to(x, 1000)), with_decimals(x, 3)));
  }
  line(
      fmt::format("sqrt {} {} {}", real_text(std::sqrt(2.0)), real_text(std::floor(-2.5)), real_text(std::ceil(-2.5))));
}

// Both builds read the same packaged files: natively beside the executable, preloaded in the browser.
void packaged_data() {
  line(fmt::format("packaged title {}", ProjectConfig::read(PackagedData::beside_executable()).title));
}

}  // namespace

void base_rows() {
  rng_outputs();
  text_forms_and_json();
  hashes();
  number_forms();
  packaged_data();
}

}  // namespace game::determinism
