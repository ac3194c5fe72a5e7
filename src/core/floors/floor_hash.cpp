#include "core/floors/floor_hash.hpp"

#include <algorithm>

#include "base/hash.hpp"
#include "base/text_form.hpp"

namespace game {

namespace {

template <typename T>
Array array_of(const std::vector<T>& items) {
  return Array(items.begin(), items.end());
}

void append_texts(Array& parts, const std::vector<std::string>& texts) {
  parts.insert(parts.end(), texts.begin(), texts.end());
}

}  // namespace

Array FloorHash::parts(const Maze& maze, const Signatures& signatures) {
  Array parts{maze.width, maze.height, array_of(maze.walls), array_of(maze.active), maze.start, maze.stairs, maze.key};
  append_texts(parts, signatures.things);
  append_texts(parts, signatures.enemies);
  if (!maze.rooms.empty()) parts.push_back(text_form(array_of(maze.rooms)));
  const bool special_rooms =
      std::any_of(maze.room_kind.begin(), maze.room_kind.end(), [](int32_t kind) { return kind != Maze::ROOM_NORMAL; });
  if (special_rooms) parts.push_back(text_form(array_of(maze.room_kind)));
  append_texts(parts, signatures.wall_traps);
  if (!maze.doors.empty()) parts.push_back(text_form(array_of(maze.doors)));
  return parts;
}

uint32_t FloorHash::of(const Maze& maze, const Signatures& signatures) {
  return string_hash(text_form(parts(maze, signatures)));
}

}  // namespace game
