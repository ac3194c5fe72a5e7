/*
 * Finds the bot's next step under several sets of rules about which cells may be entered. Each
 * search hands first_step one test for entering a cell and one for reaching the goal; a result
 * equal to the starting cell is taken as no step found, which is what lets callers retry with
 * looser rules. CellMarks holds the cells to reach or avoid and must be reset to the maze before
 * use.
 */
#include "core/tools/sim_search.hpp"

#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"

namespace game {

namespace {

bool holds_kind(const Thing* thing, std::initializer_list<int32_t> kinds) {
  if (!thing) return false;
  for (int32_t kind : kinds) {
    if (thing->kind == kind) return true;
  }
  return false;
}

bool unsprung_trap(const Thing* thing) { return thing && thing->kind == Thing::TRAP && !thing->sprung; }

// The cells every goal search keeps off.
bool goal_blocked(const Run& run, Point cell) {
  return holds_kind(run.thing_at(cell), {Thing::RUBBLE, Thing::ARRIVE, Thing::DOOR, Thing::CHEST});
}

}  // namespace

// Clears old marks as well as setting the size.
void CellMarks::reset(const Maze& maze) {
  width_ = maze.width;
  height_ = maze.height;
  marks_.assign(static_cast<size_t>(maze.cell_count()), 0);
}

void CellMarks::add(Point cell) {
  // Cells outside the maze are ignored here and read as unmarked in has, so callers may pass
  // neighbors beyond the edge.
  if (cell.x < 0 || cell.x >= width_ || cell.y < 0 || cell.y >= height_) return;
  // Cells are stored row by row: in a maze 5 wide, (2, 3) is mark 17.
  marks_[static_cast<size_t>(cell.y * width_ + cell.x)] = 1;
}

bool CellMarks::has(Point cell) const {
  if (cell.x < 0 || cell.x >= width_ || cell.y < 0 || cell.y >= height_) return false;
  return marks_[static_cast<size_t>(cell.y * width_ + cell.x)] != 0;
}

Point SimSearch::plain_step(const Run& run, Point from, Point target, bool avoid_traps) {
  auto enter = [&run, target, avoid_traps](Point cell) {
    const Thing* thing = run.thing_at(cell);
    // Stands before the target test, so a crack or hole is refused even as the target. Doors,
    // arrivals and chests come after it and may be entered only as the target.
    if (holds_kind(thing, {Thing::CRACK, Thing::HOLE})) return false;
    if (cell == target) return true;
    if (holds_kind(thing, {Thing::DOOR, Thing::ARRIVE, Thing::CHEST})) return false;
    // A trap is avoided only where the fog has been lifted; the bot does not act on traps it has
    // not seen.
    return !(avoid_traps && unsprung_trap(thing) && run.fog.is_known(cell));
  };
  return first_step(run.maze, from, enter, [target](Point cell) { return cell == target; });
}

Point SimSearch::safe_step(const Run& run, Point from, Point target) {
  const Point careful = plain_step(run, from, target, true);
  // Known traps are crossed only when no way round them exists.
  return careful != from ? careful : plain_step(run, from, target, false);
}

Point SimSearch::goal_step(const Run& run, Point from, const CellMarks& goals, const CellMarks& avoid) {
  auto enter = [&run, &avoid](Point cell) {
    return !avoid.has(cell) && !run.enemy_at(cell) && !goal_blocked(run, cell);
  };
  return first_step(run.maze, from, enter, [&goals](Point cell) { return goals.has(cell); });
}

Point SimSearch::necromancer_step(const Run& run, Point from, const CellMarks& goals, const CellMarks& avoid,
                                  bool no_spikes, bool through) {
  auto enter = [&](Point cell) {
    if (avoid.has(cell) || goal_blocked(run, cell)) return false;
    const Enemy* enemy = run.enemy_at(cell);
    // With through set, summoned enemies can be passed but any other enemy still blocks.
    if (enemy && !(through && enemy->summoned)) return false;
    const Thing* thing = run.thing_at(cell);
    if (holds_kind(thing, {Thing::CRACK, Thing::HOLE}) || (thing && thing->blocks())) return false;
    // Unlike plain_step, this avoids unsprung traps whether or not their cell is known.
    return !(no_spikes && unsprung_trap(thing));
  };
  return first_step(run.maze, from, enter, [&goals](Point cell) { return goals.has(cell); });
}

// Returns the first in the order of DIRECTIONS, or DIR_NONE for a cell open on all sides.
int32_t SimSearch::first_closed_side(const Maze& maze, Point cell) {
  for (int32_t d : DIRECTIONS) {
    if (!maze.is_open(cell, d)) return d;
  }
  return DIR_NONE;
}

}  // namespace game
