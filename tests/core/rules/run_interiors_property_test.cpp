// Every medallion floor over a table of seeds and depths can be won, as far as its build decides: each needed piece
// can be reached, every door leads to its interior, and the stairs can be reached on their level, none of it only
// across a crack.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/rules/run.hpp"

namespace game {
namespace {

const Thing* thing_on(const LevelState& level, Point cell) {
  if (!level.maze.in_bounds(cell)) return nullptr;
  auto found = level.things.find(level.maze.idx(cell));
  return found == level.things.end() ? nullptr : &found->second;
}

// The cells walked to from a cell through open walls, never into a Wizard room on the main level, onto a chest,
// which stays where it stands, nor over a crack, which a fall leaves a hole; crates and rubble break, enemies fall.
CellSet walked_from(const LevelState& level, Point from, bool main_level) {
  const Maze& maze = level.maze;
  const CellSet wizard_rooms = main_level ? maze.wizard_cells() : CellSet{};
  CellSet walked{maze.idx(from)};
  std::deque<Point> queue{from};
  while (!queue.empty()) {
    const Point cell = queue.front();
    queue.pop_front();
    for (Point next : maze.open_neighbors(cell)) {
      const int32_t index = maze.idx(next);
      const Thing* thing = thing_on(level, next);
      const bool stays = thing && (thing->kind == Thing::CHEST || thing->kind == Thing::CRACK);
      if (walked.contains(index) || wizard_rooms.contains(index) || stays) continue;
      walked.insert(index);
      queue.push_back(next);
    }
  }
  return walked;
}

bool next_to_walked(const Maze& maze, const CellSet& walked, Point cell) {
  for (Point next : maze.open_neighbors(cell)) {
    if (walked.contains(maze.idx(next))) return true;
  }
  return false;
}

// The first reason the floor could not be won, or empty.
std::string fault_of(game::Run& run) {
  const LevelState main_level = *run.level_state(0);
  const Maze& maze = main_level.maze;
  const CellSet from_start = walked_from(main_level, maze.start, true);

  int64_t loose = 0;
  int64_t doors = 0;
  int64_t keys = 0;
  int64_t chests = 0;
  for (const auto& [index, thing] : main_level.things) {
    if (thing.kind == Thing::PIECE) {
      ++loose;
      if (!from_start.contains(index)) return "a loose piece out of reach";
    }
    if (thing.kind == Thing::KEY) ++keys;
    if (thing.kind != Thing::DOOR) continue;
    ++doors;
    const size_t id = static_cast<size_t>(thing.value);
    if (thing.value < 0 || id >= run.interiors.size()) return "a door to no interior";
    if (run.interiors[id].door_at != thing.at || maze.doors[id] != thing.at) return "a door at the wrong cell";
  }
  if (doors != static_cast<int64_t>(maze.doors.size()) || run.interiors.size() != maze.doors.size()) {
    return "doors without their things";
  }

  int64_t carried = 0;
  for (const InteriorEntry& interior : run.interiors) {
    const LevelState inside = *run.level_state(interior.level);
    const Thing* arrival = thing_on(inside, interior.arrive_at);
    if (!arrival || arrival->kind != Thing::ARRIVE || arrival->value != interior.id) return "no way back out";
    if (!from_start.contains(maze.idx(interior.door_at))) return "a door out of reach";
    for (const auto& [index, thing] : inside.things) {
      keys += thing.kind == Thing::KEY ? 1 : 0;
      chests += thing.kind == Thing::CHEST ? 1 : 0;
    }
    if (!interior.elite_piece) continue;
    ++carried;
    const CellSet from_arrival = walked_from(inside, interior.arrive_at, false);
    if (inside.elites.size() != 1) return "an interior without its one Wizard";
    auto body = std::find_if(inside.enemies.begin(), inside.enemies.end(),
                             [&](const Enemy& enemy) { return enemy.id == inside.elites.front().enemy_id; });
    if (body == inside.enemies.end() || !next_to_walked(inside.maze, from_arrival, body->at)) {
      return "a carried piece out of reach";
    }
  }
  if (run.pieces_needed != loose + carried) return "pieces needed that no one holds";
  // Every floor of the table finds cells for its loose pieces.
  if (run.pieces_needed != 2) return "a medallion of other than two pieces";
  if (keys != std::max<int64_t>(0, chests - 1)) return "keys for every chest but one";

  if (run.exit_level == 0) {
    const Thing* stairs = thing_on(main_level, maze.stairs);
    if (!stairs || stairs->kind != Thing::STAIRS || !from_start.contains(maze.idx(maze.stairs))) return "the stairs";
  } else {
    const Thing* stairs = thing_on(main_level, maze.stairs);
    if (stairs && stairs->kind == Thing::STAIRS) return "stairs left on the main level";
    const InteriorEntry& exit = run.interiors[static_cast<size_t>(run.exit_level - 1)];
    const LevelState inside = *run.level_state(run.exit_level);
    const Thing* inside_stairs = thing_on(inside, inside.maze.stairs);
    if (!exit.two_rooms || !inside_stairs || inside_stairs->kind != Thing::STAIRS ||
        !walked_from(inside, exit.arrive_at, false).contains(inside.maze.idx(inside.maze.stairs))) {
      return "the stairs inside";
    }
  }

  if (run.pieces_needed > 0 && run.medallion_whole()) return "whole before a piece is held";
  run.pieces_held = run.pieces_needed;
  if (!run.medallion_whole()) return "not whole with every piece held";
  const std::vector<std::string> broken = run.invariants();
  return broken.empty() ? "" : broken.front();
}

TEST(RunInteriorsPropertyTest, EveryMedallionFloorCanBeWon) {
  int64_t floors = 0;
  int64_t exits_inside = 0;
  for (int64_t seed = 1; seed <= 24; ++seed) {
    for (int64_t depth : {5, 6, 7, 9, 10, 11, 13}) {
      game::Run run(seed, true, {}, "", depth);
      ASSERT_TRUE(run.medallion_floor());
      EXPECT_EQ(fault_of(run), "") << "endless seed " << seed << " depth " << depth;
      ++floors;
      exits_inside += run.exit_level > 0 ? 1 : 0;
    }
    for (int64_t depth : {4, 5}) {
      game::Run run(seed, true, {}, "", depth, true, {}, {}, "adventure");
      ASSERT_TRUE(run.medallion_floor());
      EXPECT_EQ(fault_of(run), "") << "adventure seed " << seed << " depth " << depth;
      ++floors;
    }
  }
  // About one floor in three keeps its exit inside.
  EXPECT_GT(exits_inside * 5, floors);
}

}  // namespace
}  // namespace game
