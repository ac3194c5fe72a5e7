// Where the player's time went: thinking time per step with its spikes, and steps and time by span kind.
#include <algorithm>
#include <array>
#include <cmath>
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
using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

// A time that nearest_int cannot turn into a whole number is reported as 0.
int64_t whole(double ms) { return nearest_int(ms).value_or(0); }

// The time of each step less what pauses took of it.
std::vector<double> thinking_times(const MetricsContext& context) {
  std::vector<std::pair<double, double>> pauses;
  if (const Dict* telemetry = context.telemetry()) {
    for (const Value& item : array_at(*telemetry, "pauses")) {
      if (const Dict* pause = read_dict(item)) {
        pauses.emplace_back(real_at(*pause, "ms_start", 0.0), real_at(*pause, "ms_end", 0.0));
      }
    }
  }
  std::vector<double> times;
  const std::vector<double>& cum = context.cum();
  for (size_t k = 0; k < context.t().size(); ++k) {
    // Step k runs from the end of the step before it to cum[k], and the first one starts at 0.
    // Pause times are measured on this same clock.
    const double from = k == 0 ? 0.0 : cum[k - 1];
    double think = context.t()[k];
    // Takes off the part of each pause that lies inside the step. For a step from 1000 to 3000 and
    // a pause from 2500 to 4000 that is 3000 - 2500 = 500, leaving 1500; the rest of the pause
    // comes off the following steps. A pause outside the step gives a negative overlap, which the
    // max turns into 0.
    for (const auto& [start, end] : pauses) think -= std::max(0.0, std::min(cum[k], end) - std::max(from, start));
    // Pauses that overlap each other are subtracted twice, so the result is held at 0 or above.
    times.push_back(std::max(0.0, think));
  }
  return times;
}

// Steps and whole milliseconds of one step kind.
struct KindTime {
  int64_t steps = 0;
  double ms = 0.0;
};

// "explore" is the last kind; the table's extra row sums every other one.
constexpr size_t EXPLORE = LogMetrics::KINDS.size() - 1;
constexpr size_t INSIDE = LogMetrics::KINDS.size();
using KindTable = std::array<KindTime, LogMetrics::KINDS.size() + 1>;

Dict table_dict(const KindTable& table, bool timed) {
  Dict kinds;
  for (size_t i = 0; i < table.size(); ++i) {
    // INSIDE is one past the end of KINDS, so that row must get its name here and must not index
    // the list.
    const std::string_view name = i == INSIDE ? std::string_view("inside") : LogMetrics::KINDS[i];
    // Without step times ms is null, which tells unknown time apart from no time spent.
    kinds.set(std::string(name), Dict{{"steps", table[i].steps}, {"ms", timed ? Value(whole(table[i].ms)) : Value()}});
  }
  return kinds;
}

void add_step(KindTable& table, size_t kind, double ms) {
  table[kind].steps += 1;
  table[kind].ms += ms;
  // A step of any kind but explore is booked in two rows. The whole is therefore inside plus
  // explore, and summing all rows would count those steps twice.
  if (kind != EXPLORE) {
    table[INSIDE].steps += 1;
    table[INSIDE].ms += ms;
  }
}

}  // namespace

Value hesitation_spikes(const MetricsContext& context, Array& highlights) {
  // Returns an empty value for a log without step times, which also guarantees that n is not 0 in
  // the divisions below.
  if (!context.timed()) return {};
  const std::vector<double> times = thinking_times(context);
  const auto n = static_cast<double>(times.size());
  double sum = 0.0;
  for (double think : times) sum += think;
  const double mean = sum / n;
  double squares = 0.0;
  for (double think : times) squares += (think - mean) * (think - mean);
  const double sd = std::sqrt(squares / n);
  // Nine steps of 1000 ms and one of 11000 give a mean of 2000 and a deviation of 3000, so the
  // edge is 2000 plus SPIKE_SD times 3000. The long step raises both figures itself, so in a short
  // run even a large outlier may stay below the edge.
  const double edge = mean + LogMetrics::SPIKE_SD * sd;
  Array spikes;
  // Steps that all took equally long have no spikes. Testing sd also keeps a rounding error in the
  // mean from lifting them over the edge.
  for (size_t k = 0; sd > 0.0 && k < times.size(); ++k) {
    if (!(times[k] > edge)) continue;
    // The position in the time list is the step number, which is how a time is matched to its
    // input cue.
    const auto step = static_cast<int64_t>(k);
    const int64_t span = context.span_of_step(step);
    spikes.emplace_back(Dict{{"step", step}, {"span", span}, {"ms", whole(times[k])}});
    const std::string_view action =
        log_words::words_for(LogMetrics::ACTION_NAMES, context.action_of_step(step), LogMetrics::OTHER_ACTION);
    highlights.emplace_back(highlight(step, span, "hesitation",
                                      "Hesitated " + with_decimals(times[k] / 1000.0, 1) + " s before the " +
                                          std::string(action)));
  }
  return Dict{{"mean_ms", whole(mean)},
              {"sd_ms", whole(sd)},
              {"threshold_ms", whole(edge)},
              {"steps", static_cast<int64_t>(times.size())},
              {"spikes", std::move(spikes)}};
}

Dict time_by_span_kind(const MetricsContext& context) {
  KindTable total{};
  std::vector<std::pair<int64_t, KindTable>> floors;
  // Goes by input cues, so a step that has a time but no cue is not counted. Floors are listed in
  // the order the steps first reach them.
  for (const auto& [step, cue] : context.input_cues()) {
    const Dict* in_span = context.nearest_of(int_at(*cue, "span"), LogMetrics::IN_SPAN);
    const std::string kind = in_span ? text_at(*in_span, "kind") : "explore";
    // KINDS must contain each kind named in IN_SPAN: find returns the end for an unknown kind, and
    // that index is the inside row.
    const auto index = static_cast<size_t>(
        std::find(LogMetrics::KINDS.begin(), LogMetrics::KINDS.end(), kind) - LogMetrics::KINDS.begin());
    // A step past the end of the telemetry still counts as a step, with 0 ms. Steps are never
    // negative here, as the context drops such cues.
    const bool listed = step < static_cast<int64_t>(context.t().size());
    // Each step is rounded before it is added, so the floor tables sum exactly to the total.
    // Unlike the hesitation times, these still include pauses.
    const double ms = listed ? static_cast<double>(whole(context.t()[static_cast<size_t>(step)])) : 0.0;
    const int64_t depth = int_at(*cue, "depth");
    auto floor = std::find_if(floors.begin(), floors.end(), [&](const auto& row) { return row.first == depth; });
    // Inserting can move the rows, so the iterator is replaced by the one insert returns before it
    // is used.
    if (floor == floors.end()) floor = floors.insert(floors.end(), {depth, KindTable{}});
    add_step(total, index, ms);
    add_step(floor->second, index, ms);
  }
  Array by_floor;
  for (const auto& [depth, table] : floors) {
    by_floor.emplace_back(Dict{{"depth", depth}, {"kinds", table_dict(table, context.timed())}});
  }
  return {{"total", table_dict(total, context.timed())}, {"by_floor", std::move(by_floor)}};
}

}  // namespace game::metrics
