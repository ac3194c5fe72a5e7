#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/events/refusal_events.hpp"

namespace game {

class Run;

// The base of the three bosses. A boss floor holds one, owned by the run; its body is an ordinary enemy of the
// run, found by enemy_id each time so that a body gone from the list is simply not found.
class Boss {
 public:
  // A boss's full life, in half-hearts.
  static constexpr int64_t HP = 8;
  // No single hit takes more than this from a boss.
  static constexpr int64_t HIT_CAP = 1;

  virtual ~Boss() = default;

  // The boss's kind key: "halbrand", "necromancer" or "warden".
  virtual std::string foe() const = 0;
  int64_t max_hp() const { return HP; }
  // The full title, and the name the boss floor's banner shows.
  std::string display_name() const;
  std::string short_name() const;
  // Halbrand and the Warden fight in exchanges of blows; the Necromancer is struck by bumps and throws.
  virtual bool exchange_boss() const { return false; }
  // The boss's state as one text, hashed last into the run's state hash.
  virtual std::string signature() const = 0;
  // Why the hero's skill is refused outside a duel on this floor; empty when it may go ahead.
  virtual std::string skill_refusal(const Run&) const { return std::string(Refusal::NO_DUEL); }
  // The boss's own consistency rules that the run's state breaks, one text each.
  virtual std::vector<std::string> invariants(const Run&) const { return {}; }

  // Mirror of the body's hit points.
  int64_t hp = 0;
  int64_t enemy_id = 0;

 protected:
  Boss() = default;
  Boss(const Boss&) = default;
  Boss& operator=(const Boss&) = default;
};

}  // namespace game
