#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/gl/view_presenter.hpp"
#include "platform/host.hpp"
#include "platform/sdl/sdl_input.hpp"

namespace game {

// The desktop host: an SDL2 window with an OpenGL ES 2 context (EGL), or SDL's offscreen driver with
// no display at all.
class SdlHost : public Host {
 public:
  ~SdlHost() override;

  // None when SDL, the window or the context cannot be had; the reason goes to the error log.
  static std::unique_ptr<SdlHost> open(const HostOptions& options);

  GlCanvas& canvas() override { return presenter_->canvas(); }
  void run(SceneTree& tree) override;
  void quit() override { running_ = false; }
  void step(SceneTree& tree, double elapsed_seconds) override;
  Image capture_view() override { return presenter_->capture(); }

 private:
  SdlHost() = default;
  void take_events(SceneTree& tree);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<ViewPresenter> presenter_;
  std::optional<SdlInput> input_;
  bool running_ = false;
};

}  // namespace game
