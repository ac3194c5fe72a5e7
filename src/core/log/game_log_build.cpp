// Building a game log: the re-run, checked against the recorded hashes step by step and at the end.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/json_readers.hpp"
#include "base/plain_text.hpp"
#include "core/log/game_log.hpp"
#include "core/log/log_cues.hpp"
#include "core/log/log_metrics.hpp"
#include "core/log/telemetry_lists.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_words::int_at;
using log_words::text_at;

namespace {

struct Divergence {
  // Stays -1 when no single letter is to blame and only the final state hash differs.
  int64_t first_step = -1;
  // The innermost span open before that letter.
  int64_t span = 0;
  // For the reason "rejected", expected is the recorded hash of the step, or "accepted" when none
  // was recorded, and actual is the refusal. For "hash" and "final_hash" both are hashes.
  std::string expected;
  std::string actual;
  std::string why;
};

// The first letter at which the re-run left the recorded run, if this is it.
std::optional<Divergence> step_divergence(const Array& events, const Trace& trace,
                                          const std::optional<std::vector<std::string>>& expected, int64_t step,
                                          int64_t span) {
  // The hash list may be missing or shorter than the inputs. A step beyond its end can then still
  // fail by rejection, but not by hash.
  const bool has_expected = expected && step < static_cast<int64_t>(expected->size());
  const std::string recorded = has_expected ? lower_case((*expected)[static_cast<size_t>(step)]) : std::string();
  const Dict* first = events.empty() ? nullptr : events.front().if_dict();
  // Only the first event decides: no event at all, or one that is not a dictionary, counts as a
  // refusal just like the kind "rejected".
  if (!first || text_at(*first, "kind") == "rejected") {
    const std::string reason = first ? text_at(*first, "reason") : std::string();
    return Divergence{step, span, has_expected ? recorded : "accepted",
                      reason.empty() ? "rejected" : "rejected: " + reason, "rejected"};
  }
  if (!has_expected) return std::nullopt;
  // The hash of the newest trace entry stands for the state after this letter, so this has to run
  // straight after the letter is applied and before the next one adds entries.
  const std::string actual = trace.entries.empty() ? std::string() : text_at(trace.entries.back(), "hash");
  if (recorded == actual) return std::nullopt;
  return Divergence{step, span, recorded, actual, "hash"};
}

// The leading facts are written for every run, while the keys set below appear only for the kind
// of run they describe, so a reader has to expect them to be absent.
Dict header_of(const Run& run, const ReplayRecord& record, std::string_view build_id, uint32_t final_hash,
               bool diverged) {
  Dict header{{"version", GameLog::VERSION},
              {"mode", GameLog::mode_of(run)},
              {"seed", run.seed_value},
              {"rooms", run.rooms_on},
              {"first_floor", run.first_floor},
              {"replay_version", read_int(record.get("version")).value_or(0)},
              {"build", build_id},
              {"steps", static_cast<int64_t>(run.inputs.size())},
              {"final_hash", Trace::hex8(final_hash)},
              {"diverged", diverged},
              {"source", "replay"}};
  if (run.is_tutorial()) header.set("tutorial", run.tutorial_id);
  if (run.is_adventure()) header.set("adv_boss", run.adv_boss);
  if (run.lab) header.set("lab", true);
  if (run.is_fight()) header.set("fight", Dict{{"foe", run.fight_foe}, {"phase", run.fight_phase}});
  return header;
}

// Null when the re-run agreed. A final-hash divergence has step -1 and gets an empty path, as it
// belongs to no span.
Value divergence_record(const std::optional<Divergence>& divergence, const Array& spans) {
  if (!divergence) return {};
  return Dict{{"first_step", divergence->first_step},
              {"span_path", divergence->first_step < 0 ? std::string() : GameLog::span_path(spans, divergence->span)},
              {"expected", divergence->expected},
              {"actual", divergence->actual},
              {"why", divergence->why}};
}

// The run span gives an empty part, which span_path drops, so paths start at the floor. A kind
// without wording of its own shows as the bare kind.
std::string path_part(const Array& spans, const Dict& span) {
  const std::string kind = text_at(span, "kind");
  const Dict& attrs = log_words::dict_at(span, "attrs");
  if (kind == "run") return {};
  if (kind == "floor") return "Floor " + LogText::plain_form(attrs.get("depth"));
  if (kind == "room") return LogText::span_title(span);
  if (kind == "duel") {
    const int64_t id = int_at(span, "id");
    // A duel is numbered by counting the duel spans whose id is not above its own, over the whole
    // run. With duel ids 4, 9 and 15, span 9 reads "Duel 2", whatever the order of the list.
    int64_t nth = 0;
    for (const Value& item : spans) {
      const Dict& other = dict_of(item);
      if (text_at(other, "kind") == "duel" && int_at(other, "id") <= id) ++nth;
    }
    return "Duel " + std::to_string(nth);
  }
  return kind;
}

}  // namespace

std::string GameLog::mode_of(const Run& run) { return run.mode; }

// Steps beyond the listed sums go on from the last one at STEP_MS each. With sums 300 and 700,
// step 1 gives 700, step 2 gives 950 and step 3 gives 1200. With no sums, step 4 gives 1000.
double GameLog::step_ms(const std::vector<double>& cumulative, int64_t step) {
  const auto listed = static_cast<int64_t>(cumulative.size());
  if (cumulative.empty() || step < 0) return static_cast<double>(step) * STEP_MS;
  if (step < listed) return cumulative[static_cast<size_t>(step)];
  return cumulative.back() + static_cast<double>(step - listed + 1) * STEP_MS;
}

std::string GameLog::span_path(const Array& spans, int64_t span_id) {
  const Dict* span = find_span(spans, span_id);
  if (!span) return {};
  std::vector<std::string> parts;
  // Climbs from the span to its ancestors, so the parts come innermost first and are joined in
  // reverse below. A parent of 0, or one that no span has, ends the climb.
  for (int links = 0; span && links < SPAN_LINKS; ++links) {
    if (std::string part = path_part(spans, *span); !part.empty()) parts.push_back(std::move(part));
    const int64_t parent = int_at(*span, "parent");
    span = parent == 0 ? nullptr : find_span(spans, parent);
  }
  std::string path;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!path.empty()) path += SEP;
    path += *part;
  }
  return path;
}

// Replays the letters on a fresh run with a trace attached, then measures and words what the trace
// holds. Inputs that are neither null nor text, letters that are not valid and a record that gives
// no run all end in an empty log.
GameLogRecord GameLog::build(const ReplayRecord& record, std::string_view build_id) {
  const Value& inputs = record.get("inputs");
  if (!inputs.is_null() && !inputs.is_text()) return {};
  const std::string letters = inputs.as_text();
  if (!Replay::valid_inputs(letters)) return {};
  const std::unique_ptr<Run> run = Replay::fresh_run(record);
  if (!run) return {};
  const Dict* given_telemetry = read_dict(record.get("telemetry"));
  const Dict telemetry = given_telemetry ? *given_telemetry : Dict{};
  const TelemetryLists lists = TelemetryLists::of(telemetry);

  Trace trace;
  // The trace has to be attached before the first letter, since the spans, entries and step hashes
  // used below are all read from it.
  run->start_trace(trace);
  std::optional<Divergence> divergence;
  for (size_t i = 0; i < letters.size(); ++i) {
    const auto step = static_cast<int64_t>(i);
    // Called with the number of the letter about to be played, and once more after the loop with
    // the letter count, so that what falls due after the last letter is handled before the final
    // hash is taken.
    Replay::lab_due(*run, record, step);
    // Read before the letter is applied, because the letter may open or close spans and the
    // divergence should name the place where it was played.
    const int64_t span = trace.current_span();
    const Array events = Replay::apply(*run, std::string_view(letters).substr(i, 1));
    // Only the first divergence is kept, but the loop plays on, so the log still covers the
    // remaining letters.
    if (!divergence) divergence = step_divergence(events, trace, lists.hashes, step, span);
  }
  Replay::lab_due(*run, record, static_cast<int64_t>(letters.size()));
  run->end_trace();
  const uint32_t final_hash = run->state_hash();
  const std::optional<int64_t> saved = read_int(record.get("state_hash"));
  // The final hash counts only when no step has diverged already, so the earlier and more exact
  // finding stands. It also covers records without step hashes; a record without a saved hash
  // skips the check.
  if (!divergence && saved && *saved != static_cast<int64_t>(final_hash)) {
    divergence = Divergence{-1, 0, Trace::hex8(*saved), Trace::hex8(final_hash), "final_hash"};
  }

  const Array spans(trace.spans.begin(), trace.spans.end());
  // Cues, metrics and highlights start out empty because the measuring below reads this same log
  // for its spans and entries.
  GameLogRecord log{{"header", header_of(*run, record, build_id, final_hash, divergence.has_value())},
                    {"spans", spans},
                    {"entries", Array(trace.entries.begin(), trace.entries.end())},
                    {"cues", Array()},
                    {"telemetry", telemetry},
                    {"metrics", Dict()},
                    {"highlights", Array()},
                    {"divergence", divergence_record(divergence, spans)}};
  LogMetricsResult measured = LogMetrics::compute(log);
  // The cue lines need the highlights, so they are made before the highlights are moved into the
  // log.
  log.set("cues", cue_lines(log_words::array_at(log, "entries"), spans, measured.highlights, running_sums(lists.t)));
  log.set("metrics", std::move(measured.metrics));
  log.set("highlights", std::move(measured.highlights));
  return log;
}

}  // namespace game
