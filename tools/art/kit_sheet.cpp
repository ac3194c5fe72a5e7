// Shows the art set on one sheet, and writes it as a PNG for the render check.
//   kit_sheet [--data=<root>] [--offscreen] [--capture=<file.png>] [--scale=<n>]
// With --capture the sheet is drawn once into a render target of its size (times the scale), read back
// and written, and the program ends; otherwise a window shows it scrolling. The browser build always
// captures at 1x, hands the PNG bytes to the page (window.kitSheetPng), then shows the sheet.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "platform/capture_file.hpp"
#include "platform/host.hpp"
#include "platform/letter_box.hpp"
#include "ui/board/kit_sheet.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

EM_JS(void, hand_png_to_page, (const char* bytes, int size),
      { window.kitSheetPng = HEAPU8.slice(bytes, bytes + size); });
#endif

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


int run(const std::vector<std::string_view>& arguments) {
  const std::optional<PackagedData> found = PackagedData::from_arguments(arguments);
  if (!found) return 1;
  const PackagedData& data = *found;
  HostOptions options{ProjectConfig::read(data).title + " art kit", false, 2};
  std::string capture_path;
  int32_t scale = 1;
  for (std::string_view argument : arguments) {
    if (argument == "--offscreen") options.offscreen = true;
    if (argument.starts_with("--capture=")) capture_path = argument.substr(10);
    if (argument.starts_with("--scale=")) {
      std::from_chars(argument.data() + 8, argument.data() + argument.size(), scale);
      scale = std::clamp(scale, 1, 8);
    }
  }
  ErrorLog::set_title(ProjectConfig::read(data).title);
  Art::use_data(data);
  std::unique_ptr<Host> host = Host::open(options);
  if (!host) return 1;
#ifdef __EMSCRIPTEN__
  const std::string png = capture_sheet(host->canvas(), 1).encode_png();
  hand_png_to_page(png.data(), static_cast<int>(png.size()));
#else
  if (!capture_path.empty()) return write_capture(capture_sheet(host->canvas(), scale), capture_path) ? 0 : 1;
#endif
  // Static: in the browser run never returns and the page keeps calling into the tree.
  static SceneTree tree;
  tree.root().add<SheetViewer>();
  host->run(tree);
  return 0;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run(arguments);
}
