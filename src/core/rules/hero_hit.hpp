#pragma once

#include <cstdint>

#include "base/value.hpp"

namespace game {

// What one harm did to the hero.
struct HeroHit {
  bool dodged = false;
  int64_t damage = 0;  // the points asked for
  int64_t lost = 0;
  int64_t armor_lost = 0;
  bool dead = false;  // no heart left, after an immortal hero is kept alive
  Array events;       // the one "hit" event

  Dict to_dict() const;
};

}  // namespace game
