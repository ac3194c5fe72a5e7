#pragma once

#include <cstdint>
#include <memory>

#include "platform/gl/gl_canvas.hpp"
#include "platform/scene_tree.hpp"

namespace game {

// A host's GL canvas and the logical view it shows: the scene tree draws into the view, a render target,
// which is then shown letterboxed, so the whole frame scales by one whole factor and stays pixel-sharp.
class ViewPresenter {
 public:
  // Needs the host's context current; none, with the reason reported, when the context refuses the
  // canvas's shaders.
  static std::unique_ptr<ViewPresenter> make();

  GlCanvas& canvas() { return canvas_; }
  void present(SceneTree& tree, int32_t screen_w, int32_t screen_h);
  // The logical view as the last present drew it.
  Image capture() { return canvas_.capture(view_); }

 private:
  ViewPresenter();

  GlCanvas canvas_;
  Texture view_;
};

}  // namespace game
