#include "platform/sdl/sdl_host.hpp"

#include <string>
#include <string_view>

#include "base/error_log.hpp"
#include "platform/letter_box.hpp"

namespace game {

namespace {

void report(const std::string& what) { ErrorLog::report("Host: " + what + ": " + SDL_GetError()); }

// The largest whole factor at which the logical view fits the first display's usable area.
int32_t fitting_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return LetterBox::fit(usable.w, usable.h).scale;
}

}  // namespace

std::unique_ptr<Host> Host::open(const HostOptions& options) { return SdlHost::open(options); }

std::unique_ptr<SdlHost> SdlHost::open(const HostOptions& options) {
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    report("cannot start video");
    return nullptr;
  }
  // With no display SDL falls back to a driver that shows nothing, which a window must not quietly get.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
    ErrorLog::report("Host: there is no display to open a window on");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<SdlHost> host(new SdlHost());
  // GL ES 2 through EGL on every desktop, the same API as WebGL 1 in the browser.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const int32_t scale = options.window_scale > 0 ? options.window_scale : fitting_scale();
  host->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, LetterBox::VIEW_W * scale,
                       LetterBox::VIEW_H * scale, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) {
    report("cannot open a window");
    return nullptr;
  }
  host->context_ = SDL_GL_CreateContext(host->window_);
  if (!host->context_) {
    report("cannot make a GL ES 2 context");
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  host->input_.emplace(host->window_);
  host->presenter_ = ViewPresenter::make();
  if (!host->presenter_) return nullptr;
  return host;
}

SdlHost::~SdlHost() {
  // The canvas releases its GL names while the context still lives.
  presenter_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::take_events(SceneTree& tree) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) running_ = false;
    std::optional<PlatformEvent> taken = input_->translate(event);
    // A dropped path is the application's to free.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
    if (taken) deliver(tree, *taken);
  }
}

void SdlHost::step(SceneTree& tree, double elapsed_seconds) {
  take_events(tree);
  tree.frame(elapsed_seconds);
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  presenter_->present(tree, width, height);
  SDL_GL_SwapWindow(window_);
}

void SdlHost::run(SceneTree& tree) {
  running_ = true;
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  double elapsed = 0.0;
  while (running_) {
    step(tree, elapsed);
    const uint64_t now = SDL_GetPerformanceCounter();
    elapsed = static_cast<double>(now - last) / ticks_per_second;
    last = now;
  }
}

}  // namespace game
