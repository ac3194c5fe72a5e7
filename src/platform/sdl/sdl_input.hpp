#pragma once

#include <SDL.h>

#include <optional>

#include "platform/finger_indices.hpp"
#include "platform/platform_event.hpp"

namespace game {

// Turns the SDL events of one window into platform events: positions into points of the logical view as
// the window shows it, the left mouse button into finger 0, touch fingers into small indices, key codes
// into the game's keys, a drop's files, read, into one event, and minimising the window or the system
// sending the application away into its pause.
class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window) : window_(window) {}

  // At most one platform event per SDL event; SDL's own mouse events made from touches are left out,
  // as the touches come on their own.
  std::optional<PlatformEvent> translate(const SDL_Event& event);

 private:
  std::optional<PlatformEvent> mouse_button(const SDL_MouseButtonEvent& button) const;
  std::optional<PlatformEvent> mouse_motion(const SDL_MouseMotionEvent& motion) const;
  std::optional<PlatformEvent> wheel(const SDL_MouseWheelEvent& wheel) const;
  std::optional<PlatformEvent> finger(const SDL_TouchFingerEvent& finger);
  std::optional<PlatformEvent> window_change(const SDL_WindowEvent& change);
  std::optional<PlatformEvent> suspend(bool suspended);
  std::optional<PlatformEvent> drop_file(const char* path);
  std::optional<PlatformEvent> drop_complete();
  // A point of the window (SDL's window coordinates) in the logical view.
  Vec2 view_point(float x, float y) const;

  SDL_Window* window_;
  FingerIndices fingers_;
  std::optional<DroppedFiles> drop_;  // the files of a drop still arriving
  bool suspended_ = false;
};

}  // namespace game
