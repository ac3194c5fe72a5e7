/*
 * Runs the metrics over one shared context and collects their results by name. The draws are
 * judged once, for both luck and close calls, and three of the metrics also add to a common
 * highlight list.
 */
#include "core/log/log_metrics.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/log/metric_parts.hpp"
#include "core/replay/log_words.hpp"

namespace game {

LogMetricsResult LogMetrics::compute(const Dict& log) {
  const metrics::MetricsContext context(log);
  const std::vector<metrics::Judged> judged = metrics::judged_draws(context);
  Array highlights;
  LogMetricsResult result;
  result.metrics.set("luck", metrics::luck(judged));
  result.metrics.set("close_calls", metrics::close_calls(context, judged, highlights));
  result.metrics.set("hesitation_spikes", metrics::hesitation_spikes(context, highlights));
  result.metrics.set("time_by_span_kind", metrics::time_by_span_kind(context));
  result.metrics.set("qte_accuracy", metrics::qte_accuracy(context));
  result.metrics.set("rejected_bursts", metrics::rejected_bursts(context, highlights));
  // The metrics add highlights one after another, so the list needs sorting by step. A stable sort
  // keeps that order within a step. Each item must be a dictionary, since the comparison
  // dereferences it.
  std::stable_sort(highlights.begin(), highlights.end(), [](const Value& a, const Value& b) {
    return log_words::int_at(*a.if_dict(), "step") < log_words::int_at(*b.if_dict(), "step");
  });
  result.highlights = std::move(highlights);
  return result;
}

}  // namespace game
