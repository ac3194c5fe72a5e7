/*
 * Builds the small fixed floor of a lab run: an open room of 5 by 4 cells with a trap, a crack and
 * one foe in it.
 */
#include "lab_room.hpp"

#include "core/floors/direction.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing.hpp"

namespace game::corpus {

namespace {

constexpr int32_t WIDTH = 5;
constexpr int32_t ROWS = 4;

}  // namespace

FloorData lab_room(int32_t foe_kind) {
  FloorData floor;
  floor.id = "lab";
  Maze& maze = floor.maze;
  // The extra row stays inactive. The key and the stairs are put there, in row 4, outside the 5 *
  // 4 = 20 active cells of the room.
  maze.resize(WIDTH, ROWS + 1);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 0);
  for (int32_t i = 0; i < WIDTH * ROWS; ++i) maze.active[static_cast<size_t>(i)] = 1;
  for (int32_t i = 0; i < WIDTH * ROWS; ++i) {
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  maze.start = {2, 2};
  maze.key = {0, ROWS};
  maze.stairs = {1, ROWS};
  for (const auto& [kind, cell] : {std::pair{Thing::TRAP, Point{1, 2}}, std::pair{Thing::CRACK, Point{2, 1}}}) {
    floor.things.emplace(maze.idx(cell), Thing::make(kind, cell));
  }
  floor.sync_markers();
  floor.enemies.push_back(Enemy::make_plain(foe_kind, 1, LAB_FOE_CELL));
  return floor;
}

}  // namespace game::corpus
