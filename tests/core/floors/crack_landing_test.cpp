/*
 * Checks where the hero lands after falling through a crack: straight on if that cell is free,
 * otherwise to a free side, and back to the cell he came from if neither side will do. Each case
 * sets up a small level around one crack and calls Cracks::landing directly. The trace and a copy
 * of the dice show that a draw is made only when both sides are free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/floors/cracks.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "maze_kit.hpp"

namespace game {
namespace {

constexpr Point CRACK = {1, 1};
constexpr Point FROM = {1, 2};  // stepping north onto the crack

// A run standing on an open 3 x 3 level with a crack in the middle.
void lay_out(Run& run) {
  // The maze has to be set before the things, as their keys come from its idx.
  run.maze = testkit::open_maze(3, 3);
  run.things = {{run.maze.idx(CRACK), Thing::make(Thing::CRACK, CRACK)}};
  run.enemies.clear();
}

int64_t fall_side_draws(const Trace& trace) {
  int64_t draws = 0;
  for (const TraceEntry& entry : trace.entries) {
    if (entry.get_text("type") == "draw" && entry.get_text("label") == "fall_side") ++draws;
  }
  return draws;
}

TEST(CrackLanding, StraightOnThenEitherSideThenBackWhereTheHeroCameFrom) {
  struct Row {
    const char* name;
    std::vector<Thing> things;
    std::vector<Point> enemies;
    // With two entries the east side comes first, matching a draw of 0, and the west second,
    // matching 1.
    std::vector<Point> landings;  // two when a side is drawn
  };
  const Row rows[] = {
      {"straight on", {}, {}, {{1, 0}}},
      {"onto a coin", {Thing::make(Thing::COIN, {1, 0})}, {}, {{1, 0}}},
      {"onto the stairs", {Thing::make(Thing::STAIRS, {1, 0})}, {}, {{1, 0}}},
      {"onto a floor trap", {Thing::make(Thing::TRAP, {1, 0})}, {}, {{1, 0}}},
      {"a crate ahead, both sides free", {Thing::make(Thing::CRATE, {1, 0})}, {}, {{2, 1}, {0, 1}}},
      {"an enemy ahead and east", {Thing::make(Thing::KEY, {0, 1})}, {{1, 0}, {2, 1}}, {{0, 1}}},
      {"a crack ahead, rubble west",
       {Thing::make(Thing::CRACK, {1, 0}), Thing::make(Thing::RUBBLE, {0, 1})},
       {},
       {{2, 1}}},
      {"nowhere but back",
       {Thing::make(Thing::HOLE, {1, 0}), Thing::make(Thing::CHEST, {0, 1}), Thing::make(Thing::CRACK, {2, 1})},
       {},
       {FROM}},
  };
  for (const Row& row : rows) {
    game::Run run(21);
    lay_out(run);
    for (const Thing& thing : row.things) run.things[run.maze.idx(thing.at)] = thing;
    for (Point cell : row.enemies) run.enemies.push_back(Enemy::make_goblin(1, cell));
    Trace trace;
    run.start_trace(trace);
    // A copy taken before the call, so it can foretell the side drawn. If landing used no other
    // draw, both dice then give the same next raw value.
    Rng expected = run.dice;
    const Point landed = Cracks::landing(run, CRACK, FROM, DIR_N);

    const bool drawn = row.landings.size() == 2;
    if (drawn) {
      EXPECT_EQ(landed, row.landings[static_cast<size_t>(expected.range(0, 1))]) << row.name;
    } else {
      EXPECT_EQ(landed, row.landings[0]) << row.name;
    }
    EXPECT_EQ(fall_side_draws(trace), drawn ? 1 : 0) << row.name;
    EXPECT_EQ(run.dice.raw(), expected.raw()) << row.name << ": the dice moved on by another draw";
  }
}

TEST(CrackLanding, AClosedWallIsNoLandingSide) {
  game::Run run(21);
  lay_out(run);
  testkit::close_wall(run.maze, CRACK, DIR_N);
  // With north and west closed, east is the one side left although no thing blocks the others;
  // closing it too leaves only the way back.
  testkit::close_wall(run.maze, CRACK, DIR_W);
  EXPECT_EQ(Cracks::landing(run, CRACK, FROM, DIR_N), (Point{2, 1}));
  testkit::close_wall(run.maze, CRACK, DIR_E);
  EXPECT_EQ(Cracks::landing(run, CRACK, FROM, DIR_N), FROM);
}

}  // namespace
}  // namespace game
