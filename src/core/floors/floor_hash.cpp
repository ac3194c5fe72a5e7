/*
 * Turns a maze and the signatures of its contents into one ordered array and hashes it. A single
 * routine, write, fixes the order and sends each part to an output: a PartsHash gives the hash, a
 * PartsArray the array itself. Because both go through write, they cannot drift apart.
 */
#include "core/floors/floor_hash.hpp"

#include <algorithm>

namespace game {

namespace {

// Feeds ready-made signature texts to write. It holds only a reference, so the signatures must
// outlive it.
class SignatureTexts final : public FloorHash::Contents {
 public:
  explicit SignatureTexts(const FloorHash::Signatures& signatures) : signatures_(signatures) {}
  void things(PartsOut& out) const override { texts(out, signatures_.things); }
  void enemies(PartsOut& out) const override { texts(out, signatures_.enemies); }
  void wall_traps(PartsOut& out) const override { texts(out, signatures_.wall_traps); }

 private:
  static void texts(PartsOut& out, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) out.text(text);
  }

  const FloorHash::Signatures& signatures_;
};

// Puts a whole list into the array as one text element.
template <typename T>
void list_text(PartsOut& out, const std::vector<T>& items) {
  out.begin_text().list(items);
  out.end_text();
}

}  // namespace

void FloorHash::write(PartsOut& out, const Maze& maze, const Contents& contents) {
  out.open();
  out.number(maze.width);
  out.number(maze.height);
  out.numbers(maze.walls);
  out.numbers(maze.active);
  out.point(maze.start);
  out.point(maze.stairs);
  out.point(maze.key);
  contents.things(out);
  contents.enemies(out);
  // Empty optional parts are left out entirely, so a maze without rooms or doors adds nothing for
  // them.
  if (!maze.rooms.empty()) list_text(out, maze.rooms);
  const bool special_rooms =
      std::any_of(maze.room_kind.begin(), maze.room_kind.end(), [](int32_t kind) { return kind != Maze::ROOM_NORMAL; });
  if (special_rooms) list_text(out, maze.room_kind);
  contents.wall_traps(out);
  if (!maze.doors.empty()) list_text(out, maze.doors);
  out.close();
}

uint32_t FloorHash::of(const Maze& maze, const Contents& contents) {
  PartsHash hash;
  write(hash, maze, contents);
  return hash.value();
}

Array FloorHash::parts(const Maze& maze, const Signatures& signatures) {
  PartsArray parts;
  write(parts, maze, SignatureTexts(signatures));
  return std::move(parts.array);
}

uint32_t FloorHash::of(const Maze& maze, const Signatures& signatures) { return of(maze, SignatureTexts(signatures)); }

}  // namespace game
