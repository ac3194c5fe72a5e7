#pragma once

#include <cstdint>
#include <vector>

#include "core/floors/interior.hpp"
#include "core/floors/populate.hpp"
#include "scripted_rng.hpp"

namespace game::testkit {

// What one cell roll of the contents gives.
enum class Roll { TRAP, COIN, CRATE, NOTHING };

// The first face of the cell roll at that depth that gives it.
inline int64_t face_of(Roll roll, int64_t depth) {
  const int64_t coins = Populate::TRAP_BAND * Populate::FACES_PER_POINT + Populate::enemy_faces(depth);
  switch (roll) {
    case Roll::TRAP:
      return 0;
    case Roll::COIN:
      return coins;
    case Roll::CRATE:
      return coins + Populate::COIN_BAND * Populate::FACES_PER_POINT;
    default:
      return Populate::ROLL_MAX;
  }
}

// The draws of a two-room interior without the exit: a 3 x 3 second room below a one-cell corridor in column 0,
// under the wizard room, the hero arriving at (2, 8); the cell rolls of the corridor cell (0, 5) and then of the
// second room's cells row by row up to the arrival; the wizard's rubble; one chest for each pick.
inline void script_two_room_interior(ScriptedRng& rng, int64_t depth, const std::vector<Roll>& rolls,
                                     const std::vector<uint32_t>& chest_picks) {
  rng.then_raw(0).then_range(1).then_raw(0).then_range(0).then_range(0).then_raw(0);
  for (Roll roll : rolls) rng.then_range(face_of(roll, depth), 0, Populate::ROLL_MAX);
  rng.then_range(0).then_range(0).then_range(0);
  rng.then_range(static_cast<int64_t>(chest_picks.size()), Interior::CHESTS_MIN, Interior::CHESTS_MAX);
  for (uint32_t pick : chest_picks) rng.then_raw(pick);
}

}  // namespace game::testkit
