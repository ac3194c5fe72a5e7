// The Warden's hall: its rings and cells, the draws of its placements, and where pools and crates may go without
// cutting the dry floor apart, now or once the outer rings have fallen.
#include <algorithm>

#include "core/bosses/warden.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Answers what a cell of the hall is and decides where pools, crates and holes go. The cell tests
// build on each other: ground, then lasting, which also drops cracked cells, then free, which also
// drops cells with a thing on them. Placement lists or draws candidates, rejects those that would
// split the dry floor, and picks one. Pools are recorded in the boss's own list, crates and holes
// among the run's things, so each placement must be stored before the next is judged.
constexpr int32_t CELLS = Warden::SIZE * Warden::SIZE;

int32_t index_of(Point cell) { return cell.y * Warden::SIZE + cell.x; }

bool holds(std::span<const Point> cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// The corner (0,0) gives 0 and the centre (4,4) gives 4; (4,3) gives min(4, 3, 4, 5) = 3. A cell
// off the board gives a negative number.
int32_t Warden::ring_of(Point cell) { return std::min({cell.x, cell.y, SIZE - 1 - cell.x, SIZE - 1 - cell.y}); }

std::vector<Point> Warden::ring_cells(int32_t ring) {
  std::vector<Point> cells;
  for (int32_t y = 0; y < SIZE; ++y) {
    for (int32_t x = 0; x < SIZE; ++x) {
      if (ring_of({x, y}) == ring) cells.push_back({x, y});
    }
  }
  return cells;
}

// Nine cells inland, six at a side, four in a corner.
std::vector<Point> Warden::area(Point cell) {
  std::vector<Point> cells;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const Point near = cell + Point{dx, dy};
      if (on_board(near)) cells.push_back(near);
    }
  }
  return cells;
}

int64_t Warden::chebyshev(Point a, Point b) {
  return std::max(std::abs(int64_t{a.x} - b.x), std::abs(int64_t{a.y} - b.y));
}

bool Warden::on_board(Point cell) { return cell.x >= 0 && cell.y >= 0 && cell.x < SIZE && cell.y < SIZE; }

bool Warden::is_hole(const Run& run, Point cell) {
  const Thing* thing = run.thing_at(cell);
  return thing && thing->kind == Thing::HOLE;
}

bool Warden::ground(const Run& run, Point cell) {
  return on_board(cell) && run.maze.in_bounds(cell) && run.maze.is_active(cell) && !is_hole(run, cell);
}

bool Warden::lasting(const Run& run, Point cell) const {
  // Cells in new_cracks count as cracked before their countdown starts, so nothing is placed on
  // them in the meantime.
  return ground(run, cell) && !cracks.contains(cell) && !holds(new_cracks, cell);
}

bool Warden::has_crate(const Run& run, Point cell) {
  const Thing* thing = run.thing_at(cell);
  return thing && thing->kind == Thing::CRATE;
}

bool Warden::is_free(const Run& run, Point cell) const { return lasting(run, cell) && !run.thing_at(cell); }

bool Warden::is_pool(Point cell) const { return holds(pools, cell); }

bool Warden::in_zone(const Run& run, Point cell) const {
  if (!lasting(run, cell)) return false;
  if (is_pool(cell)) return true;
  return std::any_of(SLIDE.begin(), SLIDE.end(), [&](Point step) {
    const Point near = cell + step;
    // A pool cell that is cracked no longer lends its neighbours to the zone.
    return is_pool(near) && lasting(run, near);
  });
}

std::vector<Point> Warden::blast_cells(const Run& run, Point cell) const {
  std::vector<Point> cells = area(cell);
  // Cracked cells stay in the blast, because they still carry the hero; pillars and holes drop
  // out.
  std::erase_if(cells, [&](Point near) { return !ground(run, near); });
  return cells;
}

int64_t Warden::bomb_at(Point cell) const {
  for (size_t i = 0; i < bombs.size(); ++i) {
    if (bombs[i].at == cell) return static_cast<int64_t>(i);
  }
  return -1;
}

// The result is an index, so callers must build their options in a fixed order for the same draw
// to give the same cell.
std::optional<size_t> Warden::_choose(Run& run, Rng* rng, std::string_view label, const Array& options) {
  if (options.empty()) return std::nullopt;
  if (options.size() == 1) return 0;
  const int64_t last = static_cast<int64_t>(options.size()) - 1;
  if (rng) return static_cast<size_t>(rng->range(0, last));
  return static_cast<size_t>(run.pick(label, options));
}

int64_t Warden::_draw(Run& run, Rng* rng, std::string_view label, int64_t lo, int64_t hi) {
  return rng ? rng->range(lo, hi) : run.roll(label, lo, hi);
}

// Floods the dry cells from the first one found and compares the number reached with the number
// counted. Passing gone as 1 or 2 judges the hall as if that many outer rings had already fallen.
bool Warden::_clean_connected(const Run& run, int32_t gone, std::span<const Point> extra) const {
  std::array<bool, CELLS> dry{};
  int32_t first = -1;
  int32_t count = 0;
  for (int32_t i = 0; i < CELLS; ++i) {
    const Point cell{i % SIZE, i / SIZE};
    dry[static_cast<size_t>(i)] =
        ring_of(cell) >= gone && lasting(run, cell) && !is_pool(cell) && !has_crate(run, cell) && !holds(extra, cell);
    if (!dry[static_cast<size_t>(i)]) continue;
    if (first < 0) first = i;
    ++count;
  }
  // No dry cell at all counts as a failure, so a placement cannot use up the last one.
  if (first < 0) return false;
  std::array<int32_t, CELLS> queue{};
  std::array<bool, CELLS> seen{};
  size_t tail = 0;
  queue[tail++] = first;
  seen[static_cast<size_t>(first)] = true;
  for (size_t head = 0; head < tail; ++head) {
    const Point cell{queue[head] % SIZE, queue[head] / SIZE};
    for (Point step : SLIDE) {
      const Point near = cell + step;
      if (!on_board(near)) continue;
      const size_t at = static_cast<size_t>(index_of(near));
      if (!dry[at] || seen[at]) continue;
      seen[at] = true;
      queue[tail++] = index_of(near);
    }
  }
  // The queue holds each reached cell once, so its length is the size of the first piece.
  return static_cast<int32_t>(tail) == count;
}

bool Warden::_fits(const Run& run, std::span<const Point> cells, bool initial, Point hero_cell, Point boss_cell) const {
  for (Point cell : cells) {
    if (!on_board(cell) || !is_free(run, cell) || is_pool(cell) || cell == hero_cell || cell == boss_cell) return false;
    // Keeps the three by three squares around both phase-1 starts dry: for START (4,8), that is
    // columns 3 to 5 of rows 7 and 8.
    if (initial && (chebyshev(cell, START) < 2 || chebyshev(cell, SPAWN) < 2)) return false;
  }
  // The floor has to hold together now, with ring 0 gone, and with rings 0 and 1 gone. A cell that
  // links two areas only by way of the outer ring would pass the first test and fail a later one.
  return _clean_connected(run, 0, cells) && _clean_connected(run, 1, cells) && _clean_connected(run, 2, cells);
}

bool Warden::_fits_at(const Run& run, std::span<const Point> shape, Point origin, bool initial, Point hero_cell,
                      Point boss_cell, std::vector<Point>& cells) const {
  cells.clear();
  for (Point offset : shape) cells.push_back(origin + offset);
  return _fits(run, cells, initial, hero_cell, boss_cell);
}

std::vector<Point> Warden::_add_pool(Run& run, Rng* rng, bool initial, Point hero_cell, Point boss_cell,
                                     bool fallback) {
  std::vector<Point> cells;
  // Each attempt takes three draws in the order shape, x, y, even if the origin is hopeless;
  // changing that order would change the halls built from a given seed.
  for (int64_t attempt = 0; attempt < POOL_TRIES; ++attempt) {
    const int64_t shape = _draw(run, rng, "warden_pool.shape", 0, static_cast<int64_t>(TETROS.size()) - 1);
    const int64_t x = _draw(run, rng, "warden_pool.x", 0, SIZE - 1);
    const int64_t y = _draw(run, rng, "warden_pool.y", 0, SIZE - 1);
    const Point origin{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (_fits_at(run, TETROS[static_cast<size_t>(shape)], origin, initial, hero_cell, boss_cell, cells)) {
      pools.insert(pools.end(), cells.begin(), cells.end());
      return cells;
    }
  }
  if (!fallback) return {};

  // Every fit of the smaller shapes, origins row by row and the shapes in order at each.
  auto fits_of = [&](auto const& shapes) {
    std::vector<std::vector<Point>> fits;
    for (int32_t y = 0; y < SIZE; ++y) {
      for (int32_t x = 0; x < SIZE; ++x) {
        for (const auto& shape : shapes) {
          // The test clears and refills the shared cells buffer, so a fit is copied out before the
          // next shape overwrites it.
          if (_fits_at(run, shape, {x, y}, initial, hero_cell, boss_cell, cells)) fits.push_back(cells);
        }
      }
    }
    return fits;
  };
  std::vector<std::vector<Point>> fits = fits_of(DOMINOES);
  // Single cells are tried when no domino fits anywhere, not mixed in with the dominoes.
  if (fits.empty()) fits = fits_of(std::array<std::array<Point, 1>, 1>{SINGLE});
  Array options;
  for (const std::vector<Point>& fit : fits) options.push_back(Array(fit.begin(), fit.end()));
  const std::optional<size_t> chosen = _choose(run, rng, "warden_pool.fallback", options);
  if (!chosen) return {};
  pools.insert(pools.end(), fits[*chosen].begin(), fits[*chosen].end());
  return fits[*chosen];
}

void Warden::_add_crates(Run& run, Rng* rng, Array& events, Point hero_cell) const {
  // Candidates are gathered afresh for each crate, since the one just placed takes a cell and may
  // turn others into the last link between two parts of the floor.
  for (int64_t n = 0; n < CRATES; ++n) {
    std::vector<Point> cells;
    for (int32_t i = 0; i < CELLS; ++i) {
      const Point cell{i % SIZE, i / SIZE};
      if (!is_free(run, cell) || is_pool(cell) || bomb_at(cell) >= 0 || run.enemy_at(cell) || cell == hero_cell)
        continue;
      const std::array<Point, 1> crate{cell};
      if (_clean_connected(run, 0, crate) && _clean_connected(run, 1, crate) && _clean_connected(run, 2, crate)) {
        cells.push_back(cell);
      }
    }
    const std::optional<size_t> chosen = _choose(run, rng, "warden_crate", Array(cells.begin(), cells.end()));
    // Once no cell qualifies, the remaining crates are dropped; fewer than four is a normal
    // outcome.
    if (!chosen) return;
    const Point at = cells[*chosen];
    run.things[run.maze.idx(at)] = Thing::make(Thing::CRATE, at);
    events.push_back(crate_spawn_event(at));
  }
}

void Warden::_make_hole(Run& run, Point cell) {
  Maze& maze = run.maze;
  const int32_t index = maze.idx(cell);
  // An inactive cell is a pillar. It is made active and its four walls opened because a shove
  // tests the wall before the hole: a walled hole would stop the hero instead of bringing him to
  // the rim.
  if (!maze.is_active(cell)) {
    maze.active[static_cast<size_t>(index)] = 1;
    maze.room[static_cast<size_t>(index)] = 0;
    for (int32_t d = DIR_N; d <= DIR_W; ++d) maze.open_wall(cell, d);
  }
  // Replaces whatever lay on the cell, such as a crate.
  run.things[index] = Thing::make(Thing::HOLE, cell);
}

}  // namespace game
