// Putting an authored floor into a run.
#include "base/error_log.hpp"
#include "core/bosses/wizard.hpp"
#include "core/floors/floor_data.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// Filters the room's own cells through the things map, so the result keeps the order of room_cells
// and is empty for a room without rubble.
std::vector<Point> rubble_in_room(const Maze& maze, const ThingMap& things, int32_t room_id) {
  std::vector<Point> rubble;
  for (const Point cell : maze.room_cells(room_id)) {
    const auto found = things.find(maze.idx(cell));
    if (found != things.end() && found->second.kind == Thing::RUBBLE) rubble.push_back(cell);
  }
  return rubble;
}

}  // namespace

void FloorData::install(Run& run, int64_t first_id) const {
  // Play changes the run's copy, never the floor itself.
  std::optional<FloorData> copied = copy();
  // If the round trip fails, a plain member copy stands in, so installing still goes on and the
  // moves below empty the copy, not this floor.
  if (!copied) {
    ErrorLog::report("FloorData: floor " + id + " does not read back from its own file form; installed as it is");
    copied = *this;
  }
  FloorData& floor = *copied;
  floor.maze.seed_value = run.seed_value;
  // Ids follow list order: with first_id 10, three enemies get 10, 11 and 12. This comes before
  // the wizards are built, as each takes over its enemy's id.
  for (size_t i = 0; i < floor.enemies.size(); ++i) floor.enemies[i].id = first_id + static_cast<int64_t>(i);
  run.maze = std::move(floor.maze);
  run.things = std::move(floor.things);
  run.enemies = std::move(floor.enemies);
  run.traps = std::move(floor.traps);
  run.elites.clear();
  for (const Enemy& enemy : run.enemies) {
    // A wizard standing elsewhere stays a plain enemy, without an entry in elites.
    if (enemy.kind != Enemy::WIZARD || !run.maze.in_wizard_room(enemy.at)) continue;
    const int32_t room_id = run.maze.room_of(enemy.at);
    Wizard wizard = Wizard::in_room(run.maze, room_id, enemy.id, enemy.at);
    wizard.hp = enemy.life.current();
    wizard.rubble = rubble_in_room(run.maze, run.things, room_id);
    run.elites.push_back(std::move(wizard));
  }
}

}  // namespace game
