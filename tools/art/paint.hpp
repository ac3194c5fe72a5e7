#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/image.hpp"
#include "sprite.hpp"

namespace game::art {

// The few strokes the art drawn by code is made of.

constexpr Image::Pixel rgb(uint32_t value, uint8_t alpha = 255) {
  return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), alpha};
}

inline void fill(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, Image::Pixel pixel) {
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t column = x; column < x + w; ++column) image.set_pixel(column, row, pixel);
  }
}

// A sprite of one frame that does not play.
inline Sprite still(std::string path, Image image) { return {std::move(path), {std::move(image)}, 0.0, false, {}}; }

}  // namespace game::art
