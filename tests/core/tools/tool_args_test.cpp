/*
 * Checks the argument reader shared by the tools: splitting key=value words, looking keys up, and
 * turning text into numbers. Text that is not a number gives an empty optional, which leaves the
 * refusal to the caller.
 */
#include "core/tools/tool_args.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(ToolArgs, SplitsAtTheFirstEqualsAndGivesABareKeyTheValueOne) {
  const ToolArgs args = ToolArgs::parse({"seeds=12", "mode=a=b", "floors", "seeds=7", "odd="});
  // The last of two equal keys wins. find gives a pointer, so a key with an empty value differs
  // from an absent one, which gives null.
  EXPECT_EQ(*args.find("seeds"), "7");
  EXPECT_EQ(*args.find("mode"), "a=b");
  EXPECT_EQ(*args.find("floors"), "1");
  EXPECT_EQ(*args.find("odd"), "");
  EXPECT_EQ(args.find("lock"), nullptr);
  EXPECT_EQ(args.unknown_keys({"seeds", "mode"}), (std::vector<std::string>{"floors", "odd"}));
}

TEST(ToolArgs, AsksHelpByEitherSpelling) {
  EXPECT_TRUE(ToolArgs::parse({"--help"}).asks_help());
  EXPECT_TRUE(ToolArgs::parse({"runs=2", "help"}).asks_help());
  EXPECT_FALSE(ToolArgs::parse({"runs=2"}).asks_help());
}

TEST(ToolArgs, ReadsWholeNumbersSaturatingBeyondInt64AndRefusesOtherText) {
  constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
  constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
  // The whole text has to be a number: a leading blank, a plus sign or trailing letters refuse it,
  // while too many digits saturate.
  const struct {
    const char* text;
    std::optional<int64_t> number;
  } cases[] = {
      {"12", 12},   {"-3", -3},     {"0", 0},         {"99999999999999999999", MAX}, {"-99999999999999999999", MIN},
      {"", {}},     {"-", {}},      {"abc", {}},      {"12x", {}},                   {" 12", {}},
      {"1.5", {}},  {"+4", {}},     {"1e3", {}},      {"0x10", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolArgs::whole(c.text), c.number) << c.text;
}

TEST(ToolArgs, ReadsPlainDecimalRealsOnly) {
  // Digits are needed on at least one side of the point. Signs and exponents are refused, so no
  // negative number gets through.
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"1.0", 1.0}, {"0.25", 0.25}, {"1", 1.0},  {".5", 0.5},  {"3.", 3.0}, {"", {}},   {".", {}},
      {"-0.5", {}}, {"1e-3", {}},   {"nan", {}}, {"inf", {}},  {"0x1", {}}, {"1.2.3", {}}, {" 1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolArgs::real(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace game
