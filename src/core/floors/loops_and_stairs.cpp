// Loops, the stairs with two routes to them, and the skirt around wizard rooms.
#include <fmt/format.h>
#include <algorithm>

#include "base/error_log.hpp"
#include "base/text_form.hpp"
#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"

namespace game {

using generator::cells_of;
using generator::draw_index;
using generator::for_cells;
using generator::neighbor_index;
using generator::openings_at;
using generator::room_at;

namespace {

int32_t other_cell(const Maze& maze, const CellWall& wall) { return neighbor_index(maze, wall.cell, wall.dir); }

bool is_dead_end(const Maze& maze, int32_t cell) { return openings_at(maze, cell) == 1; }

// Keeps the targeted walls whose two cells share a room id when there is any, then opens one by a draw;
// false, without a draw, when nothing is targeted.
bool open_targeted(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  // The entries of ws.targets are positions in ws.walls, so the wall list must not be rebuilt
  // between filling the targets and opening one. Bare ids are compared, so two cells with the same
  // negative id count as a match too.
  const auto same_room = [&](int32_t k) {
    const CellWall& wall = ws.walls[k];
    return room_at(maze, wall.cell) == room_at(maze, other_cell(maze, wall));
  };
  if (std::any_of(ws.targets.begin(), ws.targets.end(), same_room)) {
    std::erase_if(ws.targets, [&](int32_t k) { return !same_room(k); });
  }
  if (ws.targets.empty()) return false;
  const CellWall& wall = ws.walls[ws.targets[draw_index(rng, static_cast<int64_t>(ws.targets.size()))]];
  maze.open_wall(maze.cell_at(wall.cell), wall.dir);
  return true;
}

// Targets the closed walls, of any room, with exactly one of their two cells reached, both cells passing
// `eligible`.
template <typename Eligible>
void target_frontier(const Maze& maze, const std::vector<int32_t>& reached, Eligible eligible, GeneratorWorkspace& ws) {
  MazeGenerator::_closed_walls(maze, false, ws.walls);
  ws.targets.clear();
  for (int32_t k = 0; k < static_cast<int64_t>(ws.walls.size()); ++k) {
    const int32_t a = ws.walls[k].cell;
    const int32_t b = other_cell(maze, ws.walls[k]);
    // Opening such a wall joins an unreached cell to the reached part. A wall with both sides
    // reached, or neither, would add nothing to the reach.
    if (eligible(a) && eligible(b) && (reached[a] >= 0) != (reached[b] >= 0)) ws.targets.push_back(k);
  }
}

}  // namespace

// Each repetition lists the walls anew, because the wall just opened is no longer closed and may
// have ended a dead end.
void MazeGenerator::_braid(Rng& rng, Maze& maze, int32_t loops, GeneratorWorkspace& ws) {
  for (int32_t repetition = 0; repetition < loops; ++repetition) {
    // Walls between a room and the corridors are never listed, so loops form between corridor cells.
    _closed_walls(maze, true, ws.walls);
    if (ws.walls.empty()) return;
    ws.preferred.clear();
    for (int32_t k = 0; k < static_cast<int64_t>(ws.walls.size()); ++k) {
      // A wall between two dead ends is entered twice and so weighs double in the draw: beside one
      // wall with a single dead end it holds two of the three entries.
      if (is_dead_end(maze, ws.walls[k].cell)) ws.preferred.push_back(k);
      if (is_dead_end(maze, other_cell(maze, ws.walls[k]))) ws.preferred.push_back(k);
    }
    // The first draw is taken in every repetition, even when a dead end then decides.
    int32_t chosen = draw_index(rng, static_cast<int64_t>(ws.walls.size()));
    if (!ws.preferred.empty()) chosen = ws.preferred[draw_index(rng, static_cast<int64_t>(ws.preferred.size()))];
    maze.open_wall(maze.cell_at(ws.walls[chosen].cell), ws.walls[chosen].dir);
  }
}

// Marks the cells that no single cell separates from the start on the mask graph. The cut flag is
// inherited: once a cell hangs behind a separator, everything below it in the tree does too. The
// start itself stays unmarked, while its children in the tree are always marked, as the root never
// counts as a separator.
void MazeGenerator::_two_route_cells(const Maze& maze, GeneratorWorkspace& ws, std::vector<uint8_t>& out) {
  _dfs_tree(maze, maze.start, Graph::Mask, ws, ws.tree);
  ws.cut.assign(cells_of(maze), 0);
  out.assign(cells_of(maze), 0);
  // Discovery order puts every parent before its children, so ws.cut[parent] is settled when it is
  // read.
  for (int32_t cell : ws.tree.order) {
    const int32_t parent = ws.tree.parent[cell];
    if (parent < 0) continue;
    const bool cut = ws.cut[parent] != 0 || (parent != ws.tree.root && ws.tree.low[cell] >= ws.tree.disc[parent]);
    ws.cut[cell] = cut ? 1 : 0;
    out[cell] = cut ? 0 : 1;
  }
}

// Narrows the allowed cells in steps: those at least EXIT_DOOR_GAP from every door room if there
// are any, else those merely outside the door rooms, else the set as it came.
void MazeGenerator::_away_from_doors(const Maze& maze, std::span<const int32_t> door_rooms, GeneratorWorkspace& ws,
                                     std::vector<uint8_t>& allowed) {
  ws.near.assign(cells_of(maze), 0);
  for (int32_t id : door_rooms) {
    for_cells(maze.rooms[id], [&](Point cell) { ws.near[maze.idx(cell)] = 1; });
  }
  _distances_from_set(maze, ws.near, ws, ws.near_steps);
  const auto outside = [&](size_t i) { return allowed[i] != 0 && ws.near[i] == 0; };
  // A distance of -1 means no door room reaches the cell, which counts as far rather than as near.
  const auto far = [&](size_t i) { return outside(i) && !(ws.near_steps[i] >= 0 && ws.near_steps[i] < EXIT_DOOR_GAP); };
  bool any_far = false;
  bool any_outside = false;
  for (size_t i = 0; i < allowed.size(); ++i) {
    any_far = any_far || far(i);
    any_outside = any_outside || outside(i);
  }
  if (!any_outside) return;
  for (size_t i = 0; i < allowed.size(); ++i) allowed[i] = (any_far ? far(i) : outside(i)) ? 1 : 0;
}

// Distances are measured through every cell and erased afterwards; a route may cross cells where
// the stairs may not stand.
void MazeGenerator::_allowed_distances(const Maze& maze, const std::vector<uint8_t>& allowed, GeneratorWorkspace& ws,
                                       std::vector<int32_t>& out) {
  _wall_distances(maze, maze.start, -1, ws, out);
  for (size_t i = 0; i < out.size(); ++i) {
    if (allowed[i] == 0) out[i] = -1;
  }
}

int32_t MazeGenerator::_cut_vertex(const Maze& maze, Point cell, GeneratorWorkspace& ws) {
  _dfs_tree(maze, maze.start, Graph::Walls, ws, ws.tree);
  _separators(ws.tree, maze.idx(cell), ws.separators);
  return ws.separators.empty() ? -1 : ws.separators.front();
}

// Searches from the start with the cut cell closed, then opens a wall between the reached and the
// unreached side. Neither cell of that wall may be the cut itself, or the new way would still lead
// through it.
bool MazeGenerator::_bypass(Rng& rng, Maze& maze, int32_t cut, GeneratorWorkspace& ws) {
  _wall_distances(maze, maze.start, cut, ws, ws.bypass_steps);
  target_frontier(
      maze, ws.bypass_steps, [cut](int32_t cell) { return cell != cut; }, ws);
  return open_targeted(rng, maze, ws);
}

// Chooses the allowed cells on the mask graph, where walls play no part, then opens walls until
// the farthest allowed cell has no separator on the wall graph. _wall_distances, _cut_vertex and
// _bypass must run again each round, since every opened wall can change them.
void MazeGenerator::_guarantee_two_routes(Rng& rng, Maze& maze, std::span<const int32_t> door_rooms,
                                          GeneratorWorkspace& ws) {
  _two_route_cells(maze, ws, ws.allowed);
  _wizard_free_mask(maze, ws, ws.free_steps);
  const auto two_route = [&](size_t i) { return ws.allowed[i] != 0; };
  const auto wizard_free = [&](size_t i) { return two_route(i) && ws.free_steps[i] >= 0; };
  bool any_free = false;
  for (size_t i = 0; i < ws.allowed.size(); ++i) any_free = any_free || wizard_free(i);
  for (size_t i = 0; i < ws.allowed.size(); ++i) {
    // If no two-route cell can be reached without crossing a wizard room, the rule relaxes to
    // two-route cells that are merely not inside one.
    const bool allowed = any_free ? wizard_free(i) : two_route(i) && !maze.in_wizard_room(maze.cell_at(i));
    ws.allowed[i] = allowed ? 1 : 0;
  }
  if (!door_rooms.empty()) _away_from_doors(maze, door_rooms, ws, ws.allowed);
  for (int32_t bypasses = 0; bypasses < BYPASS_CAP; ++bypasses) {
    _allowed_distances(maze, ws.allowed, ws, ws.from_start);
    // The exit is drawn afresh each round: a bypass shortens some routes, so another cell may now
    // be the farthest. Each round therefore uses the generator again.
    const Point exit = _farthest(rng, maze, ws.from_start);
    const int32_t cut = _cut_vertex(maze, exit, ws);
    // No separator also covers an exit right beside the start, where no cell lies between the two.
    if (cut < 0) {
      maze.stairs = exit;
      return;
    }
    if (!_bypass(rng, maze, cut, ws)) {
      ErrorLog::report(
          fmt::format("MazeGenerator: no bypass wall around {} (generator bug)", text_form(maze.cell_at(cut))));
      maze.stairs = exit;
      return;
    }
  }
  // The last bypass came after the last measurement, so the distances are taken once more before
  // the final pick.
  _allowed_distances(maze, ws.allowed, ws, ws.from_start);
  maze.stairs = _farthest(rng, maze, ws.from_start);
}

// Opens walls until every cell that the mask graph links to the start outside wizard rooms can
// also be walked to without entering one.
void MazeGenerator::_skirt_wizard_rooms(Rng& rng, Maze& maze, GeneratorWorkspace& ws) {
  if (std::count(maze.room_kind.begin(), maze.room_kind.end(), Maze::ROOM_WIZARD) == 0) return;
  _wizard_free_mask(maze, ws, ws.free_steps);
  const auto free = [&](int32_t cell) { return ws.free_steps[cell] >= 0; };
  // Each opened wall brings at least one new cell into reach, so the cell count is enough rounds;
  // normally the loop ends when no frontier wall is left.
  for (int32_t opened = 0; opened < maze.cell_count(); ++opened) {
    _wizard_free_reach(maze, ws, ws.reach_steps);
    target_frontier(maze, ws.reach_steps, free, ws);
    if (!open_targeted(rng, maze, ws)) return;
  }
}

}  // namespace game
