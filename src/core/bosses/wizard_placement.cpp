/*
 * Sets up a wizard either in a room of an existing floor or in an arena built for it. The room
 * version writes its rubble into the caller's things and records the same cells in the wizard,
 * while the arena version returns a maze, things, enemies and elite state of its own. Both take
 * every random choice from the given generator, so adding, dropping or reordering a draw changes
 * the layout that follows from a seed.
 */
#include <algorithm>

#include "core/bosses/wizard.hpp"
#include "core/bosses/wizard_arena.hpp"
#include "core/floors/cut_cells.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/thing.hpp"

namespace game {
namespace {

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// SIZE x SIZE, open inside, closed at the edge, one room over the whole grid with no kind entry.
Maze arena_maze() {
  Maze maze(Wizard::SIZE, Wizard::SIZE);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    // East and south are enough to cover each inner wall once, because a cell's west and north
    // walls are the east and south walls of its neighbours.
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  maze.rooms = {Rect{0, 0, Wizard::SIZE, Wizard::SIZE}};
  // Every cell gets index 0, the position of the single entry in rooms, so the two must change
  // together.
  maze.room.assign(static_cast<size_t>(maze.cell_count()), 0);
  maze.start = Wizard::START;
  maze.stairs = Wizard::STAIRS;
  maze.key = Wizard::NO_KEY;
  return maze;
}

}  // namespace

// Places the wizard SIZE / 2 cells right of and below the first room cell, which is therefore
// taken as the room's top left corner.
Wizard Wizard::spawn_in_room(Rng& rng, const Maze& maze, int32_t room_id, int64_t enemy_id, ThingMap& things) {
  const std::vector<Point> room = maze.room_cells(room_id);
  const Point origin = room.empty() ? Point{} : room.front();
  const Point cell = {origin.x + SIZE / 2, origin.y + SIZE / 2};
  Wizard wizard = in_room(maze, room_id, enemy_id, cell);
  wizard.body = make_enemy(enemy_id, cell, ROOM_HP);

  const std::vector<Point> doors = door_cells(maze, room_id);
  CutCells cuts;
  for (int32_t placed = 0; placed < ROOM_START_RUBBLE; ++placed) {
    // One survey of the room as it stands tells every option whether the rest stays one piece without it.
    cuts.survey_cells(maze, room, wizard.rubble);
    std::vector<Point> options;
    for (Point option : room) {
      // Doorways stay clear so rubble never blocks an entrance, and cells already holding rubble
      // are skipped so no cell is chosen twice.
      if (option == cell || holds(doors, option) || holds(wizard.rubble, option)) continue;
      if (cuts.one_piece_without(maze.idx(option))) options.push_back(option);
    }
    // Ends early with less rubble than ROOM_START_RUBBLE when no cell qualifies; it also keeps the
    // draw below from getting an empty range.
    if (options.empty()) break;
    const int64_t chosen = rng.range(0, static_cast<int64_t>(options.size()) - 1);
    const Point block = options[static_cast<size_t>(chosen)];
    things[maze.idx(block)] = Thing::make(Thing::RUBBLE, block, RUBBLE_HITS);
    // The next survey leaves out the cells in this list, so each block is judged together with
    // those placed before it.
    wizard.rubble.push_back(block);
  }
  // Blocks were added in draw order; sorting by cell index makes the list's order depend only on
  // which cells were chosen.
  std::sort(wizard.rubble.begin(), wizard.rubble.end(),
            [&maze](Point a, Point b) { return maze.idx(a) < maze.idx(b); });
  return wizard;
}

WizardArena Wizard::_arena(Rng& rng, int64_t first_id, bool tutorial) {
  WizardArena arena{arena_maze(), {}, {}, Wizard{}};
  const Maze& maze = arena.maze;
  arena.things[maze.idx(STAIRS)] = Thing::make(Thing::STAIRS, STAIRS);

  const int32_t side = rng.range(0, 1) == 0 ? TOP : RIGHT;
  std::vector<Point> spots = side_cells(side);
  // Removed before the draw, so the range covers only cells the wizard may take.
  std::erase(spots, STAIRS);
  const int64_t spot = rng.range(0, static_cast<int64_t>(spots.size()) - 1);
  const Point cell = spots[static_cast<size_t>(spot)];
  const int64_t life = tutorial ? TUTORIAL_HP : HP;
  arena.enemies.push_back(make_enemy(first_id, cell, life));

  // Crates never lie on or beside the start, on the stairs or on the wizard.
  std::vector<Point> free;
  for (Point at : maze.active_cells()) {
    if (at == START || at == STAIRS || at == cell || _touches(at, START)) continue;
    free.push_back(at);
  }
  for (int32_t placed = 0; placed < CRATES; ++placed) {
    const int64_t chosen = rng.range(0, static_cast<int64_t>(free.size()) - 1);
    const Point crate = free[static_cast<size_t>(chosen)];
    arena.things[maze.idx(crate)] = Thing::make(Thing::CRATE, crate);
    // Taking the cell out keeps two crates from sharing it; erasing in place also preserves the
    // order that later draws index into.
    free.erase(free.begin() + chosen);
  }

  // The elite state repeats the id and life of the enemy entry added above, so both must be set
  // from the same values.
  arena.elite.enemy_id = first_id;
  arena.elite.hp = life;
  arena.elite.side = side;
  return arena;
}

}  // namespace game
