// Where a medallion floor's interiors step puts its loose pieces on the main level and its keys in the second
// rooms: the tiers of cells a piece tries in turn, and the cover a key takes when no cell is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/turn_kit.hpp"
#include "core/floors/interior.hpp"
#include "interior_script.hpp"

namespace game {
namespace {

constexpr int64_t MEDALLION_DEPTH = 5;

std::vector<Point> cells_holding(const ThingMap& things, int32_t kind) {
  std::vector<Point> cells;
  for (const auto& [index, thing] : things) {
    if (thing.kind == kind) cells.push_back(thing.at);
  }
  return cells;
}

// A main level of one row as the interiors step finds it: the hero on the start, the stairs marker where the
// stairs lie, no key marker, normal rooms over the given rectangles and no interior yet.
void main_level(game::Run& run, const std::string& row, const std::vector<Rect>& rooms) {
  testkit::lay_out(run, {row});
  for (Rect rect : rooms) testkit::add_rooms(run.maze, {rect});
  run.maze.key = Interior::NO_CELL;
  const size_t stairs = row.find('S');
  run.maze.stairs = stairs == std::string::npos ? Interior::NO_CELL : Point{static_cast<int32_t>(stairs), 0};
  run.interiors.clear();
  run.exit_level = 0;
}

TEST(MedallionPlacement, EachLoosePieceTakesTheFirstTierThatHasACell) {
  struct Row {
    const char* name;
    std::string level;
    std::vector<Rect> rooms;
    // The raw draws that pick the two pieces' cells.
    uint32_t first_pick;
    uint32_t second_pick;
    std::vector<Point> pieces;
  };
  // Close means fewer than three steps from the stairs; the stairs' room is the exit room.
  const Row rows[] = {
      {"room cover far from the stairs, then an empty room cell near them",
       "@.S..c",
       {{3, 0, 3, 1}},
       0,
       1,
       {{4, 0}, {5, 0}}},
      {"room cover far from the stairs before far cover in a corridor",
       "@.S..cc",
       {{6, 0, 1, 1}},
       0,
       0,
       {{1, 0}, {6, 0}}},
      {"room cover far from the stairs before far cover in the stairs' room",
       "@.S..c.c",
       {{2, 0, 4, 1}, {7, 0, 1, 1}},
       0,
       0,
       {{6, 0}, {7, 0}}},
      {"room cover far from the stairs before room cover near them, then an empty room cell near them",
       "@.Sc..c",
       {{3, 0, 2, 1}, {6, 0, 1, 1}},
       0,
       0,
       {{4, 0}, {6, 0}}},
      {"an empty room cell near the stairs before an empty cell of the stairs' room",
       "@.S..c",
       {{1, 0, 3, 1}, {4, 0, 2, 1}},
       0,
       0,
       {{4, 0}, {5, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(1, true, {}, "", MEDALLION_DEPTH);
    ASSERT_TRUE(run.medallion_floor());
    main_level(run, row.level, row.rooms);
    // No doors: no exit roll, no places struck, no chests and so no keys; two loose pieces.
    testkit::ScriptedRng rng;
    rng.then_raw(row.first_pick).then_raw(row.second_pick);
    run._build_interiors(rng);
    EXPECT_TRUE(rng.exhausted());
    EXPECT_EQ(cells_holding(run.things, Thing::PIECE), row.pieces);
  }
}

TEST(MedallionPlacement, AKeyTakesAnEmptyCellOfTheSecondRoomElseACoinOrATrap) {
  using testkit::Roll;
  struct Row {
    const char* name;
    std::vector<Roll> rolls;
    uint32_t key_pick;
    Point key;
  };
  const Row rows[] = {
      {"every cell covered: the key takes the trap",
       {Roll::CRATE, Roll::COIN, Roll::COIN, Roll::COIN, Roll::TRAP, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN},
       1,
       {0, 7}},
      {"the one cell the chests left empty",
       {Roll::CRATE, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN, Roll::COIN, Roll::NOTHING, Roll::NOTHING,
        Roll::NOTHING},
       1,
       {1, 8}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game::Run run(1, true, {}, "", MEDALLION_DEPTH);
    main_level(run, "@.....", {});
    run.maze.doors = {{5, 0}};
    testkit::ScriptedRng rng;
    // The exit stays on the main level; the one interior has two rooms and two chests.
    rng.then_range(1, 0, Run::EXIT_INSIDE_ROLL - 1).then_raw(0);
    testkit::script_two_room_interior(rng, MEDALLION_DEPTH, row.rolls, {0, 0});
    // One key for the two chests, in the second room rather than on the main level's key cell; then the loose piece.
    rng.then_raw(1).then_raw(row.key_pick).then_raw(0);
    run._build_interiors(rng);
    EXPECT_TRUE(rng.exhausted());
    ASSERT_EQ(run.interiors.size(), 1u);
    EXPECT_EQ(cells_holding(run.level_state(1)->things, Thing::KEY), std::vector<Point>{row.key});
  }
}

}  // namespace
}  // namespace game
