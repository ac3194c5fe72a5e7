// Rows of floor contents: generated floors filled and cracked, with their content hashes, and the Wizard's arena.
#include <fmt/format.h>

#include "base/hash.hpp"
#include "base/rng.hpp"
#include "base/text_form.hpp"
#include "core/bosses/wizard.hpp"
#include "core/bosses/wizard_arena.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/floor_hash.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/floors/populate.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

// Fills generated floors and prints a hash of each maze with its contents, then does the same for
// an arena per seed. One generator passes through generation, filling and cracking in that order,
// so an extra draw in an early stage shifts the later ones. The signatures of things, enemies and
// traps are collected in container order and hashed together with the maze; cracks and elites are
// printed beside the hash.
FloorHash::Signatures signatures_of(const ThingMap& things, const std::vector<Enemy>& enemies,
                                    const std::vector<WallTrap>& traps) {
  FloorHash::Signatures signatures;
  for (const auto& [index, thing] : things) signatures.things.push_back(thing.signature());
  for (const Enemy& enemy : enemies) signatures.enemies.push_back(enemy.signature());
  for (const WallTrap& trap : traps) signatures.wall_traps.push_back(trap.signature());
  return signatures;
}

Value cells(const std::vector<Point>& points) {
  Array items;
  for (Point p : points) items.push_back(p);
  return items;
}

}  // namespace

void contents_rows() {
  for (int64_t depth = 1; depth <= 7; ++depth)
    line(fmt::format("band {} {}", depth, real_text(Populate::enemy_band(depth))));
  for (int64_t seed : {1, 2, 42}) {
    for (int64_t depth = 1; depth <= 7; ++depth) {
      for (int32_t room_floor : {0, static_cast<int32_t>(depth)}) {
        // Seeded afresh for each depth and room setting, so a row can be reproduced without
        // running those before it.
        Rng rng(seed);
        Maze maze = MazeGenerator::generate_with(rng, 9, 12, room_floor);
        // The fourth argument keeps depths a thousand apart: depth 3 passes 3001.
        PopulateResult result = Populate::fill(rng, maze, depth, depth * 1000 + 1, Populate::MAX_CRATES, maze.doors);
        // Placed after filling because it takes the things and enemies already on the floor.
        std::vector<Point> cracks = Cracks::place(rng, maze, result.things, result.enemies, depth);
        std::string elites;
        for (const Wizard& elite : result.elites) elites += elite.signature() + ";";
        line(fmt::format("contents {} depth {} rooms {} floor {} cracks {} elites {}", seed, depth, room_floor,
                         hex8(FloorHash::of(maze, signatures_of(result.things, result.enemies, result.traps))),
                         text_form(cells(cracks)), elites));
      }
    }
    // A new generator keeps the arena row independent of the draws made for the floors above.
    Rng rng(seed);
    WizardArena arena = Wizard::_arena(rng, 1, false);
    line(fmt::format("arena {} floor {} elite {}", seed,
                     hex8(FloorHash::of(arena.maze, signatures_of(arena.things, arena.enemies, {}))),
                     arena.elite.signature()));
  }
}

}  // namespace game::determinism
