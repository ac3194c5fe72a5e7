#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/text_out.hpp"
#include "base/value.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/events/refusal_events.hpp"

namespace game {

class Enemy;
class Run;

// The base of the three bosses. A boss floor holds one, owned by the run; its body is an ordinary enemy of the
// run, found by enemy_id each time so that a body gone from the list is simply not found.
class Boss {
 public:
  // A boss's full life, in half-hearts.
  static constexpr int64_t HP = 8;
  // No single hit takes more than this from a boss.
  static constexpr int64_t HIT_CAP = 1;
  // The body's bonuses in a boss exchange where the hero plays no timing challenge: to its strike, to its guard.
  static constexpr int64_t QTE_OFF_STRIKE = 2;
  static constexpr int64_t QTE_OFF_GUARD = 2;
  // An absent key, loot cell, stairs or edge cell.
  static constexpr Point NO_CELL = {-1, -1};
  // Every boss loot holds these.
  static constexpr int64_t LOOT_COINS = 10;
  static constexpr int64_t LOOT_ARMOR = 1;

  virtual ~Boss() = default;

  int64_t max_hp() const { return HP; }
  // The phase, 1 to 3, that a hit-point value belongs to; each boss has its own rule.
  virtual int64_t phase_of(int64_t) const { return 1; }
  int64_t current_phase() const { return phase_of(hp); }
  // Every value after which the next one is of another phase, ascending: the gaps in the boss's bar.
  std::vector<int64_t> ticks() const;
  // The full title, and the name the boss floor's banner shows.
  std::string display_name() const;
  std::string short_name() const;
  // The boss's kind key: "halbrand", "necromancer" or "warden".
  virtual std::string foe() const = 0;
  // The boss's state as one text, hashed last into the run's state hash, and the same text written in pieces.
  std::string signature() const;
  virtual void write_signature(TextOut& out) const = 0;
  // Why the hero's skill is refused outside a duel on this floor; empty when it may go ahead.
  virtual std::string skill_refusal(const Run&) const { return std::string(Refusal::NO_DUEL); }
  // Halbrand and the Warden fight in exchanges of blows; the Necromancer is struck by bumps and throws.
  virtual bool exchange_boss() const { return false; }
  // Told the direction from the hero to the body when an exchange opens.
  virtual void engage(int32_t) {}
  // The boss's own consistency rules that the run's state breaks, one text each.
  virtual std::vector<std::string> invariants(const Run&) const { return {}; }

  // The body among the run's enemies, or none once it is gone.
  const Enemy* enemy(const Run& run) const;
  Enemy* enemy(Run& run) const;

  // The loot of a boss killed on an endless floor, around the cell where he fell: one elite drop, armour and
  // coins.
  void drop_loot(Run& run, Point at, Array& events) const;
  // The nearest free cell to at, breadth first over open sides; never at itself nor the hero's cell.
  static Point loot_cell(const Run& run, Point at);

  // Mirror of the body's hit points.
  int64_t hp = 0;
  int64_t enemy_id = 0;
  // The highest phase already announced.
  int64_t shown_phase = 1;

 protected:
  // A signature's first fields: the boss's mark with his hit points, then his body's id, and the "|" after it.
  void _write_signature_head(TextOut& out, std::string_view mark) const;
  // A square arena open between every two active neighbours, the pillars inactive, one room over the whole grid.
  static Maze _arena_maze(int32_t size, std::span<const Point> pillars, Point start);
  // The body, of full life HP holding start_hp and facing S, becomes the run's only enemy; the boss follows it from
  // the phase given.
  void _place_body(Run& run, int32_t kind, int64_t id, Point at, int64_t start_hp, int64_t phase);
  // A positive amount dealt to the body, capped by its hit cap, with its "hit" event.
  static void _strike_body(Enemy& body, Array& events, int64_t amount, bool crit);
  // The body leaves the run, counted as a kill. When the key falls, it lies where the body fell: the cell
  // answered, else NO_CELL.
  Point _remove_body(Run& run, bool key_falls) const;

  Boss() = default;
  Boss(const Boss&) = default;
  Boss& operator=(const Boss&) = default;
};

}  // namespace game
