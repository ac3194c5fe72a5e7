// Timing accuracy: the grades of each challenge kind as a share of its best grade, with the trend from the first
// half of the run to the second, and the reaction times telemetry measured.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/log/metric_parts.hpp"
#include "core/replay/log_words.hpp"
#include "core/rules/duel.hpp"

namespace game::metrics {

using log_words::array_at;
using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

// The three lists run in parallel, one element for each graded event. The other fields come from
// telemetry and hold plain sums until qte_accuracy divides them by timed. Either side can be empty
// while the other is filled.
struct KindGrades {
  Array steps;
  Array grades;
  std::vector<double> shares;
  int64_t timed = 0;
  double reaction_ms = 0.0;
  double offset = 0.0;
};

using Kinds = std::vector<std::pair<std::string, KindGrades>>;

// Adds a missing kind at the end, so kinds stay in order of first appearance. The reference is
// good only until the next kind is added, as the vector may then move its rows.
KindGrades& kind_entry(Kinds& kinds, const std::string& kind) {
  auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& row) { return row.first == kind; });
  if (found == kinds.end()) found = kinds.insert(kinds.end(), {kind, KindGrades{}});
  return found->second;
}

// The range must not be empty, because its length is the divisor; trend calls this only with at
// least one value.
double mean_of(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
  double sum = 0.0;
  for (auto it = from; it != to; ++it) sum += *it;
  return sum / static_cast<double>(to - from);
}

Dict trend(const std::vector<double>& values) {
  const auto n = static_cast<int64_t>(values.size());
  // No values give a null mean rather than 0, which would read as the worst possible accuracy.
  Dict result{{"count", n}, {"mean", n == 0 ? Value() : Value(snap_to(mean_of(values.begin(), values.end()), 1000))}};
  Value first, second, change;
  if (n >= 2) {
    // Rounding down leaves the middle value of an odd count out of both halves. For 0.5, 0.5, 1,
    // 1, 1 h is 2, so early is 0.5, late is 1 and the trend is 0.5.
    const int64_t h = n / 2;
    const double early = mean_of(values.begin(), values.begin() + h);
    const double late = mean_of(values.end() - h, values.end());
    first = snap_to(early, 1000);
    second = snap_to(late, 1000);
    // Taken from the unsnapped means, so it can differ slightly from the difference of the two
    // halves as listed.
    change = snap_to(late - early, 1000);
  }
  // The three keys are set in any case and hold null when there are fewer than two values.
  result.set("first_half", std::move(first));
  result.set("second_half", std::move(second));
  result.set("trend", std::move(change));
  return result;
}

void gather_events(const MetricsContext& context, Kinds& kinds, std::vector<double>& overall) {
  context.each_event("qte_result", [&](const Dict& entry, const Dict& event) {
    const std::optional<int64_t> grade = read_int(event.get("grade"));
    // A result without a readable grade is left out and not counted as a grade of 0.
    if (!grade) return;
    const std::string kind = text_at(event, "qte");
    // Dividing by the best grade makes kinds with different scales comparable: 1 out of a best of
    // 2 is 0.5. The lower limit of 1 keeps a best grade of 0 from becoming the divisor.
    const double share = static_cast<double>(*grade) / static_cast<double>(std::max<int64_t>(1, Duel::qte_best(kind)));
    KindGrades& grades = kind_entry(kinds, kind);
    grades.steps.emplace_back(int_at(entry, "step"));
    grades.grades.emplace_back(*grade);
    grades.shares.push_back(share);
    // Shares of all kinds are collected in log order, so the halves of the overall trend are early
    // and late play, not different kinds.
    overall.push_back(share);
  });
}

void gather_telemetry(const MetricsContext& context, Kinds& kinds) {
  if (!context.telemetry()) return;
  for (const Value& item : array_at(*context.telemetry(), "qte")) {
    const Dict* record = read_dict(item);
    if (!record) continue;
    // A kind that only telemetry knows gets its own row here, which ends up with a count of 0 and
    // a null mean.
    KindGrades& grades = kind_entry(kinds, text_at(*record, "kind"));
    grades.timed += 1;
    grades.reaction_ms += real_at(*record, "reaction_ms", 0.0);
    grades.offset += real_at(*record, "offset", 0.0);
  }
}

}  // namespace

Dict qte_accuracy(const MetricsContext& context) {
  Kinds kinds;
  std::vector<double> overall;
  gather_events(context, kinds, overall);
  gather_telemetry(context, kinds);
  Dict by_kind;
  for (auto& [kind, grades] : kinds) {
    Dict record = trend(grades.shares);
    record.set("steps", std::move(grades.steps));
    record.set("grades", std::move(grades.grades));
    Value timed;
    // Kinds without a telemetry record keep a null here, which also avoids dividing by zero.
    if (grades.timed > 0) {
      const auto count = static_cast<double>(grades.timed);
      timed = Dict{{"count", grades.timed},
                   {"reaction_ms", nearest_int(grades.reaction_ms / count).value_or(0)},
                   {"offset", snap_to(grades.offset / count, 1000)}};
    }
    record.set("telemetry", std::move(timed));
    by_kind.set(kind, std::move(record));
  }
  return {{"kinds", std::move(by_kind)}, {"overall", trend(overall)}};
}

}  // namespace game::metrics
