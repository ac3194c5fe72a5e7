#include "hud_work.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "paint.hpp"

namespace game::art {

namespace {

using Pixel = Image::Pixel;

constexpr Pixel OUTLINE = rgb(0x121216);
constexpr Pixel PLATE = rgb(0x3a4055);
constexpr Pixel EDGE_HI = rgb(0x737f90);
constexpr Pixel EDGE_LO = rgb(0x1c1c25);
constexpr Pixel BLADE = rgb(0xfbf7f3);
constexpr Pixel BLADE_DARK = rgb(0xc9c0b8);
constexpr Pixel HILT = rgb(0xe2ae31);
constexpr Pixel HILT_DARK = rgb(0x8a5420);
constexpr Pixel FLASH = rgb(0xf6d241);
constexpr Pixel ALARM = rgb(0xd51a1a);
constexpr uint32_t INK = 0x20283D;
constexpr uint32_t SCREEN_INK = 0x121216;

constexpr int32_t ALERT_W = 100;
constexpr int32_t ALERT_H = 20;
constexpr int32_t CHUNK_W = 30;
constexpr int32_t CHUNK_H = 32;
constexpr int32_t WIPE_FRAMES = 6;
constexpr double WIPE_FPS = 20.0;
constexpr int32_t CLOSE_ROW = 64;
constexpr int32_t OPEN_ROW = 96;

// A raised plate over the whole frame: outlined, lit along its top and left.
void plate(Image& image) {
  fill(image, 0, 0, ALERT_W, ALERT_H, OUTLINE);
  fill(image, 1, 1, ALERT_W - 2, ALERT_H - 2, PLATE);
  fill(image, 1, 1, ALERT_W - 2, 1, EDGE_HI);
  fill(image, 1, 1, 1, ALERT_H - 2, EDGE_HI);
  fill(image, 1, ALERT_H - 2, ALERT_W - 2, 1, EDGE_LO);
  fill(image, ALERT_W - 2, 1, 1, ALERT_H - 2, EDGE_LO);
}

// One blade from its hilt corner across the plate, one pixel thick with a darker edge under it.
void blade(Image& image, int32_t x0, int32_t step, Pixel edge) {
  for (int32_t k = 0; k < 13; ++k) {
    image.set_pixel(x0 + step * k, 3 + k, k < 3 ? HILT : edge);
    if (k >= 3) image.set_pixel(x0 + step * k, 4 + k, BLADE_DARK);
  }
  image.set_pixel(x0 + step * 2 - step, 5, HILT_DARK);
  image.set_pixel(x0 + step * 2 + step, 3, HILT_DARK);
}

// Crossed swords between two alarm marks.
void crossed_swords(Image& image, bool flash) {
  const Pixel edge = flash ? FLASH : BLADE;
  blade(image, ALERT_W / 2 - 7, 1, edge);
  blade(image, ALERT_W / 2 + 6, -1, edge);
  for (const int32_t x : {ALERT_W / 2 - 20, ALERT_W / 2 + 19}) {
    fill(image, x, 4, 2, 8, ALARM);
    fill(image, x, 14, 2, 2, ALARM);
  }
}

// Two frames, as the sheet's rows hold no more of this width: the swords flash as they cross, then settle.
Sprite combat_alert() {
  Sprite sprite{"hud.combat_alert", {}, 5.0, false, {}};
  for (const bool flash : {true, false}) {
    Image frame(ALERT_W, ALERT_H);
    plate(frame);
    crossed_swords(frame, flash);
    sprite.frames.push_back(frame);
  }
  return sprite;
}

// Ink laid over the board a little thicker each frame; the last frame holds while the score card comes.
Sprite death_fade() {
  Sprite sprite{"hud.death_fade", {}, 8.0, false, {}};
  for (int32_t f = 1; f <= 6; ++f) {
    Image frame(CHUNK_W, CHUNK_H);
    fill(frame, 0, 0, CHUNK_W, CHUNK_H, rgb(INK, static_cast<uint8_t>(f * 30)));
    sprite.frames.push_back(frame);
  }
  return sprite;
}

// A diamond of ink grows from the chunk's centre until it covers the chunk: the closing frames; the opening
// frames are the same diamonds as holes in the ink, largest last.
bool inside_diamond(int32_t x, int32_t y, double reach) {
  return std::abs(x - (CHUNK_W - 1) / 2.0) + std::abs(y - (CHUNK_H - 1) / 2.0) <= reach;
}

}  // namespace

std::vector<Sprite> hud_work() { return {combat_alert(), death_fade()}; }

Sheet wipe_sheet() {
  Sheet sheet{"transition", Image(CHUNK_W * WIPE_FRAMES, OPEN_ROW + CHUNK_H), {}};
  const double full = (CHUNK_W + CHUNK_H) / 2.0;
  for (int32_t f = 0; f < WIPE_FRAMES; ++f) {
    const double reach = full * (f + 1) / (WIPE_FRAMES + 1);
    for (int32_t y = 0; y < CHUNK_H; ++y) {
      for (int32_t x = 0; x < CHUNK_W; ++x) {
        const bool in = inside_diamond(x, y, reach);
        if (in) sheet.image.set_pixel(CHUNK_W * f + x, CLOSE_ROW + y, rgb(SCREEN_INK));
        if (!in) sheet.image.set_pixel(CHUNK_W * f + x, OPEN_ROW + y, rgb(SCREEN_INK));
      }
    }
  }
  sheet.entries.emplace_back("hud.transition", Dict{{"texture", sheet.key},
                                                    {"x", 0},
                                                    {"y", CLOSE_ROW},
                                                    {"w", CHUNK_W},
                                                    {"h", CHUNK_H},
                                                    {"frames", WIPE_FRAMES},
                                                    {"fps", WIPE_FPS}});
  return sheet;
}

}  // namespace game::art
