#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"

namespace game {

class Maze;
class Run;
struct WizardArena;

// The elite caster: an enemy of kind wizard (its body) that never duels, plus this controller, which holds
// its casting state and finds its body by enemy id. It stands in a 5 x 5 arena of its own, in a wizard room
// of an ordinary floor or an interior, or in the Necromancer's crypt as a summon.
//
// Cells of the area are relative to `origin` where a name says so ("rel"), absolute everywhere else.
class Wizard {
 public:
  // The side of the arena and of every wizard room.
  static constexpr int32_t SIZE = 5;
  // Lives in half-hearts: the arena wizard, a room wizard, the arena wizard of a tutorial.
  static constexpr int64_t HP = 4;
  static constexpr int64_t ROOM_HP = 2;
  static constexpr int64_t TUTORIAL_HP = 2;
  static constexpr int64_t LOOT_COINS = 5;
  // Rubble blocks: placed in a room when it is populated, dropped per hit in a room and in the arena.
  static constexpr int32_t ROOM_START_RUBBLE = 3;
  static constexpr int32_t ROOM_RUBBLE_PER_HIT = 3;
  static constexpr int32_t RUBBLE_PER_HIT = 2;
  // Hits a rubble block takes before it breaks: its thing value.
  static constexpr int64_t RUBBLE_HITS = 3;
  // Half-hearts a blast takes from the hero.
  static constexpr int64_t DAMAGE = 1;
  // Turns from a warning to its blast; also the step limit of escapable.
  static constexpr int64_t WARN_TURNS = 2;
  static constexpr int64_t REST_TURNS = 1;
  // The rest before the first warning, and after the hero leaves a room.
  static constexpr int64_t FIRST_REST = 2;
  // At or below this life the arena wizard may follow a blast with its inverse.
  static constexpr int64_t COMBO_HP = 2;
  static constexpr int32_t CRATES = 3;
  static constexpr Point START = {0, 4};
  static constexpr Point STAIRS = {4, 0};
  // The arena has no key until the wizard dies.
  static constexpr Point NO_KEY = {-1, -1};

  // Forms.
  static constexpr int32_t ARENA = 0;
  static constexpr int32_t ROOM = 1;
  static constexpr int32_t SUMMON = 2;
  // Sides of the area; -1 stands for none.
  static constexpr int32_t TOP = 0;
  static constexpr int32_t RIGHT = 1;
  static constexpr int32_t BOTTOM = 2;
  static constexpr int32_t LEFT = 3;
  static constexpr std::string_view PHASE_REST = "rest";
  static constexpr std::string_view PHASE_WARN = "warn";

  // The cadence, derived from the fields and never stored; its values name the states of its checker.
  static constexpr int32_t DORMANT = 0;
  static constexpr int32_t REST = 1;
  static constexpr int32_t WARN = 2;
  static constexpr int32_t COMBO_WARN = 3;
  static constexpr int32_t DEAD = 4;

  // Lays the 5 x 5 arena out into the run (its maze, things, wall traps, enemies and elites) with five draws on
  // the floor generator, and returns the controller.
  static Wizard build(Run& run, Rng& rng, int64_t first_id);
  // The arena as build lays it out, drawn on rng; the maze's seed is left to the caller.
  static WizardArena _arena(Rng& rng, int64_t first_id, bool tutorial);
  // The controller of a wizard room at the room's centre with its new body in `body`; up to three draws place
  // its rubble into the things.
  static Wizard spawn_in_room(Rng& rng, const Maze& maze, int32_t room_id, int64_t enemy_id, ThingMap& things);
  // A bare room controller for a body already standing on the cell.
  static Wizard in_room(const Maze& maze, int32_t room_id, int64_t enemy_id, Point cell);
  // A controller raised by the Necromancer, over an area of the given size.
  static Wizard summoned(int64_t enemy_id, Point cell, int64_t life, int32_t size);
  // The plain wizard, its life the given value, full.
  static Enemy make_enemy(int64_t id, Point cell, int64_t life);

  // The first of TOP, RIGHT, BOTTOM, LEFT holding the cell, else -1.
  static int32_t side_of(Point rel, int32_t size = SIZE);
  // That side's cells in increasing order along it.
  static std::vector<Point> side_cells(int32_t side, int32_t size = SIZE);
  // The room's cells, row by row, that have an open wall to a cell outside the room.
  static std::vector<Point> door_cells(const Maze& maze, int32_t room_id);
  // Whether the cells that are neither taken nor the extra one form one piece through open walls, walking only
  // over those cells; none left counts as one piece.
  static bool _connected_without(const Maze& maze, const std::vector<Point>& cells, const std::vector<Point>& taken,
                                 Point extra);
  // Manhattan distance exactly 1.
  static bool _touches(Point a, Point b);
  // Whether the hero can reach, within WARN_TURNS steps around blocked cells, a cell neither marked nor unsafe.
  static bool escapable(const Run& run, const std::vector<Point>& marked, const std::vector<Point>& unsafe = {});
  // A blocking thing or any enemy stands on the cell.
  static bool blocked(const Run& run, Point cell);

  // The body among the run's enemies, or none once it is gone.
  const Enemy* enemy(const Run& run) const;
  Enemy* enemy(Run& run) const;
  // The side of the area its patterns and sides refer to.
  int32_t area() const;
  // The side's cells shifted by the origin.
  std::vector<Point> sides_abs(int32_t side) const;
  // Always in the arena and the crypt; in a room, whether the hero stands in it.
  bool hero_inside(const Run& run) const;
  int32_t cadence() const;
  // The controller's part of the run's state hash.
  std::string signature() const;

  // The body's current life, mirrored after every hit; 0 once dead.
  int64_t hp = HP;
  int64_t enemy_id = 0;
  int32_t mode = ARENA;
  // The room's top-left in ROOM mode, (0, 0) otherwise.
  Point origin;
  // -1 for a summon; not read in the arena.
  int32_t room_id = 0;
  // ROOM mode only: the hero has entered and the wizard is awake.
  bool engaged = false;
  // Hand-over slot: spawn_in_room leaves the new body here for the populator, which takes it.
  std::optional<Enemy> body;
  int32_t side = TOP;
  std::string phase = std::string(PHASE_REST);
  // Turns left in the current rest or warning.
  int64_t wait = FIRST_REST;
  std::string pattern;
  // The marked cells of the current warning.
  std::vector<Point> cells;
  // Never chosen twice in a row.
  std::string last;
  bool combo = false;
  // The rubble blocks it owns.
  std::vector<Point> rubble;
};

}  // namespace game
