#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text_form.hpp"
#include "core/bosses/halbrand.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// The fight settings of a Halbrand fight that starts in that phase.
inline Dict halbrand_fight(int64_t phase = 1) { return Dict{{"foe", "halbrand"}, {"phase", phase}}; }

inline Halbrand& halbrand_of(Run& run) { return static_cast<Halbrand&>(*run.boss); }

inline Enemy& halbrand_body(Run& run) { return *run.boss->enemy(run); }

// The labels of the trace's draws from entry `from` on.
inline std::vector<std::string> draw_labels_since(const Trace& trace, size_t from) {
  std::vector<std::string> labels;
  for (size_t i = from; i < trace.entries.size(); ++i) {
    if (trace.entries[i].get_text("type") == "draw") labels.push_back(trace.entries[i].get_text("label"));
  }
  return labels;
}

// "E (0,2)-(6,2)": a lane's way and its ends, for reading a volley at a glance.
inline std::string lane_text(const BossLane& lane) {
  static constexpr const char* WAYS = "NESW";
  return std::string(1, WAYS[lane.dir]) + " " + text_form(lane.cells.front()) + "-" + text_form(lane.cells.back());
}

}  // namespace game::testkit
