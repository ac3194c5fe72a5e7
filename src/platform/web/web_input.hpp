#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/finger_indices.hpp"
#include "platform/platform_event.hpp"
#include "platform/web/page_canvas.hpp"

namespace game {

// Turns the page's events into platform events, as the desktop host does the window's: the canvas's
// mouse, wheel and touches at points of the logical view (the left button is finger 0), the window's
// keys and focus, the page hidden or shown as the application's pause, and the files dropped on it.
// They wait for the next frame.
class WebInput {
 public:
  // Listens from now on; the object must stay where it is while the page lives.
  static std::unique_ptr<WebInput> listen();

  // Hands the events that came since the last call to the tree, oldest first.
  void deliver_to(SceneTree& tree);

 private:
  WebInput() = default;

  static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* mouse, void* input);
  static EM_BOOL on_wheel(int type, const EmscriptenWheelEvent* wheel, void* input);
  static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* touch, void* input);
  static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* key, void* input);
  static EM_BOOL on_focus(int type, const EmscriptenFocusEvent* focus, void* input);
  static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* visibility, void* input);

  std::optional<PlatformEvent> mouse_event(int type, const EmscriptenMouseEvent& mouse) const;
  std::optional<PlatformEvent> touch_point(int type, const EmscriptenTouchPoint& point, const PageCanvas& canvas);
  void take(std::optional<PlatformEvent> event);

  std::vector<PlatformEvent> pending_;
  FingerIndices fingers_;
  bool hidden_ = false;
};

}  // namespace game
