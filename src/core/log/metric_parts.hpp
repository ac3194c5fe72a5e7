#pragma once

#include <vector>

#include "base/value.hpp"
#include "core/log/metrics_context.hpp"

// The six metrics of a game log, each from the shared context; the ones that find notable moments add their
// highlights to the list given.
namespace game::metrics {

// A draw whose outcome the odds can judge.
struct Judged {
  const Dict* entry = nullptr;
  bool won = false;
  // The chance of winning it.
  double chance = 0.0;
};

std::vector<Judged> judged_draws(const MetricsContext& context);
Dict luck(const std::vector<Judged>& judged);
Dict close_calls(const MetricsContext& context, const std::vector<Judged>& judged, Array& highlights);
Value hesitation_spikes(const MetricsContext& context, Array& highlights);
Dict time_by_span_kind(const MetricsContext& context);
Dict qte_accuracy(const MetricsContext& context);
Value rejected_bursts(const MetricsContext& context, Array& highlights);

}  // namespace game::metrics
