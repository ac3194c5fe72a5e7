/*
 * Checks the two conversions that prepare values for a trace: hashes to fixed-width hex text, and
 * event data to values that JSON can hold.
 */
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "base/text_form.hpp"
#include "core/replay/trace.hpp"

namespace game {
namespace {

TEST(TraceValues, Hex8KeepsTheLow32BitsWithLeadingZeros) {
  struct Row {
    int64_t h;
    const char* text;
  };
  // 0x123456789 has nine hex digits, so its leading 1 is dropped. INT64_MIN has only its top bit
  // set, which leaves a low half of zeros.
  const Row rows[] = {
      {-1, "ffffffff"},          {255, "000000ff"},        {0, "00000000"},
      {0x123456789, "23456789"}, {0xDEADBEEF, "deadbeef"}, {INT64_MIN, "00000000"},
  };
  for (const Row& row : rows) EXPECT_EQ(Trace::hex8(row.h), row.text) << row.h;
}

TEST(TraceValues, JsonSafeTurnsCellsAndRectanglesIntoArraysAndKeepsKeyOrder) {
  Value event = Dict{{"kind", "hit"},
                     {"cells", Array{Point{3, -4}, Point{0, 0}}},
                     {"at", Point{1, 2}},
                     {"rect", Rect{1, 2, 3, 4}},
                     {"nested", Dict{{"z", Array{Dict{{"to", Point{5, 6}}}}}, {"a", Array{}}}},
                     {"dead", false},
                     {"hp", 3},
                     {"p", 0.5},
                     {"none", nullptr}};
  // The conversion goes down through arrays and dictionaries, so the point at nested, z, to is
  // reached too. Null stays null; <null> is just how text_form shows it.
  Value safe = Trace::json_safe(event);
  EXPECT_EQ(
      text_form(safe),
      R"({"kind": "hit", "cells": [[3, -4], [0, 0]], "at": [1, 2], "rect": [1, 2, 3, 4], "nested": {"z": [{"to": [5, 6]}], "a": []}, "dead": false, "hp": 3, "p": 0.5, "none": <null>})");
  // The JSON text reads back to the same value.
  EXPECT_EQ(parse_json(write_json(safe)), safe);

  // Scalars and null hold nothing to convert and come back equal.
  for (const Value& plain : {Value("text"), Value(7), Value(-0.0), Value(true), Value()}) {
    EXPECT_EQ(Trace::json_safe(plain), plain) << text_form(plain);
  }
}

}  // namespace
}  // namespace game
