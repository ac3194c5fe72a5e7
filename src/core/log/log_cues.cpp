/*
 * Turns a log's entries into the timed, nested lines that the renderings print, and holds the span
 * and clock helpers they share. cue_lines goes through the entries once, learning names and
 * advancing the clock as it goes, and merges in the highlights by step. Entries must come in order
 * and highlights sorted by step, because neither is sorted here. Depths are computed up front from
 * the parent links, with a limit on the walk so that looping parents cannot hang it.
 */
#include "core/log/log_cues.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "base/json_readers.hpp"
#include "core/log/game_log.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_words::int_at;
using log_words::text_at;

namespace {

int64_t step_of(const Value& record) { return int_at(dict_of(record), "step"); }

// A highlight has no depth of its own and takes the one given. Its plain level keeps it visible
// wherever plain lines are shown.
Dict highlight_line(const Dict& highlight, int64_t depth, const std::vector<double>& cumulative) {
  const int64_t step = int_at(highlight, "step");
  Dict line{{"step", step},
            {"depth", depth},
            {"span", int_at(highlight, "span")},
            {"level", Trace::PLAIN},
            {"kind", text_at(highlight, "kind")},
            {"text", text_at(highlight, "text")}};
  if (!cumulative.empty()) line.set("ms", GameLog::step_ms(cumulative, step));
  return line;
}

}  // namespace

const Dict& dict_of(const Value& value) {
  // Static, so the reference returned for a value without a dictionary stays valid. Otherwise the
  // result points into the value and lives only as long as it does.
  static const Dict NONE;
  const Dict* dict = value.if_dict();
  return dict ? *dict : NONE;
}

bool is_input_cue(const Dict& entry) { return text_at(entry, "type") == "cue" && text_at(entry, "kind") == "input"; }

const Dict* find_span(const Array& spans, int64_t id) {
  // Tries position id - 1 first, which is right when ids count up from 1 in list order. The id
  // found there is checked, and any other numbering falls back to the full search.
  if (id >= 1 && id <= static_cast<int64_t>(spans.size())) {
    const Dict* at = spans[static_cast<size_t>(id - 1)].if_dict();
    if (at && int_at(*at, "id", -1) == id) return at;
  }
  for (const Value& item : spans) {
    const Dict* span = item.if_dict();
    if (span && int_at(*span, "id", -1) == id) return span;
  }
  return nullptr;
}

SpanDepths::SpanDepths(const Array& spans) {
  std::map<int64_t, int64_t> parents;
  for (const Value& item : spans) {
    // emplace keeps the first span when two share an id.
    if (const Dict* span = item.if_dict()) parents.emplace(int_at(*span, "id", -1), int_at(*span, "parent"));
  }
  // The map runs in ascending id order, which leaves depths_ sorted for the binary search in of.
  // With 5 inside 2 inside 1, span 5 climbs two links and gets depth 3.
  for (const auto& [id, parent] : parents) {
    int64_t depth = 1;
    auto up = parents.find(parent);
    for (int links = 0; links < GameLog::SPAN_LINKS && up != parents.end() && up->first != 0; ++links) {
      ++depth;
      up = parents.find(up->second);
    }
    depths_.emplace_back(id, depth);
  }
}

int64_t SpanDepths::of(int64_t span) const {
  // The lowest possible second value makes the search land on the pair with this id, whatever its
  // depth.
  const auto found = std::lower_bound(depths_.begin(), depths_.end(), std::pair<int64_t, int64_t>{span, std::numeric_limits<int64_t>::min()});
  return found != depths_.end() && found->first == span ? found->second : 0;
}

double EntryClock::at(const Dict& entry) {
  if (is_input_cue(entry)) started_ = true;
  return started_ ? GameLog::step_ms(*cumulative_, int_at(entry, "step")) : 0.0;
}

Array cue_lines(const Array& entries, const Array& spans, const Array& highlights,
                const std::vector<double>& cumulative) {
  const SpanDepths depths(spans);
  NameMemory names;
  EntryClock clock(cumulative);
  Array lines;
  size_t next_highlight = 0;
  int64_t last_depth = 1;
  // The span and step of the latest input cue, and where the lines of its events go.
  int64_t cue_span = 0;
  // Empty until the first input cue, so events before it match no step and are simply appended.
  std::optional<int64_t> cue_step;
  size_t insert_at = 0;
  for (const Value& item : entries) {
    const Dict* entry = read_dict(item);
    if (!entry) continue;
    const int64_t step = int_at(*entry, "step");
    // Strictly earlier, so a highlight follows all the lines of its own step.
    for (; next_highlight < highlights.size() && step_of(highlights[next_highlight]) < step; ++next_highlight) {
      lines.emplace_back(highlight_line(dict_of(highlights[next_highlight]), last_depth, cumulative));
    }
    LogText::learn(*entry, names);
    const double ms = clock.at(*entry);
    const std::string type = text_at(*entry, "type");
    int64_t span = type == "span_open" ? int_at(*entry, "id") : int_at(*entry, "span");
    // Events logged after the draws they caused are moved up to just below the input line of the
    // same step. With that line at index 10, insert_at is 11: the first event line goes to 11,
    // pushing a draw line there to 12, and the next goes to 12.
    const bool inserted = type == "events" && cue_step == step;
    // Of the input's span and its own, the event line takes the deeper.
    if (inserted && depths.of(cue_span) > depths.of(span)) span = cue_span;
    const int64_t depth = int_at(*entry, "depth");
    for (const NarrationCue& cue : LogText::cues_for(*entry, names)) {
      Dict line{{"step", step}, {"depth", depth},    {"span", span},
                {"level", cue.level}, {"kind", cue.kind}, {"text", cue.text}};
      if (!cumulative.empty()) line.set("ms", ms);
      if (inserted) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at++), std::move(line));
      } else {
        lines.emplace_back(std::move(line));
      }
    }
    if (is_input_cue(*entry)) {
      cue_span = int_at(*entry, "span");
      cue_step = step;
      insert_at = lines.size();
    }
    last_depth = depth;
  }
  for (; next_highlight < highlights.size(); ++next_highlight) {
    if (step_of(highlights[next_highlight]) >= 0) {
      lines.emplace_back(highlight_line(dict_of(highlights[next_highlight]), last_depth, cumulative));
    }
  }
  return lines;
}

}  // namespace game
