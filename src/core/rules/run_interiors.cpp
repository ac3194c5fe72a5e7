// Medallion floors: their interiors with doors, the exit, keys and loose pieces; moving between levels; the
// pieces the Wizards carry; the layout hash of the whole floor.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/error_log.hpp"
#include "base/hash.hpp"
#include "base/text_form.hpp"
#include "core/floors/cell_picks.hpp"
#include "core/floors/interior.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// The main level among the places a piece can lie; interior i is place i + 1, its Wizard carrying the piece.
constexpr int64_t MAIN_LEVEL = 0;

using cell_picks::has_enemy;
using cell_picks::holds;
using cell_picks::raw_pick;

bool is_cover(const Thing& thing) { return thing.kind == Thing::COIN || thing.kind == Thing::TRAP; }

// The door behind which the stairs lie, -1 when they stay on the main level.
int64_t draw_exit_door(Rng& rng, int64_t doors) {
  if (doors == 0) return -1;
  if (rng.range(0, Run::EXIT_INSIDE_ROLL - 1) != 0) return -1;
  if (doors == 1) return 0;
  return static_cast<int64_t>(raw_pick(rng, static_cast<size_t>(doors)));
}

// The two places of the pieces, struck at random from the main level and every interior.
std::vector<int64_t> draw_piece_places(Rng& rng, int64_t doors) {
  std::vector<int64_t> places;
  for (int64_t place = MAIN_LEVEL; place <= doors; ++place) places.push_back(place);
  while (places.size() > 2) places.erase(places.begin() + static_cast<std::ptrdiff_t>(raw_pick(rng, places.size())));
  return places;
}

// A second room that can take a key: its level and its cells row by row.
struct KeyRoom {
  int64_t level = 0;
  std::vector<Point> cells;
};

// A key on an empty cell of the room, else on a coin or a trap, never where the hero arrives or an enemy stands.
void key_in_room(Rng& rng, Run& run, const KeyRoom& room) {
  LevelState& inside = *run.levels[static_cast<size_t>(room.level)];
  const Point arrival = run.interiors[static_cast<size_t>(room.level - 1)].arrive_at;
  std::vector<Point> empty;
  std::vector<Point> cover;
  for (Point cell : room.cells) {
    if (cell == arrival || has_enemy(inside.enemies, cell)) continue;
    auto found = inside.things.find(inside.maze.idx(cell));
    if (found == inside.things.end()) {
      empty.push_back(cell);
    } else if (is_cover(found->second)) {
      cover.push_back(cell);
    }
  }
  const std::vector<Point>& pool = empty.empty() ? cover : empty;
  if (pool.empty()) return;
  const Point cell = pool[raw_pick(rng, pool.size())];
  inside.things[inside.maze.idx(cell)] = Thing::make(Thing::KEY, cell);
}

// The keys go to the main level's own key cell and the second rooms, picked at random; the main level's key
// stays only when its cell is picked.
void place_keys(Rng& rng, Run& run, int64_t count, const std::vector<KeyRoom>& rooms) {
  constexpr int64_t MAIN_KEY = -1;
  std::vector<int64_t> spots{MAIN_KEY};
  for (size_t i = 0; i < rooms.size(); ++i) spots.push_back(static_cast<int64_t>(i));
  std::vector<int64_t> picked;
  while (static_cast<int64_t>(picked.size()) < count && !spots.empty()) {
    const size_t at = raw_pick(rng, spots.size());
    picked.push_back(spots[at]);
    spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (!holds(picked, MAIN_KEY) && run.maze.in_bounds(run.maze.key)) {
    auto found = run.things.find(run.maze.idx(run.maze.key));
    if (found != run.things.end() && found->second.kind == Thing::KEY) run.things.erase(found);
  }
  for (int64_t spot : picked) {
    if (spot != MAIN_KEY) key_in_room(rng, run, rooms[static_cast<size_t>(spot)]);
  }
}

// A cell that may take a loose piece, with what the tiers ask of it.
struct PieceSpot {
  Point cell;
  bool empty = true;
  bool normal_room = false;
  bool exit_room = false;
  // Fewer than EXIT_PIECE_GAP steps from the stairs.
  bool close = false;
};

enum class Holding { EMPTY, COVER, EITHER };

// A tier of cells for a loose piece; the first tier with a cell takes it.
struct PieceTier {
  Holding holding;
  bool normal_room;
  bool outside_exit_room;
  bool not_close;
};

constexpr std::array<PieceTier, 9> PIECE_TIERS = {{
    {Holding::EMPTY, true, true, true},
    {Holding::COVER, true, true, true},
    {Holding::EMPTY, true, true, false},
    {Holding::COVER, true, true, false},
    {Holding::EMPTY, false, true, true},
    {Holding::EMPTY, false, true, false},
    {Holding::EMPTY, false, false, false},
    // Where none of the above has a cell the floor still takes its piece, so that it can be won.
    {Holding::COVER, false, true, false},
    {Holding::EITHER, false, false, false},
}};

bool in_tier(const PieceTier& tier, const PieceSpot& spot) {
  if (tier.holding == Holding::EMPTY && !spot.empty) return false;
  if (tier.holding == Holding::COVER && spot.empty) return false;
  if (tier.normal_room && !spot.normal_room) return false;
  if (tier.outside_exit_room && spot.exit_room) return false;
  return !(tier.not_close && spot.close);
}

// The main level's cells a loose piece may take, in index order: reached from the start without entering a
// Wizard room, off the markers, enemies, doors and the cells beside doors, holding nothing or only cover.
std::vector<PieceSpot> piece_spots(const Run& run) {
  const Maze& maze = run.maze;
  const CellSet reached = maze.reach_except(maze.start, maze.wizard_cells());
  const Thing* stairs = run.thing_at(maze.stairs);
  const bool stairs_here = run.exit_level == 0 && stairs && stairs->kind == Thing::STAIRS;
  const int32_t exit_room = stairs_here ? maze.room_of(maze.stairs) : -1;
  const std::vector<int32_t> from_stairs = stairs_here ? maze.distances(maze.stairs) : std::vector<int32_t>{};
  auto by_a_door = [&](Point cell) {
    return std::any_of(maze.doors.begin(), maze.doors.end(), [&](Point door) { return manhattan(door, cell) <= 1; });
  };

  std::vector<PieceSpot> spots;
  for (int32_t index : reached) {
    const Point cell = maze.cell_at(index);
    if (!maze.is_active(index) || cell == maze.start || cell == maze.key || cell == maze.stairs) continue;
    if (run.enemy_at(cell) || by_a_door(cell) || maze.in_wizard_room(cell)) continue;
    const Thing* lying = run.thing_at(cell);
    if (lying && !is_cover(*lying)) continue;
    const int32_t room = maze.room_of(cell);
    const int32_t steps = stairs_here ? from_stairs[static_cast<size_t>(index)] : -1;
    spots.push_back({cell, lying == nullptr, room >= 0 && maze.kind_of_room(room) == Maze::ROOM_NORMAL,
                     exit_room >= 0 && room == exit_room, steps >= 0 && steps < Run::EXIT_PIECE_GAP});
  }
  return spots;
}

// One loose piece on the main level, replacing the cover it lands on; false, without a draw, when no cell can
// take it.
bool place_loose_piece(Rng& rng, Run& run) {
  const std::vector<PieceSpot> spots = piece_spots(run);
  for (const PieceTier& tier : PIECE_TIERS) {
    std::vector<Point> cells;
    for (const PieceSpot& spot : spots) {
      if (in_tier(tier, spot)) cells.push_back(spot.cell);
    }
    if (cells.empty()) continue;
    const Point cell = cells[raw_pick(rng, cells.size())];
    run.things[run.maze.idx(cell)] = Thing::make(Thing::PIECE, cell);
    return true;
  }
  return false;
}

// Stashes the live level and makes the target's stash live; the hero and every counter stay with the run.
void swap_to_level(Run& run, int64_t target) {
  run.levels[static_cast<size_t>(run.level)] =
      LevelState{std::move(run.maze),   std::move(run.fog),    std::move(run.enemies), std::move(run.traps),
                 std::move(run.things), std::move(run.elites), run.floor_seen, std::nullopt};
  LevelState next = std::move(*run.levels[static_cast<size_t>(target)]);
  // The live fields answer for the current level; its entry waits empty until the hero leaves again.
  run.levels[static_cast<size_t>(target)].reset();
  run.maze = std::move(next.maze);
  run.fog = std::move(next.fog);
  run.enemies = std::move(next.enemies);
  run.traps = std::move(next.traps);
  run.things = std::move(next.things);
  run.elites = std::move(next.elites);
  run.floor_seen = next.floor_seen;
  run.level = target;
}

}  // namespace

void Run::_build_interiors(Rng& rng) {
  const int64_t doors = static_cast<int64_t>(maze.doors.size());
  const int64_t exit_door = draw_exit_door(rng, doors);
  const std::vector<int64_t> places = draw_piece_places(rng, doors);
  levels.assign(1, std::nullopt);

  std::vector<KeyRoom> key_rooms;
  int64_t chests = 0;
  for (int64_t i = 0; i < doors; ++i) {
    const bool exit_inside = i == exit_door;
    const bool two_rooms = exit_inside || rng.raw() % 2 == 0;
    InteriorBuild built = Interior::build(rng, depth, next_enemy_id, two_rooms, exit_inside);
    next_enemy_id += static_cast<int64_t>(built.enemies.size());
    const Point arrival = built.arrive_at;
    const Point door = maze.doors[static_cast<size_t>(i)];
    built.things[built.maze.idx(arrival)] = Thing::make(Thing::ARRIVE, arrival, i);
    things[maze.idx(door)] = Thing::make(Thing::DOOR, door, i);
    chests += static_cast<int64_t>(built.chests.size());
    if (built.second >= 0) key_rooms.push_back({i + 1, built.maze.room_cells(built.second)});

    Fog inside_fog = new_fog(built.maze.width, built.maze.height);
    levels.push_back(LevelState{std::move(built.maze), std::move(inside_fog), std::move(built.enemies),
                                std::move(built.traps), std::move(built.things), std::move(built.elites), 0, std::nullopt});
    interiors.push_back({i, i + 1, door, arrival, two_rooms, holds(places, i + 1), false});
  }

  if (exit_door >= 0) {
    const Thing* stairs = thing_at(maze.stairs);
    if (stairs && stairs->kind == Thing::STAIRS) things.erase(maze.idx(maze.stairs));
    exit_level = exit_door + 1;
  }
  place_keys(rng, *this, std::max<int64_t>(0, chests - 1), key_rooms);

  const int64_t loose = (holds(places, MAIN_LEVEL) ? 1 : 0) + (doors == 0 ? 1 : 0);
  int64_t placed = 0;
  for (int64_t piece = 0; piece < loose; ++piece) placed += place_loose_piece(rng, *this) ? 1 : 0;
  const int64_t carried = std::count_if(interiors.begin(), interiors.end(),
                                        [](const InteriorEntry& interior) { return interior.elite_piece; });
  // Two, unless no cell of the main level could take a loose piece: the medallion is then whole with less.
  pieces_needed = placed + carried;
}

// Taken while the hero is on the main level, every interior stashed.
uint32_t Run::_interiors_layout_hash() const {
  Array parts{floor_hash(), pieces_needed, exit_level};
  for (size_t i = 1; i < levels.size(); ++i) {
    const LevelState& inside = *levels[i];
    parts.emplace_back(floor_hash_of(inside.maze, inside.things, inside.enemies, inside.traps));
  }
  for (const InteriorEntry& interior : interiors) {
    parts.emplace_back(Array{interior.door_at, interior.arrive_at, interior.two_rooms, interior.elite_piece});
  }
  return string_hash(text_form(Value(std::move(parts))));
}

std::optional<LevelState> Run::level_state(int64_t level_number) const {
  if (level_number == level) return LevelState{maze, fog, enemies, traps, things, elites, floor_seen, std::nullopt};
  const size_t at = static_cast<size_t>(level_number);
  if (level_number < 0 || at >= levels.size() || !levels[at]) return std::nullopt;
  return *levels[at];
}

bool Run::enter_interior(int64_t interior_id, Array& events) {
  const int64_t count = static_cast<int64_t>(interiors.size());
  if (level != 0 || interior_id < 0 || interior_id >= count) {
    ErrorLog::report(fmt::format("Run: no interior {} to enter from level {}", interior_id, level));
    return false;
  }
  InteriorEntry& interior = interiors[static_cast<size_t>(interior_id)];
  swap_to_level(*this, interior.level);
  interior.visited = true;
  hero.at = interior.arrive_at;
  refresh_fog();
  events.push_back(enter_event(level, interior_id, hero.at));
  if (trace) trace_room();
  return true;
}

bool Run::leave_interior(Array& events) {
  // A hero killed on the way out by the interior's Wizards stays where it fell, its death the last event.
  if (over) return false;
  if (level <= 0 || level > static_cast<int64_t>(interiors.size())) {
    ErrorLog::report(fmt::format("Run: no interior to leave on level {}", level));
    return false;
  }
  const int64_t interior_id = level - 1;
  swap_to_level(*this, 0);
  hero.at = interiors[static_cast<size_t>(interior_id)].door_at;
  refresh_fog();
  events.push_back(leave_event(level, interior_id, hero.at));
  if (trace) trace_room();
  return true;
}

void Run::elite_piece_drop(const Wizard& wizard, Point cell, Array& events) {
  if (level <= 0 || level > static_cast<int64_t>(interiors.size())) return;
  if (!interiors[static_cast<size_t>(level - 1)].elite_piece) return;
  const bool of_this_level =
      std::any_of(elites.begin(), elites.end(), [&](const Wizard& elite) { return elite.enemy_id == wizard.enemy_id; });
  if (!of_this_level) return;
  pieces_held += 1;
  events.push_back(piece_event(cell, pieces_held, pieces_needed, "elite"));
}

}  // namespace game
