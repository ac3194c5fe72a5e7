/*
 * Keeps the hero's knowledge in two arrays with one entry per cell, the state and the last thing
 * seen, which refresh updates together on each look. The queries read these arrays and check
 * bounds before indexing, so a cell off the fog reads as unknown and empty.
 */
#include "core/floors/fog.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace game {

// The arrays are sized from the clamped members, not the arguments, which relies on width and
// height being declared before them.
Fog::Fog(int32_t new_width, int32_t new_height)
    : width(std::max(0, new_width)),
      height(std::max(0, new_height)),
      state(static_cast<size_t>(width * height), UNKNOWN),
      memory(static_cast<size_t>(width * height)) {}

bool Fog::in_bounds(Point cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

int32_t Fog::get_state(Point cell) const { return in_bounds(cell) ? state[idx(cell)] : UNKNOWN; }

ThingSnapshot Fog::remembered(Point cell) const {
  if (!in_bounds(cell)) return {};
  const std::optional<Thing>& seen = memory[static_cast<size_t>(idx(cell))];
  return seen ? seen->snapshot() : ThingSnapshot{};
}

bool Fog::on_trail(Point cell) const {
  // With no length limit, every cell counts as on the trail, even one never walked.
  return trail_len <= 0 || std::find(trail.begin(), trail.end(), cell) != trail.end();
}

std::vector<Point> Fog::visible_cells() const {
  std::vector<Point> cells;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (is_visible({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

int32_t Fog::known_count() const {
  return static_cast<int32_t>(std::count_if(state.begin(), state.end(), [](uint8_t s) { return s != UNKNOWN; }));
}

std::span<const Point> Fog::refresh(const Maze& maze, Point hero, const ThingMap& things) {
  // Must run before the new look, or cells that dropped out of sight would stay visible.
  std::replace(state.begin(), state.end(), uint8_t{VISIBLE}, uint8_t{REMEMBERED});
  _put_on_trail(hero);
  first_seen_.clear();
  for (Point cell : sight_.from(maze, hero, sight_steps)) {
    if (!in_bounds(cell)) continue;
    const int32_t index = idx(cell);
    if (state[index] == UNKNOWN) first_seen_.push_back(cell);
    state[index] = VISIBLE;
    // Clears the old memory first, so a thing that has since gone is forgotten; the loop below
    // fills in what is there now.
    memory[static_cast<size_t>(index)].reset();
  }
  // Every visible cell was seen just now, so the things on visible cells are what it saw.
  for (const auto& [index, thing] : things) {
    if (index >= 0 && index < static_cast<int64_t>(state.size()) && state[static_cast<size_t>(index)] == VISIBLE) {
      memory[static_cast<size_t>(index)] = thing;
    }
  }
  return first_seen_;
}

void Fog::_put_on_trail(Point hero) {
  // Removing the cell first keeps it unique: stepping back to B on the trail C, B, A gives B, C,
  // A.
  std::erase(trail, hero);
  trail.insert(trail.begin(), hero);
  if (trail_len > 0 && static_cast<int64_t>(trail.size()) > trail_len) trail.resize(static_cast<size_t>(trail_len));
}

std::vector<Point> Fog::sight(const Maze& maze, Point cell, int32_t steps) {
  Sight sight;
  const std::span<const Point> seen = sight.from(maze, cell, steps);
  // Copies the cells out, because the local Sight behind the span ends with this call.
  return {seen.begin(), seen.end()};
}

}  // namespace game
