#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

// One timed step of the board view: due at t on the board's clock, ordered by seq among equal times.
struct TimelineEntry {
  double t = 0.0;
  std::function<void()> f;
  int64_t seq = 0;
};

// The board view's only scheduler: a heap ordered by time, then by the order steps were given. Steps run in the
// first frame whose clock reaches their time; a step given while the due ones run waits for the next frame.
class Timeline {
 public:
  // Schedules f at t; returns its sequence number, one more than the last, never reset.
  int64_t at(double t, std::function<void()> f);
  // Runs the steps due at now, in order; a step may schedule steps or clear the timeline.
  void run_due(double now);
  // Drops every pending step; the sequence goes on.
  void clear() { heap_.clear(); }
  bool empty() const { return heap_.empty(); }
  // The time of the earliest step; none while nothing waits.
  std::optional<double> next_due() const {
    return heap_.empty() ? std::nullopt : std::optional<double>(heap_.front().t);
  }
  size_t size() const { return heap_.size(); }

 private:
  std::vector<TimelineEntry> heap_;
  int64_t seq_ = 0;
};

}  // namespace game
