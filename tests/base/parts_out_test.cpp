// One writer of parts gives the array and the hash of its text form alike, quotes and nesting included.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/hash.hpp"
#include "base/parts_out.hpp"
#include "base/text_form.hpp"

namespace game {
namespace {

// Takes the base class so that the array writer and the hash writer receive the very same calls.
// Every open() is paired with a close(), and an empty pair inside the outer array covers the case
// where no item stands between the brackets.
void write_sample(PartsOut& out) {
  out.open();
  out.number(std::numeric_limits<int64_t>::min());
  out.number(99);
  out.number(100);
  out.open();
  out.close();
  out.open();
  out.flag(true);
  out.open();
  out.point({-3, 40});
  out.numbers(std::vector<uint8_t>{0, 9, 10, 99, 100, 255});
  out.close();
  out.close();
  // Holds both characters that need escaping inside an array: each quote gains a backslash and the
  // backslash is doubled in the expected text.
  out.text("say \"hi\" \\ \"");
  // What is written between begin_text() and end_text() becomes one quoted item, however many
  // pieces it came in. The lone backslash written last is doubled in the result.
  TextOut& text = out.begin_text();
  text.list(std::vector<Rect>{{1, 2, 3, 4}, {-1, 0, 0, 9}});
  text.write("\\");
  out.end_text();
  out.flag(false);
  out.close();
}

TEST(PartsOut, TheHashIsTheStringHashOfTheArraysTextForm) {
  PartsArray parts;
  write_sample(parts);
  PartsHash hash;
  write_sample(hash);
  // The literal pins the array side by itself; comparing the two hashes alone would not notice a
  // mistake that both sides share.
  EXPECT_EQ(text_form(parts.array),
            "[-9223372036854775808, 99, 100, [], [true, [(-3, 40), [0, 9, 10, 99, 100, 255]]], \"say \\\"hi\\\" \\\\ \\\"\", "
            "\"[(1, 2, 3, 4), (-1, 0, 0, 9)]\\\\\", false]");
  EXPECT_EQ(hash.value(), string_hash(text_form(parts.array)));
}

TEST(PartsOut, ANumberListHashesAsItsTextAfterEveryRunningHash) {
  // Each small item taken after items that leave every low byte of the running hash.
  for (int32_t first = 0; first < 256; ++first) {
    // 0 to 19 takes in one-digit and two-digit items.
    for (int32_t second = 0; second < 20; ++second) {
      // The pair is repeated so that its second copy is hashed on top of a running hash that the
      // first has already changed.
      const std::vector<uint8_t> items = {static_cast<uint8_t>(first), static_cast<uint8_t>(second),
                                          static_cast<uint8_t>(first), static_cast<uint8_t>(second)};
      PartsArray parts;
      PartsHash hash;
      for (PartsOut* out : {static_cast<PartsOut*>(&parts), static_cast<PartsOut*>(&hash)}) {
        out->open();
        out->numbers(items);
        out->close();
      }
      ASSERT_EQ(hash.value(), string_hash(text_form(parts.array))) << text_form(parts.array);
    }
  }
}

TEST(PartsOut, NumbersHashAsTheirDigitsAtEveryLength) {
  // The values sit on both sides of the step from eight digits to nine, with either sign, and at
  // the far end of the type.
  for (const int64_t n : {int64_t{0}, int64_t{9}, int64_t{-1}, int64_t{99'999'999}, int64_t{100'000'000},
                          int64_t{-99'999'999}, int64_t{-100'000'000}, std::numeric_limits<int64_t>::max()}) {
    PartsArray parts;
    PartsHash hash;
    for (PartsOut* out : {static_cast<PartsOut*>(&parts), static_cast<PartsOut*>(&hash)}) {
      out->open();
      out->number(n);
      // The remainder keeps x inside int32_t: the largest int64_t gives 854775807. It takes the
      // sign of n, so negative coordinates are covered too.
      out->point({static_cast<int32_t>(n % 1'000'000'000), -7});
      out->close();
    }
    EXPECT_EQ(hash.value(), string_hash(text_form(parts.array))) << text_form(parts.array);
  }
}

TEST(PartsOut, AnEmptyArrayHashesAsItsBrackets) {
  PartsHash hash;
  hash.open();
  hash.close();
  EXPECT_EQ(hash.value(), string_hash("[]"));
}

}  // namespace
}  // namespace game
