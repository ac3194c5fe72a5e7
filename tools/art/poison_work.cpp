#include "poison_work.hpp"

#include <array>
#include <cstdint>

#include "paint.hpp"

namespace game::art {

namespace {

using Pixel = Image::Pixel;

constexpr Pixel DEEP = rgb(0x2f5045);
constexpr Pixel MURK = rgb(0x426E5D);
constexpr Pixel RIPPLE = rgb(0x5f8f6a);
constexpr Pixel BUBBLE = rgb(0xaed563);
constexpr Pixel RIM = rgb(0x20283D);
constexpr int32_t SIDE = 32;
constexpr int32_t FRAMES = 3;

// Bubbles that rise two pixels a frame and wrap within the cell, so the pools' cells run on into each other.
constexpr std::array<Point, 6> BUBBLES = {{{5, 7}, {19, 3}, {26, 17}, {11, 22}, {22, 28}, {3, 27}}};

// Murk in slanted bands lit toward the top left, ripples drifting a pixel east each frame.
Pixel liquid(int32_t x, int32_t y, int32_t frame) {
  const int32_t band = (x + 2 * y + frame * 2) % 16;
  if (band == 0) return RIPPLE;
  return band < 9 ? MURK : DEEP;
}

// The pool's northern edge: a wavy line of stone shadow with the ripples lit just under it.
int32_t edge_row(int32_t x) { return 3 + ((x / 5) % 2); }

Image pool(int32_t frame, bool top) {
  Image image(SIDE, SIDE);
  for (int32_t y = 0; y < SIDE; ++y) {
    for (int32_t x = 0; x < SIDE; ++x) {
      if (top && y < edge_row(x)) continue;
      Pixel pixel = liquid(x, y, frame);
      if (top && y == edge_row(x)) pixel = RIM;
      if (top && y == edge_row(x) + 1) pixel = RIPPLE;
      image.set_pixel(x, y, pixel);
    }
  }
  for (const Point bubble : BUBBLES) {
    const int32_t y = ((bubble.y - 2 * frame) % SIDE + SIDE) % SIDE;
    if (top && y <= edge_row(bubble.x) + 1) continue;
    image.set_pixel(bubble.x, y, BUBBLE);
    image.set_pixel(bubble.x + 1, y, RIPPLE);
  }
  return image;
}

Sprite pool_sprite(const char* path, bool top) {
  Sprite sprite{path, {}, 4.0, true, {}};
  for (int32_t frame = 0; frame < FRAMES; ++frame) sprite.frames.push_back(pool(frame, top));
  return sprite;
}

}  // namespace

std::vector<Sprite> poison_work() {
  return {pool_sprite("objects.poison", false), pool_sprite("objects.poison.top", true)};
}

}  // namespace game::art
