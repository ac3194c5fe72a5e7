// The searches every generator step shares: distances over the mask and wall graphs, the depth-first tree
// with its articulation cells and separators, and the farthest-cell pick.
#include <algorithm>

#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::active_at;
using generator::cells_of;
using generator::draw_best;
using generator::joins;
using generator::neighbors_of;
using generator::room_at;
using generator::spread;

namespace {

// Starts a search from one cell, or from none when start_here is false.
void begin_search(const Maze& maze, Point from, bool start_here, GeneratorWorkspace& ws, std::vector<int32_t>& out) {
  // The table is filled before the test, so a search from no cell still leaves one -1 per cell
  // instead of an older search's numbers.
  out.assign(cells_of(maze), -1);
  ws.queue.clear();
  if (!start_here) return;
  out[maze.idx(from)] = 0;
  ws.queue.push_back(maze.idx(from));
}

// The returned test keeps a reference to the maze and must not outlive it. kind_of_room answers
// ROOM_NORMAL for an id outside its table, so a cell with room id -1 passes.
auto outside_wizard_rooms(const Maze& maze) {
  return [&maze](int32_t cell) { return maze.kind_of_room(room_at(maze, cell)) != Maze::ROOM_WIZARD; };
}

}  // namespace

// An inactive or blocked start leaves every distance at -1. Passing -1 as blocked closes off
// nothing, since no cell has that index.
void MazeGenerator::_mask_distances(const Maze& maze, Point from, int32_t blocked, GeneratorWorkspace& ws,
                                    std::vector<int32_t>& out) {
  begin_search(maze, from, maze.is_active(from) && maze.idx(from) != blocked, ws, out);
  spread(maze, Graph::Mask, ws.queue, out, [blocked](int32_t next) { return next != blocked; });
}

// All marked active cells start together at 0, so each number is the distance to the nearest of
// them, not to one particular cell.
void MazeGenerator::_distances_from_set(const Maze& maze, const std::vector<uint8_t>& set, GeneratorWorkspace& ws,
                                        std::vector<int32_t>& out) {
  out.assign(cells_of(maze), -1);
  ws.queue.clear();
  for (int32_t i = 0; i < static_cast<int64_t>(set.size()) && i < maze.cell_count(); ++i) {
    if (set[i] == 0 || !active_at(maze, i)) continue;
    out[i] = 0;
    ws.queue.push_back(i);
  }
  spread(maze, Graph::Mask, ws.queue, out, [](int32_t) { return true; });
}

void MazeGenerator::_wall_distances(const Maze& maze, Point from, int32_t blocked, GeneratorWorkspace& ws,
                                    std::vector<int32_t>& out) {
  begin_search(maze, from, maze.in_bounds(from) && maze.idx(from) != blocked, ws, out);
  spread(maze, Graph::Walls, ws.queue, out, [blocked](int32_t next) { return next != blocked; });
}

// Only cells the search steps onto are tested, so maze.start counts as reached even if it lies in
// a wizard room itself.
void MazeGenerator::_wizard_free_reach(const Maze& maze, GeneratorWorkspace& ws, std::vector<int32_t>& out) {
  begin_search(maze, maze.start, maze.in_bounds(maze.start), ws, out);
  spread(maze, Graph::Walls, ws.queue, out, outside_wizard_rooms(maze));
}

void MazeGenerator::_wizard_free_mask(const Maze& maze, GeneratorWorkspace& ws, std::vector<int32_t>& out) {
  begin_search(maze, maze.start, maze.in_bounds(maze.start), ws, out);
  spread(maze, Graph::Mask, ws.queue, out, outside_wizard_rooms(maze));
}

// Depth-first search with an explicit stack. disc numbers the cells in order of discovery; low is
// the smallest disc that a cell's subtree can touch through an edge outside the tree. In an open 2
// x 2 block the fourth cell found sees the root, so its low becomes 0, and popping carries that 0
// back to the third and second cells.
void MazeGenerator::_dfs_tree(const Maze& maze, Point root, Graph graph, GeneratorWorkspace& ws, DfsTree& tree) {
  const size_t cells = cells_of(maze);
  tree.disc.assign(cells, -1);
  tree.low.assign(cells, -1);
  tree.parent.assign(cells, -1);
  tree.order.clear();
  tree.root = -1;
  ws.tried.assign(cells, 0);
  ws.stack.clear();
  // With a root off the grid the tree stays empty: root is -1, order has no entries, and the
  // readers below find nothing to report.
  if (!maze.in_bounds(root)) return;
  tree.root = maze.idx(root);
  tree.disc[tree.root] = 0;
  tree.low[tree.root] = 0;
  tree.order.push_back(tree.root);
  ws.stack.push_back(tree.root);
  int32_t next_number = 1;
  while (!ws.stack.empty()) {
    const int32_t top = ws.stack.back();
    // The top tries its directions in order until one leads to an undiscovered cell, which is then explored
    // before the top's next direction.
    const std::array<int32_t, 4> around = neighbors_of(maze, top);
    bool pushed = false;
    while (ws.tried[top] < 4 && !pushed) {
      // The counter lives in the workspace, so a cell that comes back to the top resumes at its
      // next direction instead of starting over.
      const int32_t d = ws.tried[top]++;
      const int32_t index = around[d];
      if (index < 0 || !joins(maze, graph, top, d, index)) continue;
      if (tree.disc[index] < 0) {
        tree.parent[index] = top;
        tree.disc[index] = next_number;
        tree.low[index] = next_number;
        ++next_number;
        tree.order.push_back(index);
        ws.stack.push_back(index);
        pushed = true;
      } else if (index != tree.parent[top]) {
        tree.low[top] = std::min(tree.low[top], tree.disc[index]);
      }
    }
    if (pushed) continue;
    ws.stack.pop_back();
    const int32_t parent = tree.parent[top];
    // A cell's low is final only when it is popped, so this is the moment to pass it up to the
    // parent.
    if (parent >= 0) tree.low[parent] = std::min(tree.low[parent], tree.low[top]);
  }
}

// A cell other than the root cuts the graph when some child's subtree reaches nothing discovered
// before it, that is low[child] >= disc[parent].
void MazeGenerator::_articulation(const DfsTree& tree, std::vector<uint8_t>& out) {
  out.assign(tree.disc.size(), 0);
  int32_t root_children = 0;
  for (int32_t cell : tree.order) {
    const int32_t parent = tree.parent[cell];
    if (parent < 0) continue;
    // The low test would hold for every child of the root, whose disc is 0, so the root is judged
    // by its number of children instead.
    if (parent == tree.root) {
      ++root_children;
    } else if (tree.low[cell] >= tree.disc[parent]) {
      out[parent] = 1;
    }
  }
  if (root_children > 1) out[tree.root] = 1;
}

// Climbs from the target to the root and collects the cells that every route between them must
// pass; both ends are left out. In a straight corridor 0-1-2-3 with root 0 and target 3, low[3] =
// 3 >= disc[2] = 2 and low[2] = 2 >= disc[1] = 1, so the result is 1 and 2.
void MazeGenerator::_separators(const DfsTree& tree, int32_t target, std::vector<int32_t>& out) {
  out.clear();
  if (target < 0 || target >= static_cast<int64_t>(tree.disc.size()) || tree.disc[target] < 0) return;
  int32_t child = target;
  for (int32_t above = tree.parent[target]; above >= 0 && above != tree.root; above = tree.parent[above]) {
    if (tree.low[child] >= tree.disc[above]) out.push_back(above);
    child = above;
  }
  // The climb runs from the target upward; sorting makes the first entry the lowest cell index,
  // which _cut_vertex takes.
  std::sort(out.begin(), out.end());
}

Point MazeGenerator::_farthest(Rng& rng, const Maze& maze, const std::vector<int32_t>& distances) {
  // When every value is -1, every cell ties.
  const int32_t cells = std::min(maze.cell_count(), static_cast<int32_t>(distances.size()));
  const int32_t farthest = draw_best(
      rng, cells, [](int32_t) { return true; }, [&](int32_t i) { return distances[i]; });
  return farthest < 0 ? maze.start : maze.cell_at(farthest);
}

}  // namespace game
