#pragma once

#include <cstdint>

#include "platform/vec2.hpp"

namespace game {

// The page's canvas (#canvas), whose drawing buffer follows its size on the page times the device pixel
// ratio.
struct PageCanvas {
  static constexpr const char* SELECTOR = "#canvas";

  int32_t width = 0;  // in device pixels
  int32_t height = 0;
  double pixels_per_css_pixel = 1.0;

  static PageCanvas measure();
  // A point of the canvas in CSS pixels, in the logical view as the canvas shows it.
  Vec2 view_point(double css_x, double css_y) const;
};

}  // namespace game
