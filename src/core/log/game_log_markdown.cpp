// The Markdown rendering: the run's facts, its metrics and highlights, then the cue lines under span headings.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/log/game_log.hpp"
#include "core/log/log_cues.hpp"
#include "core/log/log_forms.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_forms::clock;
using log_forms::num;
using log_forms::signed_form;
using log_words::array_at;
using log_words::dict_at;
using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

// Reads a real and rounds it to the nearest whole number. A missing key counts as 0.0, and a value
// with no nearest whole gives 0.
int64_t whole_at(const Dict& record, std::string_view key) {
  return nearest_int(real_at(record, key, 0.0)).value_or(0);
}

// Calls part with each key and the dictionary its value holds, so a value that is no dictionary
// reaches part as an empty one. The separator goes in only once there is text before it. The
// result for no parts is an empty string, which the callers test to leave out the punctuation
// around the list.
template <typename Part>
std::string joined(const Dict& parts, std::string_view separator, const Part& part) {
  std::string text;
  for (const auto& [key, value] : parts) {
    if (!text.empty()) text += separator;
    text += part(key, dict_of(value));
  }
  return text;
}

// A score of 3 over 12 rolls, with one label x of score -2 and count 4, gives "- Luck: +3 over 12
// rolls (x -2/4)".
std::string luck_line(const Dict& luck) {
  std::string labels = joined(dict_at(luck, "by_label"), ", ", [](const std::string& label, const Dict& row) {
    return fmt::format("{} {}/{}", label, signed_form(real_at(row, "score", 0.0)), int_at(row, "count"));
  });
  // The brackets are added only around a list that has something in it, so a run without labels
  // ends at "rolls".
  if (!labels.empty()) labels = " (" + labels + ")";
  return fmt::format("- Luck: {} over {} rolls{}", signed_form(real_at(luck, "score", 0.0)), int_at(luck, "count"),
                     labels);
}

std::string time_line(const Dict& time) {
  const std::string parts = joined(dict_at(time, "total"), "; ", [](const std::string& kind, const Dict& row) {
    const Value& ms = row.get("ms");
    // A null "ms" drops the time and its comma, since 0:00.000 would read as a measured time. With
    // 40 steps and 83456 ms a row of kind k reads "k 40 steps, 1:23.456".
    return fmt::format("{} {} steps{}", kind, int_at(row, "steps"),
                       ms.is_null() ? std::string() : ", " + clock(real_at(row, "ms", 0.0)));
  });
  return "- Time by span: " + (parts.empty() ? std::string("-") : parts);
}

// The means, halves and trend go to num as raw values, not through real_at, so that a missing one
// prints "-" instead of a misleading 0.
std::string qte_line(const Dict& accuracy) {
  const Dict& overall = dict_at(accuracy, "overall");
  std::string kinds = joined(dict_at(accuracy, "kinds"), ", ", [](const std::string& kind, const Dict& row) {
    return fmt::format("{} {}/{}", kind, num(row.get("mean")), int_at(row, "count"));
  });
  if (!kinds.empty()) kinds = ": " + kinds;
  return fmt::format("- QTE accuracy: {} over {} (halves {} \u2192 {}, trend {}){}", num(overall.get("mean")),
                     int_at(overall, "count"), num(overall.get("first_half")), num(overall.get("second_half")),
                     num(overall.get("trend")), kinds);
}

void metric_lines(const Dict& metrics, std::vector<std::string>& lines) {
  lines.push_back(luck_line(dict_at(metrics, "luck")));
  const Dict& close = dict_at(metrics, "close_calls");
  lines.push_back(fmt::format("- Close calls: {} ({} at half a heart, {} rare wins)", int_at(close, "count"),
                              array_at(close, "low_hp").size(), array_at(close, "rare_wins").size()));
  // This metric can be something other than a dictionary. That case gets its own words, because
  // "0" would claim that the thinking times were measured and no spike was found.
  if (const Dict* spikes = read_dict(metrics.get("hesitation_spikes"))) {
    lines.push_back(fmt::format("- Hesitation spikes: {} (mean {} ms, sd {} ms, over {} ms)",
                                array_at(*spikes, "spikes").size(), whole_at(*spikes, "mean_ms"),
                                whole_at(*spikes, "sd_ms"), whole_at(*spikes, "threshold_ms")));
  } else {
    lines.emplace_back("- Hesitation spikes: n/a (no telemetry)");
  }
  lines.push_back(time_line(dict_at(metrics, "time_by_span_kind")));
  lines.push_back(qte_line(dict_at(metrics, "qte_accuracy")));
  // The same split as for the spikes: a dictionary gives its count, and anything else reads as not
  // measured.
  const Dict* bursts = read_dict(metrics.get("rejected_bursts"));
  lines.push_back("- Rejected-input bursts: " +
                  (bursts ? std::to_string(whole_at(*bursts, "count")) : std::string("n/a (no telemetry)")));
}

std::vector<std::string> header_lines(const GameLogRecord& log) {
  const Dict& header = dict_at(log, "header");
  const Array& spans = array_at(log, "spans");
  // The title comes from the span with id 1. A log without that span is titled by its seed.
  const Dict* first_span = find_span(spans, 1);
  const int64_t seed = int_at(header, "seed");
  std::vector<std::string> lines;
  lines.push_back("# Game log: " + (first_span ? LogText::span_title(*first_span) : fmt::format("Run, seed {}", seed)));
  lines.emplace_back();
  const std::string chain = log_forms::chain_id(header);
  // The fight and the boss are tested independently and each adds its own ", vs" part, so a header
  // with both shows both, the fight first.
  std::string versus;
  if (header.get("fight").is_dict()) versus += ", vs " + LogText::fight_words(header.get("fight"));
  if (const std::string* boss = header.get("adv_boss").if_text()) versus += ", vs " + LogText::enemy_name(*boss);
  // The seed is written twice, in decimal and in base 36. A missing first floor reads as 1, and
  // the tutorial part appears only when the header names a chain.
  lines.push_back(fmt::format("- {}, seed {} ({}){}{}, rooms {}, first floor {}", log_forms::mode_word(header), seed,
                              Replay::to_b36(seed), chain.empty() ? "" : ", tutorial " + chain, versus,
                              log_words::flag_at(header, "rooms") ? "on" : "off", int_at(header, "first_floor", 1)));
  lines.push_back(fmt::format("- replay v{}, build {}, log v{}{}", int_at(header, "replay_version"),
                              text_at(header, "build", "dev"), int_at(header, "version", 1),
                              text_at(header, "source") == "file" ? " (saved in the file)" : ""));
  lines.push_back(fmt::format("- {} steps, final hash {}, {}", int_at(header, "steps"), text_at(header, "final_hash"),
                              log_words::flag_at(header, "diverged") ? "DIVERGED" : "no divergence"));
  // The details come from the log's own "divergence" record, while the word on the line above
  // comes from the header's flag. Without such a record no line is added; in one that lacks its
  // step, the step shows as -1.
  if (const Dict* divergence = read_dict(log.get("divergence"))) {
    const std::string path = text_at(*divergence, "span_path");
    lines.push_back(fmt::format("- divergence ({}) at step {}{}: expected {}, got {}", text_at(*divergence, "why"),
                                int_at(*divergence, "first_step", -1), path.empty() ? "" : " in " + path,
                                text_at(*divergence, "expected"), text_at(*divergence, "actual")));
  }
  return lines;
}

void highlight_lines(const GameLogRecord& log, std::vector<std::string>& lines) {
  const Array& highlights = array_at(log, "highlights");
  // An empty list still gets one line, so the heading is not left with nothing under it.
  if (highlights.empty()) lines.emplace_back("- none");
  for (const Value& item : highlights) {
    const Dict& highlight = dict_of(item);
    // The path is looked up from the span's id. An empty path takes its brackets with it, leaving
    // "- step 12: ..." for a highlight at step 12.
    const std::string path = GameLog::span_path(array_at(log, "spans"), int_at(highlight, "span"));
    lines.push_back(fmt::format("- step {}{}: {}", int_at(highlight, "step"), path.empty() ? "" : " (" + path + ")",
                                text_at(highlight, "text")));
  }
}

// Two blanks for each level. The clamp to 0 comes before the cast, because a negative number cast
// to size_t would ask for an enormous string.
std::string blanks(int64_t depth_levels) { return std::string(static_cast<size_t>(std::max<int64_t>(0, depth_levels)) * 2, ' '); }

// The cue lines at the detail, each span headed once at its first line, outermost heading first.
void cue_line_texts(const GameLogRecord& log, int32_t detail, std::vector<std::string>& lines) {
  const Array& spans = array_at(log, "spans");
  const SpanDepths depths(spans);
  // The ids of the spans that already have a heading. The set lives across all the cues, so a span
  // that is left and entered again is not headed a second time.
  std::set<int64_t> headed;
  for (const Value& item : array_at(log, "cues")) {
    const Dict& cue = dict_of(item);
    // This test must come before the headings are written: a span whose cues are all above the
    // detail then gets no heading on their account.
    if (int_at(cue, "level") > detail) continue;
    const int64_t span = int_at(cue, "span");
    std::vector<const Dict*> unheaded;
    const Dict* at = span == 0 ? nullptr : find_span(spans, span);
    // Climbs from the cue's span towards the outermost one and stops at the first span already
    // headed. Marking each span as it is passed also ends the walk if the parents form a loop, and
    // SPAN_LINKS bounds it in any case. With span 5 inside 2 inside 1, and 1 already headed,
    // unheaded becomes 5, 2.
    for (int walked = 0; at && walked < GameLog::SPAN_LINKS && !headed.contains(int_at(*at, "id")); ++walked) {
      headed.insert(int_at(*at, "id"));
      unheaded.push_back(at);
      const int64_t parent = int_at(*at, "parent");
      at = parent == 0 ? nullptr : find_span(spans, parent);
    }
    // The walk collected the innermost span first, so it is read backwards: in the example above,
    // 2 is headed before 5. A heading sits one level left of the cue lines of its span, so an
    // outermost span at depth 1 has no indent and its cues have two blanks.
    for (auto heading = unheaded.rbegin(); heading != unheaded.rend(); ++heading) {
      lines.push_back(fmt::format("{}- **{}** (steps {}-{})", blanks(depths.of(int_at(**heading, "id")) - 1),
                                  LogText::span_title(**heading), int_at(**heading, "step_start"),
                                  int_at(**heading, "step_end")));
    }
    // Tests for the key itself, since cue lines carry "ms" only when there is telemetry. An
    // untimed line shows just its step.
    const bool timed = cue.contains("ms");
    lines.push_back(fmt::format("{}- `#{}`{} {}", blanks(depths.of(span)), int_at(cue, "step"),
                                timed ? " " + clock(real_at(cue, "ms", 0.0)) : std::string(), text_at(cue, "text")));
  }
}

}  // namespace

// The detail limits only the cue lines; the header, metrics and highlights are written in full at
// every detail. The empty strings put blank lines around the headings, and each line, the last
// included, ends with a newline.
std::string GameLog::to_markdown(const GameLogRecord& log, int32_t detail) {
  std::vector<std::string> lines = header_lines(log);
  for (const char* line : {"", "## Metrics", ""}) lines.emplace_back(line);
  metric_lines(dict_at(log, "metrics"), lines);
  for (const char* line : {"", "## Highlights", ""}) lines.emplace_back(line);
  highlight_lines(log, lines);
  for (const char* line : {"", "## Log", ""}) lines.emplace_back(line);
  cue_line_texts(log, detail, lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace game
