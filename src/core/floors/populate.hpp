#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/floors/maze.hpp"
#include "core/floors/populate_result.hpp"
#include "core/rules/enemy.hpp"

namespace game {

// Fills a finished maze with its contents: floor traps, enemies, coins and crates from one ranged draw per
// eligible cell, a guaranteed crate, the wall trap of each large room, the caster of each wizard room, and the
// key and stairs things. It draws on the generator that built the maze, so the contents are as reproducible
// as the maze: every draw below is part of the floor's definition, in its order and with its bounds.
class Populate {
 public:
  // Faces of the cell roll per band point; the roll has 28 points.
  static constexpr int32_t FACES_PER_POINT = 10;
  static constexpr int32_t ROLL_MAX = 279;
  // A trap or enemy spawn blocks the same kind of spawn on the next counted cell.
  static constexpr int32_t SPAWN_COOLDOWN = 2;
  static constexpr int32_t TRAP_BAND = 2;
  static constexpr int32_t COIN_BAND = 4;
  static constexpr int32_t CRATE_BAND = 1;
  // The enemy band grows as BASE_ENEMY_BAND + ENEMY_GROWTH_K * d * ln d up to MAX_ENEMY_BAND.
  static constexpr double BASE_ENEMY_BAND = 2.0;
  static constexpr double ENEMY_GROWTH_K = 0.545;
  static constexpr double MAX_ENEMY_BAND = 7.0;
  // That band for depths 1 to 6 and its faces (band * 10, halves away from zero). A table, because the
  // logarithm differs between the native and the browser libraries; it reaches the cap at depth 6.
  static constexpr std::array<double, 6> ENEMY_BANDS = {
      2.0, 2.75553042681034, 3.7962310919723596, 5.022121707241362, 6.385718311382924, 7.0};
  static constexpr std::array<int32_t, 6> ENEMY_FACES = {20, 28, 38, 50, 64, 70};
  static constexpr int32_t MAX_CRATES = 3;
  // Archers in large rooms are switched off: no archer is placed and no draw is made for one.
  static constexpr int32_t ARCHER_ROLL = 1;
  static constexpr bool SPAWN_ARCHERS = false;

  // The maze's start, key and stairs must be set; a key or stairs cell outside the grid means the floor has
  // none. Enemies get the ids first_id, first_id + 1, ... in creation order. The link cells (door cells, an
  // interior's arrival cell) are kept clear like the start and the markers.
  static PopulateResult fill(Rng& rng, const Maze& maze, int64_t depth, int64_t first_id = 1,
                             int32_t max_crates = MAX_CRATES, const std::vector<Point>& links = {});
  // The enemy band in points of 28, and its faces of the cell roll.
  static double enemy_band(int64_t depth);
  static int32_t enemy_faces(int64_t depth);
  // The enemy of an enemy roll outside large rooms: one draw for the kind; a skelly adds its own draws and
  // one more for the open side it faces.
  static Enemy spawn_enemy(Rng& rng, const Maze& maze, int64_t new_id, Point cell, int64_t depth = 1);
};

}  // namespace game
