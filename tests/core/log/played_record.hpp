#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/replay/replay.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"
#include "random_player.hpp"

namespace game::testkit {

// The record of a careless player's endless run, with the state hash after each accepted letter.
struct PlayedRecord {
  ReplayRecord record;
  std::vector<std::string> hashes;
};

inline PlayedRecord played_record(int64_t seed, int64_t actions, bool rooms = false) {
  Run run(seed, rooms);
  RandomPlayer player(seed);
  PlayedRecord played;
  for (int64_t n = 0; n < actions && !run.over; ++n) {
    const size_t before = run.inputs.size();
    player.play(run);
    if (run.inputs.size() > before) played.hashes.push_back(Trace::hex8(run.state_hash()));
  }
  played.record = Replay::to_dict(run, 0);
  return played;
}

inline Array texts(const std::vector<std::string>& items) { return Array(items.begin(), items.end()); }

}  // namespace game::testkit
