#pragma once

#include <vector>

#include "base/value.hpp"

namespace game {

// The cue lines of a log's entries and spans, in reading order: each step's input line, the lines narrating its
// events, then those of the draws, decisions and spans the action made, with the highlights placed before the
// first entry of a later step. cumulative: the running sums of the telemetry's step times, empty for none.
Array cue_lines(const Array& entries, const Array& spans, const Array& highlights,
                const std::vector<double>& cumulative);

// The depth of each span by id: the spans on its chain of parents, itself included.
class SpanDepths {
 public:
  explicit SpanDepths(const Array& spans);
  // 0 for an id that no span has.
  int64_t of(int64_t span) const;

 private:
  std::vector<std::pair<int64_t, int64_t>> depths_;
};

// The span of that id in a log's list; none when no span has it.
const Dict* find_span(const Array& spans, int64_t id);

// The time of each entry on the player's clock: 0 before the first input cue, else its step's moment.
class EntryClock {
 public:
  explicit EntryClock(const std::vector<double>& cumulative) : cumulative_(&cumulative) {}
  // Call for each entry in order.
  double at(const Dict& entry);

 private:
  const std::vector<double>* cumulative_;
  bool started_ = false;
};

bool is_input_cue(const Dict& entry);
// The dictionary a value holds, or an empty one.
const Dict& dict_of(const Value& value);

}  // namespace game
