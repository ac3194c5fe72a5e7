// Rows of a game log: a played run with telemetry, rendered as Markdown and as JSON, so that the metrics, the clock
// times and the real-number texts of both renderings agree in every build.
#include <sstream>
#include <string>

#include "base/json.hpp"
#include "core/log/game_log.hpp"
#include "core/replay/replay.hpp"
#include "random_player.hpp"
#include "rows.hpp"

namespace game::determinism {

namespace {

constexpr int64_t SEED = 1;
constexpr int64_t ACTIONS = 40;

// Step times that vary, one long thought, and the state hash after each accepted letter.
ReplayRecord played_with_telemetry() {
  Run run(SEED, false);
  testkit::RandomPlayer player(SEED);
  Array t, hashes;
  for (int64_t n = 0; n < ACTIONS && !run.over; ++n) {
    const size_t before = run.inputs.size();
    player.play(run);
    if (run.inputs.size() == before) continue;
    const auto step = static_cast<int64_t>(before);
    t.emplace_back(step == 12 ? 7000 : 300 + step * 173 % 700);
    hashes.emplace_back(Trace::hex8(run.state_hash()));
  }
  const Array rejected{Dict{{"ms", 6100.5}, {"action", "attack"}, {"reason", "no_target"}},
                       Dict{{"ms", 6600.25}, {"action", "skill"}, {"reason", "stale"}},
                       Dict{{"ms", 6900.0}, {"action", "attack"}, {"reason", "no_target"}}};
  return Replay::to_dict(run, 0, Dict{{"t", t}, {"hash", hashes}, {"rejected", rejected}});
}

}  // namespace

void log_rows() {
  const GameLogRecord log = GameLog::build(played_with_telemetry(), "test");
  std::istringstream markdown(GameLog::to_markdown(log));
  for (std::string text; std::getline(markdown, text);) line("log md " + text);
  line("log json " + GameLog::to_json(log));
}

}  // namespace game::determinism
