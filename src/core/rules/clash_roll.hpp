#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/value.hpp"

namespace game {

// One clash of dice: two six-sided dice a side, each side's modifier added, and the band of the margin.
struct ClashRoll {
  std::array<int64_t, 2> a_dice{};  // the attacker's, first die first
  std::array<int64_t, 2> d_dice{};  // the defender's
  int64_t a_sum = 0;
  int64_t d_sum = 0;
  int64_t a_mod = 0;
  int64_t d_mod = 0;
  int64_t a_total = 0;
  int64_t d_total = 0;
  int64_t margin = 0;  // a_total - d_total
  std::string band;

  Dict to_dict() const;
};

}  // namespace game
