/*
 * Checks the JSON parser and its compact, indented and sorted writers. Parsing gives a Value or
 * nothing, and several tests write the result back to show that key order and the split between
 * integers and reals survive the trip.
 */
#include "base/json.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace game {
namespace {

TEST(Json, ParsesIntoValuesKeepingKeyOrderAndKinds) {
  std::optional<Value> v = parse_json(R"({"z": 1, "a": [true, null, 2.5, "t"], "m": {"k": -3}, "w": 5.0})");
  ASSERT_TRUE(v);
  // 5.0 must come back as a real and be written with its ".0", or the next parse would make it an
  // integer.
  EXPECT_EQ(*v, Value(Dict{{"z", 1}, {"a", Array{true, Value(), 2.5, "t"}}, {"m", Dict{{"k", -3}}}, {"w", 5.0}}));
  EXPECT_EQ(write_json(*v), R"({"z":1,"a":[true,null,2.5,"t"],"m":{"k":-3},"w":5.0})");
}

TEST(Json, RefusesWhatIsNotJson) {
  for (const char* text : {"", "{x", "[1,]", "{\"a\":1} trailing", "nan", "'single'", "[1 2]"}) {
    EXPECT_FALSE(parse_json(text)) << text;
  }
  // A NUL byte ends nothing: whatever follows it is still part of the text.
  using namespace std::string_view_literals;
  // The sv suffix keeps the literal's full length; a plain C string would end at the first NUL and
  // hide what follows it.
  for (std::string_view text : {"{\"a\":1}\0garbage"sv, "{\"a\":1}\0"sv, "\0{\"a\":1}"sv, "[\"a\0b\"]"sv}) {
    EXPECT_FALSE(parse_json(text)) << testing::PrintToString(std::string(text));
  }
}

TEST(Json, RefusesNestingDeeperThanTheLimit) {
  auto nested = [](int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
  };
  // The limit itself is still accepted; one level more is not.
  EXPECT_TRUE(parse_json(nested(JSON_MAX_DEPTH)));
  EXPECT_FALSE(parse_json(nested(JSON_MAX_DEPTH + 1)));
  EXPECT_FALSE(parse_json(std::string(100000, '[')));
  // The brackets balance here, so depth is the only ground for refusal, unlike the unclosed text
  // above.
  EXPECT_FALSE(parse_json(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, NumbersAtTheEdges) {
  EXPECT_EQ(*parse_json("9223372036854775807"), Value(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(*parse_json("-9223372036854775808"), Value(std::numeric_limits<int64_t>::min()));
  // Beyond int64 a number stays a number, as a real: readers then saturate it.
  EXPECT_EQ(*parse_json("18446744073709551615"), Value(18446744073709551615.0));
  EXPECT_FALSE(parse_json("1e400")) << "a real beyond the double range is refused";
}

TEST(Json, RepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
  // The second "a" replaces the value 1 with 3 but doesn't move behind "b".
  EXPECT_EQ(write_json(*parse_json(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, WritesPointsAndRectsAsArraysAndKeepsIntAndRealApart) {
  Value v(Dict{{"at", Point{2, -1}},
               {"box", Rect{0, 1, 5, 6}},
               {"i", 2},
               {"r", 2.0},
               {"nan", std::nan("")},
               {"inf", std::numeric_limits<double>::infinity()}});
  std::string text = write_json(v);
  // JSON has no NaN or infinity, so both are written as null and can't be read back as numbers.
  // Points and rectangles likewise come back as plain arrays.
  EXPECT_EQ(text, R"({"at":[2,-1],"box":[0,1,5,6],"i":2,"r":2.0,"nan":null,"inf":null})");
  std::optional<Value> back = parse_json(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->if_dict()->get("i").is_int());
  EXPECT_TRUE(back->if_dict()->get("r").is_real());
}

TEST(Json, IndentedWriterUsesOneTabPerLevel) {
  Value v(Dict{{"b", Array{1, Dict{{"c", "d"}}}}, {"a", Dict{}}});
  // An empty object stays on one line, and there is no newline at the end.
  EXPECT_EQ(write_json_indented(v), "{\n\t\"b\": [\n\t\t1,\n\t\t{\n\t\t\t\"c\": \"d\"\n\t\t}\n\t],\n\t\"a\": {}\n}");
}

TEST(Json, SortedWriterOrdersKeysByCharacterCodeAtEveryLevel) {
  Value v(Dict{{"b", 1}, {"a", Array{Dict{{"z", 1}, {"Z", 2}, {"_", 3}}}}, {"\xc3\xa9", 0}, {"B", 2}});
  // Upper case comes before "_" and "_" before lower case, as in ASCII: Z is 0x5a, _ is 0x5f, z is
  // 0x7a. Letters beyond ASCII come last. The object inside the array is sorted too, while arrays
  // keep their order.
  EXPECT_EQ(write_json_sorted(v), "{\"B\":2,\"a\":[{\"Z\":2,\"_\":3,\"z\":1}],\"b\":1,\"\xc3\xa9\":0}");
}

TEST(Json, InvalidUtf8IsWrittenAsReplacementCharacter) {
  // The literal is split because a hex escape takes every hex digit after it, so the "b" would be
  // read as part of \xff. The bad byte becomes the three bytes of U+FFFD and the text around it
  // stays.
  EXPECT_EQ(write_json(Value("a\xff"
                             "b")),
            "\"a\xef\xbf\xbd"
            "b\"");
  EXPECT_EQ(write_json(Value("\"\\\n")), R"("\"\\\n")");
}

}  // namespace
}  // namespace game
