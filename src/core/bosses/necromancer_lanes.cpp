#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"

namespace game {

CellSet Necromancer::lane_cells(const Run& run) {
  CellSet cells;
  for (const WallTrap& trap : run.traps) {
    for (Point cell : trap.lane) cells.insert(run.maze.idx(cell));
  }
  return cells;
}

}  // namespace game
