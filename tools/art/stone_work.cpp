#include "stone_work.hpp"

#include <cstdint>
#include <utility>

#include "paint.hpp"

namespace game::art {

namespace {

using Pixel = Image::Pixel;

// Floor stone, a step above the ink the board sits on.
constexpr Pixel JOINT = rgb(0x20283D);
constexpr Pixel SLAB = rgb(0x2b3347);
constexpr Pixel SLAB_LIT = rgb(0x3a4055);
constexpr Pixel SLAB_DARK = rgb(0x252c3f);
constexpr Pixel MOSS = rgb(0x426E5D);
constexpr Pixel MOSS_DARK = rgb(0x2f5045);
// Wall stone: light caps seen from above, darker faces in courses.
constexpr Pixel CAP = rgb(0x737f90);
constexpr Pixel CAP_LIT = rgb(0x84a3b6);
constexpr Pixel CAP_EDGE = rgb(0x626878);
constexpr Pixel FACE = rgb(0x3a4055);
constexpr Pixel FACE_LIT = rgb(0x4a5361);
constexpr Pixel MORTAR = rgb(0x1c1c25);
constexpr Pixel FOOT = rgb(0x121216);

// A fixed scatter: the same speckles on every build.
uint32_t speckle(int32_t x, int32_t y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// One slab lit from the top left: a light top and left edge, a dark bottom and right edge.
void slab(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t salt) {
  fill(image, x, y, w, h, SLAB);
  for (int32_t row = y + 1; row < y + h - 1; ++row) {
    for (int32_t column = x + 1; column < x + w - 1; ++column) {
      if (speckle(column, row, salt) % 11 == 0) image.set_pixel(column, row, SLAB_DARK);
    }
  }
  fill(image, x, y, w, 1, SLAB_LIT);
  fill(image, x, y, 1, h, SLAB_LIT);
  fill(image, x, y + h - 1, w, 1, SLAB_DARK);
  fill(image, x + w - 1, y, 1, h, SLAB_DARK);
}

// Four slabs in a running bond; the joints along the top and left edges meet the neighbouring tiles'.
Image floor_tile(uint32_t variant) {
  Image tile(32, 32);
  fill(tile, 0, 0, 32, 32, JOINT);
  slab(tile, 1, 1, 18, 14, variant);
  slab(tile, 20, 1, 12, 14, variant + 7);
  slab(tile, 1, 16, 9, 16, variant + 13);
  slab(tile, 11, 16, 21, 16, variant + 19);
  switch (variant) {
    case 1:  // a crack across the big slab
      for (int32_t i = 0; i < 9; ++i) tile.set_pixel(13 + i, 19 + i / 2 + (i % 3 == 0), JOINT);
      break;
    case 2:  // pebbles
      for (const auto& [x, y] : {std::pair{5, 8}, std::pair{24, 6}, std::pair{16, 26}}) {
        tile.set_pixel(x, y, SLAB_LIT);
        tile.set_pixel(x + 1, y, SLAB_LIT);
        tile.set_pixel(x, y + 1, JOINT);
        tile.set_pixel(x + 1, y + 1, JOINT);
      }
      break;
    case 3:  // moss in the joints
      for (int32_t x = 2; x < 12; ++x) tile.set_pixel(x, 15, (x % 3 == 0) ? MOSS_DARK : MOSS);
      for (int32_t y = 17; y < 24; ++y) tile.set_pixel(10, y, MOSS);
      tile.set_pixel(9, 17, MOSS);
      tile.set_pixel(3, 14, MOSS);
      break;
    case 4:  // a sunken slab
      fill(tile, 20, 1, 12, 1, SLAB_DARK);
      fill(tile, 20, 1, 1, 14, SLAB_DARK);
      fill(tile, 21, 14, 11, 1, SLAB_LIT);
      break;
    default:
      break;
  }
  return tile;
}

// A cap seen from above: lit along its top, edged below.
Image cap(int32_t w, int32_t h) {
  Image image(w, h);
  fill(image, 0, 0, w, h, CAP);
  fill(image, 0, 0, w, 1, CAP_LIT);
  fill(image, 0, h - 1, w, 1, CAP_EDGE);
  for (int32_t x = 0; x < w; ++x) {
    if (speckle(x, 2, 5) % 7 == 0) image.set_pixel(x, 2, CAP_EDGE);
  }
  return image;
}

// A face of stone courses 6 px high, bricks 10 px long, offset by half a brick every course.
Image face(int32_t w, int32_t h, int32_t shift) {
  Image image(w, h);
  fill(image, 0, 0, w, h, FACE);
  for (int32_t y = 0; y < h - 1; ++y) {
    const int32_t course = y / 6;
    const int32_t in_course = y % 6;
    for (int32_t x = 0; x < w; ++x) {
      const int32_t along = (x + shift + (course % 2) * 5) % 10;
      if (in_course == 5 || along == 9) {
        image.set_pixel(x, y, MORTAR);
      } else if (in_course == 0 || along == 0) {
        image.set_pixel(x, y, FACE_LIT);
      }
    }
  }
  fill(image, 0, h - 1, w, 1, FOOT);
  return image;
}

// The end of a face, closed by a lit corner on the side away from the wall.
Image face_end(bool east) {
  Image image = face(5, 18, east ? 0 : 5);
  const int32_t edge = east ? 4 : 0;
  for (int32_t y = 0; y < 17; ++y) image.set_pixel(edge, y, east ? MORTAR : FACE_LIT);
  return image;
}

Image cap_end(bool east) {
  Image image = cap(5, 6);
  fill(image, east ? 4 : 0, 0, 1, 6, CAP_EDGE);
  return image;
}

// The top of a vertical wall: a cap strip 10 px wide with lit west and dark east edges.
Image top_v(int32_t h) {
  Image image(10, h);
  fill(image, 0, 0, 10, h, CAP);
  fill(image, 0, 0, 1, h, CAP_LIT);
  fill(image, 9, 0, 1, h, CAP_EDGE);
  for (int32_t y = 0; y < h; ++y) {
    if (speckle(4, y, 9) % 6 == 0) image.set_pixel(4, y, CAP_EDGE);
  }
  return image;
}

Image top_v_north() {
  Image image = top_v(18);
  fill(image, 0, 0, 10, 1, CAP_LIT);
  return image;
}

Image top_v_south() {
  Image image = top_v(6);
  fill(image, 0, 5, 10, 1, CAP_EDGE);
  return image;
}

// A strip of floor running on through an opening into darkness: slab near the cell, dithered out at the far end.
// Drawn for the north opening; the other directions turn it.
Image bridge_north() {
  Image image(22, 6);
  for (int32_t y = 0; y < 6; ++y) {
    for (int32_t x = 0; x < 22; ++x) {
      const int32_t from_cell = 5 - y;
      Pixel pixel = SLAB;
      if (from_cell >= 4 || (from_cell >= 2 && (x + y) % 2 == 0)) pixel = SLAB_DARK;
      if (from_cell == 5 && x % 2 == 1) pixel = JOINT;
      if (x == 0) pixel = SLAB_LIT;
      if (x == 21) pixel = SLAB_DARK;
      image.set_pixel(x, y, pixel);
    }
  }
  return image;
}

// The strip turned a quarter (east), half (south) or three quarters (west) clockwise.
Image turned(const Image& north, int32_t quarters) {
  const int32_t w = north.width();
  const int32_t h = north.height();
  Image out = quarters % 2 == 0 ? Image(w, h) : Image(h, w);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const Pixel pixel = north.pixel(x, y);
      if (quarters == 1) out.set_pixel(h - 1 - y, x, pixel);
      if (quarters == 2) out.set_pixel(w - 1 - x, h - 1 - y, pixel);
      if (quarters == 3) out.set_pixel(y, w - 1 - x, pixel);
    }
  }
  return out;
}

}  // namespace

std::vector<Sprite> stone_work() {
  Sprite tiles{"floor.tile", {}, 0.0, false, {}};
  for (uint32_t variant = 0; variant < 5; ++variant) tiles.frames.push_back(floor_tile(variant));
  std::vector<Sprite> sprites{std::move(tiles)};
  sprites.push_back(still("walls.cap_h", cap(32, 6)));
  sprites.push_back(still("walls.face_h", face(32, 18, 0)));
  sprites.push_back(still("walls.top_v", top_v(32)));
  sprites.push_back(still("walls.top_v_n", top_v_north()));
  sprites.push_back(still("walls.top_v_s", top_v_south()));
  sprites.push_back(still("walls.cap_end_e", cap_end(true)));
  sprites.push_back(still("walls.cap_end_w", cap_end(false)));
  sprites.push_back(still("walls.face_end_e", face_end(true)));
  sprites.push_back(still("walls.face_end_w", face_end(false)));
  const Image bridge = bridge_north();
  sprites.push_back(still("bridges.n", bridge));
  sprites.push_back(still("bridges.e", turned(bridge, 1)));
  sprites.push_back(still("bridges.s", turned(bridge, 2)));
  sprites.push_back(still("bridges.w", turned(bridge, 3)));
  return sprites;
}

}  // namespace game::art
