#pragma once

#include "base/value.hpp"

namespace game {

// The hero's two debug flags as they were at the start of a run, before any debug edit.
struct StartFlags {
  bool immortal = false;
  bool infinite_skill = false;

  Dict to_dict() const { return {{"immortal", immortal}, {"infinite_skill", infinite_skill}}; }

  friend bool operator==(const StartFlags&, const StartFlags&) = default;
};

}  // namespace game
