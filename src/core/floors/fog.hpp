#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/point.hpp"
#include "core/floors/maze.hpp"
#include "core/floors/sight.hpp"
#include "core/rules/thing_map.hpp"
#include "core/rules/thing_snapshot.hpp"

namespace game {

// What the hero knows of one level: each cell unknown, remembered or visible, what lay on each cell when it was
// last seen, and the trail of his latest cells. Also the sight rule.
class Fog {
 public:
  static constexpr int32_t UNKNOWN = 0;
  static constexpr int32_t REMEMBERED = 1;
  static constexpr int32_t VISIBLE = 2;
  static constexpr int32_t TRAIL_LEN = 8;
  static constexpr int32_t SIGHT_STEPS = 2;

  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> state;     // per cell index; others may write it (a fog that shows a whole floor)
  std::vector<std::optional<Thing>> memory;  // per cell index: what lay there when last seen, if anything
  std::vector<Point> trail;       // newest first, each cell at most once
  int32_t trail_len = TRAIL_LEN;  // 0 or less keeps every cell
  int32_t sight_steps = SIGHT_STEPS;

  // Every cell unknown. A negative size counts as 0.
  Fog(int32_t width, int32_t height);

  int32_t idx(Point cell) const { return cell.y * width + cell.x; }
  bool in_bounds(Point cell) const;

  int32_t get_state(Point cell) const;  // UNKNOWN off the fog
  bool is_visible(Point cell) const { return get_state(cell) == VISIBLE; }
  bool is_remembered(Point cell) const { return get_state(cell) == REMEMBERED; }
  bool is_known(Point cell) const { return get_state(cell) != UNKNOWN; }
  // The snapshot of what lay on the cell when it was last seen; empty when nothing did or it was never seen.
  ThingSnapshot remembered(Point cell) const;
  bool on_trail(Point cell) const;
  std::vector<Point> visible_cells() const;
  int32_t known_count() const;

  // Sees from the hero's cell: what was visible becomes remembered, the hero's cell heads the trail, and every
  // cell in sight becomes visible and remembers the thing lying on it. Returns the cells seen for the first time,
  // in sight order; they stay valid until the next refresh.
  std::span<const Point> refresh(const Maze& maze, Point hero, const ThingMap& things = {});

  // The cells seen from a cell: the cell, its room, the room it peeks into, then `steps` rings of open
  // neighbours. Off-grid cells are never seen.
  static std::vector<Point> sight(const Maze& maze, Point cell, int32_t steps = SIGHT_STEPS);

 private:
  void _put_on_trail(Point hero);

  Sight sight_;
  std::vector<Point> first_seen_;
};

}  // namespace game
