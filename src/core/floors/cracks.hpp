#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"

namespace game {

class Run;

// Floor cracks: how many a generated floor gets, where they go (corridor cells only, never where they could
// cut the floor apart) and where a hero falling through one lands. A crack is a thing of kind CRACK.
class Cracks {
 public:
  // The damage of a failed tell after a fall.
  static constexpr int64_t FALL_DAMAGE = 1;
  static constexpr int32_t MAX_COUNT = 3;

  // None before depth 5 and on the elite and boss depths, then one more every ELITE_EVERY depths up to
  // MAX_COUNT.
  static int32_t count_for(int64_t depth);
  // Cracks a generated floor, preferring cells on the route from the start to the key and on to the stairs;
  // adds a crack thing per cell to the things and returns the cells in placement order. One draw per crack.
  static std::vector<Point> place(Rng& rng, const Maze& maze, ThingMap& things, const std::vector<Enemy>& enemies,
                                  int64_t depth);
  // Up to n cracks among the given cells, in their order; taken cells stay free.
  static std::vector<Point> place_among(Rng& rng, const Maze& maze, ThingMap& things, const CellSet& taken,
                                        const std::vector<Point>& cells, int32_t n);
  // Where a hero stepping from `from` in direction dir onto the crack at `at` lands: straight on, else one of
  // the two sides (a traced pick on the run's dice when both are free), else back on `from`.
  static Point landing(Run& run, Point at, Point from, int32_t dir);
};

}  // namespace game
