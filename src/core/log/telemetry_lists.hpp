#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/value.hpp"

namespace game {

// The per-input lists of a telemetry record, read for the game log: "t" (milliseconds since the previous
// accepted input) and "hash" (the state hash after each input). An item of the wrong type ends its list; when
// both are lists they are cut to the shorter length, since they grow together.
struct TelemetryLists {
  std::vector<double> t;
  // None when the record has no "hash" list.
  std::optional<std::vector<std::string>> hashes;

  static TelemetryLists of(const Value& telemetry);
};

// cum[k] is the run time at which input k was accepted.
std::vector<double> running_sums(const std::vector<double>& t);

}  // namespace game
