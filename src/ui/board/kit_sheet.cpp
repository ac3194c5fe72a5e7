/*
 * Collects the textured manifest entries, packs them into rows on a sheet of fixed width, and
 * paints them above font samples, counters and plates. The entries must be laid out first, because
 * that sets where the fonts begin, and the height is summed from there. Drawing steps down by the
 * same line spacing and gaps as that sum, so a change to one needs the same change in the other.
 */
#include "ui/board/kit_sheet.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

// Top-level manifest groups left out of the entry list.
constexpr std::array<std::string_view, 4> SECTIONS = {"textures", "fonts", "sounds", "music"};
constexpr float GAP = 2.0f;
constexpr float MARGIN = 4.0f;
constexpr const char* FONT_LINES[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789 +-/", "key! .,:;?'\"()%#",
                                      "lower case too"};
// Rows below the fonts: counters, a tinted line and the plates.
constexpr float EXTRAS_HEIGHT = 96.0f;

// The search goes on below an entry that has a texture of its own, since entries can nest. Key "b"
// under prefix "a" gives "a.b"; values that are not dicts are passed over.
void collect(const Dict& group, const std::string& prefix, std::vector<std::string>& paths) {
  for (const auto& [key, value] : group) {
    const Dict* child = value.if_dict();
    if (!child) continue;
    const std::string path = prefix.empty() ? key : prefix + "." + key;
    if (child->contains("texture")) paths.push_back(path);
    collect(*child, path, paths);
  }
}

}  // namespace

KitSheet::KitSheet() {
  lay_out_entries();
  if (const Dict* fonts = Art::manifest().get("fonts").if_dict()) {
    for (const auto& [key, value] : *fonts) fonts_.push_back(key);
  }
  float fonts_height = 0.0f;
  for (const std::string& key : fonts_) {
    fonts_height += static_cast<float>(Art::font(key).line_spacing() * std::size(FONT_LINES)) + GAP;
  }
  height_ = static_cast<int32_t>(fonts_top_ + fonts_height + EXTRAS_HEIGHT);
}

std::vector<std::string> KitSheet::entry_paths(const ArtManifest& manifest) {
  std::vector<std::string> paths;
  for (const auto& [key, value] : manifest) {
    const Dict* group = value.if_dict();
    if (!group || std::find(SECTIONS.begin(), SECTIONS.end(), key) != SECTIONS.end()) continue;
    // Wrapped in a dict of its own, the group can be listed as an entry itself and its key starts
    // every path below it.
    Dict only;
    only.set(key, *group);
    collect(only, "", paths);
  }
  return paths;
}

void KitSheet::lay_out_entries() {
  std::vector<Placed> order;
  for (const std::string& path : entry_paths(Art::manifest())) {
    order.push_back({path, {}, false});
    if (path.ends_with(".idle")) order.push_back({path, {}, true});
  }
  float x = MARGIN;
  float y = MARGIN;
  float row = 0.0f;
  for (Placed& placed : order) {
    const Point size = Art::size(Art::entry(placed.path));
    const auto w = static_cast<float>(std::max(size.x, 1));
    // The first test keeps an entry too wide for the sheet from leaving an empty row behind. The
    // right limit is 180 - 4 = 176, so an entry 30 wide at x 150 would end at 180 and goes to the
    // next row.
    if (x > MARGIN && x + w > WIDTH - MARGIN) {
      x = MARGIN;
      y += row + GAP;
      row = 0.0f;
    }
    placed.at = {x, y};
    x += w + GAP;
    row = std::max(row, static_cast<float>(size.y));
  }
  entries_ = std::move(order);
  // The last row's height has not been added to y yet, so it is added here.
  fonts_top_ = y + row + 2 * GAP;
}

void KitSheet::draw(Canvas& canvas) const {
  canvas.fill_rect({0.0f, 0.0f, static_cast<float>(WIDTH), static_cast<float>(height_)}, Art::INK);
  for (const Placed& placed : entries_) Art::draw(canvas, Art::entry(placed.path), 0, placed.at, placed.mirrored);
  float y = fonts_top_;
  for (const std::string& key : fonts_) {
    for (const char* line : FONT_LINES) {
      Art::text(canvas, key, line, {MARGIN, y});
      y += static_cast<float>(Art::font(key).line_spacing());
    }
    y += GAP;
  }
  Art::digits(canvas, 7, 3, {MARGIN, y});
  Art::digits(canvas, 150, 2, {MARGIN + 20, y});
  Art::digits(canvas, 0, 3, {MARGIN + 36, y});
  Art::digits(canvas, 4096, 5, {MARGIN + 56, y});
  Art::text(canvas, "font_sm", "gold +12", {MARGIN + 84, y}, Art::UI_GOLD);
  Art::text_centered(canvas, "font_black", "victory", WIDTH - 30, y, Art::UI_GREEN);
  const auto row = static_cast<int32_t>(y) + 12;
  const auto left = static_cast<int32_t>(MARGIN);
  Art::draw_plate(canvas, {left, row, 40, 18});
  Art::draw_plate(canvas, {left + 44, row, 40, 18}, true);
  Art::draw_plate(canvas, {left + 88, row, 40, 18}, false, true);
  Art::draw_plate(canvas, {left + 132, row, 40, 18}, true, true);
  Art::text_centered(canvas, "font_sm", "play", static_cast<float>(left + 20), static_cast<float>(row + 7));
  Art::text_centered(canvas, "font_sm_off", "locked", static_cast<float>(left + 64), static_cast<float>(row + 7));
  // The lowest plate ends at y + 12 + 22 + 40 = y + 74, within the 96 of EXTRAS_HEIGHT; rows added
  // beyond that need it raised.
  const int32_t low = row + 22;
  Art::draw_plate(canvas, {left, low, 80, 3});
  Art::draw_plate(canvas, {left + 88, low, 84, 40}, false, true, 0.5f);
  Art::text(canvas, "font_lg", "faded", {static_cast<float>(left + 96), static_cast<float>(low + 16)},
            WHITE.with_alpha(0.5f));
}

}  // namespace game
