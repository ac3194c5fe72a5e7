#include "core/floors/interior.hpp"

#include <algorithm>
#include <utility>

#include "core/floors/cell_picks.hpp"
#include "core/floors/cut_cells.hpp"
#include "core/floors/populate.hpp"
#include "core/rules/thing.hpp"

namespace game {
namespace {

// The layout before the contents: the grid, where the hero arrives and, with two rooms, the second room's cell
// at the corridor.
struct Layout {
  Maze maze;
  Point arrival = Interior::NO_CELL;
  Point joint = Interior::NO_CELL;
};

// The one-room layouts by the side of the stub: grid size, the wizard room's top-left and the arrival cell.
struct Stub {
  Point grid;
  Point room;
  Point arrival;
};
constexpr std::array<Stub, 4> STUBS = {{
    {{5, 6}, {0, 1}, {2, 0}},
    {{6, 5}, {0, 0}, {5, 2}},
    {{5, 6}, {0, 0}, {2, 5}},
    {{6, 5}, {1, 0}, {0, 2}},
}};

using cell_picks::has_enemy;
using cell_picks::holds;
using cell_picks::raw_pick;

// Every wall closed, every cell inactive and outside rooms, no markers.
Maze blank_grid(Point size) {
  Maze maze(size.x, size.y);
  const size_t cells = static_cast<size_t>(maze.cell_count());
  maze.active.assign(cells, 0);
  maze.room.assign(cells, -1);
  maze.start = Interior::NO_CELL;
  maze.key = Interior::NO_CELL;
  maze.stairs = Interior::NO_CELL;
  return maze;
}

void activate(Maze& maze, Point cell) { maze.active[static_cast<size_t>(maze.idx(cell))] = 1; }

void add_room(Maze& maze, Rect rect, int32_t kind) {
  const int32_t id = static_cast<int32_t>(maze.rooms.size());
  maze.rooms.push_back(rect);
  maze.room_kind.push_back(kind);
  for (Point cell : maze.room_cells(id)) {
    maze.room[static_cast<size_t>(maze.idx(cell))] = id;
    activate(maze, cell);
  }
}

// Rooms in id order, cells row by row, east and south where the neighbour is in the same room.
void open_rooms(Maze& maze) {
  for (int32_t id = 0; id < static_cast<int32_t>(maze.rooms.size()); ++id) {
    for (Point cell : maze.room_cells(id)) {
      for (int32_t d : {DIR_E, DIR_S}) {
        if (maze.room_of(maze.neighbor_cell(cell, d)) == id) maze.open_wall(cell, d);
      }
    }
  }
}

// The hero arrives as far from the corridor as the second room allows.
Point farthest_from(Rng& rng, const Maze& maze, Point joint) {
  std::vector<Point> farthest;
  int64_t best = -1;
  for (Point cell : maze.room_cells(Interior::SECOND_ROOM)) {
    const int64_t distance = manhattan(cell, joint);
    if (distance > best) farthest.clear();
    if (distance >= best) {
      best = distance;
      farthest.push_back(cell);
    }
  }
  return farthest[raw_pick(rng, farthest.size())];
}

Layout two_room_layout(Rng& rng) {
  const Point size = Interior::SECOND_SIZES[raw_pick(rng, Interior::SECOND_SIZES.size())];
  const int32_t length = static_cast<int32_t>(rng.range(Interior::CORRIDOR_MIN, Interior::CORRIDOR_MAX));
  const bool wizard_on_top = rng.raw() % 2 == 0;
  const int32_t left = static_cast<int32_t>(rng.range(0, Interior::ELITE_SIZE - size.x));
  const int32_t column = static_cast<int32_t>(rng.range(left, left + size.x - 1));

  const int32_t side = Interior::ELITE_SIZE;
  Layout layout{blank_grid({side, side + length + size.y})};
  Maze& maze = layout.maze;
  const int32_t elite_top = wizard_on_top ? 0 : size.y + length;
  const int32_t second_top = wizard_on_top ? side + length : 0;
  const int32_t corridor_top = wizard_on_top ? side : size.y;
  add_room(maze, {0, elite_top, side, side}, Maze::ROOM_WIZARD);
  add_room(maze, {left, second_top, size.x, size.y}, Maze::ROOM_NORMAL);
  for (int32_t y = corridor_top; y < corridor_top + length; ++y) activate(maze, {column, y});
  layout.joint = {column, wizard_on_top ? second_top : size.y - 1};
  open_rooms(maze);

  // From the joint through the corridor into the wizard room.
  const int32_t toward = wizard_on_top ? DIR_N : DIR_S;
  Point cell = layout.joint;
  for (int32_t wall = 0; wall <= length; ++wall) {
    maze.open_wall(cell, toward);
    cell = maze.neighbor_cell(cell, toward);
  }
  layout.arrival = farthest_from(rng, maze, layout.joint);
  return layout;
}

Layout one_room_layout(Rng& rng) {
  const size_t side = raw_pick(rng, STUBS.size());
  const Stub& stub = STUBS[side];
  Layout layout{blank_grid(stub.grid), stub.arrival};
  Maze& maze = layout.maze;
  add_room(maze, {stub.room.x, stub.room.y, Interior::ELITE_SIZE, Interior::ELITE_SIZE}, Maze::ROOM_WIZARD);
  activate(maze, stub.arrival);
  open_rooms(maze);
  maze.open_wall(stub.arrival, Maze::dir_opposite(static_cast<int32_t>(side)));
  maze.peeks.set(stub.arrival, Interior::ELITE_ROOM);
  return layout;
}

// Away from the arrival, the corridor and the cells beside the arrival, unless nothing else is left.
Point exit_cell(Rng& rng, const Maze& maze, const Layout& layout) {
  const std::vector<Point> beside = maze.open_neighbors(layout.arrival);
  std::vector<Point> pool;
  std::vector<Point> fallback;
  for (Point cell : maze.room_cells(Interior::SECOND_ROOM)) {
    if (cell == layout.arrival) continue;
    fallback.push_back(cell);
    if (cell != layout.joint && !holds(beside, cell)) pool.push_back(cell);
  }
  const std::vector<Point>& choices = pool.empty() ? fallback : pool;
  return choices[raw_pick(rng, choices.size())];
}

// Chests never stand on the way in or out and never cut the second room apart; an empty cell is preferred to a
// coin or a trap, which a chest replaces.
void place_chests(Rng& rng, InteriorBuild& built, Point joint) {
  const Maze& maze = built.maze;
  const std::vector<Point> room = maze.room_cells(Interior::SECOND_ROOM);
  const int64_t count = rng.range(Interior::CHESTS_MIN, Interior::CHESTS_MAX);
  CutCells cuts;
  for (int64_t placed = 0; placed < count; ++placed) {
    cuts.survey_cells(maze, room, built.chests);
    std::vector<Point> pool;
    std::vector<Point> cover;
    for (Point cell : room) {
      if (cell == built.arrive_at || cell == joint || cell == maze.stairs || holds(built.chests, cell) ||
          has_enemy(built.enemies, cell) || !cuts.one_piece_without(maze.idx(cell))) {
        continue;
      }
      auto found = built.things.find(maze.idx(cell));
      if (found == built.things.end()) {
        pool.push_back(cell);
      } else if (found->second.kind == Thing::COIN || found->second.kind == Thing::TRAP) {
        cover.push_back(cell);
      }
    }
    const std::vector<Point>& choices = pool.empty() ? cover : pool;
    if (choices.empty()) return;
    const Point cell = choices[raw_pick(rng, choices.size())];
    built.things[maze.idx(cell)] = Thing::make(Thing::CHEST, cell);
    built.chests.push_back(cell);
  }
}

}  // namespace

InteriorBuild Interior::build(Rng& rng, int64_t depth, int64_t first_id, bool two_rooms, bool exit_inside) {
  Layout layout = two_rooms ? two_room_layout(rng) : one_room_layout(rng);
  Maze& maze = layout.maze;
  maze.start = layout.arrival;
  if (two_rooms && exit_inside) maze.stairs = exit_cell(rng, maze, layout);

  PopulateResult filled = Populate::fill(rng, maze, depth, first_id, Populate::MAX_CRATES, {layout.arrival});
  InteriorBuild built{
      std::move(maze),          std::move(filled.things), std::move(filled.enemies),    std::move(filled.traps),
      std::move(filled.elites), layout.arrival,           two_rooms ? SECOND_ROOM : -1, {}};
  if (two_rooms) place_chests(rng, built, layout.joint);
  return built;
}

}  // namespace game
