#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/value.hpp"

namespace game {

// The result of one blow between the hero and one enemy, with the blow's events in order.
struct DuelResult {
  std::string by;  // "player" or "enemy": who struck
  int64_t id = 0;  // the enemy's
  bool skill = false;
  bool crit = false;    // the blow was heavy
  bool miss = false;    // the player's attack was a timing miss
  bool dodged = false;  // the blow came to nothing
  // A player blow: what the enemy took; an enemy blow: what the hero took.
  int64_t damage = 0;
  int64_t lost = 0;
  int64_t armor_lost = 0;
  bool killed = false;  // the one struck died
  Array events;
  std::string band;    // the final band or outcome name
  int64_t margin = 0;  // the clash margin, when dice were rolled
  int64_t grade = 0;   // the enemy's attack grade
  bool sure = false;   // settled by a timing row or by luck, without dice
  bool countered = false;
  bool hero_dead = false;              // a player blow whose counter killed the hero
  bool enemy_dead = false;             // an enemy blow whose counter or riposte killed the enemy
  std::optional<std::string> outcome;  // "lose", "draw" or "win": blade locks only

  Dict to_dict() const;
};

}  // namespace game
