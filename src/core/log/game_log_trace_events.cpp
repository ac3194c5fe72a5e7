// The Trace Event Format rendering: spans as complete events on one lane per nesting depth; draws, decisions and
// cue lines as instant events; then the process and lane names.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/json.hpp"
#include "base/number_forms.hpp"
#include "core/log/game_log.hpp"
#include "core/log/log_cues.hpp"
#include "core/log/telemetry_lists.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_words::array_at;
using log_words::dict_at;
using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

// Shared by all events, so that a trace viewer groups every lane under one process.
constexpr int64_t PID = 1;

// The format counts in microseconds: 1.5 ms becomes 1500. A time with no nearest whole becomes 0.
int64_t micros(double ms) { return nearest_int(ms * 1000.0).value_or(0); }

// Sets each key asked for even when the record lacks it, so events built from the same list have
// the same argument names.
Dict picked(const Dict& record, std::initializer_list<std::string_view> keys) {
  Dict out;
  for (std::string_view key : keys) out.set(std::string(key), record.get(key));
  return out;
}

// Phase "i" marks a moment without length. Scope "p" makes it span the whole process in the
// viewer, while "t" keeps it on the lane given by tid.
Dict instant(std::string name, std::string_view category, bool process_wide, int64_t ts, int64_t tid, Dict args) {
  return {{"name", std::move(name)}, {"cat", category}, {"ph", "i"},  {"s", process_wide ? "p" : "t"},
          {"ts", ts},                {"pid", PID},      {"tid", tid}, {"args", std::move(args)}};
}

// Phase "M" carries no time: it only attaches a label, to the process or to the lane given by tid,
// depending on name.
Dict metadata(std::string_view name, int64_t tid, std::string label) {
  return {{"name", name}, {"ph", "M"}, {"pid", PID}, {"tid", tid}, {"args", Dict{{"name", std::move(label)}}}};
}

// When spans open and close, by span id, in microseconds. last is overwritten at every entry, so
// it ends as the time of the final one and serves as the end of spans that never close.
struct SpanTimes {
  std::map<int64_t, int64_t> starts;
  std::map<int64_t, int64_t> ends;
  int64_t last = 0;
};

// The depths are worked out once and shared by all the passes, so a span and the moments inside it
// agree on their lane.
class Lanes {
 public:
  explicit Lanes(const Array& spans) : depths_(spans) {}
  // The lane of anything in the span: its depth, 1 when no span has that id.
  int64_t of(int64_t span) const {
    const int64_t depth = depths_.of(span);
    return depth == 0 ? 1 : depth;
  }

 private:
  SpanDepths depths_;
};

SpanTimes entry_events(const GameLogRecord& log, const Lanes& lanes, Array& events) {
  // This vector must outlive the clock, which keeps only a pointer to it.
  const std::vector<double> cumulative = running_sums(TelemetryLists::of(log.get("telemetry")).t);
  EntryClock clock(cumulative);
  SpanTimes times;
  for (const Value& item : array_at(log, "entries")) {
    const Dict& entry = dict_of(item);
    // The clock is asked for every entry, whatever its type, because it starts at the first input
    // cue and would miss it if some entries were skipped.
    const int64_t ts = micros(clock.at(entry));
    times.last = ts;
    const std::string type = text_at(entry, "type");
    const int64_t tid = lanes.of(int_at(entry, "span"));
    // Opening and closing add no event here. They only record times, which span_events later joins
    // into one event per span.
    if (type == "span_open") {
      times.starts[int_at(entry, "id")] = ts;
    } else if (type == "span_close") {
      times.ends[int_at(entry, "id")] = ts;
    } else if (type == "draw") {
      events.emplace_back(instant(fmt::format("{} {}", text_at(entry, "label"), int_at(entry, "value")), "draw", false,
                                  ts, tid,
                                  picked(entry, {"step", "span", "label", "value", "lo", "hi", "threshold", "p",
                                                 "outcome"})));
    } else if (type == "decide") {
      events.emplace_back(instant(fmt::format("{}: {}", text_at(entry, "actor"), text_at(entry, "choice")), "decide",
                                  false, ts, tid,
                                  picked(entry, {"step", "span", "actor", "choice", "reason", "rejected"})));
    }
  }
  return times;
}

// Needs the times that entry_events gathers, since a complete event holds both its start and its
// length.
void span_events(const Array& spans, const Lanes& lanes, const SpanTimes& times, Array& events) {
  for (const Value& item : spans) {
    const Dict& span = dict_of(item);
    const int64_t id = int_at(span, "id");
    const auto start = times.starts.find(id);
    const auto end = times.ends.find(id);
    // A span with no recorded opening starts at 0, and one with no recorded closing lasts until
    // the final entry. Opened at 2000000 in a log ending at 5000000, an unclosed span gets a
    // length of 3000000.
    const int64_t ts = start == times.starts.end() ? 0 : start->second;
    const int64_t until = end == times.ends.end() ? times.last : end->second;
    // Times saturated far apart would overflow the difference: it saturates too.
    int64_t dur = 0;
    if (__builtin_sub_overflow(until, ts, &dur)) dur = std::numeric_limits<int64_t>::max();
    // A closing time before the opening gives a negative length, which is written as 0.
    events.emplace_back(Dict{{"name", LogText::span_title(span)},
                             {"cat", text_at(span, "kind")},
                             {"ph", "X"},
                             {"ts", ts},
                             {"dur", std::max<int64_t>(dur, 0)},
                             {"pid", PID},
                             {"tid", lanes.of(id)},
                             {"args", picked(span, {"id", "parent", "step_start", "step_end", "attrs"})}});
  }
}

void cue_events(const GameLogRecord& log, const Lanes& lanes, Array& events) {
  for (const Value& item : array_at(log, "cues")) {
    const Dict& cue = dict_of(item);
    const int64_t level = int_at(cue, "level");
    // The trace has no detail setting of its own: cue lines above the rolls level are left out.
    if (level > Trace::ROLLS) continue;
    const std::string text = text_at(cue, "text");
    // A leading star marks a highlight. It is tested before the level, because highlight lines
    // carry the plain level and would otherwise be filed as plain.
    const bool starred = text.starts_with("\u2605");
    // A cue without a measured time is placed by its step number at a fixed STEP_MS per step, so
    // that a log without telemetry still spreads out along the timeline.
    const double ms = cue.contains("ms") ? real_at(cue, "ms", 0.0)
                                         : static_cast<double>(int_at(cue, "step")) * GameLog::STEP_MS;
    events.emplace_back(instant(text, starred ? "highlight" : level == Trace::PLAIN ? "plain" : "rolls", starred,
                                micros(ms), lanes.of(int_at(cue, "span")),
                                picked(cue, {"step", "span", "kind", "level"})));
  }
}

// Each lane named by the kinds of the spans on it, each once, in order of first appearance.
void lane_names(const Array& spans, const Lanes& lanes, Array& events) {
  // A list of pairs and not a map, so that the lanes keep the order in which they first appear.
  std::vector<std::pair<int64_t, std::vector<std::string>>> named;
  for (const Value& item : spans) {
    const Dict& span = dict_of(item);
    const int64_t lane = lanes.of(int_at(span, "id"));
    const std::string kind = text_at(span, "kind");
    auto found = std::find_if(named.begin(), named.end(), [&](const auto& row) { return row.first == lane; });
    // Takes the position that insert returns, because growing the vector invalidates the earlier
    // iterators.
    if (found == named.end()) found = named.insert(named.end(), {lane, {}});
    if (std::find(found->second.begin(), found->second.end(), kind) == found->second.end()) {
      found->second.push_back(kind);
    }
  }
  for (const auto& [lane, kinds] : named) {
    // A lane holding the kinds duel and tell, met in that order, is named "duel / tell".
    events.emplace_back(metadata("thread_name", lane, fmt::format("{}", fmt::join(kinds, " / "))));
  }
}

}  // namespace

// Runs entry_events before span_events, which depends on its times. The header travels along as
// "otherData", and the display unit affects only how a viewer shows times, which stay in
// microseconds.
std::string GameLog::to_chrome_trace(const GameLogRecord& log) {
  const Array& spans = array_at(log, "spans");
  const Lanes lanes(spans);
  Array events;
  const SpanTimes times = entry_events(log, lanes, events);
  span_events(spans, lanes, times, events);
  cue_events(log, lanes, events);
  events.emplace_back(metadata("process_name", 1, "Game log"));
  lane_names(spans, lanes, events);
  return write_json(
      Dict{{"traceEvents", std::move(events)}, {"displayTimeUnit", "ms"}, {"otherData", dict_at(log, "header")}});
}

// Writes the whole record with nothing selected or renamed; indent changes only the layout.
std::string GameLog::to_json(const GameLogRecord& log, bool indent) {
  return indent ? write_json_indented(log) : write_json(log);
}

}  // namespace game
