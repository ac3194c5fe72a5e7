/*
 * Measures the canvas in device pixels and turns CSS points into points of the logical view
 * through the letter box.
 */
#include "platform/web/page_canvas.hpp"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/letter_box.hpp"

namespace game {

PageCanvas PageCanvas::measure() {
  double css_w = 0.0;
  double css_h = 0.0;
  emscripten_get_element_css_size(SELECTOR, &css_w, &css_h);
  const double ratio = emscripten_get_device_pixel_ratio();
  // Rounded to whole pixels: 300.5 CSS pixels at a ratio of 1.5 are 450.75, so 451.
  return {static_cast<int32_t>(std::lround(css_w * ratio)), static_cast<int32_t>(std::lround(css_h * ratio)), ratio};
}

Vec2 PageCanvas::view_point(double css_x, double css_y) const {
  // LetterBox is fitted to device pixels, so the point is scaled to them first.
  const auto pixels = [this](double css) { return static_cast<float>(css * pixels_per_css_pixel); };
  return LetterBox::fit(width, height).to_view({pixels(css_x), pixels(css_y)});
}

}  // namespace game
