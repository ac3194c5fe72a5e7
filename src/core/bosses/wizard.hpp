#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/text_out.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"

namespace game {

class Maze;
class Run;
class Thing;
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
  static constexpr std::array<std::string_view, 5> CADENCE_NAMES = {"DORMANT", "REST", "WARN", "COMBO_WARN", "DEAD"};

  // The patterns an arena or room wizard casts, and those a summoned one casts, in the order they are offered.
  static constexpr std::array<std::string_view, 11> PATTERN_NAMES = {
      "checker", "inv_checker", "x", "plus", "inv_plus", "ring", "inner", "rows", "cols", "aim_cross", "aim_box"};
  static constexpr std::array<std::string_view, 4> SUMMON_PATTERNS = {"aim_cross", "aim_box", "aim_x", "aim_plus"};
  // Pairs of patterns that mark each other's complement; a low arena wizard follows one with the other.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> INVERSE = {
      {{"checker", "inv_checker"}, {"plus", "inv_plus"}, {"ring", "inner"}}};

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
  void write_signature(TextOut& out) const;

  // The cells of the area a pattern marks, relative cells of a size x size area in row-major order; none for a
  // name it does not know.
  static std::vector<Point> pattern_cells(std::string_view name, Point hero_rel, int32_t size);
  static bool _in_pattern(std::string_view name, Point cell, Point hero_rel, int32_t size);
  // The pattern's other half, or empty.
  static std::string_view inverse_of(std::string_view name);
  // The absolute cells a pattern marks for the hero's cell now; a summon spares the crypt's pillars and lanes.
  std::vector<Point> marks(const Run& run, std::string_view name) const;
  // The marks without the cell the body stands on now.
  std::vector<Point> _spared(const Run& run, std::vector<Point> marked) const;
  // The cells the Necromancer's lanes shoot on the blast's turn, which a fair pattern must leave open; none while
  // the run's boss is not the Necromancer.
  std::vector<Point> blast_lanes(const Run& run) const;

  // One turn of the casting cycle; true when its blast killed the hero.
  bool act(Run& run, Array& events);
  // One hit on the body, by "bump" or "throw".
  void take_hit(Run& run, Array& events, std::string_view by);
  // One hit on a block this wizard owns; the hits it has left, 0 once it broke.
  int64_t hit_rubble(Run& run, const Thing& block, Array& events);
  // Ends a summoned wizard whose Necromancer died; the body is removed by him.
  void crumble();
  // Moves the cadence, reporting a move its table refuses and making it all the same.
  void _set_phase(int32_t target, std::string_view reason);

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

 private:
  // The cadence of a body still standing, whatever its life says.
  int32_t _live_cadence() const;
  void _start_warning(Run& run, Array& events, std::string_view name, std::vector<Point> marked, bool as_combo);
  // True when it killed the hero.
  bool _blast(Run& run, Array& events);
  // The rest after a blast, or the inverse at once when a low arena wizard can cast it fairly.
  void _after_blast(Run& run, Array& events, std::string_view blasted, bool was_combo);
  void _cast(Run& run, Array& events);
  void _teleport(Run& run, Array& events, Enemy& body);
  void _drop_rubble(Run& run, Array& events, int32_t count);
  void _spawn_crate(Run& run, Array& events);
  void _die(Run& run, Array& events, Point at);
  void _room_loot(Run& run, Array& events, Point at);
  void _decide(const Run& run, std::string_view choice, std::string_view reason, Array rejected = {}) const;
};

}  // namespace game
