#pragma once

#include <cstdint>

#include "base/point.hpp"
#include "base/value.hpp"

namespace game {

// One enemy set down in a lab run; a replay sets it down again before the letter with index step.
struct LabRespawn {
  // The number of letters recorded before it.
  int64_t step = 0;
  int32_t kind = 0;
  Point at;

  Dict to_dict() const { return {{"step", step}, {"kind", kind}, {"at", Array{at.x, at.y}}}; }

  friend bool operator==(const LabRespawn&, const LabRespawn&) = default;
};

}  // namespace game
