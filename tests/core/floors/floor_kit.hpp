#pragma once

#include <cstdint>

#include "core/floors/floor_data.hpp"
#include "maze_kit.hpp"

namespace game::testkit {

// Every cell active and every inner wall open: start at the top left, key top right, stairs bottom right, and a
// crate on the bottom row.
inline FloorData open_floor(int32_t width, int32_t height) {
  FloorData floor;
  floor.maze = open_maze(width, height);
  floor.maze.active.assign(static_cast<size_t>(floor.maze.cell_count()), 1);
  floor.maze.start = {0, 0};
  floor.maze.key = {width - 1, 0};
  floor.maze.stairs = {width - 1, height - 1};
  floor.things.emplace(floor.maze.idx({1, height - 1}), Thing::make(Thing::CRATE, {1, height - 1}));
  floor.sync_markers();
  return floor;
}

inline void put(FloorData& floor, int32_t kind, Point at, int64_t value = 1) {
  floor.things.insert_or_assign(floor.maze.idx(at), Thing::make(kind, at, value));
}

inline void add_room(FloorData& floor, Rect room, int32_t kind = Maze::ROOM_NORMAL) {
  floor.maze.rooms.push_back(room);
  floor.maze.room_kind.push_back(kind);
  floor.sync_rooms();
}

}  // namespace game::testkit
