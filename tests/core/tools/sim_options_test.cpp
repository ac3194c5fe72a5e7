/*
 * Checks how the simulation's arguments become SimOptions or a line that refuses them.
 * SimOptions::read returns a variant, and the helpers turn it into a refusal text, empty when the
 * arguments are accepted. Accepted options then give the run seeds and the lines printed at the
 * start.
 */
#include "core/tools/sim_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

std::variant<SimOptions, std::string> read(const std::vector<std::string>& arguments) {
  return SimOptions::read(ToolArgs::parse(arguments));
}

std::string refusal(const std::vector<std::string>& arguments) {
  const auto result = read(arguments);
  // get_if gives null when the variant holds options. The text is copied out on return because the
  // pointer leads into the local result.
  const std::string* line = std::get_if<std::string>(&result);
  return line ? *line : "";
}

TEST(SimOptions, RefusesAModeOutsideTheThreeByName) {
  EXPECT_EQ(refusal({"mode=off,great"}), "sim: unknown mode great (off, good, perfect)");
  // The later mode replaces the earlier one, and a bare key has the value 1, which is what the
  // message names.
  EXPECT_EQ(refusal({"mode=perfect", "mode"}), "sim: unknown mode 1 (off, good, perfect)");
  // The mode is checked first.
  EXPECT_EQ(refusal({"runs=0", "mode=fast"}), "sim: unknown mode fast (off, good, perfect)");
}

TEST(SimOptions, RefusesEveryOtherBadValueWithTheUsageLine) {
  // The last two cases sit on the seed limit: 9223372036722585600 is one too high by itself, and
  // 9223372036722585599 becomes too high with its second run.
  const std::vector<std::vector<std::string>> bad = {
      {"profile=old"},       {"runs=0"},         {"cap=0"},          {"tell=1.5"},
      {"lock=-0.1"},         {"tell=often"},     {"blade=11"},       {"blade=-1"},
      {"profile=full", "blade=0"},               {"runs=two"},       {"seed=1.5"},
      {"threads=0"},         {"seed=9223372036722585600", "runs=1"},           {"seed=9223372036722585599", "runs=2"},
  };
  for (const auto& arguments : bad) EXPECT_EQ(refusal(arguments), SimOptions::USAGE) << arguments.front();
}

TEST(SimOptions, TakesTheLargestSeedWhoseGeneratorsFitAndAnyLowOne) {
  EXPECT_EQ(refusal({"seed=9223372036722585599", "runs=1"}), "");
  EXPECT_EQ(refusal({"seed=9223372036722585598", "runs=2"}), "");
  EXPECT_EQ(refusal({"seed=-200000000", "runs=5"}), "");
  // Both numbers saturate, to the lowest seed and the most runs. The last seed is then -2, so the
  // sum does not overflow.
  EXPECT_EQ(refusal({"seed=-99999999999999999999", "runs=9223372036854775807"}), "");
}

TEST(SimOptions, PlaysARunSeedOfZeroAsMinusOne) {
  // The seeds would be -2, -1 and 0. Zero is played as -1, so that seed is played twice.
  const SimOptions options = std::get<SimOptions>(read({"seed=-2", "runs=3"}));
  EXPECT_EQ(options.run_seed(0), -2);
  EXPECT_EQ(options.run_seed(1), -1);
  EXPECT_EQ(options.run_seed(2), -1);
}

TEST(SimOptions, SkipsEmptyModesAndKeepsTheirOrder) {
  const SimOptions options = std::get<SimOptions>(read({"mode=perfect,,off,"}));
  EXPECT_EQ(options.modes, (std::vector<std::string>{"perfect", "off"}));
}

TEST(SimOptions, StartLinesNameTheProfileAndWarnOfPerfectTells) {
  const SimOptions plain = std::get<SimOptions>(read({}));
  EXPECT_EQ(plain.start_lines(),
            "sim: 200 adventure runs per mode, seeds 1..200, profile new (hp 2/4), blade 0, tell 1.000, lock 0.000, "
            "cap 4000 inputs, mortal\n"
            "sim: tell=1.0: the bot reads every Tell beat (perfect Tells), so traps and falls cost nothing here; real "
            "players miss some (pass tell=<p>)\n");
  // The full profile brings blade 10 without being asked. A tell below 1 drops the warning line,
  // and the range prints as -2..0 although seed 0 is played as -1.
  const SimOptions full = std::get<SimOptions>(read({"profile=full", "tell=0.5", "lock=0.25", "runs=3", "seed=-2"}));
  EXPECT_EQ(full.start_lines(),
            "sim: 3 adventure runs per mode, seeds -2..0, profile full (hp 8/8), blade 10, tell 0.500, lock 0.250, "
            "cap 4000 inputs, mortal\n");
}

}  // namespace
}  // namespace game
