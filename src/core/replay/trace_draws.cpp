#include "core/replay/trace.hpp"

#include <algorithm>

#include "base/text_form.hpp"

namespace game {

namespace {

// The chance that a draw lo..hi is at most threshold, or -1 when there is no threshold.
double chance_at_most(int64_t threshold, int64_t lo, int64_t hi) {
  if (threshold < 0 || hi < lo) return -1.0;
  // Reals, so that no bound can overflow the difference.
  double hits = static_cast<double>(threshold) - static_cast<double>(lo) + 1.0;
  double all = static_cast<double>(hi) - static_cast<double>(lo) + 1.0;
  return std::clamp(hits / all, 0.0, 1.0);
}

}  // namespace

int64_t Trace::roll(Rng& rng, Trace* trace, std::string_view label, int64_t lo, int64_t hi, int64_t threshold,
                    std::string_view outcome) {
  int64_t value = rng.range(lo, hi);
  if (trace) trace->draw(label, value, lo, hi, threshold, chance_at_most(threshold, lo, hi), outcome);
  return value;
}

int64_t Trace::pick(Rng& rng, Trace* trace, std::string_view label, const Array& options) {
  if (options.empty()) return -1;
  int64_t last = static_cast<int64_t>(options.size()) - 1;
  int64_t index = rng.range(0, last);
  if (trace) {
    double p = 1.0 / static_cast<double>(options.size());
    trace->draw(label, index, 0, last, -1, p, text_form(options[static_cast<size_t>(index)]));
  }
  return index;
}

}  // namespace game
