// Comparing two logs: the earliest differing span or cue line, the differing metrics and header facts.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "core/log/game_log.hpp"
#include "core/log/log_cues.hpp"
#include "core/log/log_forms.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using log_forms::val;
using log_words::array_at;
using log_words::dict_at;
using log_words::int_at;
using log_words::text_at;

namespace {

// The step of what one log lacks: later than any real step.
constexpr int64_t ABSENT_STEP = int64_t{1} << 30;
// Only these header facts are compared. A difference in any other, such as "rooms" or "source", is
// not listed and does not stop two logs from counting as the same.
constexpr std::array<std::string_view, 6> HEADER_KEYS = {"mode", "seed", "steps", "final_hash", "diverged", "build"};

// Holds pointers into the log it was made from, so that log must outlive the index and stay
// unchanged while it is used.
struct LogIndex {
  std::map<int64_t, const Dict*> spans;
  std::map<int64_t, std::vector<const Dict*>> cues;
  // The length of the whole list, including items that are not dictionaries; it sets how far the
  // id loop of first_span_difference runs.
  int64_t span_count = 0;
};

LogIndex index_of(const GameLogRecord& log, int32_t detail) {
  LogIndex index;
  const Array& spans = array_at(log, "spans");
  index.span_count = static_cast<int64_t>(spans.size());
  for (const Value& item : spans) {
    // The first span with a given id wins, as emplace ignores later ones. A span without an id is
    // filed under -1, which the comparison, starting at id 1, does not visit.
    if (const Dict* span = read_dict(item)) index.spans.emplace(int_at(*span, "id", -1), span);
  }
  for (const Value& item : array_at(log, "cues")) {
    const Dict* cue = read_dict(item);
    // Cues above the asked detail are dropped before they are counted, so a cue index in the
    // result is a position among the kept lines of its span, in log order.
    if (cue && int_at(*cue, "level") <= detail) index.cues[int_at(*cue, "span")].push_back(cue);
  }
  return index;
}

const Dict* span_in(const LogIndex& index, int64_t id) {
  const auto found = index.spans.find(id);
  return found == index.spans.end() ? nullptr : found->second;
}

const std::vector<const Dict*>& cues_in(const LogIndex& index, int64_t id) {
  // A static empty list, so that the returned reference stays valid for a span without cues.
  static const std::vector<const Dict*> NONE;
  const auto found = index.cues.find(id);
  return found == index.cues.end() ? NONE : found->second;
}

std::string title_of(const Dict* span) { return span ? LogText::span_title(*span) : std::string(); }

// The first difference between the two logs within one span id, or none. The span itself is
// compared before its cues, since cue lines of two different spans would not be worth matching.
std::optional<Dict> span_candidate(const LogIndex& a, const LogIndex& b, int64_t id) {
  const Dict* span_a = span_in(a, id);
  const Dict* span_b = span_in(b, id);
  if (!span_a && !span_b) return std::nullopt;
  if (!span_a || !span_b || text_at(*span_a, "kind") != text_at(*span_b, "kind") ||
      title_of(span_a) != title_of(span_b)) {
    // The earlier start of the two is used, and an absent span counts as later than any real step.
    // If only A has the span and it starts at step 12, the result is step 12.
    const int64_t step = std::min(span_a ? int_at(*span_a, "step_start") : ABSENT_STEP,
                                  span_b ? int_at(*span_b, "step_start") : ABSENT_STEP);
    // Index -1 marks a difference of the span itself; span_report words its line by that sign.
    return Dict{{"index", -1}, {"step", step}, {"a", title_of(span_a)}, {"b", title_of(span_b)}};
  }
  const std::vector<const Dict*>& lines_a = cues_in(a, id);
  const std::vector<const Dict*>& lines_b = cues_in(b, id);
  // Runs to the end of the longer list, so an extra line is set against an empty text. With "x",
  // "y" in A and only "x" in B, the result is index 1 with "y" for A and nothing for B.
  for (size_t j = 0; j < std::max(lines_a.size(), lines_b.size()); ++j) {
    const Dict* line_a = j < lines_a.size() ? lines_a[j] : nullptr;
    const Dict* line_b = j < lines_b.size() ? lines_b[j] : nullptr;
    const std::string text_a = line_a ? text_at(*line_a, "text") : std::string();
    const std::string text_b = line_b ? text_at(*line_b, "text") : std::string();
    // Only the wording counts: lines with equal text but different steps or levels are taken as
    // equal.
    if (text_a == text_b) continue;
    const int64_t step = std::min(line_a ? int_at(*line_a, "step") : ABSENT_STEP,
                                  line_b ? int_at(*line_b, "step") : ABSENT_STEP);
    return Dict{{"index", static_cast<int64_t>(j)}, {"step", step}, {"a", text_a}, {"b", text_b}};
  }
  return std::nullopt;
}

// Tries every span id up to the larger span count and keeps the candidate with the earliest step,
// or gives null when no id has one.
Value first_span_difference(const GameLogRecord& log_a, const GameLogRecord& log_b, int32_t detail) {
  const LogIndex a = index_of(log_a, detail);
  const LogIndex b = index_of(log_b, detail);
  std::optional<Dict> best;
  int64_t best_id = 0;
  for (int64_t id = 1; id <= std::max(a.span_count, b.span_count); ++id) {
    std::optional<Dict> candidate = span_candidate(a, b, id);
    // The smallest step wins rather than the smallest id, because an outer span with a low id may
    // differ only in a late cue. The strict comparison leaves ties to the lower id: steps 40, 12
    // and 12 at ids 3, 5 and 6 pick id 5.
    if (candidate && (!best || int_at(*candidate, "step") < int_at(*best, "step"))) {
      best = std::move(candidate);
      best_id = id;
    }
  }
  if (!best) return {};
  // The id and both paths are added to the winner alone, which spares building paths for
  // candidates that lose. A path is empty in a log that lacks the span.
  best->set("id", best_id);
  best->set("path_a", GameLog::span_path(array_at(log_a, "spans"), best_id));
  best->set("path_b", GameLog::span_path(array_at(log_b, "spans"), best_id));
  return *best;
}

// Turns nested dictionaries into dotted names, so {"a": {"b": 3}} becomes "a.b" with 3. Nulls and
// numbers are kept; texts and lists are left out and so are not compared.
void flatten(const Dict& dict, const std::string& prefix, std::vector<std::pair<std::string, Value>>& out) {
  for (const auto& [key, value] : dict) {
    const std::string name = prefix.empty() ? key : prefix + "." + key;
    if (const Dict* inner = value.if_dict()) {
      flatten(*inner, name, out);
    } else if (value.is_null() || value.is_int() || value.is_real()) {
      out.emplace_back(name, value);
    }
  }
}

// A missing name reads as null, so a metric that one log lacks and one that is null there are
// treated alike.
const Value& flat_value(const std::vector<std::pair<std::string, Value>>& flat, const std::string& key) {
  static const Value NONE;
  const auto found = std::find_if(flat.begin(), flat.end(), [&](const auto& row) { return row.first == key; });
  return found == flat.end() ? NONE : found->second;
}

Array metric_differences(const GameLogRecord& log_a, const GameLogRecord& log_b) {
  std::vector<std::pair<std::string, Value>> a, b;
  flatten(dict_at(log_a, "metrics"), "", a);
  flatten(dict_at(log_b, "metrics"), "", b);
  std::vector<std::string> keys;
  for (const auto& row : a) keys.push_back(row.first);
  for (const auto& row : b) {
    if (std::find(keys.begin(), keys.end(), row.first) == keys.end()) keys.push_back(row.first);
  }
  // Sorting makes the order of the rows independent of the order in which either log holds its
  // metrics.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  Array differences;
  for (const std::string& key : keys) {
    const Value& value_a = flat_value(a, key);
    const Value& value_b = flat_value(b, key);
    // With a null on either side there is nothing to subtract, so the row has a null delta. Null
    // on both sides counts as agreement and gives no row.
    if (value_a.is_null() || value_b.is_null()) {
      if (value_a != value_b) differences.emplace_back(Dict{{"key", key}, {"a", value_a}, {"b", value_b}, {"delta", Value()}});
      continue;
    }
    const double real_a = read_real(value_a).value_or(0.0);
    const double real_b = read_real(value_b).value_or(0.0);
    // An approximate comparison, so that tiny floating-point differences are not reported as
    // changes.
    if (!approx_equal(real_a, real_b)) {
      // The delta is B minus A: 4 in A and 6 in B give 2, so a positive delta means that B is
      // higher.
      differences.emplace_back(
          Dict{{"key", key}, {"a", value_a}, {"b", value_b}, {"delta", snap_to(real_b - real_a, 1000)}});
    }
  }
  return differences;
}

Array header_differences(const GameLogRecord& log_a, const GameLogRecord& log_b) {
  const Dict& a = dict_at(log_a, "header");
  const Dict& b = dict_at(log_b, "header");
  Array differences;
  for (std::string_view key : HEADER_KEYS) {
    // Compared by text form, so values of different types that read the same are equal, while the
    // row keeps the original values.
    if (text_form(a.get(key)) != text_form(b.get(key))) {
      differences.emplace_back(Dict{{"key", key}, {"a", a.get(key)}, {"b", b.get(key)}});
    }
  }
  return differences;
}

std::string quoted_or_none(const std::string& text) { return text.empty() ? "(none)" : "\"" + text + "\""; }
std::string text_or_none(const std::string& text) { return text.empty() ? "(none)" : text; }

void span_report(const Dict* span, std::vector<std::string>& lines) {
  if (!span) {
    lines.emplace_back("  spans and cues agree");
    return;
  }
  const int64_t index = int_at(*span, "index");
  if (index < 0) {
    lines.push_back(fmt::format("  first differing span #{} at step {}: A {}, B {}", int_at(*span, "id"),
                                int_at(*span, "step"), quoted_or_none(text_at(*span, "a")),
                                quoted_or_none(text_at(*span, "b"))));
    return;
  }
  const std::string path = text_at(*span, "path_a");
  // The run span adds no part to a path, so an empty path is shown as "run". The path shown is the
  // one from log A.
  lines.push_back(fmt::format("  first differing cue at step {} in span #{} ({}), cue {} of the span:",
                              int_at(*span, "step"), int_at(*span, "id"), path.empty() ? "run" : path, index));
  lines.push_back("    A: " + text_or_none(text_at(*span, "a")));
  lines.push_back("    B: " + text_or_none(text_at(*span, "b")));
}

}  // namespace

Dict GameLog::diff(const GameLogRecord& a, const GameLogRecord& b, int32_t detail) {
  Value span = first_span_difference(a, b, detail);
  Array metrics = metric_differences(a, b);
  Array header = header_differences(a, b);
  // Has to be worked out before the three results are moved into the returned dictionary.
  const bool same = span.is_null() && metrics.empty() && header.empty();
  return {{"same", same}, {"span", std::move(span)}, {"metrics", std::move(metrics)}, {"header", std::move(header)}};
}

// Words a result of diff, going from header to span to metrics. It reads the dictionary through
// the tolerant readers, and the "same" flag alone decides on the short answer.
std::string GameLog::diff_report(const Dict& comparison) {
  if (log_words::flag_at(comparison, "same")) return "game log diff: the logs agree (spans, cues and metrics)\n";
  std::vector<std::string> lines{"game log diff:"};
  for (const Value& item : array_at(comparison, "header")) {
    const Dict& row = dict_of(item);
    lines.push_back(fmt::format("  header {}: {} -> {}", text_at(row, "key"), val(row.get("a")), val(row.get("b"))));
  }
  span_report(read_dict(comparison.get("span")), lines);
  const Array& metrics = array_at(comparison, "metrics");
  if (metrics.empty()) lines.emplace_back("  metrics agree");
  for (const Value& item : metrics) {
    const Dict& row = dict_of(item);
    // Null when one side had no value; the bracketed change is then left off the line.
    const std::optional<double> delta = read_real(row.get("delta"));
    lines.push_back(fmt::format("  metric {}: {} -> {}{}", text_at(row, "key"), val(row.get("a")), val(row.get("b")),
                                delta ? " (" + log_forms::signed_form(*delta) + ")" : std::string()));
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace game
