// Carving passages through the final mask until every active cell is reached from the first one.
#include <array>

#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::active_at;
using generator::active_neighbor;
using generator::cells_of;
using generator::draw_index;
using generator::for_cells;
using generator::open_at;
using generator::room_at;

namespace {

// The entry at a raw draw mod the number of active cells, in index order.
int32_t draw_active_cell(Rng& rng, const Maze& maze) {
  int32_t pick = draw_index(rng, maze.active_count());
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (active_at(maze, i) && pick-- == 0) return i;
  }
  return -1;
}

// The unvisited active neighbour of a cell in direction d, or -1.
int32_t unvisited_neighbor(const Maze& maze, int32_t cell, int32_t d, const GeneratorWorkspace& ws) {
  const int32_t next = active_neighbor(maze, cell, d);
  return next >= 0 && ws.visited[next] == 0 ? next : -1;
}

// Opens the wall from the cell in direction d and returns the neighbour's index.
int32_t open_toward(Maze& maze, int32_t cell, int32_t d) {
  const Point at = maze.cell_at(cell);
  maze.open_wall(at, d);
  return maze.idx(maze.neighbor_cell(at, d));
}

// The directions from a cell to its unvisited active neighbours, in direction order.
struct Options {
  std::array<int32_t, 4> dirs{};
  int32_t count = 0;

  void add(int32_t d) { dirs[count++] = d; }
};

Options ways_out(const Maze& maze, int32_t cell, const GeneratorWorkspace& ws) {
  Options options;
  for (int32_t d : DIRECTIONS) {
    if (unvisited_neighbor(maze, cell, d, ws) >= 0) options.add(d);
  }
  return options;
}

}  // namespace

void MazeGenerator::_set_wall(Maze& maze, Point cell, int32_t d, bool closed) {
  if (!closed) {
    maze.open_wall(cell, d);
    return;
  }
  if (!maze.in_bounds(cell)) return;
  maze.walls[maze.idx(cell)] |= static_cast<uint8_t>(Maze::dir_bit(d));
  const Point next = maze.neighbor_cell(cell, d);
  if (maze.in_bounds(next)) maze.walls[maze.idx(next)] |= static_cast<uint8_t>(Maze::dir_bit(Maze::dir_opposite(d)));
}

void MazeGenerator::_closed_walls(const Maze& maze, bool room_border_filter, std::vector<CellWall>& out) {
  out.clear();
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (!active_at(maze, i)) continue;
    for (int32_t d : {DIR_N, DIR_W}) {
      const int32_t next = active_neighbor(maze, i, d);
      if (next < 0 || open_at(maze, i, d)) continue;
      if (room_border_filter && room_at(maze, i) != room_at(maze, next)) continue;
      out.push_back({i, d});
    }
  }
}

void MazeGenerator::_carve(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  ws.visited.assign(cells_of(maze), 0);
  ws.stack.clear();
  const int32_t first = draw_active_cell(rng, maze);
  ws.visited[first] = 1;
  ws.stack.push_back(first);
  while (!ws.stack.empty()) {
    const int32_t top = ws.stack.back();
    const Options options = ways_out(maze, top, ws);
    if (options.count == 0) {
      ws.stack.pop_back();
      continue;
    }
    const int32_t next = open_toward(maze, top, options.dirs[draw_index(rng, options.count)]);
    ws.visited[next] = 1;
    ws.stack.push_back(next);
  }
}

void MazeGenerator::_open_room_interiors(Maze& maze) {
  for (int32_t id = 0; id < static_cast<int64_t>(maze.rooms.size()); ++id) {
    for_cells(maze.rooms[id], [&](Point cell) {
      for (int32_t d : {DIR_E, DIR_S}) {
        if (maze.room_of(maze.neighbor_cell(cell, d)) == id) maze.open_wall(cell, d);
      }
    });
  }
}

void MazeGenerator::_count_door(const Maze& maze, int32_t a, int32_t b, std::vector<int32_t>& counts) {
  const int32_t room_a = maze.room_of(maze.cell_at(a));
  const int32_t room_b = maze.room_of(maze.cell_at(b));
  if (room_a == room_b) return;
  if (room_a >= 0) ++counts[room_a];
  if (room_b >= 0) ++counts[room_b];
}

void MazeGenerator::_carve_enter(Rng& rng, const Maze& maze, int32_t cell, GeneratorWorkspace& ws) {
  const int32_t id = maze.room_of(maze.cell_at(cell));
  if (id < 0) {
    ws.visited[cell] = 1;
    ws.stack.push_back(cell);
    return;
  }
  // A room is entered whole, its cells pushed in shuffled order, so the last of them is explored first.
  ws.room_order.clear();
  for_cells(maze.rooms[id], [&](Point at) { ws.room_order.push_back(maze.idx(at)); });
  _shuffle(rng, ws.room_order);
  for (int32_t at : ws.room_order) {
    ws.visited[at] = 1;
    ws.stack.push_back(at);
  }
}

void MazeGenerator::_carve_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  _open_room_interiors(maze);
  ws.visited.assign(cells_of(maze), 0);
  ws.stack.clear();
  ws.door_counts.assign(maze.rooms.size(), 0);
  const int32_t entry = draw_active_cell(rng, maze);
  _carve_enter(rng, maze, entry, ws);
  const auto may_reach_out = [&](int32_t cell) {
    const int32_t id = maze.room_of(maze.cell_at(cell));
    return id < 0 || ws.door_counts[id] < ROOM_DOORS;
  };
  for (;;) {
    while (!ws.stack.empty()) {
      const int32_t top = ws.stack.back();
      const Options options = may_reach_out(top) ? ways_out(maze, top, ws) : Options{};
      if (options.count == 0) {
        ws.stack.pop_back();
        continue;
      }
      const int32_t next = open_toward(maze, top, options.dirs[draw_index(rng, options.count)]);
      _count_door(maze, top, next, ws.door_counts);
      _carve_enter(rng, maze, next, ws);
    }
    // Join: the first unvisited cell beside the carved part reaches into it, through a corridor cell when
    // it can, and carving resumes from there.
    int32_t joining = -1;
    Options options;
    for (int32_t i = 0; i < maze.cell_count() && options.count == 0; ++i) {
      if (!active_at(maze, i) || ws.visited[i] != 0) continue;
      joining = i;
      Options outside;
      for (int32_t d : DIRECTIONS) {
        const int32_t next = active_neighbor(maze, i, d);
        if (next < 0 || ws.visited[next] == 0) continue;
        options.add(d);
        if (room_at(maze, next) < 0) outside.add(d);
      }
      if (outside.count > 0) options = outside;
    }
    if (options.count == 0) return;
    const int32_t next = open_toward(maze, joining, options.dirs[draw_index(rng, options.count)]);
    _count_door(maze, joining, next, ws.door_counts);
    _carve_enter(rng, maze, joining, ws);
  }
}

}  // namespace game
