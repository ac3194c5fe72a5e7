/*
 * Packs sprites into one texture 256 pixels wide, in the order given, and describes where each one
 * landed. Packing takes two passes: the first only chooses corners, because the image's height is
 * known once the last row is placed, and the second copies the frames and writes the entries from
 * those corners. Every sprite needs at least one frame, and its first frame sets the size for all
 * of them.
 */
#include "sheet.hpp"

#include <algorithm>

namespace game::art {

namespace {

constexpr int32_t WIDTH = 256;
// Between strips, so that no frame ever touches another.
constexpr int32_t GAP = 1;

// The position and size are those of the first frame, not of the strip. The other keys are left
// out at their defaults.
Dict entry_of(const std::string& key, const Sprite& sprite, Point at) {
  Dict entry{
      {"texture", key}, {"x", at.x}, {"y", at.y}, {"w", sprite.frames[0].width()}, {"h", sprite.frames[0].height()}};
  if (sprite.frames.size() > 1) entry.set("frames", static_cast<int64_t>(sprite.frames.size()));
  if (sprite.fps > 0.0) entry.set("fps", sprite.fps);
  if (sprite.loop) entry.set("loop", true);
  if (sprite.offset != Point{}) entry.set("offset", Array{sprite.offset.x, sprite.offset.y});
  return entry;
}

void blit(Image& onto, const Image& frame, int32_t left, int32_t top) {
  for (int32_t y = 0; y < frame.height(); ++y) {
    for (int32_t x = 0; x < frame.width(); ++x) onto.set_pixel(left + x, top + y, frame.pixel(x, y));
  }
}

}  // namespace

Sheet Sheet::pack(std::string key, const std::vector<Sprite>& sprites) {
  Sheet sheet{std::move(key), {}, {}};
  std::vector<Point> corners;
  Point pen{0, 0};
  int32_t row_height = 0;
  for (const Sprite& sprite : sprites) {
    const int32_t strip = sprite.frames[0].width() * static_cast<int32_t>(sprite.frames.size());
    // Strips of 200 and 180 pixels, 20 and 32 high, do not share a row: the second starts at (0,
    // 21) and the image ends up 53 high.
    if (pen.x > 0 && pen.x + strip > WIDTH) pen = {0, pen.y + row_height + GAP};
    if (pen.x == 0) row_height = 0;
    corners.push_back(pen);
    row_height = std::max(row_height, sprite.frames[0].height());
    pen.x += strip + GAP;
  }
  sheet.image = Image(WIDTH, pen.y + row_height);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& sprite = sprites[i];
    for (size_t f = 0; f < sprite.frames.size(); ++f) {
      blit(sheet.image, sprite.frames[f], corners[i].x + static_cast<int32_t>(f) * sprite.frames[0].width(),
           corners[i].y);
    }
    // Reads the key from the sheet, as the parameter was moved from above.
    sheet.entries.emplace_back(sprite.path, entry_of(sheet.key, sprite, corners[i]));
  }
  return sheet;
}

}  // namespace game::art
