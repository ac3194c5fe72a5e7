// The Necromancer's crypt, built afresh from the floor generator: corner rooms with their doors, pillars, thin
// walls, arrow lanes, spikes and cracks, then him and his opening summons, and the stairs of a descent floor.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/bosses/necromancer.hpp"
#include "core/floors/cracks.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Room ids are indexes into the maze's rooms and start at 0, so -1 can't clash with one.
constexpr int32_t HALL = -1;

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The active test matters: a pillar keeps its HALL mark in the room table and drops out only by
// being inactive.
bool is_hall(const Maze& maze, Point cell) { return maze.is_active(cell) && maze.room_of(cell) == HALL; }

// Within one step of the start, diagonals included, or the start itself.
bool near_start(Point cell, Point start) { return std::abs(cell.x - start.x) <= 1 && std::abs(cell.y - start.y) <= 1; }

// The list must not be empty. A list of one still costs a draw, which is why single_or_picked
// exists beside it.
template <typename T>
const T& pick_one(Rng& rng, const std::vector<T>& options) {
  const int64_t chosen = rng.range(0, static_cast<int64_t>(options.size()) - 1);
  return options[static_cast<size_t>(chosen)];
}

// Cells come in index order, so the option lists built from them are ordered alike each time and a
// given draw lands on the same cell.
std::vector<Point> hall_cells(const Maze& maze) {
  std::vector<Point> cells;
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (is_hall(maze, maze.cell_at(i))) cells.push_back(maze.cell_at(i));
  }
  return cells;
}

// The walls are closed as well as the cell switched off, so the neighbours' openings no longer
// count a way into the pillar.
void make_pillar(Maze& maze, Point cell) {
  for (int32_t d : DIRECTIONS) MazeGenerator::_set_wall(maze, cell, d, true);
  maze.active[static_cast<size_t>(maze.idx(cell))] = 0;
}

// Whether the crypt stays sound with the change made; the grid is as before afterwards.
template <typename Change>
bool sound_with(Maze& maze, Change change) {
  // Only walls and active flags are saved, so the change tried may touch nothing else in the maze.
  const std::vector<uint8_t> walls = maze.walls;
  const std::vector<uint8_t> active = maze.active;
  change(maze);
  const bool ok = Necromancer::_arena_ok(maze);
  maze.walls = walls;
  maze.active = active;
  return ok;
}

// Draws corners without repeats, then sorts them, so room ids follow the corners' order and not
// the draws'. Drawing 3 and then 0 gives {0, 3}: room 0 is the top-left one, room 1 the
// bottom-right.
std::vector<int32_t> draw_corners(Rng& rng) {
  const int64_t count = rng.range(Necromancer::ROOMS_MIN, Necromancer::ROOMS_MAX);
  std::vector<int32_t> left = {0, 1, 2, 3};
  std::vector<int32_t> chosen;
  for (int64_t n = 0; n < count; ++n) {
    // Drawn even over the last corner left.
    const int64_t index = rng.range(0, static_cast<int64_t>(left.size()) - 1);
    chosen.push_back(left[static_cast<size_t>(index)]);
    left.erase(left.begin() + index);
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

// Marks each cell with its room or the hall, then opens the walls between neighbours with the same
// mark. Walls between a room and the hall are left alone, as those are for open_doors to choose
// from. Looking only east and south meets each pair of neighbours once.
void lay_rooms(Maze& maze, const std::vector<int32_t>& corners) {
  maze.room.assign(static_cast<size_t>(maze.cell_count()), HALL);
  for (int32_t corner : corners) {
    const Point at = Necromancer::ROOM_AT[static_cast<size_t>(corner)];
    const int32_t id = static_cast<int32_t>(maze.rooms.size());
    maze.rooms.push_back(Rect{at.x, at.y, Necromancer::ROOM, Necromancer::ROOM});
    for (Point cell : maze.room_cells(id)) maze.room[static_cast<size_t>(maze.idx(cell))] = id;
  }
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    for (int32_t d : {DIR_E, DIR_S}) {
      const Point next = maze.neighbor_cell(cell, d);
      if (maze.in_bounds(next) && maze.room_of(next) == maze.room_of(cell)) maze.open_wall(cell, d);
    }
  }
}

// A wall, named by the cell on one side of it and the way it lies from there.
struct Edge {
  Point cell;
  int32_t dir;
};

// Opens each room's doors; the hall cells beyond them are the door mouths.
std::vector<Point> open_doors(Rng& rng, Maze& maze) {
  std::vector<Point> mouths;
  for (int32_t id = 0; id < static_cast<int32_t>(maze.rooms.size()); ++id) {
    std::vector<Edge> edges;
    for (Point cell : maze.room_cells(id)) {
      for (int32_t d : DIRECTIONS) {
        const Point next = maze.neighbor_cell(cell, d);
        // A corner room has two sides on the grid's edge, which leaves six walls to the hall.
        // Corner rooms are three cells apart, so the cell beyond is never in another room.
        if (maze.in_bounds(next) && maze.room_of(next) != id) edges.push_back({cell, d});
      }
    }
    for (int32_t door = 0; door < Necromancer::DOORS; ++door) {
      const int64_t index = rng.range(0, static_cast<int64_t>(edges.size()) - 1);
      const Edge edge = edges[static_cast<size_t>(index)];
      // Removed so that the second door can't be the same wall as the first.
      edges.erase(edges.begin() + index);
      maze.open_wall(edge.cell, edge.dir);
      mouths.push_back(maze.neighbor_cell(edge.cell, edge.dir));
    }
  }
  return mouths;
}

// The centre pillar goes up untested and is not part of the count. The others are drawn one by
// one, with the options worked out afresh each time, since one pillar can make another unsound.
// Mouths are kept clear so that no door opens onto a pillar.
void raise_pillars(Rng& rng, Maze& maze, Point start, const std::vector<Point>& mouths) {
  make_pillar(maze, Necromancer::CENTRE);
  const int64_t count = rng.range(Necromancer::PILLARS_MIN, Necromancer::PILLARS_MAX);
  for (int64_t n = 0; n < count; ++n) {
    std::vector<Point> options;
    for (Point cell : hall_cells(maze)) {
      const bool corner =
          std::find(Necromancer::GRID_CORNERS.begin(), Necromancer::GRID_CORNERS.end(), cell) !=
          Necromancer::GRID_CORNERS.end();
      if (corner || near_start(cell, start) || holds(mouths, cell)) continue;
      if (sound_with(maze, [cell](Maze& m) { make_pillar(m, cell); })) options.push_back(cell);
    }
    // With no sound cell left the crypt simply has fewer pillars than were drawn.
    if (options.empty()) return;
    make_pillar(maze, pick_one(rng, options));
  }
}

// Closes up to THIN_WALLS walls between hall cells; doors are never touched. Each pass tests the
// options again, because a hall cell with three openings can lose one but not a second.
void close_thin_walls(Rng& rng, Maze& maze) {
  for (int32_t pass = 0; pass < Necromancer::THIN_WALLS; ++pass) {
    std::vector<Edge> options;
    for (Point cell : hall_cells(maze)) {
      for (int32_t d : {DIR_E, DIR_S}) {
        if (!maze.is_open(cell, d) || !is_hall(maze, maze.neighbor_cell(cell, d))) continue;
        if (sound_with(maze, [cell, d](Maze& m) { MazeGenerator::_set_wall(m, cell, d, true); })) {
          options.push_back({cell, d});
        }
      }
    }
    if (options.empty()) return;
    const Edge wall = pick_one(rng, options);
    MazeGenerator::_set_wall(maze, wall.cell, wall.dir, true);
  }
}

struct LaneCandidate {
  WallTrap lane;
  // One segment is never laid twice, whichever way it flies.
  std::string segment;
};

// A lane starts at a hall cell with a closed wall behind it and flies until a wall or a room stops
// it. Short ones and those crossing the start are dropped, so the hero never begins on a lane.
std::vector<WallTrap> lay_lanes(Rng& rng, const Maze& maze) {
  std::vector<LaneCandidate> candidates;
  for (Point cell : hall_cells(maze)) {
    for (int32_t d : DIRECTIONS) {
      if (maze.is_open(cell, Maze::dir_opposite(d))) continue;
      std::vector<Point> cells = Necromancer::hall_run(maze, cell, d);
      if (cells.size() < Necromancer::LANE_MIN_LEN || holds(cells, maze.start)) continue;
      const bool across = d == DIR_E || d == DIR_W;
      // The west or north end names the segment for both ways of flight. Over (3,0) to (5,0), east
      // has it in front and west at the back, and both give "h3,0".
      const Point end = d == DIR_E || d == DIR_S ? cells.front() : cells.back();
      std::string segment = fmt::format("{}{},{}", across ? "h" : "v", end.x, end.y);
      candidates.push_back({WallTrap::make(-1, d, std::move(cells)), std::move(segment)});
    }
  }
  std::vector<WallTrap> lanes;
  // Drawn even when there is no candidate.
  const int64_t count = rng.range(Necromancer::LANES_MIN, Necromancer::LANES_MAX);
  for (int64_t n = 0; n < count && !candidates.empty(); ++n) {
    const int64_t index = rng.range(0, static_cast<int64_t>(candidates.size()) - 1);
    // A copy, since the erase below removes this very candidate while still comparing against its
    // segment.
    LaneCandidate chosen = candidates[static_cast<size_t>(index)];
    std::erase_if(candidates, [&chosen](const LaneCandidate& c) { return c.segment == chosen.segment; });
    lanes.push_back(std::move(chosen.lane));
  }
  return lanes;
}

// Spikes stay off door mouths, lanes and the start's surroundings. The options are rebuilt for
// each one, so thing_at rules out the spikes already set.
void place_spikes(Rng& rng, Run& run, const std::vector<Point>& mouths, const CellSet& lanes) {
  const Maze& maze = run.maze;
  const int64_t count = rng.range(Necromancer::SPIKES_MIN, Necromancer::SPIKES_MAX);
  for (int64_t n = 0; n < count; ++n) {
    std::vector<Point> options;
    for (Point cell : hall_cells(maze)) {
      if (holds(mouths, cell) || near_start(cell, maze.start) || run.thing_at(cell)) continue;
      if (!lanes.contains(maze.idx(cell))) options.push_back(cell);
    }
    if (options.empty()) return;
    const Point spike = pick_one(rng, options);
    run.things[maze.idx(spike)] = Thing::make(Thing::TRAP, spike);
  }
}

// The start and the cells open to it are passed as taken, and lane cells are left out of the list.
void place_cracks(Rng& rng, Run& run, const CellSet& lanes) {
  const Maze& maze = run.maze;
  CellSet taken{maze.idx(maze.start)};
  for (Point next : maze.open_neighbors(maze.start)) taken.insert(maze.idx(next));
  std::vector<Point> cells;
  for (Point cell : hall_cells(maze)) {
    if (!lanes.contains(maze.idx(cell))) cells.push_back(cell);
  }
  const int64_t count = rng.range(Necromancer::CRACKS_MIN, Necromancer::CRACKS_MAX);
  Cracks::place_among(rng, maze, run.things, taken, cells, static_cast<int32_t>(count));
}

// The cells of the list at the greatest distance, in list order; unreachable cells are never among them.
std::vector<Point> farthest(const Maze& maze, const std::vector<int32_t>& dist, const std::vector<Point>& cells) {
  std::vector<Point> best;
  int32_t most = -1;
  for (Point cell : cells) {
    const int32_t d = dist[static_cast<size_t>(maze.idx(cell))];
    // Ties are kept and a greater distance starts the list over: distances 4, 6, -1, 6 leave the
    // two cells at 6.
    if (d < 0 || d < most) continue;
    if (d > most) best.clear();
    most = d;
    best.push_back(cell);
  }
  return best;
}

// A single cell is taken without a draw.
Point single_or_picked(Rng& rng, const std::vector<Point>& cells) {
  return cells.size() == 1 ? cells.front() : pick_one(rng, cells);
}

// Rooms, lanes and mouths are all open to him; only the start and cells with a thing are not.
// Spikes and cracks must therefore be laid before this is called.
Point his_cell(Rng& rng, const Run& run) {
  const Maze& maze = run.maze;
  const std::vector<int32_t> dist = maze.distances(maze.start);
  std::vector<Point> cells;
  for (Point cell : maze.active_cells()) {
    if (cell != maze.start && !run.thing_at(cell)) cells.push_back(cell);
  }
  return single_or_picked(rng, farthest(maze, dist, cells));
}

// Runs after he and his summons are placed, so that enemy_at keeps the stairs from under them. If
// no cell qualifies, the maze's stairs stay NO_CELL and no thing is added.
void place_stairs(Rng& rng, Run& run, const std::vector<Point>& mouths, const CellSet& lanes) {
  Maze& maze = run.maze;
  const std::vector<int32_t> dist = maze.distances(maze.start);
  std::vector<Point> cells;
  for (Point cell : hall_cells(maze)) {
    if (cell == maze.start || lanes.contains(maze.idx(cell)) || holds(mouths, cell)) continue;
    if (!run.thing_at(cell) && !run.enemy_at(cell)) cells.push_back(cell);
  }
  const std::vector<Point> best = farthest(maze, dist, cells);
  if (best.empty()) return;
  const Point stairs = single_or_picked(rng, best);
  maze.stairs = stairs;
  run.things[maze.idx(stairs)] = Thing::make(Thing::STAIRS, stairs);
}

}  // namespace

// Each step draws from the same generator, so moving, adding or dropping a draw changes everything
// laid after it for a given seed.
Necromancer& Necromancer::build(Run& run, Rng& rng, int64_t first_id, int64_t phase, bool descent_floor) {
  const int64_t p = std::clamp<int64_t>(phase, 1, 3);
  Maze maze(SIZE, SIZE);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  lay_rooms(maze, draw_corners(rng));
  const std::vector<Point> mouths = open_doors(rng, maze);
  // Drawn before the pillars, which must keep clear of it. The edge middles lie on row or column
  // 4, outside every corner room.
  const Point start = EDGE_MIDS[static_cast<size_t>(rng.range(0, 3))];
  raise_pillars(rng, maze, start, mouths);
  close_thin_walls(rng, maze);
  maze.start = start;
  maze.key = NO_CELL;
  maze.stairs = NO_CELL;
  maze.seed_value = run.seed_value;
  run.maze = std::move(maze);
  run.things.clear();

  // Lanes come first because spikes and cracks avoid their cells, and lane_cells reads them from
  // the run.
  run.traps = lay_lanes(rng, run.maze);
  const CellSet lanes = lane_cells(run);
  place_spikes(rng, run, mouths, lanes);
  place_cracks(rng, run, lanes);

  run.enemies.clear();
  auto boss = std::make_unique<Necromancer>();
  Enemy body = Enemy::make_plain(Enemy::NECROMANCER, first_id, his_cell(rng, run));
  // Life by phase agrees with phase_of: starting in phase 2 gives 6 of 8, which phase_of also
  // calls 2.
  body.life = Life(HP, PHASE_START[static_cast<size_t>(p - 1)]);
  body.life.max_hit = HIT_CAP;
  body.dir = DIR_S;
  boss->hp = body.life.current();
  boss->enemy_id = body.id;
  boss->shown_phase = p;
  boss->descent = descent_floor;
  // The body is copied into the run here, so its life, cap and facing have to be set by now.
  run.enemies = {body};
  run.elites.clear();
  // Taken before the move empties the pointer; the object itself stays where it is.
  Necromancer& made = *boss;
  run.boss = std::move(boss);

  const auto& opening = OPENING[static_cast<size_t>(p - 1)];
  // The start stands for the hero's cell, and passing the generator keeps these draws off the
  // run's dice. Ids follow on from his own.
  made._rise(run, {opening.begin(), opening.end()}, start, body.at, &rng, first_id + 1);
  if (descent_floor) place_stairs(rng, run, mouths, lanes);
  return made;
}

std::vector<Point> Necromancer::hall_run(const Maze& maze, Point cell, int32_t d) {
  std::vector<Point> cells{cell};
  for (Point at = cell; maze.is_open(at, d);) {
    at = maze.neighbor_cell(at, d);
    // An open door ends the run too, so lanes never reach into a room.
    if (!is_hall(maze, at)) break;
    cells.push_back(at);
  }
  return cells;
}

bool Necromancer::_arena_ok(const Maze& maze) {
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    // Fewer than two openings would be a dead end. Doors count as openings; pillars and room cells
    // are not tested.
    if (is_hall(maze, cell) && maze.openings(cell) < 2) return false;
  }
  return maze.connected_except({});
}

}  // namespace game
