/*
 * Draws each frame in two passes: the scene into the fixed-size view, then the view as one quad
 * onto the screen.
 */
#include "platform/gl/view_presenter.hpp"

#include "base/error_log.hpp"
#include "platform/letter_box.hpp"

namespace game {

namespace {

constexpr Color BARS{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

ViewPresenter::ViewPresenter() : view_(Texture::render_target(LetterBox::VIEW_W, LetterBox::VIEW_H)) {}

std::unique_ptr<ViewPresenter> ViewPresenter::make() {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<ViewPresenter> presenter(new ViewPresenter());
  if (presenter->canvas_.ready()) return presenter;
  ErrorLog::report("Host: " + presenter->canvas_.error());
  return nullptr;
}

void ViewPresenter::present(SceneTree& tree, int32_t screen_w, int32_t screen_h) {
  canvas_.begin_frame(screen_w, screen_h);
  canvas_.push_target(view_);
  canvas_.clear(BARS);
  tree.draw(canvas_);
  // The view must stop being the target before it is sampled below: GL leaves reading a texture
  // while drawing into it undefined.
  canvas_.pop_target();
  // This clear reaches the screen, where the quad may leave margins.
  canvas_.clear(BARS);
  const LetterBox box = LetterBox::fit(screen_w, screen_h);
  const auto w = static_cast<float>(LetterBox::VIEW_W);
  const auto h = static_cast<float>(LetterBox::VIEW_H);
  canvas_.draw_texture(view_, {0.0f, 0.0f, w, h},
                       {static_cast<float>(box.area.x), static_cast<float>(box.area.y), static_cast<float>(box.area.w),
                        static_cast<float>(box.area.h)},
                       WHITE);
  canvas_.end_frame();
}

}  // namespace game
