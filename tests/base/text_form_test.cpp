/*
 * Pins, character for character, the text that text_form() gives for plain values, points, rects
 * and nested containers.
 */
#include "base/text_form.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace game {
namespace {

struct Row {
  Value value;
  const char* text;
};

// The text form is a stored format (state hashes are taken over it): these rows must never change.
TEST(TextForm, PinsEveryKind) {
  const double inf = std::numeric_limits<double>::infinity();
  // Whole reals keep their ".0", so 2.0 never reads like the integer 2, and the exponent form
  // starts between 1e15 and 1e16. Minus zero and minus infinity keep their sign while nan loses
  // it. Text stands bare at the top level but is quoted and escaped inside an array or dict, so an
  // empty text gives nothing at all by itself.
  const Row rows[] = {
      {Value(), "<null>"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(0), "0"},
      {Value(-17), "-17"},
      {Value(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Value(2.0), "2.0"},
      {Value(0.5), "0.5"},
      {Value(1e15), "1000000000000000.0"},
      {Value(1e16), "1e+16"},
      {Value(1e-5), "1e-05"},
      {Value(-0.0), "-0.0"},
      {Value(0.1 + 0.2), "0.30000000000000004"},
      {Value(0.35), "0.35"},
      {Value(-2.5), "-2.5"},
      {Value(std::nan("")), "nan"},
      {Value(-std::nan("")), "nan"},
      {Value(inf), "inf"},
      {Value(-inf), "-inf"},
      {Value("plain \"text\""), "plain \"text\""},
      {Value(""), ""},
      {Value(Point{3, -4}), "(3, -4)"},
      {Value(Rect{1, 2, 30, 40}), "(1, 2, 30, 40)"},
      {Value(Array{}), "[]"},
      {Value(Dict{}), "{}"},
      {Value(Array{1, 2.0, "a\"b\\c", Value(), Point{0, 1}}), "[1, 2.0, \"a\\\"b\\\\c\", <null>, (0, 1)]"},
      {Value(Dict{{"kind", "move"}, {"to", Point{2, 5}}, {"hp", Array{1, Array{}}}}),
       "{\"kind\": \"move\", \"to\": (2, 5), \"hp\": [1, []]}"},
      {Value(Array{Dict{{"a\"", Dict{{"b", "c"}}}}}), "[{\"a\\\"\": {\"b\": \"c\"}}]"},
  };
  for (const Row& row : rows) EXPECT_EQ(text_form(row.value), row.text) << "expected " << row.text;
}

}  // namespace
}  // namespace game
