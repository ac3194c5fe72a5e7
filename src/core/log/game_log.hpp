#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/value.hpp"
#include "core/replay/replay.hpp"
#include "core/replay/trace.hpp"

namespace game {

// The full account of one run: header, spans, entries, cue lines, telemetry, metrics, highlights, divergence.
using GameLogRecord = Dict;
// A replay record bundled with its game log for export: "kind", "v", "replay", "log".
using RunFile = Dict;

// Game logs: a replay re-run with a trace attached and checked step by step against the hashes recorded in play,
// worded into cue lines on the player's clock and measured; the run files that carry them; the loaders of what a
// user names; the Markdown, JSON and trace-viewer renderings; and the comparison of two logs. Every reader of a
// log takes it as it may come back from a file: wrong types count as absent.
class GameLog {
 public:
  static constexpr int64_t VERSION = 1;
  // Milliseconds counted per step where telemetry gives no time.
  static constexpr double STEP_MS = 250.0;
  static constexpr std::string_view SEP = " \u203a ";
  static constexpr std::string_view BUNDLE_KIND = "mh_run";
  static constexpr int64_t BUNDLE_VERSION = 2;
  static constexpr std::string_view BUNDLE_EXT = ".run.json";
  static constexpr std::string_view OLD_BUNDLE_KIND = "mh_mission";
  // Chains of parent spans are followed at most this far, so a loop in a hand-made file ends.
  static constexpr int SPAN_LINKS = 64;

  // ---- Building ----

  // The log of a record, or an empty dictionary when the record cannot be re-run. build_id names the program
  // that makes the log.
  static GameLogRecord build(const ReplayRecord& record, std::string_view build_id);
  static std::string mode_of(const Run& run);
  // The readable path of a span, from the floor down; empty for an id that no span has.
  static std::string span_path(const Array& spans, int64_t span_id);
  // The moment of a step on the player's clock, from the running sums of the telemetry's step times.
  static double step_ms(const std::vector<double>& cumulative, int64_t step);

  // ---- Run files and loaders ----

  static RunFile bundle(const ReplayRecord& record, std::string_view build_id);
  static bool is_bundle(const Dict& file);
  // The rebuilt log of the file's replay, or the log saved in an older file; empty when neither.
  static GameLogRecord from_bundle(const Dict& file, std::string_view build_id);
  // {"log": a game log} or {"error": the refusal}, for a replay JSON, a run file, a "seed=" form or a code.
  static Dict load_text(std::string_view text, const PackagedData& data, std::string_view build_id);
  // The validated endless record of a "seed=" form, or empty.
  static ReplayRecord raw_replay(std::string_view text, const PackagedData& data);
  // {"replay": a validated record}, {"old": true}, or empty: for a file a player picks or drops.
  static Dict replay_from_text(std::string_view text, const PackagedData& data);

  // ---- Renderings and comparison ----

  static std::string to_markdown(const GameLogRecord& log, int32_t detail = Trace::ROLLS);
  static std::string to_json(const GameLogRecord& log, bool indent = false);
  // Trace Event Format: spans as bars on one lane per nesting depth, draws, decisions and story lines as marks.
  static std::string to_chrome_trace(const GameLogRecord& log);
  static Dict diff(const GameLogRecord& a, const GameLogRecord& b, int32_t detail = Trace::PLAIN);
  static std::string diff_report(const Dict& comparison);
};

}  // namespace game
