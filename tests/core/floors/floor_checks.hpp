#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/floors/maze.hpp"
#include "core/floors/maze_generator.hpp"

namespace game::testkit {

// A grid with every wall closed whose active cells are drawn as text, one string per row: '.' is an
// inactive cell, anything else active, and 'S' the start.
inline Maze mask_maze(std::initializer_list<std::string_view> rows) {
  const int32_t height = static_cast<int32_t>(rows.size());
  const int32_t width = height == 0 ? 0 : static_cast<int32_t>(rows.begin()->size());
  Maze maze(width, height);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 0);
  int32_t y = 0;
  for (std::string_view row : rows) {
    for (int32_t x = 0; x < width; ++x) {
      maze.active[maze.idx({x, y})] = row[x] == '.' ? 0 : 1;
      if (row[x] == 'S') maze.start = {x, y};
    }
    ++y;
  }
  return maze;
}

// Gives the maze a room table holding the rectangles, all of the kind.
inline void add_rooms(Maze& maze, std::initializer_list<Rect> rects, int32_t kind = Maze::ROOM_NORMAL) {
  if (maze.room.empty()) maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
  for (Rect rect : rects) {
    const int32_t id = static_cast<int32_t>(maze.rooms.size());
    maze.rooms.push_back(rect);
    maze.room_kind.push_back(kind);
    for (Point cell : maze.room_cells(id)) maze.room[maze.idx(cell)] = id;
  }
}

// Opens every wall between two active cells.
inline void open_all(Maze& maze) {
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
}

inline bool rect_holds(Rect r, Point cell) {
  return cell.x >= r.x && cell.x < r.x + r.w && cell.y >= r.y && cell.y < r.y + r.h;
}

inline bool rects_overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline Rect grown_rect(Rect r) { return {r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

// The grid invariants every builder keeps: one entry per cell, walls open on both sides or neither, never
// toward the edge or an inactive cell, inactive cells walled in, the room table agreeing with the rooms.
inline void expect_sound_grid(const Maze& maze) {
  const size_t cells = static_cast<size_t>(maze.cell_count());
  ASSERT_EQ(maze.walls.size(), cells);
  ASSERT_EQ(maze.active.size(), cells);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    const Point cell = maze.cell_at(i);
    if (!maze.is_active(i)) {
      EXPECT_EQ(maze.walls[i], ALL_WALLS) << "inactive cell " << i;
    }
    for (int32_t d : DIRECTIONS) {
      if ((maze.walls[i] & Maze::dir_bit(d)) != 0) continue;
      ASSERT_TRUE(maze.has_neighbor(cell, d)) << "cell " << i << " open to the edge in " << d;
      const Point next = maze.neighbor_cell(cell, d);
      EXPECT_TRUE(maze.is_active(next)) << "cell " << i << " open to an inactive cell in " << d;
      EXPECT_EQ(maze.walls[maze.idx(next)] & Maze::dir_bit(Maze::dir_opposite(d)), 0)
          << "one-sided wall at cell " << i << " in " << d;
    }
  }
  if (maze.room.empty()) {
    EXPECT_TRUE(maze.rooms.empty());
    return;
  }
  ASSERT_EQ(maze.room.size(), cells);
  ASSERT_EQ(maze.room_kind.size(), maze.rooms.size());
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    int32_t holder = -1;
    for (int32_t id = 0; id < static_cast<int64_t>(maze.rooms.size()); ++id) {
      if (rect_holds(maze.rooms[id], maze.cell_at(i))) holder = id;
    }
    EXPECT_EQ(maze.room[i], holder) << "cell " << i;
  }
}

// Every active cell can be walked to from the start.
inline void expect_all_reachable(const Maze& maze) {
  const std::vector<int32_t> steps = maze.distances(maze.start);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    if (maze.is_active(i)) {
      EXPECT_GE(steps[i], 0) << "cell " << i << " cut off";
    }
  }
}

// Rooms lie inside the grid, fully active, a cell apart from each other and from the start.
inline void expect_rooms_apart(const Maze& maze) {
  for (size_t a = 0; a < maze.rooms.size(); ++a) {
    const Rect r = maze.rooms[a];
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= maze.width && r.y + r.h <= maze.height) << "room " << a;
    EXPECT_FALSE(rect_holds(grown_rect(r), maze.start)) << "room " << a << " beside the start";
    for (Point cell : maze.room_cells(static_cast<int32_t>(a))) EXPECT_TRUE(maze.is_active(cell)) << "room " << a;
    for (size_t b = a + 1; b < maze.rooms.size(); ++b) {
      EXPECT_FALSE(rects_overlap(grown_rect(r), maze.rooms[b])) << "rooms " << a << " and " << b << " touch";
    }
  }
}

}  // namespace game::testkit
