// Writing the floor file and the content hash over it.
#include <algorithm>

#include "base/error_log.hpp"
#include "base/hash.hpp"
#include "base/json.hpp"
#include "core/floors/floor_data.hpp"

namespace game {

namespace {

// The two-number form that point_of reads back.
Value cell_value(Point cell) { return Array{Value(cell.x), Value(cell.y)}; }

std::string grid_row(const Maze& maze, int32_t y) {
  static constexpr std::string_view HEX = "0123456789abcdef";
  std::string row;
  for (int32_t x = 0; x < maze.width; ++x) {
    const Point cell{x, y};
    // The mask keeps the digit's index within 0 to 15. A void cell's walls are not written, and
    // they read back as all closed.
    row += maze.is_active(cell) ? HEX[maze.walls[static_cast<size_t>(maze.idx(cell))] & ALL_WALLS] : '.';
  }
  return row;
}

Array things_of(const ThingMap& things) {
  Array written;
  for (const auto& [index, thing] : things) {
    // The maze's own key and stairs cells already record these two, and the reader refuses them in
    // this list.
    if (thing.kind == Thing::KEY || thing.kind == Thing::STAIRS) continue;
    Dict entry{{"kind", thing.kind_name()}, {"at", cell_value(thing.at)}};
    // Other kinds are written without their value and read back with 1.
    if (thing.kind == Thing::COIN || thing.kind == Thing::RUBBLE) entry.set("value", thing.value);
    written.push_back(std::move(entry));
  }
  return written;
}

Array enemies_of(const std::vector<Enemy>& enemies) {
  Array written;
  for (const Enemy& enemy : enemies) {
    // The range check guards the name lookup below, and a kind without a name is reported and
    // skipped instead of failing the whole floor.
    if (enemy.kind < 0 || static_cast<size_t>(enemy.kind) >= FloorData::ENEMY_NAMES.size()) {
      ErrorLog::report("FloorData: a " + std::string(enemy.kind_name()) + " has no file form and is left out");
      continue;
    }
    Dict entry{{"kind", FloorData::ENEMY_NAMES[static_cast<size_t>(enemy.kind)]}, {"at", cell_value(enemy.at)}};
    // The other kinds lose their direction here and read back with the one a plain enemy is made
    // with.
    if (enemy.kind == Enemy::SKELLY) entry.set("dir", Maze::dir_name(enemy.dir));
    entry.set("max_hp", enemy.life.max_hp);
    entry.set("hearts", FloorData::hearts_text(enemy.life));
    written.push_back(std::move(entry));
  }
  return written;
}

Array traps_of(const std::vector<WallTrap>& traps) {
  Array written;
  for (const WallTrap& trap : traps) {
    Array lane;
    for (const Point cell : trap.lane) lane.push_back(cell_value(cell));
    written.push_back(Dict{{"room", trap.room}, {"dir", Maze::dir_name(trap.dir)}, {"lane", std::move(lane)}});
  }
  return written;
}

}  // namespace

// The inverse of life_from, which expects the 'a' right after the heart it armors: a full armored
// heart and a half one give "FaH".
std::string FloorData::hearts_text(const Life& life) {
  std::string text;
  for (const Heart& heart : life.hearts) {
    text += heart.full ? 'F' : 'H';
    if (heart.armored) text += 'a';
  }
  return text;
}

// Passing an earlier result as the start continues that hash over more bytes.
uint32_t FloorData::fnv32(std::string_view bytes, uint32_t start) { return fnv1a32(bytes, start); }

// This form serves the file, copy and content_hash alike, so a change to its keys or values also
// changes the hashes of existing floors.
Dict FloorData::to_dict() const {
  Array grid;
  for (int32_t y = 0; y < maze.height; ++y) grid.push_back(grid_row(maze, y));
  Array rooms;
  Array kinds;
  for (size_t id = 0; id < maze.rooms.size(); ++id) {
    const Rect& r = maze.rooms[id];
    rooms.push_back(Array{Value(r.x), Value(r.y), Value(r.w), Value(r.h)});
    const int32_t kind = maze.kind_of_room(static_cast<int32_t>(id));
    // A kind number without a name is written as entry 0, "normal", so the lookup stays in range.
    const bool named = kind >= 0 && static_cast<size_t>(kind) < ROOM_KIND_NAMES.size();
    kinds.push_back(ROOM_KIND_NAMES[named ? static_cast<size_t>(kind) : 0]);
  }
  Dict dict{{"version", VERSION},
            {"id", id},
            {"name", name},
            {"hint", hint},
            {"size", Array{Value(maze.width), Value(maze.height)}},
            {"origin", origin},
            {"grid", std::move(grid)},
            {"rooms", std::move(rooms)},
            {"start", cell_value(maze.start)},
            {"key", cell_value(maze.key)},
            {"stairs", cell_value(maze.stairs)},
            {"things", things_of(things)},
            {"enemies", enemies_of(enemies)},
            {"traps", traps_of(traps)}};
  const bool not_all_normal = std::any_of(kinds.begin(), kinds.end(), [](const Value& kind) {
    return kind.as_text() != ROOM_KIND_NAMES[Maze::ROOM_NORMAL];
  });
  // The list is written whole or not at all, since the reader matches kinds to rooms by position:
  // one arrow room after a normal one writes both names.
  if (not_all_normal) dict.set("room_kinds", std::move(kinds));
  return dict;
}

std::string FloorData::to_text() const { return write_json_indented(to_dict()); }

uint32_t FloorData::content_hash() const {
  Dict contents = to_dict();
  for (const std::string_view label : {"id", "name", "hint", "origin"}) contents.erase(label);
  // Sorted keys make the hash independent of the order in which to_dict sets them.
  return fnv32(write_json_sorted(contents));
}

}  // namespace game
