#include "ui/board/timeline.hpp"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// The heap's top is the earliest step, the first given among equal times.
bool later(const TimelineEntry& a, const TimelineEntry& b) { return a.t > b.t || (a.t == b.t && a.seq > b.seq); }

}  // namespace

int64_t Timeline::at(double t, std::function<void()> f) {
  heap_.push_back({t, std::move(f), ++seq_});
  std::push_heap(heap_.begin(), heap_.end(), later);
  return seq_;
}

void Timeline::run_due(double now) {
  const int64_t last_given = seq_;
  while (!heap_.empty() && heap_.front().t <= now && heap_.front().seq <= last_given) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    TimelineEntry entry = std::move(heap_.back());
    heap_.pop_back();
    entry.f();
  }
}

}  // namespace game
