// The pipeline that joins the mask phase and the wall phase, the retries of floors with interiors, and seeds.
#include "core/floors/maze_generator.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "base/error_log.hpp"
#include "core/floors/generator_kit.hpp"

namespace game {

namespace {

// Start, stairs and a key cell need three active cells.
constexpr int32_t LEAST_ACTIVE = 3;

// A knob value wins even when it is 0; otherwise one loop per nine active cells, at least four: 60
// active cells give 6, 30 give 4.
int32_t loops_for(const Maze& maze, const GeneratorKnobs& knobs) {
  return knobs.loops.value_or(std::max(4, maze.active_count() / 9));
}

}  // namespace

Maze MazeGenerator::generate_with(Rng& rng, int32_t width, int32_t height, int32_t room_floor,
                                  const GeneratorKnobs& knobs, bool interiors) {
  // Each side is clamped before multiplying, so -3 by -3 counts as 0 cells rather than 9, and the
  // 64-bit product cannot overflow.
  if (int64_t{std::max(0, width)} * std::max(0, height) < LEAST_ACTIVE) {
    ErrorLog::report(fmt::format("MazeGenerator: a {}x{} grid is too small for a floor", width, height));
    return Maze(width, height);
  }
  GeneratorWorkspace ws;
  if (!interiors || room_floor <= 0) return _generate_once(rng, width, height, room_floor, knobs, false, ws).maze;
  Attempt attempt;
  for (int32_t tries = 0; tries < DOOR_TRIES; ++tries) {
    // Every try draws on from where the last one stopped, so the number of failed tries also
    // decides the generator's state after the call.
    attempt = _generate_once(rng, width, height, room_floor, knobs, true, ws);
    const bool enough_rooms = !knobs.rooms || static_cast<int64_t>(attempt.maze.rooms.size()) >= *knobs.rooms;
    if (doors_ok(attempt.maze, attempt.planned) && enough_rooms) break;
  }
  return attempt.maze;
}

int64_t MazeGenerator::resolve_seed(int64_t seed_value) {
  if (seed_value != 0) return seed_value;
  Rng fresh(static_cast<int64_t>(fresh_seed()));
  // The low 31 bits can all be zero, and 0 asks for a fresh seed, so it is raised to 1.
  return std::max<int64_t>(1, fresh.raw() & 0x7fffffffu);
}

Maze MazeGenerator::generate(int64_t seed_value, int32_t width, int32_t height) {
  const int64_t seed = resolve_seed(seed_value);
  Rng rng(seed);
  Maze maze = generate_with(rng, width, height);
  // Stores the resolved seed, not the argument, so a floor made from 0 can be built again.
  maze.seed_value = seed;
  return maze;
}

bool MazeGenerator::doors_ok(const Maze& maze, int32_t planned) {
  // With nothing planned and no door cells this passes, and so does the check over the empty list
  // below.
  if (static_cast<int64_t>(maze.doors.size()) != planned) return false;
  GeneratorWorkspace ws;
  _wall_distances(maze, maze.start, -1, ws, ws.from_start);
  _wizard_free_reach(maze, ws, ws.reach_steps);
  return std::all_of(maze.doors.begin(), maze.doors.end(), [&](Point door) {
    if (!maze.in_bounds(door)) return false;
    const int32_t i = maze.idx(door);
    // Both arrays hold -1 for unreached cells. A door 6 steps away whose only way leads through a
    // wizard room has -1 in reach_steps and fails.
    return ws.from_start[i] >= DOOR_MIN_STEPS && ws.reach_steps[i] >= 0;
  });
}

MazeGenerator::Attempt MazeGenerator::_generate_once(Rng& rng, int32_t width, int32_t height, int32_t room_floor,
                                                     const GeneratorKnobs& knobs, bool interiors,
                                                     GeneratorWorkspace& ws) {
  Attempt attempt;
  attempt.maze = Maze(width, height);
  Maze& maze = attempt.maze;
  // The floor of three still fits the grid, since generate_with turns smaller grids away.
  const int32_t target = std::max(LEAST_ACTIVE, active_target(width, height, knobs.active.value_or(ACTIVE_FRACTION)));
  maze.start = _grow_mask(rng, maze, target, ws);
  const bool rooms = room_floor > 0;
  if (rooms) attempt.door_rooms = _place_rooms(rng, maze, room_floor, target, interiors, knobs, attempt.planned, ws);
  _repair_necks(rng, maze, ws);
  if (rooms) {
    _carve_rooms(rng, maze, ws);
    _open_rooms(rng, maze, ws);
  } else {
    _carve(rng, maze, ws);
  }
  // The default loop count reads the mask here, after room placing and neck repair have changed
  // it.
  _braid(rng, maze, loops_for(maze, knobs), ws);
  _guarantee_two_routes(rng, maze, attempt.door_rooms, ws);
  if (rooms) {
    _cap_doors(rng, maze, true, ws);
    _skirt_wizard_rooms(rng, maze, ws);
  }
  _place_key(rng, maze, ws);
  if (!attempt.door_rooms.empty()) _place_doors(rng, maze, attempt.door_rooms, ws);
  return attempt;
}

}  // namespace game
