/*
 * Picks a helper by the SDL event's type, and the helper builds the platform event or returns
 * nullopt. Pointer positions go through view_point, which asks for the window's sizes each time,
 * so a resize needs no handling here. Three things last between calls: the finger indices, the
 * files of an unfinished drop and the suspended flag, so events have to be passed in the order SDL
 * delivers them.
 */
#include "platform/sdl/sdl_input.hpp"

#include "platform/letter_box.hpp"
#include "platform/sdl/sdl_keys.hpp"

namespace game {

std::optional<PlatformEvent> SdlInput::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mouse_button(event.button);
    case SDL_MOUSEMOTION:
      return mouse_motion(event.motion);
    case SDL_MOUSEWHEEL:
      return wheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return finger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The key code follows the keyboard layout and the scan code the physical position: on a
      // French layout the key right of Tab gives Key::A for the first and Key::Q for the second.
      return KeyEvent(key_from_sdl_keycode(event.key.keysym.sym), key_from_sdl_scancode(event.key.keysym.scancode),
                      event.type == SDL_KEYDOWN, event.key.repeat != 0);
    case SDL_WINDOWEVENT:
      return window_change(event.window);
    case SDL_APP_DIDENTERBACKGROUND:
      return suspend(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return suspend(false);
    case SDL_DROPBEGIN:
      drop_.emplace();
      return std::nullopt;
    case SDL_DROPFILE:
      return drop_file(event.drop.file);
    case SDL_DROPCOMPLETE:
      return drop_complete();
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> SdlInput::mouse_button(const SDL_MouseButtonEvent& button) const {
  if (button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const Vec2 at = view_point(static_cast<float>(button.x), static_cast<float>(button.y));
  const bool pressed = button.state == SDL_PRESSED;
  switch (button.button) {
    case SDL_BUTTON_LEFT:
      return TouchEvent(0, at, pressed);
    case SDL_BUTTON_RIGHT:
      return MouseButtonEvent(MouseButton::Right, at, pressed);
    case SDL_BUTTON_MIDDLE:
      return MouseButtonEvent(MouseButton::Middle, at, pressed);
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> SdlInput::mouse_motion(const SDL_MouseMotionEvent& motion) const {
  // Motion counts only as a drag of finger 0, so it is dropped unless the left button is held.
  if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
  return DragEvent(0, view_point(static_cast<float>(motion.x), static_cast<float>(motion.y)));
}

std::optional<PlatformEvent> SdlInput::wheel(const SDL_MouseWheelEvent& wheel) const {
  // A flipped wheel reports the opposite sign: y = -2 when flipped becomes 2 and gives one
  // WheelUp, however many notches it covers. A purely sideways scroll has y = 0 and gives nothing.
  const int32_t notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (notches == 0) return std::nullopt;
  return MouseButtonEvent(notches > 0 ? MouseButton::WheelUp : MouseButton::WheelDown,
                          view_point(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)), true);
}

std::optional<PlatformEvent> SdlInput::finger(const SDL_TouchFingerEvent& finger) {
  // Touch positions come as fractions of the window.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // A fraction of 0.5 in a window 800 wide becomes 400, the window coordinate view_point expects.
  const Vec2 at = view_point(finger.x * static_cast<float>(width), finger.y * static_cast<float>(height));
  const FingerChange change = finger.type == SDL_FINGERDOWN ? FingerChange::Down
                               : finger.type == SDL_FINGERUP  ? FingerChange::Up
                                                              : FingerChange::Move;
  return fingers_.event(change, finger.fingerId, at);
}

std::optional<PlatformEvent> SdlInput::window_change(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowNotice::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowNotice::FocusGained;
    case SDL_WINDOWEVENT_MINIMIZED:
      return suspend(true);
    case SDL_WINDOWEVENT_RESTORED:
      return suspend(false);
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> SdlInput::suspend(bool suspended) {
  // A window restored from maximised, or a second sign of the same change, changes nothing.
  if (suspended == suspended_) return std::nullopt;
  // Minimising and going to the background share this flag, so both together give a single
  // AppPaused, and the first sign of return gives the single AppResumed.
  suspended_ = suspended;
  return suspended ? WindowNotice::AppPaused : WindowNotice::AppResumed;
}

std::optional<PlatformEvent> SdlInput::drop_file(const char* path) {
  // A file that cannot be read adds nothing to a drop in progress, but on its own it still yields
  // an event with an empty list.
  std::optional<DroppedFile> file = path ? DroppedFile::read(path) : std::nullopt;
  // A file outside a begin and complete pair is a drop of its own.
  if (!drop_) return DroppedFiles(file ? DroppedFiles{std::move(*file)} : DroppedFiles{});
  if (file) drop_->push_back(std::move(*file));
  return std::nullopt;
}

std::optional<PlatformEvent> SdlInput::drop_complete() {
  if (!drop_) return std::nullopt;
  DroppedFiles files = std::move(*drop_);
  // Moving the files out leaves the optional engaged, so without the reset a later lone file would
  // be held back in it instead of delivered.
  drop_.reset();
  return files;
}

// LetterBox::fit is given drawable pixels, so the point has to be in pixels too: with 640 points
// across 1280 pixels, x = 100 becomes 200 before to_view maps it. A window size of 0 uses a factor
// of 1 to avoid dividing by zero.
Vec2 SdlInput::view_point(float x, float y) const {
  int window_w = 0;
  int window_h = 0;
  int pixels_w = 0;
  int pixels_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GL_GetDrawableSize(window_, &pixels_w, &pixels_h);
  // On a high-density screen the drawable has more pixels than the window has points.
  const float per_point_x = window_w > 0 ? static_cast<float>(pixels_w) / static_cast<float>(window_w) : 1.0f;
  const float per_point_y = window_h > 0 ? static_cast<float>(pixels_h) / static_cast<float>(window_h) : 1.0f;
  return LetterBox::fit(pixels_w, pixels_h).to_view({x * per_point_x, y * per_point_y});
}

}  // namespace game
