// Shows the art set on one sheet, scrolling, and captures it for the render check (see capture_program.hpp).

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "capture_program.hpp"
#include "platform/letter_box.hpp"
#include "platform/texture.hpp"
#include "ui/board/kit_sheet.hpp"

namespace game {
namespace {

// Scrolls the sheet through the logical view, down and back, so that all of it can be seen.
class SheetViewer : public Node {
 protected:
  void process(double dt) override { seconds_ += dt; }
  void draw(Canvas& canvas) override {
    const double travel = std::max(0, sheet_.height() - LetterBox::VIEW_H);
    const double phase = std::fmod(seconds_ / SECONDS_PER_PASS, 2.0);
    const double shift = std::floor(travel * (phase < 1.0 ? phase : 2.0 - phase));
    canvas.push_transform(Transform::translation(0.0f, -static_cast<float>(shift)));
    sheet_.draw(canvas);
    canvas.pop_transform();
  }

 private:
  static constexpr double SECONDS_PER_PASS = 20.0;
  KitSheet sheet_;
  double seconds_ = 0.0;
};

Image capture_sheet(GlCanvas& canvas, int32_t scale) {
  const KitSheet sheet;
  const Texture target = Texture::render_target(KitSheet::WIDTH * scale, sheet.height() * scale);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.push_transform(Transform::scaling(static_cast<float>(scale), static_cast<float>(scale)));
  sheet.draw(canvas);
  canvas.pop_transform();
  canvas.pop_target();
  canvas.end_frame();
  return canvas.capture(target);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run_capture_program(
      arguments, {"art kit", game::capture_sheet, [](game::Node& root) { root.add<game::SheetViewer>(); }});
}
