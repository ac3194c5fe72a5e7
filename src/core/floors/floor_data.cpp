/*
 * Copies a floor through its dictionary form and rebuilds the data derived from other fields: the
 * key and stairs things from the maze's markers, and the per-cell room ids from the room
 * rectangles.
 */
#include "core/floors/floor_data.hpp"

#include <algorithm>
#include <utility>

namespace game {

std::optional<FloorData> FloorData::copy() const { return from_dict(to_dict()); }

void FloorData::sync_markers() {
  // Old markers go first, so a moved key or stairs leaves no second thing behind.
  std::erase_if(things, [](const auto& entry) {
    return entry.second.kind == Thing::KEY || entry.second.kind == Thing::STAIRS;
  });
  for (const auto& [kind, cell] : {std::pair{Thing::KEY, maze.key}, std::pair{Thing::STAIRS, maze.stairs}}) {
    if (maze.in_bounds(cell)) things.insert_or_assign(maze.idx(cell), Thing::make(kind, cell));
  }
}

void FloorData::sync_rooms() {
  maze.room.clear();
  if (maze.rooms.empty()) return;
  maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
  for (size_t id = 0; id < maze.rooms.size(); ++id) {
    for (const Point cell : maze.room_cells(static_cast<int32_t>(id))) {
      maze.room[static_cast<size_t>(maze.idx(cell))] = static_cast<int32_t>(id);
    }
  }
}

}  // namespace game
