#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/rect.hpp"
#include "base/value.hpp"
#include "core/replay/log_text.hpp"
#include "platform/canvas.hpp"

namespace game {

// The short texts shown across the top of the board, with start times on the board's clock: each shows for
// TOAST_DUR from its start, the newest on top, and is wrapped into one or two lines when pushed.
class ToastStrip {
 public:
  static constexpr double TOAST_DUR = 2.0;
  static constexpr size_t TOAST_MAX = 2;
  // While the board is zoomed into a duel.
  static constexpr size_t ZOOMED_MAX = 1;
  static constexpr int32_t WIDTH = 180;
  static constexpr std::string_view FONT = "font_black";
  static constexpr int32_t LINE_H = 10;
  static constexpr int32_t PAD = 1;
  static constexpr int32_t GAP = 1;
  static constexpr int32_t TEXT_ROOM = WIDTH - 2;

  struct Toast {
    std::string text;
    std::vector<std::string> lines;
    double t0 = 0.0;
  };

  // A toast on show and its plate, in the board view's coordinates.
  struct Shown {
    std::string text;
    std::vector<std::string> lines;
    Rect rect;
  };

  // The width of a text in pixels, as the strip measures it.
  using TextWidth = std::function<int32_t(std::string_view)>;

  // The start may lie in the future; the toast then waits for it.
  void push(std::string text, double t0);
  void clear() { toasts_.clear(); }
  // Drops ended toasts, and the oldest started ones beyond TOAST_MAX; toasts yet to start stay.
  void prune(double now);
  // Newest first, stacked down from the top, at most cap of them.
  std::vector<Shown> shown(double now, size_t cap = TOAST_MAX) const;
  void draw(Canvas& canvas, double now, size_t cap = TOAST_MAX) const;
  const std::vector<Toast>& toasts() const { return toasts_; }

  // The bitmap fonts draw the letter O for the digit zero.
  static std::string plain_zero(std::string_view text);
  // One line when it fits in TEXT_ROOM, else two split at the best separator, else one overlong line.
  static std::vector<std::string> wrap_lines(std::string_view text);
  static std::vector<std::string> wrap_lines(std::string_view text, const TextWidth& width);
  static std::string enemy_name(std::string_view kind);
  // Each duel exchange's sentence by the index of the event it stands after.
  static std::map<size_t, std::string> exchange_toasts(const Array& events, const NameOf& name_of);
  static std::string _head(std::string_view qte, int64_t grade, std::string_view slot);

 private:
  // In order of start time, oldest first.
  std::vector<Toast> toasts_;
};

}  // namespace game
