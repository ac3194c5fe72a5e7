// Every floor a run builds on depths 1 to 7, over a table of seeds with rooms off and on: what the contents rules
// promise, and the same floor again when the depth is built once more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/run.hpp"

namespace game {
namespace {

constexpr int64_t SEEDS = 24;

// The first broken promise of the current floor, or empty.
std::string fault_of(const game::Run& run) {
  const Maze& maze = run.maze;
  if (run.thing_at(maze.start) || run.enemy_at(maze.start)) return "something on the start";
  for (const auto& [index, thing] : run.things) {
    if (!maze.is_active(index)) return "a " + thing.kind_name() + " on an inactive cell";
  }
  for (const Enemy& enemy : run.enemies) {
    if (!maze.in_bounds(enemy.at) || !maze.is_active(enemy.at)) return "an enemy on an inactive cell";
  }
  // On a medallion floor the stairs may lie in an interior, and the key cell may have given its key away.
  const Thing* stairs = run.thing_at(maze.stairs);
  if (run.exit_level == 0 && (!stairs || stairs->kind != Thing::STAIRS)) return "no stairs thing on the stairs";
  if (maze.in_bounds(maze.key)) {
    const Thing* key = run.thing_at(maze.key);
    const bool given_away = run.medallion_floor() && !key;
    if (!given_away && (!key || key->kind != Thing::KEY)) return "no key thing on the key cell";
  }
  CellSet cracks;
  for (const auto& [index, thing] : run.things) {
    if (thing.kind == Thing::CRACK) cracks.insert(index);
  }
  if (!maze.connected_except(cracks)) return "the cracks cut the floor";
  for (size_t i = 0; i < run.enemies.size(); ++i) {
    if (run.enemies[i].id != run.depth * game::Run::IDS_PER_DEPTH + 1 + static_cast<int64_t>(i)) {
      return "enemy ids out of turn";
    }
  }
  // The interiors number their enemies on from the main level's.
  int64_t floor_enemies = static_cast<int64_t>(run.enemies.size());
  for (size_t level = 1; level < run.levels.size(); ++level) {
    floor_enemies += static_cast<int64_t>(run.levels[level]->enemies.size());
  }
  if (run.next_enemy_id != run.depth * game::Run::IDS_PER_DEPTH + 1 + floor_enemies) return "the next enemy id";
  const std::vector<std::string> broken = run.invariants();
  return broken.empty() ? "" : broken.front();
}

TEST(RunFloorsPropertyTest, EveryFloorIsFilledWithinTheRulesAndBuiltAlikeTwice) {
  int64_t wizard_floors = 0;
  for (int64_t seed = 1; seed <= SEEDS; ++seed) {
    for (bool rooms : {false, true}) {
      game::Run run(seed, rooms);
      for (int64_t depth = 1; depth <= 7; ++depth) {
        run.depth = depth;
        run.build_floor();
        const std::string where =
            "seed " + std::to_string(seed) + " depth " + std::to_string(depth) + (rooms ? " rooms" : "");
        EXPECT_EQ(fault_of(run), "") << where;
        if (run.is_elite_depth(depth)) {
          ++wizard_floors;
          EXPECT_EQ(run.maze.size(), (Point{Wizard::SIZE, Wizard::SIZE})) << where;
          EXPECT_EQ(run.elites.size(), 1u) << where;
        }
        const uint32_t layout = run.layout_hash;
        const uint32_t floor = run.floor_hash();
        const std::vector<uint8_t> fog = run.fog.state;
        run.build_floor();
        EXPECT_EQ(run.layout_hash, layout) << where;
        EXPECT_EQ(run.floor_hash(), floor) << where;
        EXPECT_EQ(run.fog.state, fog) << where;
      }
    }
  }
  EXPECT_EQ(wizard_floors, 2 * SEEDS);
}

TEST(RunFloorsPropertyTest, AWizardFightIsTheArena) {
  for (int64_t seed = 1; seed <= SEEDS; ++seed) {
    const game::Run fight(seed, false, {}, "", 1, true, {}, {{"foe", "wizard"}});
    EXPECT_EQ(fault_of(fight), "") << seed;
    ASSERT_EQ(fight.enemies.size(), 1u);
    EXPECT_EQ(fight.enemies[0].kind, Enemy::WIZARD);
    EXPECT_EQ(fight.elites[0].enemy_id, 1001);
    EXPECT_EQ(fight.maze.seed_value, seed);
  }
}

}  // namespace
}  // namespace game
