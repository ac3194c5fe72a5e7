#pragma once

#include <cstdint>
#include <vector>

#include "base/rect.hpp"

namespace game {

// A wall named by the index of one of its cells and the direction from that cell.
struct CellWall {
  int32_t cell = 0;
  int32_t dir = 0;

  friend constexpr bool operator==(const CellWall&, const CellWall&) = default;
};

// The graphs the generator searches: the mask graph joins two 4-adjacent active cells whatever the wall
// between them; the wall graph joins two neighbours whose shared wall is open.
enum class Graph { Mask, Walls };

// The depth-first tree of a graph from its root, per cell index.
struct DfsTree {
  int32_t root = -1;
  std::vector<int32_t> disc;    // discovery number, -1 if never reached
  std::vector<int32_t> low;     // low link
  std::vector<int32_t> parent;  // tree parent, -1 for the root and unreached cells
  std::vector<int32_t> order;   // cells in discovery order
};

// The scratch buffers of generation. The generator runs thousands of times in the tools and its searches
// run hundreds of times per floor, so every pass writes into these instead of allocating: once the first
// floor has sized them, a floor of the same size allocates nothing here. Each buffer has one role, so that
// a step never overwrites what a step around it still reads.
struct GeneratorWorkspace {
  // Shared by every search; no search runs inside another.
  std::vector<int32_t> queue;
  std::vector<int32_t> stack;
  std::vector<uint8_t> tried;  // directions a depth-first visit has tried, per cell

  // Mask growth and trimming.
  std::vector<int32_t> touches;
  DfsTree tree;
  std::vector<uint8_t> cut;
  std::vector<int32_t> trim_steps;

  // Neck repair: the farthest cell, the two sides of a neck, the protected routes and their flow.
  std::vector<int32_t> repair_steps;
  std::vector<int32_t> from_source;
  std::vector<int32_t> from_target;
  std::vector<uint8_t> saved_mask;
  std::vector<uint8_t> protect;
  std::vector<int32_t> separators;
  std::vector<uint8_t> flow_cell;
  std::vector<uint8_t> flow_edge;  // per cell and direction: the arc from its exit to the neighbour's entry
  std::vector<int32_t> label;      // per flow node: the node it was reached from, -1 if not yet

  // Rooms.
  std::vector<int32_t> free_steps;  // the wizard-free mask: >= 0 where free
  std::vector<Rect> fair;
  std::vector<Rect> good;
  std::vector<Rect> others;

  // Carving and doorway caps.
  std::vector<uint8_t> visited;
  std::vector<int32_t> room_order;
  std::vector<int32_t> door_counts;
  std::vector<CellWall> doorways;
  std::vector<int32_t> reach_steps;

  // Loops, bypasses and the skirt.
  std::vector<CellWall> walls;
  std::vector<int32_t> preferred;
  std::vector<int32_t> targets;
  std::vector<int32_t> bypass_steps;

  // Stairs, key and doors.
  std::vector<uint8_t> allowed;
  std::vector<uint8_t> near;
  std::vector<int32_t> near_steps;
  std::vector<int32_t> from_start;
  std::vector<int32_t> from_stairs;
};

}  // namespace game
