/*
 * Checks the readers that turn a loosely typed Value into one exact C++ type. A value of the wrong
 * kind gives an empty optional or a null pointer, while a number that is only too large is clamped
 * to the nearest limit. Some inputs are built directly and others go through parse_json(), to
 * cover what a real document yields.
 */
#include "base/json_readers.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "base/json.hpp"
#include "base/text_form.hpp"

namespace game {
namespace {

constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();

TEST(JsonReaders, IntegersAcceptWholeRealsAndSaturate) {
  struct Row {
    Value value;
    std::optional<int64_t> expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 9223372036854775808.0 is 2^63, one past the largest int64, so it must clamp; its negative is
  // exactly the smallest int64 and fits. Infinity is refused although 1e300 clamps. Text and
  // booleans are not converted.
  const Row rows[] = {
      {Value(5), 5},
      {Value(5.0), 5},
      {Value(-0.0), 0},
      {Value(5.5), std::nullopt},
      {Value(1e300), I64_MAX},
      {Value(-1e300), I64_MIN},
      {Value(9223372036854775808.0), I64_MAX},
      {Value(-9223372036854775808.0), I64_MIN},
      {Value(std::nan("")), std::nullopt},
      {Value(inf), std::nullopt},
      {Value(-inf), std::nullopt},
      {Value("5"), std::nullopt},
      {Value(true), std::nullopt},
      {Value(), std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(read_int(row.value), row.expected) << text_form(row.value);
}

TEST(JsonReaders, ParsedNumbersReadAsTheirValue) {
  // This is 2^64 - 1, too large for int64, so it arrives as a real and then clamps.
  EXPECT_EQ(read_int(*parse_json("18446744073709551615")), I64_MAX);
  EXPECT_EQ(read_int(*parse_json("-1e30")), I64_MIN);
  EXPECT_EQ(read_int(*parse_json("12.0")), 12);
}

TEST(JsonReaders, Int32Saturates) {
  // 2^40 fits int64 but not int32, so the narrower limit applies.
  EXPECT_EQ(read_int32(Value(int64_t{1} << 40)), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(read_int32(Value(-1e12)), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(read_int32(Value(-7)), -7);
}

TEST(JsonReaders, IntegerTextIsPlainDecimalWithinInt64) {
  EXPECT_EQ(read_int_text("12"), 12);
  EXPECT_EQ(read_int_text("-3"), -3);
  EXPECT_EQ(read_int_text("9223372036854775807"), INT64_MAX);
  // Unlike read_int(), the text reader neither clamps nor takes "4.0": one past the int64 maximum
  // is refused. Signs other than a leading minus and surrounding spaces are refused too.
  for (const char* text : {"", "+4", " 4", "4 ", "4.0", "1e3", "0x10", "abc", "9223372036854775808", "-"}) {
    EXPECT_EQ(read_int_text(text), std::nullopt) << text;
  }
}

TEST(JsonReaders, RealsAcceptIntegersAndRefuseNonFiniteValues) {
  EXPECT_EQ(read_real(Value(3)), 3.0);
  EXPECT_EQ(read_real(Value(0.25)), 0.25);
  // NaN and infinity are refused, so a caller that gets a real can count on its being finite.
  EXPECT_EQ(read_real(Value(std::nan(""))), std::nullopt);
  EXPECT_EQ(read_real(Value(std::numeric_limits<double>::infinity())), std::nullopt);
  EXPECT_EQ(read_real(Value("0.25")), std::nullopt);
}

TEST(JsonReaders, TextBoolArrayDictRefuseOtherKinds) {
  EXPECT_EQ(read_text(Value("a")), "a");
  EXPECT_EQ(read_text(Value(1)), std::nullopt);
  EXPECT_EQ(read_bool(Value(false)), false);
  // Zero is not taken as false.
  EXPECT_EQ(read_bool(Value(0)), std::nullopt);
  EXPECT_NE(read_array(Value(Array{})), nullptr);
  EXPECT_EQ(read_array(Value(Dict{})), nullptr);
  EXPECT_NE(read_dict(Value(Dict{})), nullptr);
  // Text that looks like an object is still text; the reader doesn't parse it.
  EXPECT_EQ(read_dict(Value("{}")), nullptr);
}

TEST(JsonReaders, PointsFromGridPointsOrPairs) {
  EXPECT_EQ(read_point(Value(Point{1, 2})), (Point{1, 2}));
  // Each coordinate follows the integer rules, so 4.0 counts as 4 while 4.5 refuses the whole
  // point.
  EXPECT_EQ(read_point(*parse_json("[3, 4.0]")), (Point{3, 4}));
  EXPECT_EQ(read_point(*parse_json("[3]")), std::nullopt);
  EXPECT_EQ(read_point(*parse_json("[3, 4, 5]")), std::nullopt);
  EXPECT_EQ(read_point(*parse_json("[3, 4.5]")), std::nullopt);
  EXPECT_EQ(read_point(*parse_json("[\"3\", 4]")), std::nullopt);
  // Coordinates are int32, so 1e99 clamps to that maximum rather than to the int64 one.
  EXPECT_EQ(read_point(*parse_json("[1e99, 0]")), (Point{std::numeric_limits<int32_t>::max(), 0}));
}

}  // namespace
}  // namespace game
