#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "base/rng.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// A seed and a depth of an endless run with rooms on.
struct MedallionFloor {
  int64_t seed = 0;
  int64_t depth = 0;
};

// The first medallion floor, seeds first and then depths 5 to 7, that the test wants; {0, 0} when none is.
inline MedallionFloor first_floor(const std::function<bool(const Run&)>& wanted) {
  for (int64_t seed = 1; seed <= 200; ++seed) {
    for (int64_t depth = 5; depth <= 7; ++depth) {
      const Run run(seed, true, {}, "", depth);
      if (wanted(run)) return {seed, depth};
    }
  }
  return {};
}

// Lays the run's main level out again as its floor was built before the interiors step, and returns the floor
// generator as that step finds it.
inline Rng main_level_only(Run& run) {
  Rng rng(Run::floor_seed(run.seed_value, run.depth));
  const Point size = Run::floor_size(run.depth);
  run.maze =
      MazeGenerator::generate_with(rng, size.x, size.y, run.room_floor_for(run.depth), run.adv_plan(run.depth), true);
  run.maze.seed_value = run.seed_value;
  const int64_t first_id = run.depth * Run::IDS_PER_DEPTH + 1;
  PopulateResult filled = Populate::fill(rng, run.maze, run.depth, first_id, Populate::MAX_CRATES, run.maze.doors);
  run.things = std::move(filled.things);
  run.enemies = std::move(filled.enemies);
  run.traps = std::move(filled.traps);
  run.elites = std::move(filled.elites);
  Cracks::place(rng, run.maze, run.things, run.enemies, run.depth);
  run.next_enemy_id = first_id + static_cast<int64_t>(run.enemies.size());
  run.level = 0;
  run.levels.clear();
  run.interiors.clear();
  run.pieces_needed = 0;
  run.pieces_held = 0;
  run.exit_level = 0;
  return rng;
}

}  // namespace game::testkit
