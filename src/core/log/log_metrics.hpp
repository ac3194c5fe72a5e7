#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "base/value.hpp"
#include "core/rules/enemy.hpp"

namespace game {

// The metrics of one run and its starred highlights.
struct LogMetricsResult {
  // "luck", "close_calls", "hesitation_spikes", "time_by_span_kind", "qte_accuracy", "rejected_bursts".
  Dict metrics;
  // Records {"step", "span", "kind", "text"}, sorted by step.
  Array highlights;
};

// How a run was played, read from a game log's spans, entries and telemetry: luck against the odds, close calls,
// hesitation, where the time went, timing grades and bursts of refused inputs. It changes nothing it reads.
class LogMetrics {
 public:
  // A hit that leaves the hero alive at this many points or fewer is a close call.
  static constexpr int64_t CLOSE_HP = 1;
  // A won draw whose logged chance is at most this is a rare win.
  static constexpr double RARE_P = 0.1;
  // A thinking time this many deviations above the mean is a spike.
  static constexpr double SPIKE_SD = 2.0;
  static constexpr int64_t BURST_COUNT = 3;
  static constexpr double BURST_MS = 2000.0;
  // Span kinds that count a step as inside a fight or a tell.
  static constexpr std::array<std::string_view, 3> IN_SPAN = {"exchange", "tell", "duel"};
  // The step kinds of the time table.
  static constexpr std::array<std::string_view, 4> KINDS = {"exchange", "tell", "duel", "explore"};
  // The position is the enemy kind number.
  static constexpr const auto& ENEMY_KINDS = Enemy::KIND_NAMES;
  static constexpr double CRATE_ITEM_P = 5.0 / 7.0;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> SOURCE_NAMES = {{
      {"trap", "a spike trap"},
      {"fall", "a fall"},
      {"arrow", "an arrow"},
      {"wall_arrow", "a wall arrow"},
      {"elite", "a blast"},
      {"throw", "a rock"},
      {"volley", "Halbrand's volley"},
      {"bomb", "Marrogh's bomb"},
      {"poison", "the swamp"},
      {"edge", "a slip at the edge"},
  }};
  static constexpr std::string_view OTHER_SOURCE = "a hit";
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> ACTION_NAMES = {{
      {"move", "step"},
      {"attack", "attack"},
      {"skill", "skill"},
      {"qte", "QTE answer"},
      {"item", "item"},
      {"cycle", "swap"},
      {"throw", "throw"},
      {"swap", "floor swap"},
      {"debug_edit", "debug edit"},
  }};
  static constexpr std::string_view OTHER_ACTION = "input";

  // log: "header" (only its "fight" is read), "spans", "entries" and "telemetry".
  static LogMetricsResult compute(const Dict& log);
};

}  // namespace game
