// Bursts of refused inputs: at least BURST_COUNT refusals within BURST_MS of the first, overlapping windows merged.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/log/log_metrics.hpp"
#include "core/log/metric_parts.hpp"
#include "core/replay/log_words.hpp"

namespace game::metrics {

using log_words::array_at;
using log_words::real_at;
using log_words::text_at;

namespace {

struct Refusal {
  double ms = 0.0;
  const Dict* record = nullptr;
};

struct Group {
  size_t first = 0;
  size_t last = 0;
};

// Sorted by time; equal times keep their telemetry order, so every build lists the same actions.
std::vector<Refusal> refusals(const Dict& telemetry) {
  std::vector<Refusal> list;
  for (const Value& item : array_at(telemetry, "rejected")) {
    if (const Dict* record = read_dict(item)) list.push_back({real_at(*record, "ms", 0.0), record});
  }
  std::stable_sort(list.begin(), list.end(), [](const Refusal& a, const Refusal& b) { return a.ms < b.ms; });
  return list;
}

std::vector<Group> groups_of(const std::vector<Refusal>& list) {
  std::vector<Group> groups;
  size_t j = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    j = std::max(j, i);
    while (j < list.size() && list[j].ms - list[i].ms <= LogMetrics::BURST_MS) ++j;
    if (j - i < static_cast<size_t>(LogMetrics::BURST_COUNT)) continue;
    if (!groups.empty() && i <= groups.back().last) {
      groups.back().last = j - 1;
    } else {
      groups.push_back({i, j - 1});
    }
  }
  return groups;
}

// The input the player was trying to make: the number accepted before the first refusal; -1 without timing.
int64_t step_before(const MetricsContext& context, double ms) {
  if (!context.timed()) return -1;
  return static_cast<int64_t>(std::count_if(context.cum().begin(), context.cum().end(), [&](double at) { return at < ms; }));
}

// A reason takes the lead only when its running count passes the leader's.
std::string top_reason(const Array& reasons_in_order) {
  std::vector<std::pair<std::string, int64_t>> counts;
  std::string top;
  // Zero until a reason leads: an empty reason text can lead like any other.
  int64_t top_count = 0;
  for (const Value& reason : reasons_in_order) {
    const std::string text = reason.as_text();
    auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& row) { return row.first == text; });
    if (found == counts.end()) found = counts.insert(counts.end(), {text, 0});
    found->second += 1;
    if (found->second > top_count) {
      top = text;
      top_count = found->second;
    }
  }
  return top;
}

}  // namespace

Value rejected_bursts(const MetricsContext& context, Array& highlights) {
  if (!context.telemetry()) return {};
  const std::vector<Refusal> list = refusals(*context.telemetry());
  Array bursts;
  for (const Group& group : groups_of(list)) {
    Array actions, reasons_in_order;
    Dict reasons;
    for (size_t k = group.first; k <= group.last; ++k) {
      actions.emplace_back(text_at(*list[k].record, "action"));
      const std::string reason = text_at(*list[k].record, "reason");
      reasons_in_order.emplace_back(reason);
      reasons.set(reason, reasons.get_int(reason) + 1);
    }
    const double first = list[group.first].ms;
    const double last = list[group.last].ms;
    const auto count = static_cast<int64_t>(group.last - group.first + 1);
    const int64_t step = step_before(context, first);
    const int64_t span = step >= 0 ? context.span_of_step(step) : 0;
    if (step >= 0) {
      highlights.emplace_back(highlight(step, span, "rejected_burst",
                                        std::to_string(count) + " refused inputs in " +
                                            with_decimals((last - first) / 1000.0, 1) + " s (" +
                                            top_reason(reasons_in_order) + ")"));
    }
    bursts.emplace_back(Dict{{"ms_start", nearest_int(first).value_or(0)},
                             {"ms_end", nearest_int(last).value_or(0)},
                             {"count", count},
                             {"step", step},
                             {"span", span},
                             {"actions", std::move(actions)},
                             {"reasons", std::move(reasons)}});
  }
  return Dict{{"count", static_cast<int64_t>(bursts.size())}, {"bursts", std::move(bursts)}};
}

}  // namespace game::metrics
