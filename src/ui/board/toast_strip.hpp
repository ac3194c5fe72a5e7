#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The short texts shown across the top of the board, with start times on the board's clock.
class ToastStrip {
 public:
  static constexpr double TOAST_DUR = 2.0;
  static constexpr size_t TOAST_MAX = 2;
  // While the board is zoomed into a duel.
  static constexpr size_t ZOOMED_MAX = 1;

  struct Toast {
    std::string text;
    std::vector<std::string> lines;
    double t0 = 0.0;
  };

  void clear() { toasts_.clear(); }
  // Drops ended toasts, and the oldest started ones beyond TOAST_MAX; toasts yet to start stay.
  void prune(double now);
  const std::vector<Toast>& toasts() const { return toasts_; }

 private:
  // In order of start time, oldest first.
  std::vector<Toast> toasts_;
};

}  // namespace game
