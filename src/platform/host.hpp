#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gl/gl_canvas.hpp"
#include "platform/image.hpp"
#include "platform/scene_tree.hpp"

namespace game {

struct HostOptions {
  std::string title;
  // Desktop: no window on any display (SDL's offscreen driver), for tests and screenshots.
  bool offscreen = false;
  // Desktop: the window opens at the logical view times this factor; 0 takes the largest factor that
  // the display has room for.
  int32_t window_scale = 2;
};

// The window or page canvas with its GL context, and the frame loop. Each frame the host hands the
// events that came since the last one to the tree (platform_event.hpp: input events at points of the
// logical view, window notices, dropped files), calls the tree's frame with the seconds since the
// previous frame (0 for the first), and shows the tree's drawing in the logical view, letterboxed.
class Host {
 public:
  // The desktop host natively, the page's canvas in the browser; none, with the reason reported to the
  // error log, when no context can be had.
  static std::unique_ptr<Host> open(const HostOptions& options);

  virtual ~Host() = default;

  virtual GlCanvas& canvas() = 0;
  // Runs frames until quit is called or the window is closed. In the browser the page runs them from
  // then on and this never returns, so what the tree refers to must not live on a returning stack.
  virtual void run(SceneTree& tree) = 0;
  virtual void quit() = 0;
  // One frame, events first, with the given elapsed time, outside the loop (tests step with a scripted
  // clock).
  virtual void step(SceneTree& tree, double elapsed_seconds) = 0;
  // The logical view as the last frame drew it.
  virtual Image capture_view() = 0;
};

}  // namespace game
