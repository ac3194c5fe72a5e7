/*
 * Checks Value, which holds one of several kinds, and Dict, an ordered run of keys with their
 * values. The kind is part of what a value is: it decides equality, and an accessor for another
 * kind gives the fallback and does not convert. A key in a Dict keeps the place it first took,
 * which matters because the order takes part in equality.
 */
#include "base/value.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Value, KindsNeverCompareEqualAcrossEachOther) {
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(0), Value(false));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_NE(Value(Array{}), Value(Dict{}));
  EXPECT_NE(Value(), Value(0));
  EXPECT_EQ(Value(Point{1, 2}), Value(Point{1, 2}));
  EXPECT_EQ(Value(UINT64_MAX), Value(INT64_MAX)) << "saturates instead of turning negative";
  // This is above the int32_t maximum and must be widened without turning negative.
  EXPECT_EQ(Value(uint32_t{4000000000u}).as_int(), 4000000000);
  EXPECT_EQ(Value(Array{1, "a", Dict{{"k", 2.5}}}), Value(Array{1, "a", Dict{{"k", 2.5}}}));
}

TEST(Value, AccessorsGiveTheFallbackForAnotherKind) {
  EXPECT_EQ(Value(7).as_int(), 7);
  // Even a whole real is not an integer here, so the fallback -1 comes back.
  EXPECT_EQ(Value(7.0).as_int(-1), -1);
  EXPECT_EQ(Value(7).as_real(0.5), 0.5);
  EXPECT_EQ(Value("x").as_text(), "x");
  EXPECT_EQ(Value(3).as_text("none"), "none");
  EXPECT_EQ(Value(Point{1, 1}).as_rect(Rect{9, 9, 9, 9}), (Rect{9, 9, 9, 9}));
  EXPECT_EQ(Value().if_array(), nullptr);
}

TEST(Dict, KeepsInsertionOrderAndReplacesInPlace) {
  Dict d;
  d.set("kind", "hit");
  d.set("b", 1);
  d.set("a", 2);
  // Setting "b" again replaces 1 with 3 but leaves the key between "kind" and "a".
  d.set("b", 3);
  std::vector<std::string> keys;
  for (const auto& [key, value] : d) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"kind", "b", "a"}));
  EXPECT_EQ(d.get_int("b"), 3);
  EXPECT_TRUE(d.erase("kind"));
  EXPECT_FALSE(d.erase("kind"));
  // Erasing closes the gap and keeps the order of the rest, so the second key is now the first.
  EXPECT_EQ(d.begin()->first, "b");
}

TEST(Dict, LookupsGiveTheFallbackForMissingKeysAndOtherKinds) {
  Dict d{{"n", 4}, {"r", 0.25}, {"t", "text"}, {"p", Point{2, 3}}, {"f", true}};
  EXPECT_EQ(d.get_int("n", -1), 4);
  EXPECT_EQ(d.get_int("missing", -1), -1);
  EXPECT_EQ(d.get_int("r", -1), -1);
  EXPECT_EQ(d.get_real("r"), 0.25);
  EXPECT_EQ(d.get_text("t"), "text");
  EXPECT_EQ(d.get_text("n", "fallback"), "fallback");
  EXPECT_EQ(d.get_point("p"), (Point{2, 3}));
  EXPECT_TRUE(d.get_bool("f"));
  EXPECT_TRUE(d.get("missing").is_null());
  EXPECT_EQ(d.find("missing"), nullptr);
}

TEST(Dict, BracesAndUpdatesKeepARepeatedKeyWhereItFirstStoodWithItsLastValue) {
  // A text this long has storage of its own, so a value lost or mixed up while the repeated "kind"
  // is merged would show when the cells are compared below.
  const Array cells{Point{0, 0}, "a text longer than any short string kept inline"};
  Dict d{{"kind", "move"}, {"to", Point{1, 2}}, {"kind", "bonk"}, {"cells", cells}};
  // "to" is already there and changes in place; "dir" is new, so it goes to the end once, with the
  // later value 3.
  d.update({{"to", Point{3, 4}}, {"dir", 2}, {"dir", 3}});
  std::vector<std::string> keys;
  for (const auto& [key, value] : d) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"kind", "to", "cells", "dir"}));
  EXPECT_EQ(d.get_text("kind"), "bonk");
  EXPECT_EQ(d.get_point("to"), (Point{3, 4}));
  EXPECT_EQ(d.get("cells"), Value(cells));
  EXPECT_EQ(d.get_int("dir"), 3);
  EXPECT_EQ(d.get_text_view("kind"), "bonk");
  EXPECT_EQ(d.get_text_view("dir", "none"), "none");
}

TEST(Dict, KeysOfOneLengthAndFirstLetterStayApart) {
  // These keys and "lane" agree in length and first letter, so a lookup that compared no more than
  // that would confuse them.
  Dict d{{"lost", 1}, {"life", 2}};
  d.set("lane", 3);
  EXPECT_EQ(d.size(), 3u);
  EXPECT_EQ(d.get_int("lost"), 1);
  EXPECT_EQ(d.get_int("life"), 2);
  EXPECT_TRUE(d.erase("lane"));
  EXPECT_EQ(d.get_int("life"), 2);
}

TEST(Dict, EqualityDependsOnKeyOrder) {
  EXPECT_EQ((Dict{{"a", 1}, {"b", 2}}), (Dict{{"a", 1}, {"b", 2}}));
  EXPECT_NE((Dict{{"a", 1}, {"b", 2}}), (Dict{{"b", 2}, {"a", 1}}));
  // Repeated keys are merged before the comparison, so what was written first leaves no mark.
  EXPECT_EQ((Dict{{"a", 1}, {"a", 2}}), (Dict{{"a", 2}}));
}

}  // namespace
}  // namespace game
