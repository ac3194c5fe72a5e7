/*
 * Turns the command line into one run of a capture program: it finds the packaged data, opens the
 * host, then writes the picture to a file or shows it in a window. run_capture_program reads its
 * options first, since the host takes them on opening. A program's capture callback can call
 * capture_side_by_side, which pops each transform, clip and target it pushes on the canvas.
 */
#include "capture_program.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "base/error_log.hpp"
#include "base/packaged_data.hpp"
#include "base/project_config.hpp"
#include "platform/capture_file.hpp"
#include "platform/host.hpp"
#include "platform/texture.hpp"
#include "ui/board/art.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// slice copies the bytes out of the program's memory, so the page's picture outlives the caller's
// string.
EM_JS(void, hand_png_to_page, (const char* bytes, int size),
      { window.capturedPng = HEAPU8.slice(bytes, bytes + size); });
#endif

namespace game {

Image capture_side_by_side(GlCanvas& canvas, int32_t scale, int32_t w, int32_t h, size_t count,
                           const std::function<void(size_t, Canvas&)>& draw_frame) {
  const Texture target = Texture::render_target(w * static_cast<int32_t>(count) * scale, h * scale);
  canvas.begin_frame(1, 1);
  canvas.push_target(target);
  canvas.clear(Art::INK);
  canvas.push_transform(Transform::scaling(static_cast<float>(scale), static_cast<float>(scale)));
  for (size_t i = 0; i < count; ++i) {
    // Applied inside the scaling, so the step is in unscaled pixels: with w 100 and scale 2, frame
    // 3 starts at pixel 600 of the target.
    canvas.push_transform(Transform::translation(static_cast<float>(static_cast<int32_t>(i) * w), 0.0f));
    canvas.push_clip({0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)});
    draw_frame(i, canvas);
    canvas.pop_clip();
    canvas.pop_transform();
  }
  canvas.pop_transform();
  canvas.pop_target();
  canvas.end_frame();
  return canvas.capture(target);
}

int run_capture_program(const std::vector<std::string_view>& arguments, const CaptureProgram& program) {
  const std::optional<PackagedData> found = PackagedData::from_arguments(arguments);
  if (!found) return 1;
  const PackagedData& data = *found;
  HostOptions options{ProjectConfig::read(data).title + " " + program.name, false, 2};
  std::string capture_path;
  int32_t scale = 1;
  for (std::string_view argument : arguments) {
    if (argument == "--offscreen") options.offscreen = true;
    if (argument.starts_with("--capture=")) capture_path = argument.substr(10);
    if (argument.starts_with("--scale=")) {
      // Text that is no number leaves scale as it was; the clamp turns 0 into 1 and 20 into 8.
      std::from_chars(argument.data() + 8, argument.data() + argument.size(), scale);
      scale = std::clamp(scale, 1, 8);
    }
  }
  ErrorLog::set_title(ProjectConfig::read(data).title);
  Art::use_data(data);
  std::unique_ptr<Host> host = Host::open(options);
  if (!host) return 1;
#ifdef __EMSCRIPTEN__
  const std::string png = program.capture(host->canvas(), 1).encode_png();
  hand_png_to_page(png.data(), static_cast<int>(png.size()));
#else
  if (!capture_path.empty()) return write_capture(program.capture(host->canvas(), scale), capture_path) ? 0 : 1;
#endif
  // Static: in the browser run never returns and the page keeps calling into the tree.
  static SceneTree tree;
  program.show(tree.root());
  host->run(tree);
  return 0;
}

}  // namespace game
