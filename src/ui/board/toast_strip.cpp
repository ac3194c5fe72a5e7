#include "ui/board/toast_strip.hpp"

#include <algorithm>

namespace game {

void ToastStrip::prune(double now) {
  std::erase_if(toasts_, [now](const Toast& toast) { return now >= toast.t0 + TOAST_DUR; });
  size_t started = static_cast<size_t>(std::count_if(toasts_.begin(), toasts_.end(), [now](const Toast& toast) { return toast.t0 <= now; }));
  for (auto it = toasts_.begin(); started > TOAST_MAX && it != toasts_.end();) {
    if (it->t0 <= now) {
      it = toasts_.erase(it);
      --started;
    } else {
      ++it;
    }
  }
}

}  // namespace game
