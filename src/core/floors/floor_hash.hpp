#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/parts_out.hpp"
#include "base/value.hpp"
#include "core/floors/maze.hpp"

namespace game {

// The hash of one level of a floor: the game's string hash of the text form of one array of the maze's
// fields with the signatures of what stands on it woven in at their places. Replays compare it, so the
// order of the array is a stored format.
class FloorHash {
 public:
  // What stands on a level, each as the signature text of one item: things in ascending order of cell index,
  // enemies and wall traps in list order.
  class Contents {
   public:
    virtual ~Contents() = default;
    virtual void things(PartsOut& out) const = 0;
    virtual void enemies(PartsOut& out) const = 0;
    virtual void wall_traps(PartsOut& out) const = 0;

   protected:
    Contents() = default;
    Contents(const Contents&) = default;
    Contents& operator=(const Contents&) = default;
  };

  // The signature texts themselves.
  struct Signatures {
    std::vector<std::string> things;
    std::vector<std::string> enemies;
    std::vector<std::string> wall_traps;
  };

  // Width, height, wall bytes, active mask, start, stairs, key, the things and the enemies; the rooms' text
  // when there are rooms, their kinds' text when one is not normal; the wall traps; the door cells' text
  // when there are doors.
  static void write(PartsOut& out, const Maze& maze, const Contents& contents);
  static uint32_t of(const Maze& maze, const Contents& contents);
  static Array parts(const Maze& maze, const Signatures& signatures = {});
  static uint32_t of(const Maze& maze, const Signatures& signatures = {});
};

}  // namespace game
