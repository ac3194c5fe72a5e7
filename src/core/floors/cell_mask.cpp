// The mask phase: growing the active cells from the start, trimming cells away, and repairing necks.
#include <algorithm>
#include <array>
#include <limits>

#include "base/number_forms.hpp"
#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::active_at;
using generator::active_neighbors;
using generator::cells_of;
using generator::draw_best;
using generator::draw_index;
using generator::neighbor_index;
using generator::room_at;

namespace {

// The weight of a cell in mask growth: 0 unless it is an inactive cell touching the mask.
int32_t weight_of(const Maze& maze, const std::vector<int32_t>& touches, int32_t i) {
  if (maze.active[i] != 0 || touches[i] == 0) return 0;
  return touches[i] == 1 ? MazeGenerator::ARM_WEIGHT : 1;
}

// Activates a cell and returns how much the total weight of the candidates changed.
int64_t activate(Maze& maze, int32_t i, std::vector<int32_t>& touches) {
  int64_t change = -weight_of(maze, touches, i);
  maze.active[i] = 1;
  for (int32_t d : DIRECTIONS) {
    const int32_t next = neighbor_index(maze, i, d);
    if (next < 0) continue;
    change -= weight_of(maze, touches, next);
    ++touches[next];
    change += weight_of(maze, touches, next);
  }
  return change;
}

// Leaves before other cells, then the cells farther from the protected ones.
struct TrimRank {
  bool leaf = false;
  int32_t distance = -1;

  friend auto operator<=>(const TrimRank&, const TrimRank&) = default;
};

int32_t lowest_neck(const Maze& maze, Point target, GeneratorWorkspace& ws) {
  MazeGenerator::_dfs_tree(maze, maze.start, Graph::Mask, ws, ws.tree);
  MazeGenerator::_separators(ws.tree, maze.idx(target), ws.separators);
  return ws.separators.empty() ? -1 : ws.separators.front();
}

}  // namespace

int32_t MazeGenerator::active_target(int32_t width, int32_t height, double fraction) {
  const int64_t cells = int64_t{std::max(0, width)} * std::max(0, height);
  const int64_t wanted = nearest_int(static_cast<double>(cells) * fraction).value_or(0);
  return static_cast<int32_t>(std::min(cells, std::max<int64_t>(1, wanted)));
}

Point MazeGenerator::_grow_mask(Rng& rng, Maze& maze, int32_t target, GeneratorWorkspace& ws) {
  maze.active.assign(cells_of(maze), 0);
  ws.touches.assign(cells_of(maze), 0);
  const int32_t x = draw_index(rng, maze.width);
  const int32_t y = draw_index(rng, maze.height);
  const Point origin{x, y};
  int64_t total = activate(maze, maze.idx(origin), ws.touches);
  // Cells touching the mask at one side weigh more, so the mask grows in arms and corridors, not blobs.
  for (int32_t count = 1; count < target && total > 0; ++count) {
    int64_t left = rng.range(0, total - 1);
    int32_t chosen = -1;
    for (int32_t i = 0; i < maze.cell_count() && left >= 0; ++i) {
      const int32_t weight = weight_of(maze, ws.touches, i);
      if (weight == 0) continue;
      left -= weight;
      chosen = i;
    }
    total += activate(maze, chosen, ws.touches);
  }
  return origin;
}

bool MazeGenerator::_trim(Rng& rng, Maze& maze, int32_t n, const std::vector<uint8_t>& protect,
                          GeneratorWorkspace& ws) {
  const int32_t start = maze.idx(maze.start);
  const auto is_protected = [&](int32_t i) { return !protect.empty() && protect[i] != 0; };
  for (int32_t removed = 0; removed < n; ++removed) {
    _dfs_tree(maze, maze.start, Graph::Mask, ws, ws.tree);
    _articulation(ws.tree, ws.cut);
    _distances_from_set(maze, protect, ws, ws.trim_steps);
    // Only cells whose loss keeps the mask in one piece are candidates.
    const auto candidate = [&](int32_t i) {
      return active_at(maze, i) && i != start && !is_protected(i) && ws.cut[i] == 0 && room_at(maze, i) < 0;
    };
    const auto rank = [&](int32_t i) { return TrimRank{active_neighbors(maze, i) == 1, ws.trim_steps[i]}; };
    const int32_t chosen = draw_best(rng, maze.cell_count(), candidate, rank);
    if (chosen < 0) return false;
    maze.active[chosen] = 0;
  }
  return true;
}

int32_t MazeGenerator::_widen(Rng& rng, Maze& maze, Point a, Point f, Point t, GeneratorWorkspace& ws) {
  _mask_distances(maze, f, maze.idx(a), ws, ws.from_source);
  _mask_distances(maze, t, maze.idx(a), ws, ws.from_target);
  const auto side_of = [&](int32_t d, const std::vector<int32_t>& steps) {
    const Point next = maze.neighbor_cell(a, d);
    return maze.in_bounds(next) && steps[maze.idx(next)] >= 0;
  };
  // An arc walks the ring from entry 2p, one way round, up to but not onto entry 2q.
  struct Arc {
    int32_t from = 0;
    int32_t turn = 1;
    int32_t length = 0;
  };
  const auto arc_cell = [&](const Arc& arc, int32_t k) {
    const Point offset = RING[((arc.from + arc.turn * k) % 8 + 8) % 8];
    return a + offset;
  };
  std::array<Arc, 32> arcs;
  int32_t found = 0;
  int32_t least = std::numeric_limits<int32_t>::max();
  for (int32_t p : DIRECTIONS) {
    if (!side_of(p, ws.from_source)) continue;
    for (int32_t q : DIRECTIONS) {
      if (!side_of(q, ws.from_target)) continue;
      for (int32_t turn : {1, -1}) {
        const int32_t span = ((2 * q - 2 * p) * turn % 8 + 8) % 8;
        const Arc arc{2 * p, turn, (span == 0 ? 8 : span) - 1};
        int32_t cost = 0;
        bool on_grid = true;
        for (int32_t k = 1; k <= arc.length && on_grid; ++k) {
          const Point cell = arc_cell(arc, k);
          on_grid = maze.in_bounds(cell);
          cost += on_grid && !maze.is_active(cell) ? 1 : 0;
        }
        if (!on_grid || cost > least) continue;
        if (cost < least) {
          least = cost;
          found = 0;
        }
        arcs[found++] = arc;
      }
    }
  }
  if (found == 0) return 0;
  const Arc& chosen = arcs[draw_index(rng, found)];
  int32_t activated = 0;
  for (int32_t k = 1; k <= chosen.length; ++k) {
    const int32_t index = maze.idx(arc_cell(chosen, k));
    if (active_at(maze, index)) continue;
    maze.active[index] = 1;
    ++activated;
  }
  return activated;
}

void MazeGenerator::_repair_necks(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  for (int32_t pass = 0; pass < REPAIR_CAP; ++pass) {
    _mask_distances(maze, maze.start, -1, ws, ws.repair_steps);
    const Point target = _farthest(rng, maze, ws.repair_steps);
    int32_t neck = lowest_neck(maze, target, ws);
    if (neck < 0) return;
    ws.saved_mask = maze.active;
    int32_t added = 0;
    for (int32_t tries = 0; tries < maze.cell_count() && neck >= 0; ++tries) {
      const int32_t widened = _widen(rng, maze, maze.cell_at(neck), maze.start, target, ws);
      // A neck always has an arc of cost 1 or more, so nothing activated means no arc and no draw: every
      // further try would find the same.
      if (widened == 0) break;
      added += widened;
      neck = lowest_neck(maze, target, ws);
    }
    if (neck >= 0) {
      maze.active = ws.saved_mask;
      return;
    }
    _route_cells(maze, maze.start, target, ws, ws.protect);
    if (!_trim(rng, maze, added, ws.protect, ws)) {
      maze.active = ws.saved_mask;
      return;
    }
  }
}

}  // namespace game
