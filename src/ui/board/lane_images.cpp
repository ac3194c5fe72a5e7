/*
 * Paints the hatch and the arrow pixel by pixel and keeps them as textures made on first use. One
 * east-pointing pattern serves all four directions: its marked pixels are moved to their turned
 * places in an image whose sides are swapped for north and south.
 */
#include "ui/board/lane_images.hpp"

#include <array>
#include <string_view>

#include "core/floors/direction.hpp"

namespace game {

namespace {

constexpr std::array<std::string_view, LaneImages::GLYPH_H> EAST_ARROW = {
    "......#....",  //
    "......##...",  //
    "......###..",  //
    "#########..",  //
    "##########.",  //
    "#########..",  //
    "......###..",  //
    "......##...",  //
    "......#....",  //
};

constexpr Image::Pixel INKED = {255, 255, 255, 255};

// Where the east pattern's pixel (x, y) lands in the glyph of a direction.
Point turned(int32_t dir, int32_t x, int32_t y) {
  // The tip of the pattern, (9, 4), lands on (1, 4) for west, (4, 9) for south and (4, 1) for
  // north.
  constexpr int32_t last = LaneImages::GLYPH_W - 1;
  switch (dir) {
    case DIR_W:
      return {last - x, y};
    case DIR_S:
      return {y, x};
    case DIR_N:
      return {y, last - x};
    default:
      return {x, y};
  }
}

}  // namespace

Image LaneImages::hatch_image() {
  Image image(HATCH_SIDE, HATCH_SIDE);
  for (int32_t y = 0; y < HATCH_SIDE; ++y) {
    for (int32_t x = 0; x < HATCH_SIDE; ++x) {
      // x + y stays the same along a stripe; remainders 0 and 1 are inked, 2 to 5 stay clear.
      if ((x + y) % HATCH_STEP < 2) image.set_pixel(x, y, INKED);
    }
  }
  return image;
}

Image LaneImages::glyph_image(int32_t dir) {
  const bool upright = dir == DIR_N || dir == DIR_S;
  Image image(upright ? GLYPH_H : GLYPH_W, upright ? GLYPH_W : GLYPH_H);
  for (int32_t y = 0; y < GLYPH_H; ++y) {
    for (int32_t x = 0; x < GLYPH_W; ++x) {
      if (EAST_ARROW[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#') continue;
      const Point at = turned(dir, x, y);
      image.set_pixel(at.x, at.y, INKED);
    }
  }
  return image;
}

const Texture& LaneImages::hatch() {
  static const Texture texture = Texture::from_image(hatch_image());
  return texture;
}

const Texture& LaneImages::glyph(int32_t dir) {
  // The direction is the index, so this order must match the direction values. Anything that is no
  // direction gets the east glyph.
  static const std::array<Texture, 4> textures = {
      Texture::from_image(glyph_image(DIR_N)), Texture::from_image(glyph_image(DIR_E)),
      Texture::from_image(glyph_image(DIR_S)), Texture::from_image(glyph_image(DIR_W))};
  return textures[static_cast<size_t>(is_direction(dir) ? dir : DIR_E)];
}

}  // namespace game
