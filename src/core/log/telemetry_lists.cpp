/*
 * Reads a telemetry record into typed lists and turns its time steps into run times; a malformed
 * record yields shorter or empty lists, not an error.
 */
#include "core/log/telemetry_lists.hpp"

#include <algorithm>

#include "base/json_readers.hpp"

namespace game {

TelemetryLists TelemetryLists::of(const Value& telemetry) {
  TelemetryLists lists;
  const Dict* record = read_dict(telemetry);
  if (!record) return lists;
  const Array* t = read_array(record->get("t"));
  if (t) {
    for (const Value& item : *t) {
      const std::optional<double> ms = read_real(item);
      if (!ms) break;
      lists.t.push_back(*ms);
    }
  }
  if (const Array* hashes = read_array(record->get("hash"))) {
    std::vector<std::string>& texts = lists.hashes.emplace();
    for (const Value& item : *hashes) {
      const std::string* text = item.if_text();
      if (!text) break;
      texts.push_back(*text);
    }
    // Tests the pointer, not the length: without a "t" list the hashes stay whole, while an empty
    // one cuts them to none.
    if (t) {
      const size_t shorter = std::min(lists.t.size(), texts.size());
      lists.t.resize(shorter);
      texts.resize(shorter);
    }
  }
  return lists;
}

std::vector<double> running_sums(const std::vector<double>& t) {
  std::vector<double> cum;
  cum.reserve(t.size());
  double sum = 0.0;
  for (double ms : t) {
    // Steps of 100, 250 and 50 give 100, 350 and 400.
    sum += ms;
    cum.push_back(sum);
  }
  return cum;
}

}  // namespace game
