#include "platform/gl/view_presenter.hpp"

#include "platform/letter_box.hpp"

namespace game {

namespace {

constexpr Color BARS{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

ViewPresenter::ViewPresenter() : view_(Texture::render_target(LetterBox::VIEW_W, LetterBox::VIEW_H)) {}

void ViewPresenter::present(GlCanvas& canvas, SceneTree& tree, int32_t screen_w, int32_t screen_h) {
  canvas.begin_frame(screen_w, screen_h);
  canvas.push_target(view_);
  canvas.clear(BARS);
  tree.draw(canvas);
  canvas.pop_target();
  canvas.clear(BARS);
  const LetterBox box = LetterBox::fit(screen_w, screen_h);
  const auto w = static_cast<float>(LetterBox::VIEW_W);
  const auto h = static_cast<float>(LetterBox::VIEW_H);
  canvas.draw_texture(view_, {0.0f, 0.0f, w, h},
                      {static_cast<float>(box.area.x), static_cast<float>(box.area.y), static_cast<float>(box.area.w),
                       static_cast<float>(box.area.h)},
                      WHITE);
  canvas.end_frame();
}

}  // namespace game
