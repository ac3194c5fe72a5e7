// Generated floors of depths 1 to 7, filled and cracked as a run builds them, over a table of seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/floors/cracks.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"

namespace game {
namespace {

// The depth must be 1 to 7: it indexes the table directly as depth - 1, with no check on the
// range.
Point floor_size(int32_t depth) {
  static constexpr Point SIZES[] = {{7, 10}, {8, 10}, {8, 11}, {9, 11}, {9, 12}, {10, 12}, {10, 13}};
  return SIZES[depth - 1];
}

// One floor after all three building steps. The contents' thing map also holds the cracks, as the
// crack checks below look them up there.
struct Floor {
  Maze maze;
  PopulateResult contents;
  std::vector<Point> cracks;
};

// One Rng runs through all three steps, so their order is part of what a seed produces. The maze
// comes first, then its contents, and the cracks last, because placing them needs the things and
// enemies already there. Without rooms the generator is given depth 0 while the contents still use
// the real depth.
Floor build(int64_t seed, int32_t depth, bool rooms, bool interiors) {
  Rng rng(seed);
  const Point size = floor_size(depth);
  Floor floor;
  floor.maze = MazeGenerator::generate_with(rng, size.x, size.y, rooms ? depth : 0, {}, interiors);
  // Enemy ids start from the depth: depth 3 begins at 3001, which expect_enemies_in_order counts
  // on.
  floor.contents = Populate::fill(rng, floor.maze, depth, depth * 1000 + 1, Populate::MAX_CRATES, floor.maze.doors);
  floor.cracks = Cracks::place(rng, floor.maze, floor.contents.things, floor.contents.enemies, depth);
  return floor;
}

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// True for a cell with an open wall towards another room or a corridor, so for a room cell it
// means a doorway.
bool opens_out_of_its_room(const Maze& maze, Point cell) {
  const std::vector<Point> neighbors = maze.open_neighbors(cell);
  return std::any_of(neighbors.begin(), neighbors.end(),
                     [&](Point next) { return maze.room_of(next) != maze.room_of(cell); });
}

void expect_markers_and_cells(const Floor& floor) {
  const Maze& maze = floor.maze;
  const ThingMap& things = floor.contents.things;
  EXPECT_FALSE(things.contains(maze.idx(maze.start))) << "a thing on the start";
  EXPECT_EQ(things.at(maze.idx(maze.key)).kind, Thing::KEY);
  EXPECT_EQ(things.at(maze.idx(maze.stairs)).kind, Thing::STAIRS);
  for (Point door : maze.doors) EXPECT_FALSE(things.contains(maze.idx(door))) << "a thing on a door cell";
  // Only traps are barred from the cells one open step from the start; other things may lie there.
  // Enemies are kept off these cells further down.
  const std::vector<Point> safe = maze.open_neighbors(maze.start);
  for (const auto& [index, thing] : things) {
    // The map key and the cell stored in the thing have to agree, since lookups go by index.
    EXPECT_EQ(maze.idx(thing.at), index);
    EXPECT_TRUE(maze.is_active(thing.at)) << "a thing on an inactive cell";
    if (holds(safe, thing.at)) {
      EXPECT_NE(thing.kind, Thing::TRAP) << "a trap beside the start";
    }
  }
  for (const Enemy& enemy : floor.contents.enemies) {
    EXPECT_TRUE(maze.is_active(enemy.at)) << "an enemy on an inactive cell";
    EXPECT_FALSE(holds(safe, enemy.at) || enemy.at == maze.start) << "an enemy at the start";
    // An enemy may share its cell with a thing as long as that thing does not block.
    EXPECT_FALSE(things.contains(maze.idx(enemy.at)) && things.at(maze.idx(enemy.at)).blocks());
  }
}

void expect_enemies_in_order(const Floor& floor, int32_t depth) {
  const PopulateResult& contents = floor.contents;
  const size_t wizards = contents.elites.size();
  // Each wizard room covers 5 x 5 cells, so 50 wizard cells stand for two rooms and two elites.
  EXPECT_EQ(wizards, floor.maze.wizard_cells().size() / (Wizard::SIZE * Wizard::SIZE));
  for (size_t i = 0; i < contents.enemies.size(); ++i) {
    EXPECT_EQ(contents.enemies[i].id, depth * 1000 + 1 + static_cast<int64_t>(i));
    // With six enemies and two wizards this holds for indices 4 and 5. Adding on the left avoids
    // an unsigned subtraction, and with no wizards it is false for every index.
    const bool among_last = i + wizards >= contents.enemies.size();
    EXPECT_EQ(contents.enemies[i].kind == Enemy::WIZARD, among_last) << "wizard bodies come after the rolled enemies";
  }
  // The body handed over by the spawn must have moved into the enemy list, so that it is not kept
  // twice.
  for (const Wizard& elite : contents.elites) EXPECT_FALSE(elite.body.has_value());
}

void expect_wall_traps(const Floor& floor) {
  const Maze& maze = floor.maze;
  for (const WallTrap& trap : floor.contents.traps) {
    EXPECT_TRUE(maze.is_large_room(trap.room));
    EXPECT_NE(maze.kind_of_room(trap.room), Maze::ROOM_WIZARD);
    for (Point cell : trap.lane) EXPECT_FALSE(holds(maze.doors, cell)) << "a wall trap lane through a door cell";
    // The lane begins right at the trap's wall: looking back from its first cell, against the
    // firing direction, the way is closed.
    EXPECT_FALSE(maze.is_open(trap.lane.front(), Maze::dir_opposite(trap.dir)));
  }
  for (int32_t index : floor.contents.lane_crates) {
    const Point cell = maze.cell_at(index);
    EXPECT_EQ(floor.contents.things.at(index).kind, Thing::CRATE);
    // A crate on a doorway could block the way into the room, so lane crates have to stand further
    // in.
    EXPECT_FALSE(opens_out_of_its_room(maze, cell)) << "a lane crate on a doorway";
    const bool on_a_lane = std::any_of(floor.contents.traps.begin(), floor.contents.traps.end(),
                                       [&](const WallTrap& trap) { return trap.in_lane(cell); });
    EXPECT_TRUE(on_a_lane);
  }
}

void expect_cracks(const Floor& floor, int32_t depth) {
  const Maze& maze = floor.maze;
  // The count is an upper limit; a floor with too few fitting cells gets fewer cracks.
  EXPECT_LE(static_cast<int32_t>(floor.cracks.size()), Cracks::count_for(depth));
  CellSet cracked;
  for (Point cell : floor.cracks) cracked.insert(maze.idx(cell));
  const std::vector<Point> beside_start = maze.open_neighbors(maze.start);
  for (Point cell : floor.cracks) {
    EXPECT_EQ(floor.contents.things.at(maze.idx(cell)).kind, Thing::CRACK);
    EXPECT_LT(maze.room_of(cell), 0) << "a crack in a room";
    EXPECT_GE(maze.openings(cell), 2) << "a crack on a dead end";
    EXPECT_FALSE(holds(beside_start, cell) || cell == maze.start || cell == maze.key || cell == maze.stairs);
    for (const Enemy& enemy : floor.contents.enemies) EXPECT_NE(enemy.at, cell) << "a crack under an enemy";
    // Neighbours are taken by position, walls or not, so two cracks may not lie next to each other
    // even with a closed wall between them.
    for (int32_t d : DIRECTIONS) {
      if (maze.has_neighbor(cell, d)) {
        EXPECT_FALSE(cracked.contains(maze.idx(maze.neighbor_cell(cell, d)))) << "two cracks side by side";
      }
    }
  }
  EXPECT_TRUE(maze.connected_except(cracked)) << "the cracks cut the floor apart";
  const CellSet wizard = maze.wizard_cells();
  // The connectivity check above may still pass through a wizard room, so a crack on the only way
  // around one would go unnoticed there. Here the cells reached while avoiding wizard rooms, less
  // the cracks themselves, must equal those reached while avoiding both. A corridor cell lost
  // behind a crack makes the two sets differ.
  CellSet walls = wizard;
  walls.insert(cracked.begin(), cracked.end());
  CellSet free = maze.reach_except(maze.start, wizard);
  for (int32_t index : cracked) free.erase(index);
  EXPECT_EQ(maze.reach_except(maze.start, walls), free) << "a crack cut off cells reached around the wizard rooms";
}

TEST(ContentsProperty, GeneratedFloorsAreFilledAndCrackedWithinTheRules) {
  // Totals over all 560 floors. Many checks loop over lists that may be empty on a single floor
  // and would then pass without testing anything.
  int32_t cracks = 0;
  int32_t wizards = 0;
  int32_t lane_crates = 0;
  for (int64_t seed = 1; seed <= 40; ++seed) {
    for (int32_t depth = 1; depth <= 7; ++depth) {
      for (bool rooms : {false, true}) {
        const bool interiors = rooms && depth >= 5;
        // The checks sit in shared helpers, so this names the floor in their failure messages.
        SCOPED_TRACE("seed " + std::to_string(seed) + " depth " + std::to_string(depth) + (rooms ? " rooms" : ""));
        const Floor floor = build(seed, depth, rooms, interiors);
        expect_markers_and_cells(floor);
        expect_enemies_in_order(floor, depth);
        expect_wall_traps(floor);
        expect_cracks(floor, depth);
        cracks += static_cast<int32_t>(floor.cracks.size());
        wizards += static_cast<int32_t>(floor.contents.elites.size());
        lane_crates += static_cast<int32_t>(floor.contents.lane_crates.size());
      }
    }
  }
  // The table reaches every rule it checks.
  EXPECT_GT(cracks, 0);
  EXPECT_GT(wizards, 0);
  EXPECT_GT(lane_crates, 0);
}

}  // namespace
}  // namespace game
