#pragma once

#include <cstdint>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"
#include "core/floors/maze.hpp"

namespace game {

class Run;

// One level of a floor as it was built: its shape, the cells that held things and where its enemies started.
struct LevelStart {
  std::vector<uint8_t> walls;
  std::vector<uint8_t> active;
  CellSet things;
  std::vector<Point> enemy_starts;
};

// The initial state of the floor a run stands on, kept once per floor: decor must not move when things are
// picked up, so it is laid out around the things the floor began with.
class FloorStart {
 public:
  // The level's record, or none (no such level, or the shown maze no longer has the recorded shape).
  const LevelStart* level(const Run& run, int64_t level, const Maze& shown);

 private:
  void rebuild(const Run& run);

  Array key_;
  bool built_ = false;
  std::vector<LevelStart> levels_;
};

}  // namespace game
