/*
 * Checks how the density tool reads its options, tallies floors over a range of seeds and prints
 * the table. Arguments pass through ToolArgs::parse into Density::Options, the options and a seed
 * range give a Tally, and Density::table divides the tally's sums by the option's seed count. The
 * expected kinds come from real generated floors, while the table test fills a tally by hand.
 */
#include "core/tools/density.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

Density::Options options_of(const std::vector<std::string>& arguments) {
  return Density::read_options(ToolArgs::parse(arguments)).value();
}

std::vector<std::string_view> kinds(const Density::Options& options, int64_t seeds) {
  // The range 1..seeds includes both ends. The names are views that outlive this tally, so kind
  // has to point at longer-lived text such as a literal.
  const Density::Tally tally = Density::measure_seeds(options, 1, seeds);
  std::vector<std::string_view> names;
  for (const Density::FloorSums& floor : tally.floors()) names.push_back(floor.kind);
  return names;
}

TEST(Density, ReadsItsOptionsWithDefaultsAndBounds) {
  const Density::Options plain = options_of({});
  EXPECT_EQ(plain.seeds, 400);
  EXPECT_FALSE(plain.adventure);
  EXPECT_EQ(plain.floors, 9);
  EXPECT_EQ(options_of({"seeds=0"}).seeds, 1);
  EXPECT_EQ(options_of({"seeds"}).seeds, 1);
  // Numbers beyond int64 saturate before the bounds apply: seeds keeps the int64 maximum, while
  // floors comes down to 9999, or to 6 in adventure mode.
  EXPECT_EQ(options_of({"seeds=99999999999999999999"}).seeds, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(options_of({"floors=-4"}).floors, 1);
  EXPECT_EQ(options_of({"floors=99999999999999999999"}).floors, 9999);
  EXPECT_EQ(options_of({"mode=adventure", "floors=9"}).floors, 6);
  EXPECT_FALSE(options_of({"mode=Adventure"}).adventure);
  EXPECT_FALSE(Density::read_options(ToolArgs::parse({"seeds=many"})));
  EXPECT_FALSE(Density::read_options(ToolArgs::parse({"floors=2.5"})));
  EXPECT_FALSE(Density::read_options(ToolArgs::parse({"threads=0"})));
}

TEST(Density, NamesTheKindsOfEndlessAndAdventureFloors) {
  EXPECT_EQ(kinds(options_of({}), 1), (std::vector<std::string_view>{"maze", "maze", "maze", "elite", "medal", "medal",
                                                                     "medal", "boss", "medal"}));
  EXPECT_EQ(kinds(options_of({"mode=adventure", "floors=9"}), 1),
            (std::vector<std::string_view>{"maze", "maze", "elite", "medal", "medal", "boss"}));
}

TEST(Density, MeansDivideTheSumsByTheSeedsAndTheBandFollowsTheFloor) {
  const Density::Options options = options_of({"seeds=2", "floors=7"});
  Density::Tally tally(options.floors);
  // With two seeds, 81 cells print as 40.5 and 3 traps as 1.50, while width and height are shown
  // undivided.
  tally.floors()[0] = {.cells = 81, .traps = 3, .enemies = 5, .coins = 7, .crates = 1, .interior_enemies = 0,
                       .last_seed = 2, .width = 7, .height = 10, .kind = "maze"};
  const std::string table = Density::table(options, tally);
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "    1  7x10   maze     40.5      2.0   1.50     2.50   3.50    0.50    0.00");
  // Rows without sums still print. The leading newline ties the match to the start of a row, and
  // 7.0 follows from the floor number, not from the tally.
  EXPECT_NE(table.find("\n    6  0x0              0.0      7.0"), std::string::npos) << table;
  EXPECT_NE(table.find("\n    7  0x0              0.0      7.0"), std::string::npos) << table;
}

TEST(Density, MergedTalliesOfSplitRangesEqualOneRange) {
  const Density::Options options = options_of({"floors=6"});
  // The later seeds are measured first and the earlier ones merged in, so the result must not
  // depend on the order of merging.
  Density::Tally split = Density::measure_seeds(options, 4, 6);
  split.merge(Density::measure_seeds(options, 1, 3));
  EXPECT_EQ(Density::table(options, split), Density::table(options, Density::measure_seeds(options, 1, 6)));
}

}  // namespace
}  // namespace game
