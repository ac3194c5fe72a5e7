// The key cell, and the door cell of every door room through which the hero enters an interior.
#include <algorithm>
#include <array>

#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::active_at;
using generator::draw_best;
using generator::draw_index;
using generator::for_cells;
using generator::openings_at;

namespace {

// Whether the room has a doorway on side d: a cell of it open in direction d onto a cell outside it.
bool side_has_doorway(const Maze& maze, int32_t room_id, int32_t d) {
  bool found = false;
  for_cells(maze.rooms[room_id], [&](Point cell) {
    found = found || (maze.is_open(cell, d) && maze.room_of(maze.neighbor_cell(cell, d)) != room_id);
  });
  return found;
}

}  // namespace

void MazeGenerator::_place_key(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  _wall_distances(maze, maze.start, -1, ws, ws.from_start);
  _wall_distances(maze, maze.stairs, -1, ws, ws.from_stairs);
  _wizard_free_reach(maze, ws, ws.reach_steps);
  const int32_t start = maze.idx(maze.start);
  const int32_t stairs = maze.idx(maze.stairs);
  const auto free = [&](int32_t i) { return ws.reach_steps[i] >= 0; };
  // The pools, most wanted first: free dead ends, free corridor cells, free cells, cells outside wizard rooms.
  const auto in_pool = [&](int32_t pool, int32_t i) {
    if (!active_at(maze, i) || i == start || i == stairs) return false;
    const Point cell = maze.cell_at(i);
    switch (pool) {
      case 0:
        return free(i) && openings_at(maze, i) == 1;
      case 1:
        return free(i) && maze.room_of(cell) < 0;
      case 2:
        return free(i);
      default:
        return !maze.in_wizard_room(cell);
    }
  };
  const auto score = [&](int32_t i) { return std::min(ws.from_start[i], ws.from_stairs[i]); };
  for (int32_t pool = 0; pool < 4; ++pool) {
    const int32_t key = draw_best(
        rng, maze.cell_count(), [&](int32_t i) { return in_pool(pool, i); }, score);
    if (key >= 0) {
      maze.key = maze.cell_at(key);
      return;
    }
  }
}

void MazeGenerator::_place_doors(Rng& rng, Maze& maze, std::span<const int32_t> door_rooms, GeneratorWorkspace& ws) {
  maze.doors.clear();
  _wall_distances(maze, maze.start, -1, ws, ws.from_start);
  const auto far_marker_free = [&](Point cell) {
    return cell != maze.start && cell != maze.key && cell != maze.stairs &&
           ws.from_start[maze.idx(cell)] >= DOOR_MIN_STEPS;
  };
  for (int32_t id : door_rooms) {
    const std::array<Point, 5> spots = door_spots(maze.rooms[id]);
    std::array<Point, 4> sides;
    int32_t qualifying = 0;
    for (int32_t d : DIRECTIONS) {
      if (far_marker_free(spots[d + 1]) && !side_has_doorway(maze, id, d)) sides[qualifying++] = spots[d + 1];
    }
    const Point centre = spots[0];
    const bool centre_fit = far_marker_free(centre);
    const int32_t coin = draw_index(rng, 2);
    if (qualifying > 0 && (coin == 1 || !centre_fit)) {
      maze.doors.push_back(sides[draw_index(rng, qualifying)]);
    } else if (centre != maze.key && centre != maze.stairs) {
      // A door over the key or the stairs would later hide it, so such a centre gives the room no door
      // cell: the attempt then fails its door count. This changes which attempts are accepted, so it is
      // part of what a stored floor means.
      maze.doors.push_back(centre);
    }
  }
}

}  // namespace game
