/*
 * Turns the browser's mouse, wheel, touch, key, focus and visibility callbacks into platform
 * events. The callbacks only queue into pending_, through take(); deliver_to() later adds the
 * finished file drops and passes everything to the scene tree, so game code runs within the frame
 * and not inside a browser callback. The left button and fingers both become touches, while the
 * other buttons and the wheel become mouse button events. A callback's return value tells the
 * browser whether to suppress its own action.
 */
#include "platform/web/web_input.hpp"

#include <utility>

#include "base/error_log.hpp"
#include "platform/dom_keys.hpp"
#include "platform/key_map.hpp"
#include "platform/web/page_drops.hpp"

namespace game {

namespace {

constexpr int32_t LEFT_BUTTON = 0;
constexpr int32_t MIDDLE_BUTTON = 1;
constexpr int32_t RIGHT_BUTTON = 2;
// A bit of the mask of held buttons, unlike the three button numbers above: left is number 0 but
// bit 1.
constexpr int32_t LEFT_HELD = 1;

WebInput& of(void* input) { return *static_cast<WebInput*>(input); }

}  // namespace

std::unique_ptr<WebInput> WebInput::listen() {
  std::unique_ptr<WebInput> input(new WebInput());
  // The callbacks keep this raw address; moving the unique_ptr does not change it.
  void* self = input.get();
  const char* canvas = PageCanvas::SELECTOR;
  // Keys are listened for on the window, because a canvas receives them only while it has the
  // focus.
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const EMSCRIPTEN_RESULT results[] = {
      emscripten_set_mousedown_callback(canvas, self, EM_FALSE, &WebInput::on_mouse),
      emscripten_set_mouseup_callback(canvas, self, EM_FALSE, &WebInput::on_mouse),
      emscripten_set_mousemove_callback(canvas, self, EM_FALSE, &WebInput::on_mouse),
      emscripten_set_wheel_callback(canvas, self, EM_FALSE, &WebInput::on_wheel),
      emscripten_set_touchstart_callback(canvas, self, EM_FALSE, &WebInput::on_touch),
      emscripten_set_touchend_callback(canvas, self, EM_FALSE, &WebInput::on_touch),
      emscripten_set_touchmove_callback(canvas, self, EM_FALSE, &WebInput::on_touch),
      emscripten_set_touchcancel_callback(canvas, self, EM_FALSE, &WebInput::on_touch),
      emscripten_set_keydown_callback(window, self, EM_FALSE, &WebInput::on_key),
      emscripten_set_keyup_callback(window, self, EM_FALSE, &WebInput::on_key),
      emscripten_set_blur_callback(window, self, EM_FALSE, &WebInput::on_focus),
      emscripten_set_focus_callback(window, self, EM_FALSE, &WebInput::on_focus),
      emscripten_set_visibilitychange_callback(self, EM_FALSE, &WebInput::on_visibility),
  };
  for (EMSCRIPTEN_RESULT result : results) {
    // Reported once for each listener that failed; the others keep working.
    if (result != EMSCRIPTEN_RESULT_SUCCESS) ErrorLog::report("Host: the page's input cannot be listened to");
  }
  PageDrops::listen();
  return input;
}

void WebInput::deliver_to(SceneTree& tree) {
  while (std::optional<DroppedFiles> files = PageDrops::take()) pending_.emplace_back(std::move(*files));
  // Taken first: a handler may let more events in.
  std::vector<PlatformEvent> events = std::exchange(pending_, {});
  // Delivered in the order of arrival, with file drops after the input queued before them.
  for (PlatformEvent& event : events) deliver(tree, event);
}

EM_BOOL WebInput::on_mouse(int type, const EmscriptenMouseEvent* mouse, void* input) {
  of(input).take(of(input).mouse_event(type, *mouse));
  return EM_FALSE;
}

std::optional<PlatformEvent> WebInput::mouse_event(int type, const EmscriptenMouseEvent& mouse) const {
  const Vec2 at = PageCanvas::measure().view_point(mouse.targetX, mouse.targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // Movement counts only as a drag with the left button held: a mask of 3 (left and right)
    // passes, 2 (right alone) does not.
    if (!(mouse.buttons & LEFT_HELD)) return std::nullopt;
    return DragEvent(0, at);
  }
  // Moves have returned above, so what remains of the registered mouse events is a press or a
  // release.
  const bool pressed = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  switch (mouse.button) {
    case LEFT_BUTTON:
      return TouchEvent(0, at, pressed);
    case MIDDLE_BUTTON:
      return MouseButtonEvent(MouseButton::Middle, at, pressed);
    case RIGHT_BUTTON:
      return MouseButtonEvent(MouseButton::Right, at, pressed);
    default:
      return std::nullopt;
  }
}

EM_BOOL WebInput::on_wheel(int /*type*/, const EmscriptenWheelEvent* wheel, void* input) {
  // A purely sideways scroll is left to the page.
  if (wheel->deltaY == 0.0) return EM_FALSE;
  const Vec2 at = PageCanvas::measure().view_point(wheel->mouse.targetX, wheel->mouse.targetY);
  // The page's wheel measures how far the page would scroll: down is positive.
  of(input).take(MouseButtonEvent(wheel->deltaY < 0.0 ? MouseButton::WheelUp : MouseButton::WheelDown, at, true));
  // Keeps the page from scrolling along with the game.
  return EM_TRUE;
}

EM_BOOL WebInput::on_touch(int type, const EmscriptenTouchEvent* touch, void* input) {
  // Measured once, so all points of one event are converted with the same canvas size.
  const PageCanvas canvas = PageCanvas::measure();
  for (int i = 0; i < touch->numTouches; ++i) {
    // The list also holds fingers that did not change: with two down and one moving, only the
    // moving one makes an event.
    if (touch->touches[i].isChanged) of(input).take(of(input).touch_point(type, touch->touches[i], canvas));
  }
  // Taken here, the touch makes no mouse events of the browser's own.
  return EM_TRUE;
}

std::optional<PlatformEvent> WebInput::touch_point(int type, const EmscriptenTouchPoint& point,
                                                   const PageCanvas& canvas) {
  // A cancelled touch lifts its finger as an ended one does.
  const FingerChange change = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? FingerChange::Down
                              : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? FingerChange::Move
                                                                   : FingerChange::Up;
  return fingers_.event(change, point.identifier, canvas.view_point(point.targetX, point.targetY));
}

EM_BOOL WebInput::on_key(int type, const EmscriptenKeyboardEvent* key, void* input) {
  // The DOM's code names the key's place on the keyboard, and its key the character or function
  // that the layout gives it; the event carries both.
  const Key physical = key_from_dom_code(key->code);
  of(input).take(KeyEvent(key_from_dom_key(key->key), physical, type == EMSCRIPTEN_EVENT_KEYDOWN, key->repeat));
  // The page keeps the keys the game has no use for (reloading, the developer tools).
  return KeyMap::actions_of(physical).empty() ? EM_FALSE : EM_TRUE;
}

EM_BOOL WebInput::on_focus(int type, const EmscriptenFocusEvent* /*focus*/, void* input) {
  // Losing the focus is told apart from being hidden: a window can lose the focus while its page
  // stays visible.
  of(input).take(type == EMSCRIPTEN_EVENT_BLUR ? WindowNotice::FocusLost : WindowNotice::FocusGained);
  return EM_FALSE;
}

EM_BOOL WebInput::on_visibility(int /*type*/, const EmscriptenVisibilityChangeEvent* visibility, void* input) {
  WebInput& self = of(input);
  const bool hidden = visibility->hidden;
  // Only a real change is passed on, so pause and resume notices alternate even if the browser
  // repeats a state.
  if (hidden != self.hidden_) {
    self.hidden_ = hidden;
    self.take(hidden ? WindowNotice::AppPaused : WindowNotice::AppResumed);
  }
  return EM_FALSE;
}

void WebInput::take(std::optional<PlatformEvent> event) {
  // None stands for browser input with no meaning for the game, such as an extra mouse button, and
  // is dropped here for every callback.
  if (event) pending_.push_back(std::move(*event));
}

}  // namespace game
