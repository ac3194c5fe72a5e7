#include "card_work.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "paint.hpp"

namespace game::art {

namespace {

using Pixel = Image::Pixel;

constexpr Pixel OUTLINE = rgb(0x121216);
constexpr Pixel FACE = rgb(0x3a4055);
constexpr Pixel FACE_DOWN = rgb(0x2d2f3b);
constexpr Pixel LIGHT = rgb(0x737f90);
constexpr Pixel SHADE = rgb(0x1c1c25);
constexpr Pixel SHADE_DOWN = rgb(0x626878);
constexpr Pixel WELL = rgb(0x20283D);
constexpr Pixel GOLD = rgb(0xe2ae31);
constexpr Pixel GOLD_LO = rgb(0x8a5420);
constexpr Pixel BONE = rgb(0xFBF7F3);
constexpr Pixel RIVET = rgb(0x84a3b6);
constexpr Pixel RIVET_HI = rgb(0xd7e7e9);
constexpr Pixel RIVET_LO = rgb(0x6986a1);

constexpr int32_t PANEL_W = 180;
constexpr int32_t PANEL_H = 210;
constexpr int32_t BUTTON_W = 42;
constexpr int32_t BUTTON_H = 30;

// A plate lit from the top left inside a 1-px outline with cut corners; pressed, it sinks and darkens.
void plate(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, bool down) {
  fill(image, x + 1, y, w - 2, h, OUTLINE);
  fill(image, x, y + 1, w, h - 2, OUTLINE);
  fill(image, x + 1, y + 1, w - 2, h - 2, down ? FACE_DOWN : FACE);
  fill(image, x + 1, y + 1, w - 2, 1, down ? SHADE : LIGHT);
  fill(image, x + 1, y + 1, 1, h - 2, down ? SHADE : LIGHT);
  fill(image, x + 1, y + h - 2, w - 2, 1, down ? SHADE_DOWN : SHADE);
  fill(image, x + w - 2, y + 1, 1, h - 2, down ? SHADE_DOWN : SHADE);
}

void rivet(Image& image, int32_t x, int32_t y) {
  fill(image, x, y, 2, 2, RIVET);
  image.set_pixel(x, y, RIVET_HI);
  image.set_pixel(x + 1, y + 1, RIVET_LO);
}

// The panel: a riveted plate with a gold rule under the title band and a sunken well for the rows.
Image score_panel() {
  Image image(PANEL_W, PANEL_H);
  plate(image, 0, 0, PANEL_W, PANEL_H, false);
  fill(image, 6, 32, PANEL_W - 12, 1, GOLD);
  fill(image, 6, 33, PANEL_W - 12, 1, GOLD_LO);
  fill(image, 10, 37, PANEL_W - 20, 133, WELL);
  fill(image, 10, 37, PANEL_W - 20, 1, SHADE);
  fill(image, 10, 37, 1, 133, SHADE);
  for (const auto& [x, y] : std::array<std::pair<int32_t, int32_t>, 4>{
           {{4, 4}, {PANEL_W - 6, 4}, {4, PANEL_H - 6}, {PANEL_W - 6, PANEL_H - 6}}}) {
    rivet(image, x, y);
  }
  return image;
}

// A turning arrow, three quarters of a ring with its head at the top right, in bone on the button's face.
void restart_glyph(Image& image, int32_t dy) {
  constexpr std::array<const char*, 14> GLYPH = {
      "....XXXXX.X...", "..XX.....XXX..", ".X.......XXX..", ".X......XXXX..", "X.............",
      "X.............", "X.............", "X............X", "X............X", ".X..........X.",
      ".X..........X.", "..XX......XX..", "....XXXXXX....", "..............",
  };
  const int32_t left = (BUTTON_W - 14) / 2;
  const int32_t top = (BUTTON_H - 14) / 2 + dy;
  for (int32_t row = 0; row < 14; ++row) {
    for (int32_t column = 0; column < 14; ++column) {
      if (GLYPH[static_cast<size_t>(row)][column] == 'X') image.set_pixel(left + column, top + row, BONE);
    }
  }
}

Image restart_button(bool down) {
  Image image(BUTTON_W, BUTTON_H);
  plate(image, 0, 0, BUTTON_W, BUTTON_H, down);
  restart_glyph(image, down ? 1 : 0);
  return image;
}

}  // namespace

std::vector<Sprite> card_work() {
  std::vector<Sprite> sprites;
  sprites.push_back(still("controls.duskward.score_panel", score_panel()));
  sprites.push_back(still("controls.duskward.restart", restart_button(false)));
  sprites.push_back(still("controls.duskward.restart.pressed", restart_button(true)));
  return sprites;
}

}  // namespace game::art
