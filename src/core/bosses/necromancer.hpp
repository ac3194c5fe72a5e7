#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/bosses/boss.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"

namespace game {

class Run;

// The third boss, in his crypt: he never duels and never strikes. The hero wins by reaching him and hitting him
// while his raise clock tops up his summons and his arrow lanes warn, fire and rest.
class Necromancer : public Boss {
 public:
  static constexpr std::string_view NAME = "Zerie, Profaned Necromancer";
  // The name the narration calls him by.
  static constexpr std::string_view SHORT = "Zerie";

  // The crypt.
  // The side of the crypt; also the area of a wizard he summons.
  static constexpr int32_t SIZE = 9;
  static constexpr int32_t ROOM = 3;
  // Openings from each corner room into the hall.
  static constexpr int32_t DOORS = 2;
  static constexpr int64_t ROOMS_MIN = 2;
  static constexpr int64_t ROOMS_MAX = 4;
  // Pillars besides the centre's.
  static constexpr int64_t PILLARS_MIN = 2;
  static constexpr int64_t PILLARS_MAX = 4;
  static constexpr int32_t THIN_WALLS = 6;
  static constexpr int64_t SPIKES_MIN = 2;
  static constexpr int64_t SPIKES_MAX = 4;
  static constexpr int64_t CRACKS_MIN = 2;
  static constexpr int64_t CRACKS_MAX = 3;
  static constexpr int64_t LANES_MIN = 2;
  static constexpr int64_t LANES_MAX = 4;
  static constexpr size_t LANE_MIN_LEN = 3;
  // Always a pillar; also the centre of the eight sectors.
  static constexpr Point CENTRE = {4, 4};
  // Sight steps that cover the whole crypt.
  static constexpr int32_t SIGHT_ALL = SIZE * SIZE;
  // Top-left cells of the corner rooms 0 to 3.
  static constexpr std::array<Point, 4> ROOM_AT = {{{0, 0}, {6, 0}, {0, 6}, {6, 6}}};
  static constexpr std::array<Point, 4> GRID_CORNERS = {{{0, 0}, {8, 0}, {0, 8}, {8, 8}}};
  // The possible hero starts.
  static constexpr std::array<Point, 4> EDGE_MIDS = {{{4, 0}, {8, 4}, {4, 8}, {0, 4}}};
  static constexpr int64_t HP = 8;
  static constexpr int64_t HIT_CAP = 1;
  // His life when a floor starts in phase 1, 2 or 3.
  static constexpr std::array<int64_t, 3> PHASE_START = {8, 6, 2};
  // The summons risen with the crypt, by phase, in rise order.
  static constexpr std::array<std::array<int32_t, 3>, 3> OPENING = {{
      {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY},
      {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY},
      {Enemy::SKELLY, Enemy::SKELLY, Enemy::WIZARD},
  }};

  // The clock, the summons, the lanes and the rewards.
  // Turns on his raise clock.
  static constexpr int64_t CLOCK = 10;
  static constexpr int64_t MAX_SUMMONS = 3;
  // What a raise tops the summons up to, by phase.
  static constexpr std::array<std::array<int32_t, 3>, 3> ROSTER = {{
      {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY},
      {Enemy::SKELLY, Enemy::SKELLY, Enemy::SKELLY},
      {Enemy::WIZARD, Enemy::SKELLY, Enemy::SKELLY},
  }};
  static constexpr std::string_view TRAP_WARN = "warn";
  static constexpr std::string_view TRAP_FIRE = "fire";
  static constexpr std::string_view TRAP_QUIET = "quiet";
  static constexpr std::array<std::string_view, 4> TRAP_CYCLE = {TRAP_WARN, TRAP_WARN, TRAP_FIRE, TRAP_QUIET};
  // The eight sectors about the centre, clockwise from north.
  static constexpr std::array<std::string_view, 8> SECTOR_NAMES = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  // A vanish turns this many sectors first, then one more.
  static constexpr int32_t QUARTER = 2;
  // A slain summon's reward, as shares out of 100: health, armour, a potion, coins.
  static constexpr int64_t REWARD_HEART = 25;
  static constexpr int64_t REWARD_SHIELD = 25;
  static constexpr int64_t REWARD_POTION = 5;
  static constexpr int64_t REWARD_COINS = 45;
  static constexpr int64_t REWARD_GOLD = 10;
  // The most summon rewards a descent floor gives.
  static constexpr int64_t DESCENT_REWARDS = 6;
  // A raised skelly chases a hero within this many steps, for at most CHASE_TURNS steps at a time.
  static constexpr int64_t CHASE_RANGE = 4;
  static constexpr int64_t CHASE_TURNS = 5;

  // Lays the crypt out into the run (maze, things, wall traps, enemies, elites) from the floor generator, makes
  // him the run's boss in the phase given (clamped to 1..3) with his opening summons, and returns him. A descent
  // floor gets stairs.
  static Necromancer& build(Run& run, Rng& rng, int64_t first_id, int64_t phase, bool descent_floor = false);
  // The cell and every cell beyond it in direction d while the wall ahead is open and the next cell is a hall
  // cell.
  static std::vector<Point> hall_run(const Maze& maze, Point cell, int32_t d);
  // Active, not the hero's cell, and holding no thing and no enemy.
  static bool is_free(const Run& run, Point cell, Point hero);
  // Every hall cell keeps two openings, and the active cells form one piece.
  static bool _arena_ok(const Maze& maze);
  // Every cell of every wall-trap lane of the run's level.
  static CellSet lane_cells(const Run& run);
  // The sector of a cell about the centre, 0 to 7; -1 for the centre itself.
  static int32_t sector_of(Point cell);
  // The reward of a slain summon, drawn and given at once; capped on a descent floor.
  static void summon_reward(Run& run, const Enemy& summon, Array& events);

  Necromancer() { hp = HP; }

  int64_t phase_of(int64_t value) const override;
  std::string foe() const override { return "necromancer"; }
  void write_signature(TextOut& out) const override;
  std::string skill_refusal(const Run& run) const override;
  std::vector<std::string> invariants(const Run& run) const override;

  // The turn rules' calls, each with the turn's events.
  // One step of the lane cycle.
  void tick_traps(Run& run, Array& events);
  // One turn off the raise clock; at 0 he raises, jumps and re-arms his spikes.
  void tick_clock(Run& run, Array& events);
  // The warning again after an exchange, when the last lane step was one.
  void reshow_traps(Run& run, Array& events) const;
  // One hit by "bump" or "throw"; true when he died.
  bool take_hit(Run& run, Array& events, std::string_view by);

  int64_t clock_left() const { return clock; }
  // Whether the lanes fire on the n-th lane step from now (1: the next one).
  bool fires_in(int64_t n) const;
  // Every lane's cells when they fire on that step, else none.
  std::vector<std::vector<Point>> lanes_firing_in(const Run& run, int64_t n) const;
  // The living summons, in list order, wizards included.
  std::vector<const Enemy*> summons(const Run& run) const;
  void raise(Run& run, Array& events);
  void knight_jump(Run& run, Array& events);
  void vanish(Run& run, Array& events);
  // +1 (clockwise) in phase 1, -1 after.
  static int32_t turn_dir(int64_t phase);

  // Raises the kinds as summons in the rooms nearest the cell to rise from, away from the hero; draws on rng
  // when one is given (the build), else traced on the run's dice. The risen, in rise order.
  std::vector<Enemy> _rise(Run& run, const std::vector<int32_t>& kinds, Point hero, Point from, Rng* rng,
                           int64_t first_id) const;

  // Turns left to the next raise.
  int64_t clock = CLOCK;
  // The next step of the lane cycle.
  int64_t trap_step = 0;
  // A boss floor of a run rather than a fight: stairs, capped rewards, and a key at his death outside an
  // adventure.
  bool descent = false;
  int64_t rewards_given = 0;

 private:
  std::vector<Point> _rise_cells(Run& run, size_t wanted, Point hero, Point from, Rng* rng) const;
  // Raises the kinds from his cell with dice draws, ids from the run's next one, with the raise's events.
  void _raise_kinds(Run& run, Array& events, const std::vector<int32_t>& kinds);
  void _change_phase(Run& run, Array& events, int64_t phase);
  void _cull(Run& run, Array& events);
  void _die(Run& run, Array& events, Enemy& body);
};

// The run's boss when it is the Necromancer, else none.
Necromancer* necromancer_of(Run& run);
const Necromancer* necromancer_of(const Run& run);

}  // namespace game
