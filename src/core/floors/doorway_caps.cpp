// Capping the doorways of rooms: closing those beyond ROOM_DOORS where the floor stays in one piece.
#include <algorithm>

#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

void MazeGenerator::_room_doors(const Maze& maze, int32_t room_id, std::vector<CellWall>& out) {
  out.clear();
  generator::for_cells(maze.rooms[room_id], [&](Point cell) {
    for (int32_t d : DIRECTIONS) {
      if (maze.is_open(cell, d) && maze.room_of(maze.neighbor_cell(cell, d)) != room_id) {
        out.push_back({maze.idx(cell), d});
      }
    }
  });
}

int32_t MazeGenerator::_reach_count(const Maze& maze, GeneratorWorkspace& ws) {
  _wall_distances(maze, maze.start, -1, ws, ws.reach_steps);
  return static_cast<int32_t>(
      std::count_if(ws.reach_steps.begin(), ws.reach_steps.end(), [](int32_t step) { return step >= 0; }));
}

void MazeGenerator::_cap_doors(Rng& rng, Maze& maze, bool keep_routes, GeneratorWorkspace& ws) {
  const int32_t total = maze.active_count();
  for (int32_t id = 0; id < static_cast<int64_t>(maze.rooms.size()); ++id) {
    _room_doors(maze, id, ws.doorways);
    _shuffle(rng, ws.doorways);
    int64_t open = static_cast<int64_t>(ws.doorways.size());
    for (const CellWall& doorway : ws.doorways) {
      if (open <= ROOM_DOORS) break;
      const Point cell = maze.cell_at(doorway.cell);
      _set_wall(maze, cell, doorway.dir, true);
      // A closing stands only where every cell is still reached and, once the stairs are chosen, they keep
      // two routes.
      const bool stands = _reach_count(maze, ws) == total && (!keep_routes || _cut_vertex(maze, maze.stairs, ws) < 0);
      if (stands) {
        --open;
      } else {
        _set_wall(maze, cell, doorway.dir, false);
      }
    }
  }
}

void MazeGenerator::_open_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  _open_room_interiors(maze);
  _cap_doors(rng, maze, false, ws);
}

}  // namespace game
