// Two routes that share no cell but their ends, as a unit-capacity flow over the mask graph: every cell is
// an entry node and an exit node joined by the cell's own arc, and each exit node has an arc to the entry
// node of every active neighbour. Node 2i is the entry of cell i, node 2i + 1 its exit.
#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::active_neighbor;
using generator::cells_of;

namespace {

int32_t entry_of(int32_t cell) { return 2 * cell; }
int32_t exit_of(int32_t cell) { return 2 * cell + 1; }
bool is_entry(int32_t node) { return node % 2 == 0; }

// Labels the residual network breadth-first from the source until the sink is labelled; true when it is.
bool label_path(const Maze& maze, int32_t f, int32_t source, int32_t sink, GeneratorWorkspace& ws) {
  ws.label.assign(2 * cells_of(maze), -1);
  ws.queue.clear();
  ws.label[source] = source;
  ws.queue.push_back(source);
  for (size_t head = 0; head < ws.queue.size(); ++head) {
    const int32_t node = ws.queue[head];
    const int32_t cell = node / 2;
    const auto reach = [&](int32_t next) {
      if (ws.label[next] >= 0) return false;
      ws.label[next] = node;
      ws.queue.push_back(next);
      return next == sink;
    };
    if (is_entry(node)) {
      if (ws.flow_cell[cell] == 0 && cell != f && reach(exit_of(cell))) return true;
      for (int32_t d : DIRECTIONS) {
        const int32_t from = active_neighbor(maze, cell, d);
        if (from >= 0 && ws.flow_edge[4 * from + Maze::dir_opposite(d)] != 0 && reach(exit_of(from))) return true;
      }
    } else {
      if (ws.flow_cell[cell] != 0 && reach(entry_of(cell))) return true;
      for (int32_t d : DIRECTIONS) {
        const int32_t to = active_neighbor(maze, cell, d);
        if (to >= 0 && ws.flow_edge[4 * cell + d] == 0 && reach(entry_of(to))) return true;
      }
    }
  }
  return false;
}

// Arcs taken forwards now carry flow; arcs taken backwards no longer do.
void flip(const Maze& maze, int32_t from, int32_t to, GeneratorWorkspace& ws) {
  const int32_t a = from / 2;
  const int32_t b = to / 2;
  if (a == b) {
    ws.flow_cell[a] = is_entry(from) ? 1 : 0;
    return;
  }
  const int32_t d = Maze::dir_between(maze.cell_at(a), maze.cell_at(b));
  if (is_entry(from)) {
    ws.flow_edge[4 * b + Maze::dir_opposite(d)] = 0;
  } else {
    ws.flow_edge[4 * a + d] = 1;
  }
}

}  // namespace

void MazeGenerator::_route_cells(const Maze& maze, Point f, Point t, GeneratorWorkspace& ws,
                                 std::vector<uint8_t>& out) {
  ws.flow_cell.assign(cells_of(maze), 0);
  ws.flow_edge.assign(4 * cells_of(maze), 0);
  const int32_t source = exit_of(maze.idx(f));
  const int32_t sink = entry_of(maze.idx(t));
  for (int32_t pass = 0; pass < 2 && label_path(maze, maze.idx(f), source, sink, ws); ++pass) {
    for (int32_t node = sink; node != source; node = ws.label[node]) flip(maze, ws.label[node], node, ws);
  }
  out.assign(ws.flow_cell.begin(), ws.flow_cell.end());
  out[maze.idx(f)] = 1;
  out[maze.idx(t)] = 1;
}

}  // namespace game
