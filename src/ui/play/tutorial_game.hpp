#pragma once

#include <array>
#include <string_view>

namespace game {

// The play scene of tutorial chains.
class TutorialGame {
 public:
  // The keys a tutorial file's prompts may define, each shown once an attempt when its moment comes in play.
  static constexpr std::array<std::string_view, 13> PROMPT_KEYS = {
      "bonk",          "coin",          "key",           "stairs_locked", "duel_start",
      "qte_swing",     "qte_parry",     "qte_overdrive", "qte_tell_trap", "qte_tell_fall",
      "break",         "pickup_potion", "pickup_second"};
};

}  // namespace game
