// The patterns a wizard marks, as cells of its area.
#include <algorithm>
#include <cstdlib>

#include "core/bosses/necromancer.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"

namespace game {

// Tests one cell, given relative to the area's corner, against a named pattern. The fixed patterns
// depend only on cell and size, the aim ones on the hero's relative position. An unknown name
// matches no cell, so pattern_cells then returns an empty list.
bool Wizard::_in_pattern(std::string_view name, Point cell, Point hero_rel, int32_t size) {
  const int32_t x = cell.x;
  const int32_t y = cell.y;
  // For an even size this is the later of the two middle lines: size 8 gives 4, with four lines
  // before it and three after.
  const int32_t mid = size / 2;
  const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
  const int32_t dx = std::abs(x - hero_rel.x);
  const int32_t dy = std::abs(y - hero_rel.y);
  if (name == "checker") return (x + y) % 2 == 0;
  if (name == "inv_checker") return (x + y) % 2 == 1;
  if (name == "x") return x == y || x + y == size - 1;
  if (name == "plus") return x == mid || y == mid;
  if (name == "inv_plus") return x != mid && y != mid;
  if (name == "ring") return edge;
  if (name == "inner") return !edge;
  if (name == "rows") return y % 2 == 0;
  if (name == "cols") return x % 2 == 0;
  if (name == "aim_cross") return x == hero_rel.x || y == hero_rel.y;
  if (name == "aim_box") return dx <= 1 && dy <= 1;
  if (name == "aim_x") return dx == dy;
  // A diamond rather than a bare plus: offset (1, 1) sums to 2 and is in, (2, 1) sums to 3 and is
  // out.
  if (name == "aim_plus") return dx + dy <= 2;
  return false;
}

std::vector<Point> Wizard::pattern_cells(std::string_view name, Point hero_rel, int32_t size) {
  std::vector<Point> cells;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      if (_in_pattern(name, {x, y}, hero_rel, size)) cells.push_back({x, y});
    }
  }
  return cells;
}

// Looks a name up from either side of a pair, so inverting twice leads back to the first name as
// long as no name stands in two pairs. An unpaired name gives an empty view.
std::string_view Wizard::inverse_of(std::string_view name) {
  for (const auto& [one, other] : INVERSE) {
    if (name == one) return other;
    if (name == other) return one;
  }
  return {};
}

std::vector<Point> Wizard::marks(const Run& run, std::string_view name) const {
  const Point hero_rel = {run.hero.at.x - origin.x, run.hero.at.y - origin.y};
  std::vector<Point> cells = pattern_cells(name, hero_rel, area());
  // The shift to maze coordinates must come before the filter below, which looks cells up in the
  // run's maze.
  for (Point& cell : cells) cell = cell + origin;
  if (mode == SUMMON) {
    const CellSet lanes = Necromancer::lane_cells(run);
    std::erase_if(cells, [&](Point cell) { return !run.maze.is_active(cell) || lanes.contains(run.maze.idx(cell)); });
  }
  return cells;
}

// The list is taken by value, so the caller's marks keep the wizard's own cell.
std::vector<Point> Wizard::_spared(const Run& run, std::vector<Point> marked) const {
  if (const Enemy* body = enemy(run)) std::erase(marked, body->at);
  return marked;
}

// Lanes are joined without removing duplicates, so a cell where two of them cross is listed twice.
std::vector<Point> Wizard::blast_lanes(const Run& run) const {
  std::vector<Point> cells;
  const Necromancer* necromancer = necromancer_of(run);
  if (mode != SUMMON || !necromancer) return cells;
  for (const std::vector<Point>& lane : necromancer->lanes_firing_in(run, WARN_TURNS)) {
    cells.insert(cells.end(), lane.begin(), lane.end());
  }
  return cells;
}

}  // namespace game
