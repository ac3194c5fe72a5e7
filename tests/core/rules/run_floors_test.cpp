/*
 * Checks how a floor is decided by its depth, the run's seed and its settings. The first tests
 * call static functions of Run with plain numbers for seeds, sizes and bosses, so they need no
 * run. The later ones construct runs and ask about other depths, passing the depth or setting
 * run.depth, without calling build_floor. The last test does build floors, setting run.depth
 * before each build_floor and comparing the layouts of two runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "core/rules/run.hpp"

namespace game {
namespace {

TEST(RunFloorsTest, FloorSeeds) {
  EXPECT_EQ(game::Run::floor_seed(1, 1), 3725478633u);
  EXPECT_EQ(game::Run::floor_seed(1, 0), 4063400317u);
  EXPECT_EQ(game::Run::floor_seed(12345, 3), 1495698010u);
  // A negative seed is hashed as its two's complement bytes; a floor number by its four low bytes.
  EXPECT_EQ(game::Run::floor_seed(-1, 1), 397954494u);
  EXPECT_EQ(game::Run::floor_seed(7, 5), game::Run::floor_seed(7, 5 + (int64_t{1} << 32)));
  // The run seed is hashed past its low 32 bits: adding 2^32 changes a higher byte, so the two
  // seeds part.
  EXPECT_NE(game::Run::floor_seed(7, 5), game::Run::floor_seed(7 + (int64_t{1} << 32), 5));
}

TEST(RunFloorsTest, FloorSizesGrowToTheirMaximum) {
  // The rows follow 7 plus half the depth by 10 plus half of depth minus one, both rounded down,
  // so the sides grow in turn: depth 6 gives 7 + 3 = 10 by 10 + 2 = 12. From depth 9 both sides
  // stand at their maximum, and depths below 1 get the size of depth 1.
  const std::vector<std::pair<int64_t, Point>> rows = {
      {-5, {7, 10}},
      {0, {7, 10}},
      {1, {7, 10}},
      {2, {8, 10}},
      {3, {8, 11}},
      {4, {9, 11}},
      {5, {9, 12}},
      {6, {10, 12}},
      {7, {10, 13}},
      {8, {11, 13}},
      {9, {11, 14}},
      {100, {11, 14}},
      {std::numeric_limits<int64_t>::max(), {11, 14}},
  };
  for (const auto& [depth, size] : rows) EXPECT_EQ(game::Run::floor_size(depth), size) << depth;
}

TEST(RunFloorsTest, TheEndlessBossRotation) {
  struct Row {
    int64_t depth;
    std::string boss;
    int64_t phase;
  };
  // Bosses come every four floors from depth 8, and the phase rises after a round of three, up to
  // 3. Depth 804 is (804 - 8) / 4 = 199 steps on: 199 % 3 = 1 gives the necromancer, and phase 1 +
  // 199 / 3 = 67 is held at 3.
  const Row rows[] = {{8, "halbrand", 1},     {12, "necromancer", 1}, {16, "warden", 1},      {20, "halbrand", 2},
                      {24, "necromancer", 2}, {28, "warden", 2},      {32, "halbrand", 3},    {36, "necromancer", 3},
                      {40, "warden", 3},      {44, "halbrand", 3},    {804, "necromancer", 3}};
  for (const Row& row : rows) {
    EXPECT_EQ(game::Run::boss_kind_for(row.depth), row.boss) << row.depth;
    EXPECT_EQ(game::Run::boss_phase_for(row.depth), row.phase) << row.depth;
  }
  // A boss given by name replaces the rotation, which says halbrand at 20, and stays in phase 1
  // where depth 44 alone gives 3.
  EXPECT_EQ(game::Run::boss_kind_for(20, "warden"), "warden");
  EXPECT_EQ(game::Run::boss_phase_for(44, "warden"), 1);
}

// "E" an elite floor, "B" a boss floor, "M" a medallion floor, "." any other, for depths 1 to 16.
std::string schedule_of(game::Run& run) {
  std::string marks;
  for (int64_t d = 1; d <= 16; ++d) {
    // medallion_floor takes no depth, so the run's own must move along; the run is left at depth
    // 16.
    run.depth = d;
    // The first match wins, so the order of the questions matters if a floor answers to two of
    // them.
    marks += run.is_elite_depth(d) ? 'E' : run.is_boss_depth(d) ? 'B' : run.medallion_floor() ? 'M' : '.';
  }
  return marks;
}

TEST(RunFloorsTest, TheScheduleOfEachMode) {
  struct Row {
    const char* name;
    game::Run run;
    std::string marks;
  };
  // The array is not const because schedule_of writes each run's depth. A tutorial of three
  // authored floors has its elite floor right after them, at depth 4, while one of two has none.
  Row rows[] = {
      {"endless, rooms and interiors", game::Run(3, true), "...EMMMBMMMBMMMB"},
      {"endless, interiors off", game::Run(3, true, {}, "", 1, false), "...E...B...B...B"},
      {"endless, rooms off", game::Run(3, false), "...E...B...B...B"},
      {"adventure", game::Run(3, true, {}, "", 1, true, {}, {}, "adventure"), "..EMMB.........."},
      {"adventure, rooms off", game::Run(3, false, {}, "", 1, true, {}, {}, "adventure"), "..E..B.........."},
      {"three-floor tutorial", game::Run(3, true, std::vector<FloorData>(3)), "...E............"},
      {"two-floor tutorial", game::Run(3, true, std::vector<FloorData>(2)), "................"},
      {"wizard fight", game::Run(3, true, {}, "", 1, true, {}, {{"foe", "wizard"}}), "EEEEEEEEEEEEEEEE"},
      {"warden fight", game::Run(3, false, {}, "", 1, true, {}, {{"foe", "warden"}}), "................"},
      {"halbrand fight, rooms on", game::Run(3, true, {}, "", 1, true, {}, {{"foe", "halbrand"}}), "................"},
  };
  for (Row& row : rows) EXPECT_EQ(schedule_of(row.run), row.marks) << row.name;
}

TEST(RunFloorsTest, RoomsAndKnobsHandedToTheGenerator) {
  game::Run adventure(3, true, {}, "", 1, true, {}, {}, "adventure");
  EXPECT_EQ(adventure.room_floor_for(1), 0);
  EXPECT_EQ(adventure.room_floor_for(2), 2);
  EXPECT_EQ(adventure.adv_plan(4).rooms, 2);
  EXPECT_EQ(adventure.adv_plan(4).interiors, 1);
  EXPECT_EQ(adventure.adv_plan(5).rooms, 3);
  EXPECT_EQ(adventure.adv_plan(5).interiors, 2);
  // The plan for depth 3, the adventure's elite floor, leaves the room count unset, which is not
  // the same as zero rooms.
  EXPECT_FALSE(adventure.adv_plan(3).rooms.has_value());
  // Rooms off: no room level, though the knobs still go to the generator.
  game::Run plain(3, false, {}, "", 1, true, {}, {}, "adventure");
  EXPECT_EQ(plain.room_floor_for(4), 0);
  EXPECT_EQ(plain.adv_plan(4).rooms, 2);
  EXPECT_FALSE(game::Run(3, true).adv_plan(4).rooms.has_value());
  // A depth too large for 32 bits is held at the maximum; cutting it to its low bits would give
  // -1.
  EXPECT_EQ(game::Run(3, true).room_floor_for(std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(game::Run(3, true).medallion_look());
  EXPECT_FALSE(game::Run(3, false).medallion_look());
}

TEST(RunFloorsTest, AuthoredFloorsByDepth) {
  std::vector<FloorData> floors(4);
  for (size_t i = 0; i < floors.size(); ++i) floors[i].id = "f" + std::to_string(i);
  const game::Run with_elite(3, false, floors);
  const game::Run short_chain(3, false, std::vector<FloorData>(floors.begin(), floors.begin() + 2));
  // The id comes back as a string of its own, so it can be read even from a temporary run, as the
  // last check does.
  auto id_at = [](const game::Run& run, int64_t d) {
    const FloorData* floor = run.tutorial_floor(d);
    return floor ? floor->id : "-";
  };
  std::string with_elite_ids;
  std::string short_ids;
  // Depths 0 and 6 lie outside both chains. With four floors, depth 4 is skipped for the elite
  // floor, so the fourth, f3, moves to depth 5.
  for (int64_t d = 0; d <= 6; ++d) {
    with_elite_ids += id_at(with_elite, d) + " ";
    short_ids += id_at(short_chain, d) + " ";
  }
  EXPECT_EQ(with_elite_ids, "- f0 f1 f2 - f3 - ");
  EXPECT_EQ(short_ids, "- f0 f1 - - - - ");
  EXPECT_EQ(id_at(game::Run(3), 1), "-");
}

TEST(RunFloorsTest, TheLayoutDependsOnlyOnTheSettingsAndTheDepth) {
  game::Run first(77, true, {}, "", 1);
  game::Run other(77, true, {}, "", 1, true, {{"sight_steps", 3}, {"bag_slots", 2}});
  other.qte_slots = game::Run::clean_qte_slots(Dict{{"attack", "none"}});
  other.hero.immortal = true;
  // Depths 4 and 8 are left out: they are the elite and boss floors of this schedule, and a
  // Wizard's floor has its own size instead of floor_size.
  for (int64_t d : {1, 2, 3, 5, 7, 9, 11}) {
    for (game::Run* run : {&first, &other}) {
      run->depth = d;
      run->build_floor();
    }
    EXPECT_EQ(first.layout_hash, other.layout_hash) << d;
    EXPECT_EQ(text_form(game::Run::floor_size(d)), text_form(first.maze.size())) << d;
  }
}

}  // namespace
}  // namespace game
