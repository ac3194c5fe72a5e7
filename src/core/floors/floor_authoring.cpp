// Starting floors and snapshots for a floor editor.
#include <algorithm>
#include <climits>

#include "base/rng.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/floor_data.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// A knob is recorded only when it is set. A set rooms knob replaces the plain flag, since both are
// stored under "rooms".
Dict origin_of(int64_t seed, int64_t depth, bool rooms, const GeneratorKnobs& knobs) {
  Dict origin{{"seed", seed}, {"depth", depth}, {"rooms", rooms}};
  if (knobs.rooms) origin.set("rooms", *knobs.rooms);
  if (knobs.interiors) origin.set("interiors", *knobs.interiors);
  if (knobs.active) origin.set("active", *knobs.active);
  if (knobs.loops) origin.set("loops", *knobs.loops);
  return origin;
}

}  // namespace

FloorData FloorData::generate(int64_t seed, int32_t width, int32_t height, int64_t depth, bool rooms,
                              const GeneratorKnobs& knobs) {
  // The resolved seed feeds the generator and also goes into the origin, so a floor asked for with
  // seed 0 still records the seed it was made from.
  const int64_t resolved = MazeGenerator::resolve_seed(seed);
  Rng rng(resolved);
  FloorData floor;
  // Only the maze generator gets this clamped depth, 0 when rooms are off; populating and cracking
  // take the depth as given.
  const int32_t room_floor = rooms ? static_cast<int32_t>(std::clamp<int64_t>(depth, 0, INT32_MAX)) : 0;
  floor.maze = MazeGenerator::generate_with(rng, width, height, room_floor, knobs);
  // The maze, its contents and the cracks draw from one generator in this order. Swapping steps or
  // adding a draw changes the floor a seed gives.
  PopulateResult filled = Populate::fill(rng, floor.maze, depth, 1);
  floor.things = std::move(filled.things);
  floor.enemies = std::move(filled.enemies);
  floor.traps = std::move(filled.traps);
  Cracks::place(rng, floor.maze, floor.things, floor.enemies, depth);
  floor.origin = origin_of(resolved, depth, rooms, knobs);
  return floor;
}

FloorData FloorData::blank(int32_t width, int32_t height) {
  FloorData floor;
  // The three cells of the top row need a width of three; no file holds a side beyond the bounds.
  floor.maze = Maze(std::clamp(width, MIN_SIDE, MAX_SIDE), std::clamp(height, MIN_SIDE, MAX_SIDE));
  floor.maze.active.assign(static_cast<size_t>(floor.maze.cell_count()), 0);
  floor.maze.start = {0, 0};
  floor.maze.key = {1, 0};
  floor.maze.stairs = {2, 0};
  for (const Point cell : {floor.maze.start, floor.maze.key, floor.maze.stairs}) {
    floor.maze.active[static_cast<size_t>(floor.maze.idx(cell))] = 1;
  }
  floor.maze.open_wall(floor.maze.start, DIR_E);
  floor.maze.open_wall(floor.maze.key, DIR_E);
  // Runs once key and stairs have their cells, because it makes their things from those markers.
  floor.sync_markers();
  return floor;
}

std::optional<FloorData> FloorData::from_run(const Run& run) {
  FloorData floor;
  floor.maze = run.maze;
  floor.things = run.things;
  floor.enemies = run.enemies;
  floor.traps = run.traps;
  // Copying writes the dictionary form and reads it back, so the result holds just what that form
  // keeps, and its enemies are numbered anew from 1.
  return floor.copy();
}

CellSet FloorData::pit_cells() const {
  CellSet pits;
  for (const auto& [index, thing] : things) {
    if (thing.kind == Thing::CRACK || thing.kind == Thing::HOLE) pits.insert(index);
  }
  return pits;
}

}  // namespace game
