#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/rng.hpp"
#include "core/floors/generator_workspace.hpp"
#include "core/floors/maze.hpp"

// Small pieces shared by the generator's steps; not part of its interface.
namespace game::generator {

// A raw draw mod count: the position picked from a list of count entries (count > 0).
inline int32_t draw_index(Rng& rng, int64_t count) {
  return static_cast<int32_t>(rng.raw() % static_cast<uint64_t>(count));
}

// Among the cell indices below `cells` that `candidate` accepts, those of the greatest rank tie in index
// order, and the one at a raw draw mod their number is returned; -1, without a draw, when none is accepted.
template <typename Candidate, typename Rank>
int32_t draw_best(Rng& rng, int32_t cells, Candidate candidate, Rank rank) {
  using Score = decltype(rank(0));
  std::optional<Score> best;
  int64_t tied = 0;
  for (int32_t i = 0; i < cells; ++i) {
    if (!candidate(i)) continue;
    const Score here = rank(i);
    if (!best || *best < here) {
      best = here;
      tied = 0;
    }
    if (*best == here) ++tied;
  }
  if (!best) return -1;
  int64_t pick = draw_index(rng, tied);
  for (int32_t i = 0; i < cells; ++i) {
    if (candidate(i) && rank(i) == *best && pick-- == 0) return i;
  }
  return -1;
}

// The area of the smallest room, 3 by 3: what the budget keeps for every slot still to come.
inline constexpr int32_t SMALLEST_ROOM_CELLS = 9;

// The cells of a room of this size.
inline int32_t area(Point size) { return size.x * size.y; }

// Calls visit with every cell of the rectangle, row by row from its top, each row from left to right.
template <typename Visit>
void for_cells(Rect rect, Visit visit) {
  for (int32_t y = rect.y; y < rect.y + rect.h; ++y) {
    for (int32_t x = rect.x; x < rect.x + rect.w; ++x) visit(Point{x, y});
  }
}

inline size_t cells_of(const Maze& maze) { return static_cast<size_t>(maze.cell_count()); }

// Index arithmetic for the hot loops, which run hundreds of times per floor: the neighbours of cell i in
// direction order, -1 across the edge.
inline std::array<int32_t, 4> neighbors_of(const Maze& maze, int32_t i) {
  const int32_t x = i % maze.width;
  return {i >= maze.width ? i - maze.width : -1, x + 1 < maze.width ? i + 1 : -1,
          i + maze.width < maze.cell_count() ? i + maze.width : -1, x > 0 ? i - 1 : -1};
}

inline int32_t neighbor_index(const Maze& maze, int32_t i, int32_t d) { return neighbors_of(maze, i)[d]; }

inline bool active_at(const Maze& maze, int32_t i) { return maze.active.empty() || maze.active[i] != 0; }

// The room id of cell i, -1 outside rooms and on floors without a room table.
inline int32_t room_at(const Maze& maze, int32_t i) { return maze.room.empty() ? -1 : maze.room[i]; }

// Whether the wall of cell i in direction d is open, for a d whose neighbour is inside the grid.
inline bool open_at(const Maze& maze, int32_t i, int32_t d) { return (maze.walls[i] & (1 << d)) == 0; }

// Whether the graph joins cell i to its in-grid neighbour next in direction d.
inline bool joins(const Maze& maze, Graph graph, int32_t i, int32_t d, int32_t next) {
  return graph == Graph::Mask ? active_at(maze, next) : open_at(maze, i, d);
}

// The neighbour over the mask graph in direction d, or -1.
inline int32_t active_neighbor(const Maze& maze, int32_t i, int32_t d) {
  const int32_t next = neighbor_index(maze, i, d);
  return next >= 0 && active_at(maze, next) ? next : -1;
}

// The neighbours the graph joins to cell i.
inline int32_t graph_degree(const Maze& maze, Graph graph, int32_t i) {
  const std::array<int32_t, 4> around = neighbors_of(maze, i);
  int32_t count = 0;
  for (int32_t d : DIRECTIONS) count += around[d] >= 0 && joins(maze, graph, i, d, around[d]) ? 1 : 0;
  return count;
}

inline int32_t active_neighbors(const Maze& maze, int32_t i) { return graph_degree(maze, Graph::Mask, i); }

inline int32_t openings_at(const Maze& maze, int32_t i) { return graph_degree(maze, Graph::Walls, i); }

// Breadth-first over the graph from the cells already queued (steps 0 there, -1 everywhere else): a
// neighbour is entered once, when enters(it) allows it.
template <typename Enters>
void spread(const Maze& maze, Graph graph, std::vector<int32_t>& queue, std::vector<int32_t>& steps, Enters enters) {
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t cell = queue[head];
    const std::array<int32_t, 4> around = neighbors_of(maze, cell);
    for (int32_t d : DIRECTIONS) {
      const int32_t next = around[d];
      if (next < 0 || steps[next] >= 0 || !joins(maze, graph, cell, d, next) || !enters(next)) continue;
      steps[next] = steps[cell] + 1;
      queue.push_back(next);
    }
  }
}

}  // namespace game::generator
