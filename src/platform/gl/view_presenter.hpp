#pragma once

#include <cstdint>

#include "platform/gl/gl_canvas.hpp"
#include "platform/scene_tree.hpp"

namespace game {

// Draws the scene tree into the logical view and shows that on the screen, letterboxed: the view is a
// render target, so the whole frame scales by one whole factor and stays pixel-sharp.
class ViewPresenter {
 public:
  ViewPresenter();

  void present(GlCanvas& canvas, SceneTree& tree, int32_t screen_w, int32_t screen_h);
  // The logical view as the last present drew it.
  Image capture(GlCanvas& canvas) const { return canvas.capture(view_); }

 private:
  Texture view_;
};

}  // namespace game
