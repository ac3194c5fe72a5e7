#include "core/floors/populate.hpp"

#include <algorithm>

#include "core/bosses/wizard.hpp"
#include "core/rules/thing.hpp"

namespace game {
namespace {

// One fill in progress: the maze, the cells the roll keeps clear and what has been placed so far. The cells are
// marked by index, one byte per cell of the maze.
struct Filling {
  Filling(const Maze& maze, int64_t first_id)
      : maze(maze),
        links(static_cast<size_t>(maze.cell_count()), 0),
        reserved(links),
        safe(links),
        enemy_cells(links),
        next_id(first_id) {}

  static void mark(const Maze& maze, std::vector<uint8_t>& cells, Point cell) {
    if (maze.in_bounds(cell)) cells[static_cast<size_t>(maze.idx(cell))] = 1;
  }
  bool marked(const std::vector<uint8_t>& cells, Point cell) const {
    return maze.in_bounds(cell) && cells[static_cast<size_t>(maze.idx(cell))] != 0;
  }

  bool is_link(Point cell) const { return marked(links, cell); }
  bool is_reserved(Point cell) const { return marked(reserved, cell); }
  bool is_safe(Point cell) const { return marked(safe, cell); }
  bool has_thing(Point cell) const { return result.things.contains(maze.idx(cell)); }
  bool has_enemy(Point cell) const { return marked(enemy_cells, cell); }

  void put(int32_t kind, Point cell) { result.things[maze.idx(cell)] = Thing::make(kind, cell); }
  void add_enemy(Enemy enemy) {
    mark(maze, enemy_cells, enemy.at);
    result.enemies.push_back(std::move(enemy));
    ++next_id;
  }

  const Maze& maze;
  std::vector<uint8_t> links;     // door cells, an interior's arrival cell
  std::vector<uint8_t> reserved;  // the start, the markers and the link cells
  std::vector<uint8_t> safe;      // the start's open neighbours
  std::vector<uint8_t> enemy_cells;
  PopulateResult result;
  int64_t next_id = 1;
};

bool opens_outside(const Maze& maze, Point cell, int32_t room_id) {
  return std::any_of(DIRECTIONS.begin(), DIRECTIONS.end(), [&](int32_t d) {
    return maze.is_open(cell, d) && maze.room_of(maze.neighbor_cell(cell, d)) != room_id;
  });
}

int64_t pick_index(Rng& rng, size_t count) { return rng.range(0, static_cast<int64_t>(count) - 1); }

// One ranged draw per counted cell, in index order; the number of crates it placed.
int32_t roll_cells(Rng& rng, Filling& filling, int64_t depth, int32_t max_crates) {
  const Maze& maze = filling.maze;
  const int32_t trap_end = Populate::TRAP_BAND * Populate::FACES_PER_POINT;
  const int32_t enemy_end = trap_end + Populate::enemy_faces(depth);
  const int32_t coin_end = enemy_end + Populate::COIN_BAND * Populate::FACES_PER_POINT;
  const int32_t crate_end = coin_end + Populate::CRATE_BAND * Populate::FACES_PER_POINT;
  int32_t enemy_cooldown = 0;
  int32_t trap_cooldown = 0;
  int32_t crates = 0;
  std::vector<uint8_t> rooms_with_enemy(maze.rooms.size(), 0);

  for (int32_t index = 0; index < maze.cell_count(); ++index) {
    const Point cell = maze.cell_at(index);
    if (!maze.is_active(index) || maze.in_wizard_room(cell)) continue;
    if (enemy_cooldown > 0) --enemy_cooldown;
    if (trap_cooldown > 0) --trap_cooldown;
    if (filling.is_reserved(cell)) continue;

    const int64_t face = rng.range(0, Populate::ROLL_MAX);
    const bool safe = filling.is_safe(cell);
    if (face < trap_end) {
      if (trap_cooldown == 0 && !safe) {
        filling.put(Thing::TRAP, cell);
        trap_cooldown = Populate::SPAWN_COOLDOWN;
      }
    } else if (face < enemy_end) {
      // A large room gets at most one enemy from the roll, always a goblin.
      const int32_t large_room = maze.large_room_of(cell);
      const bool room_free = large_room < 0 || rooms_with_enemy[static_cast<size_t>(large_room)] == 0;
      if (enemy_cooldown == 0 && !safe && room_free) {
        enemy_cooldown = Populate::SPAWN_COOLDOWN;
        if (large_room < 0) {
          filling.add_enemy(Populate::spawn_enemy(rng, maze, filling.next_id, cell, depth));
        } else {
          rooms_with_enemy[static_cast<size_t>(large_room)] = 1;
          filling.add_enemy(Enemy::make_goblin(filling.next_id, cell, depth));
        }
      }
    } else if (face < coin_end) {
      filling.put(Thing::COIN, cell);
    } else if (face < crate_end) {
      if (crates < max_crates) {
        filling.put(Thing::CRATE, cell);
        ++crates;
      } else {
        filling.put(Thing::COIN, cell);
        ++filling.result.crates_capped;
      }
    }
  }
  return crates;
}

// A floor the roll gave no crate gets one: on a free dead end where there is one.
void guaranteed_crate(Rng& rng, Filling& filling) {
  const Maze& maze = filling.maze;
  std::vector<Point> candidates;
  std::vector<Point> dead_ends;
  for (int32_t index = 0; index < maze.cell_count(); ++index) {
    const Point cell = maze.cell_at(index);
    if (!maze.is_active(index) || maze.in_wizard_room(cell)) continue;
    if (filling.has_thing(cell) || filling.has_enemy(cell) || filling.is_reserved(cell) || filling.is_safe(cell)) {
      continue;
    }
    candidates.push_back(cell);
    if (maze.openings(cell) == 1) dead_ends.push_back(cell);
  }
  const std::vector<Point>& pool = dead_ends.empty() ? candidates : dead_ends;
  if (pool.empty()) return;
  const Point cell = pool[static_cast<size_t>(pick_index(rng, pool.size()))];
  filling.put(Thing::CRATE, cell);
  filling.result.crate_added = maze.idx(cell);
}

// A lane of a room as its arrows cross it: the first cell they reach, the way they fly and how many cells.
struct Lane {
  Point first;
  int32_t flight = DIR_NONE;
  int32_t length = 0;

  Point cell(int32_t i) const {
    const Point step = DELTA[static_cast<size_t>(flight)];
    return {first.x + step.x * i, first.y + step.y * i};
  }
  Lane reversed() const { return {cell(length - 1), Maze::dir_opposite(flight), length}; }
  template <typename Test>
  bool any_cell(Test test) const {
    for (int32_t i = 0; i < length; ++i) {
      if (test(cell(i))) return true;
    }
    return false;
  }
  std::vector<Point> cells() const {
    std::vector<Point> lane;
    lane.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) lane.push_back(cell(i));
    return lane;
  }
};

// The lanes of a room: its rows flying east, then its columns flying south, each listed forward.
template <typename Visit>
void each_room_lane(Rect rect, Visit visit) {
  for (int32_t y = rect.y; y < rect.y + rect.h; ++y) visit(Lane{{rect.x, y}, DIR_E, rect.w});
  for (int32_t x = rect.x; x < rect.x + rect.w; ++x) visit(Lane{{x, rect.y}, DIR_S, rect.h});
}

// The crate an arrow room gets on its trap's lane: on an empty cell, else on a coin or a floor trap.
void lane_crate(Rng& rng, Filling& filling, const WallTrap& trap) {
  const Maze& maze = filling.maze;
  std::vector<Point> pool;
  std::vector<Point> cover;
  for (Point cell : trap.lane) {
    if (filling.has_enemy(cell) || filling.is_reserved(cell) || opens_outside(maze, cell, trap.room)) continue;
    auto found = filling.result.things.find(maze.idx(cell));
    if (found == filling.result.things.end()) {
      pool.push_back(cell);
    } else if (found->second.kind == Thing::COIN || found->second.kind == Thing::TRAP) {
      cover.push_back(cell);
    }
  }
  const std::vector<Point>& choices = pool.empty() ? cover : pool;
  if (choices.empty()) return;
  const Point cell = choices[static_cast<size_t>(pick_index(rng, choices.size()))];
  filling.put(Thing::CRATE, cell);
  filling.result.lane_crates.push_back(maze.idx(cell));
}

// The wall trap of a large room: a lane without link cells whose arrows come out of a closed wall, clean lanes
// (no cell opening out of the room) preferred. The trap is made only for the lane picked.
void wall_trap(Rng& rng, Filling& filling, int32_t room_id) {
  const Maze& maze = filling.maze;
  struct Candidate {
    Lane lane;
    bool clean = false;
  };
  const Rect rect = maze.rooms[static_cast<size_t>(room_id)];
  std::vector<Candidate> candidates;
  candidates.reserve(2 * static_cast<size_t>(std::max(0, rect.w) + std::max(0, rect.h)));
  int64_t clean_count = 0;
  each_room_lane(rect, [&](const Lane& lane) {
    if (lane.any_cell([&](Point cell) { return filling.is_link(cell); })) return;
    const bool is_clean = !lane.any_cell([&](Point cell) { return opens_outside(maze, cell, room_id); });
    for (const Lane& flying : {lane, lane.reversed()}) {
      if (maze.is_open(flying.first, Maze::dir_opposite(flying.flight))) continue;
      candidates.push_back({flying, is_clean});
      clean_count += is_clean ? 1 : 0;
    }
  });
  if (candidates.empty()) return;
  // The pick counts among the clean lanes when there are any, else among all.
  int64_t chosen = pick_index(rng, static_cast<size_t>(clean_count > 0 ? clean_count : candidates.size()));
  const Lane* picked = nullptr;
  for (const Candidate& candidate : candidates) {
    if (clean_count > 0 && !candidate.clean) continue;
    if (chosen-- == 0) {
      picked = &candidate.lane;
      break;
    }
  }
  filling.result.traps.push_back(WallTrap::make(room_id, picked->flight, picked->cells()));
  if (maze.kind_of_room(room_id) == Maze::ROOM_ARROW) lane_crate(rng, filling, filling.result.traps.back());
}

}  // namespace

double Populate::enemy_band(int64_t depth) {
  const int64_t row = std::clamp<int64_t>(depth, 1, static_cast<int64_t>(ENEMY_BANDS.size())) - 1;
  return ENEMY_BANDS[static_cast<size_t>(row)];
}

int32_t Populate::enemy_faces(int64_t depth) {
  const int64_t row = std::clamp<int64_t>(depth, 1, static_cast<int64_t>(ENEMY_FACES.size())) - 1;
  return ENEMY_FACES[static_cast<size_t>(row)];
}

Enemy Populate::spawn_enemy(Rng& rng, const Maze& maze, int64_t new_id, Point cell, int64_t depth) {
  const int64_t kind = rng.range(0, 2);
  if (kind != 0) return Enemy::make_goblin(new_id, cell, depth);
  Enemy skelly = Enemy::make_skelly(new_id, cell, rng, depth);
  std::vector<int32_t> open;
  for (int32_t d : DIRECTIONS) {
    if (maze.is_open(cell, d)) open.push_back(d);
  }
  if (!open.empty()) skelly.dir = open[static_cast<size_t>(pick_index(rng, open.size()))];
  return skelly;
}

PopulateResult Populate::fill(Rng& rng, const Maze& maze, int64_t depth, int64_t first_id, int32_t max_crates,
                              const std::vector<Point>& links) {
  Filling filling(maze, first_id);
  for (Point cell : links) Filling::mark(maze, filling.links, cell);
  filling.reserved = filling.links;
  for (Point cell : {maze.start, maze.key, maze.stairs}) Filling::mark(maze, filling.reserved, cell);
  maze.each_open_neighbor(maze.start, [&](Point cell) { Filling::mark(maze, filling.safe, cell); });

  if (roll_cells(rng, filling, depth, max_crates) == 0) guaranteed_crate(rng, filling);
  for (int32_t room_id = 0; room_id < static_cast<int64_t>(maze.rooms.size()); ++room_id) {
    if (maze.is_large_room(room_id) && maze.kind_of_room(room_id) != Maze::ROOM_WIZARD)
      wall_trap(rng, filling, room_id);
  }
  for (int32_t room_id = 0; room_id < static_cast<int64_t>(maze.rooms.size()); ++room_id) {
    if (maze.kind_of_room(room_id) != Maze::ROOM_WIZARD) continue;
    Wizard elite = Wizard::spawn_in_room(rng, maze, room_id, filling.next_id, filling.result.things);
    filling.add_enemy(std::move(*elite.body));
    elite.body.reset();
    filling.result.elites.push_back(std::move(elite));
  }
  if (maze.in_bounds(maze.key)) filling.put(Thing::KEY, maze.key);
  if (maze.in_bounds(maze.stairs)) filling.put(Thing::STAIRS, maze.stairs);
  return std::move(filling.result);
}

}  // namespace game
