// Placing the planned rooms on the grown mask: each room activates its cells and trims as many elsewhere.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>

#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::area;
using generator::cells_of;
using generator::draw_index;
using generator::for_cells;
using generator::SMALLEST_ROOM_CELLS;

namespace {

// The result may reach outside the grid, so it is only compared with other cells and rectangles,
// never used to index cells.
Rect grown(Rect r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

bool holds(Rect r, Point cell) { return cell.x >= r.x && cell.x < r.x + r.w && cell.y >= r.y && cell.y < r.y + r.h; }

// Rectangles that merely share an edge do not overlap: with a width of 3 at x 0, a neighbour at x
// 3 is clear.
bool overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

int32_t active_in(const Maze& maze, Rect r) {
  int32_t count = 0;
  for_cells(r, [&](Point cell) { count += maze.is_active(cell) ? 1 : 0; });
  return count;
}

// The start stays outside every room and off every cell beside one, and rooms stay a cell apart, diagonals
// included.
bool keeps_apart(const Maze& maze, Rect r) {
  // Growing one side of the comparison is enough for a gap of one cell. Beside a room at x 0 of
  // width 3, a rectangle at x 3 grows to x 2 and overlaps, while one at x 4 grows to x 3 and
  // passes.
  const Rect around = grown(r);
  if (holds(around, maze.start)) return false;
  return std::none_of(maze.rooms.begin(), maze.rooms.end(), [&](Rect room) { return overlap(around, room); });
}

// Scans every position of the size, rows outside and columns inside, into the fair list of the rectangles
// that pass and the good list of those with at least half their cells active.
template <typename Rule>
void scan(const Maze& maze, Point size, Rule passes, GeneratorWorkspace& ws) {
  // Both lists are rebuilt on each scan, and their order decides which rectangle a drawn index
  // means, so the scan order is part of the floor's reproducibility.
  ws.fair.clear();
  ws.good.clear();
  for (int32_t y = 0; y <= maze.height - size.y; ++y) {
    for (int32_t x = 0; x <= maze.width - size.x; ++x) {
      const Rect r{x, y, size.x, size.y};
      if (!keeps_apart(maze, r)) continue;
      const int32_t active = active_in(maze, r);
      // The caller's rule runs last, so its cost falls only on rectangles that stand apart and
      // already hold an active cell.
      if (active == 0 || !passes(r)) continue;
      ws.fair.push_back(r);
      // Doubling the count keeps the half exact in integers: a 3 by 3 room needs 5 active cells,
      // since 2 * 4 is below 9. A good rectangle is in the fair list as well.
      if (2 * active >= area(size)) ws.good.push_back(r);
    }
  }
}

// The fair list serves only when no rectangle is good. The reference points into the workspace, so
// the next scan overwrites what it shows.
std::vector<Rect>& pool_of(GeneratorWorkspace& ws) { return ws.good.empty() ? ws.fair : ws.good; }

// Twice the Manhattan distance between the centres.
int32_t centre_gap(Rect a, Rect b) {
  // Doubled centres keep half cells in integers: width 3 at x 0 gives 3, width 2 at x 5 gives 12,
  // a gap of 9 for 4.5 cells.
  return std::abs((2 * a.x + a.w) - (2 * b.x + b.w)) + std::abs((2 * a.y + a.h) - (2 * b.y + b.h));
}

int32_t nearest_gap(Rect r, std::span<const Rect> others) {
  int32_t gap = std::numeric_limits<int32_t>::max();
  for (Rect other : others) gap = std::min(gap, centre_gap(r, other));
  return gap;
}

}  // namespace

// Costs one draw over the pool, or none when no position passes.
std::optional<Rect> MazeGenerator::_room_rect(Rng& rng, const Maze& maze, Point size, GeneratorWorkspace& ws) {
  scan(
      maze, size, [](Rect) { return true; }, ws);
  const std::vector<Rect>& pool = pool_of(ws);
  if (pool.empty()) return std::nullopt;
  return pool[draw_index(rng, static_cast<int64_t>(pool.size()))];
}

bool MazeGenerator::_touches_free(const Maze& maze, Rect rect, const std::vector<int32_t>& free_steps) {
  for (int32_t y = rect.y - 1; y <= rect.y + rect.h; ++y) {
    for (int32_t x = rect.x - 1; x <= rect.x + rect.w; ++x) {
      // The four corners of the surrounding ring are skipped because they meet the rectangle only
      // diagonally. Cells inside the rectangle count too, and a negative step marks a cell that
      // does not qualify.
      const bool corner = (y == rect.y - 1 || y == rect.y + rect.h) && (x == rect.x - 1 || x == rect.x + rect.w);
      const Point cell{x, y};
      if (!corner && maze.in_bounds(cell) && free_steps[maze.idx(cell)] >= 0) return true;
    }
  }
  return false;
}

std::optional<Rect> MazeGenerator::_door_rect(Rng& rng, const Maze& maze, Point size, std::span<const Rect> others,
                                              GeneratorWorkspace& ws) {
  const bool wizard = std::count(maze.room_kind.begin(), maze.room_kind.end(), Maze::ROOM_WIZARD) > 0;
  // Worked out anew on each call, because rooms placed since the last one have changed the mask.
  // Without a wizard room the steps are not filled, and door_rules returns before it would read
  // them.
  if (wizard) _wizard_free_mask(maze, ws, ws.free_steps);
  const auto door_rules = [&](Rect r) {
    // All five spots must keep the distance from the start, so the rule holds whichever of them is
    // used.
    for (Point spot : door_spots(r)) {
      if (manhattan(spot, maze.start) < DOOR_MIN_STEPS) return false;
    }
    return !wizard || _touches_free(maze, r, ws.free_steps);
  };
  scan(maze, size, door_rules, ws);
  std::vector<Rect>& pool = pool_of(ws);
  // When no position meets the door rules, the room may go wherever a normal room could, without
  // the distance or wizard rule.
  if (pool.empty()) return _room_rect(rng, maze, size, ws);
  if (!others.empty()) {
    // As far from the other door rooms as the rules allow.
    int32_t widest = 0;
    for (Rect r : pool) widest = std::max(widest, nearest_gap(r, others));
    // The widest gap is settled before anything is erased. At least one rectangle has that gap, so
    // the pool is not empty for the draw, and ties are left to it.
    std::erase_if(pool, [&](Rect r) { return nearest_gap(r, others) != widest; });
  }
  return pool[draw_index(rng, static_cast<int64_t>(pool.size()))];
}

// Adds a room or leaves the maze's mask and room ids as they were. The active cell count is to
// stay level: a 3 by 3 room over 6 active cells switches on 3 and asks _trim to take 3 away. A
// failed trim does not wind the generator back.
bool MazeGenerator::_apply_room(Rng& rng, Maze& maze, Rect rect, int32_t kind, GeneratorWorkspace& ws) {
  const int32_t id = static_cast<int32_t>(maze.rooms.size());
  ws.saved_mask = maze.active;
  int32_t added = 0;
  for_cells(rect, [&](Point cell) {
    const int32_t i = maze.idx(cell);
    maze.room[i] = id;
    if (maze.active[i] != 0) return;
    maze.active[i] = 1;
    ++added;
  });
  if (added > 0 && !_trim(rng, maze, added, {}, ws)) {
    maze.active = ws.saved_mask;
    // The id is new and rooms never overlap, so only this rectangle's cells carry it and all of
    // them held -1 before.
    std::replace(maze.room.begin(), maze.room.end(), id, -1);
    return false;
  }
  // The two lists grow together, since a room's id is its index in both.
  maze.rooms.push_back(rect);
  maze.room_kind.push_back(kind);
  return true;
}

// Tries the planned size, then the small fallback if that differs, moving on both when no
// rectangle is found and when the room cannot be applied. Returns the new room's id, or -1.
int32_t MazeGenerator::_place_door_room(Rng& rng, Maze& maze, Point size, std::span<const int32_t> door_rooms,
                                        GeneratorWorkspace& ws) {
  const Point fallback = DOOR_SMALL[0];
  const std::array<Point, 2> sizes = {size, fallback};
  const size_t tries = size == fallback ? 1 : 2;
  ws.others.clear();
  for (int32_t id : door_rooms) ws.others.push_back(maze.rooms[id]);
  for (size_t k = 0; k < tries; ++k) {
    const std::optional<Rect> rect = _door_rect(rng, maze, sizes[k], ws.others, ws);
    if (rect && _apply_room(rng, maze, *rect, Maze::ROOM_NORMAL, ws))
      return static_cast<int32_t>(maze.rooms.size()) - 1;
  }
  return -1;
}

std::vector<int32_t> MazeGenerator::_place_rooms(Rng& rng, Maze& maze, int32_t room_floor, int32_t target,
                                                 bool interiors, const GeneratorKnobs& knobs, int32_t& planned,
                                                 GeneratorWorkspace& ws) {
  maze.room.assign(cells_of(maze), -1);
  maze.rooms.clear();
  maze.room_kind.clear();
  // The whole plan is drawn before the first room is placed, so placement cannot shift the plan's
  // draws.
  const RoomPlan plan = room_plan(room_floor, &rng, interiors, knobs);
  planned = static_cast<int32_t>(plan.doors.size());
  const int64_t budget = room_budget(target, plan);
  const int32_t first = plan.has_special() ? 1 : 0;
  int64_t used = 0;
  std::vector<int32_t> door_rooms;
  const auto place = [&](Point size, int32_t kind) {
    const std::optional<Rect> rect = _room_rect(rng, maze, size, ws);
    // Only a room that was really placed uses up budget.
    if (rect && _apply_room(rng, maze, *rect, kind, ws)) used += area(size);
  };
  for (int32_t k = 0; k < plan.count; ++k) {
    // The special room has one try at slot 0, ahead of the others while the mask is emptiest of
    // rooms; if it fails, the slot stays empty.
    if (k == 0 && plan.has_special()) {
      place(special_size(plan.special), plan.special);
      continue;
    }
    const int32_t door_slot = k - first;
    if (door_slot < static_cast<int64_t>(plan.doors.size())) {
      // A door room that fits nowhere leaves its slot empty; the attempt then fails its door count.
      const int32_t id = _place_door_room(rng, maze, plan.doors[door_slot], door_rooms, ws);
      if (id < 0) continue;
      door_rooms.push_back(id);
      // Counts the size actually placed, which may be the fallback and not the planned one.
      used += area({maze.rooms[id].w, maze.rooms[id].h});
      continue;
    }
    // Holds back the smallest room for each later slot: with 3 slots, the first leaves room for
    // two more.
    const int64_t rest = SMALLEST_ROOM_CELLS * int64_t{plan.count - k - 1};
    std::vector<Point> fits;
    for (Point size : plan.sizes) {
      if (used + area(size) + rest <= budget) fits.push_back(size);
    }
    // If nothing fits beside that reserve, this slot may spend it, at the cost of the later slots.
    if (fits.empty()) {
      for (Point size : plan.sizes) {
        if (used + area(size) <= budget) fits.push_back(size);
      }
    }
    // No size the budget allows: no later slot gets a room either.
    if (fits.empty()) break;
    const int64_t pick = draw_index(rng, static_cast<int64_t>(fits.size()));
    place(fits[static_cast<size_t>(pick)], Maze::ROOM_NORMAL);
  }
  return door_rooms;
}

}  // namespace game
