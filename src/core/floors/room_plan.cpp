// What rooms a floor asks for: slots, sizes, a special room and door rooms, and the cells they may take.
#include <algorithm>

#include "base/number_forms.hpp"
#include "core/floors/generator_kit.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/rules/run.hpp"

namespace game {

using generator::area;
using generator::draw_index;
using generator::SMALLEST_ROOM_CELLS;

// Multiples of ELITE_EVERY have no special room, and room_plan then skips the special draw, so its
// later draws come one earlier in the stream.
bool MazeGenerator::has_special(int32_t room_floor) {
  return room_floor >= SPECIAL_FROM && room_floor % Run::ELITE_EVERY != 0;
}

// The limits are cumulative and inclusive, so the wizard test must come first: an arrow room takes
// the rolls above WIZARD_ROLL_MAX up to ARROW_ROLL_MAX.
int32_t MazeGenerator::special_for(int64_t roll) {
  if (roll <= WIZARD_ROLL_MAX) return Maze::ROOM_WIZARD;
  if (roll <= ARROW_ROLL_MAX) return Maze::ROOM_ARROW;
  return Maze::ROOM_NORMAL;
}

Point MazeGenerator::special_size(int32_t kind) {
  if (kind == Maze::ROOM_WIZARD) return WIZARD_SIZE;
  if (kind == Maze::ROOM_ARROW) return ARROW_SIZE;
  return {0, 0};
}

// A positive fixed count costs no draw; otherwise one draw gives 1 or 2.
int32_t MazeGenerator::interior_count(Rng& rng, int32_t fixed) {
  if (fixed > 0) return fixed;
  return 1 + draw_index(rng, 2);
}

// The draws run in a fixed order: special kind, door count, then one size per door. Without a
// generator the plan has neither a special room nor door rooms.
RoomPlan MazeGenerator::room_plan(int32_t room_floor, Rng* rng, bool interiors, const GeneratorKnobs& over) {
  RoomPlan plan;
  if (room_floor <= 0) return plan;
  if (rng != nullptr && has_special(room_floor)) plan.special = special_for(draw_index(*rng, SPECIAL_ROLL));
  if (room_floor <= 3) {
    plan.count = 1;
    plan.sizes.assign(ROOM_SMALL.begin(), ROOM_SMALL.end());
  } else {
    plan.count = room_floor <= 6 ? 2 : 3;
    plan.sizes.assign(ROOM_LARGE.begin(), ROOM_LARGE.end());
  }
  if (over.rooms) plan.count = *over.rooms;
  if (interiors && rng != nullptr) {
    const int32_t doors = interior_count(*rng, over.interiors.value_or(0));
    for (int32_t k = 0; k < doors; ++k) plan.doors.push_back(DOOR_LARGE[draw_index(*rng, DOOR_LARGE.size())]);
    // Raises the count until each door room and the special room has a slot: one slot planned,
    // with two doors and a special room, becomes 3.
    plan.count = std::max(plan.count, doors + (plan.has_special() ? 1 : 0));
  }
  return plan;
}

int32_t MazeGenerator::room_budget(int32_t target, const RoomPlan& plan) {
  int64_t budget = std::max<int64_t>(ROOM_MIN_BUDGET, nearest_int(target * ROOM_SHARE).value_or(0));
  if (plan.has_special() || !plan.doors.empty()) {
    int64_t fixed = area(special_size(plan.special));
    for (Point size : plan.doors) fixed += area(size);
    const int64_t slots = (plan.has_special() ? 1 : 0) + static_cast<int64_t>(plan.doors.size());
    // The special and door rooms are paid for in full, and each slot left over reserves at least
    // the smallest room.
    budget = std::max(budget, fixed + SMALLEST_ROOM_CELLS * (plan.count - slots));
  }
  return static_cast<int32_t>(budget);
}

// The centre, then the middle cell of each side. Halves round down, so a width of 4 at x 2 gives
// cx 4, right of the true middle.
std::array<Point, 5> MazeGenerator::door_spots(Rect rect) {
  const int32_t cx = rect.x + rect.w / 2;
  const int32_t cy = rect.y + rect.h / 2;
  return {{{cx, cy}, {cx, rect.y}, {rect.x + rect.w - 1, cy}, {cx, rect.y + rect.h - 1}, {rect.x, cy}}};
}

}  // namespace game
