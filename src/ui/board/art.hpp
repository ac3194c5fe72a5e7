#pragma once

#include <cstdint>
#include <string_view>

#include "base/packaged_data.hpp"
#include "base/point.hpp"
#include "base/rect.hpp"
#include "base/value.hpp"
#include "platform/canvas.hpp"
#include "platform/color.hpp"
#include "platform/texture.hpp"
#include "platform/vec2.hpp"
#include "ui/board/bitmap_font.hpp"

namespace game {

// The art manifest: sections "textures", "fonts", "sounds", "music"; every other key a group of entries.
using ArtManifest = Dict;
// One entry: a still image or a strip of frames in one texture ("texture", "x", "y", "w", "h", "frames",
// "step", "offset", "fps", "loop"), possibly with child entries under further keys.
using ArtEntry = Dict;

// The drawing kit of every screen: the packaged art manifest, its entries by dotted path, textures,
// animation frames from time, frames drawn mirrored and tinted, bitmap text, counters and plates. All
// static; every lookup is cached for the process, so nothing is read or parsed while drawing after a
// piece of art is first used. Every drawing snaps its position down to whole pixels.
class Art {
 public:
  Art() = delete;

  static constexpr std::string_view MANIFEST_PATH = "assets/manifest.json";
  static constexpr std::string_view SHADER_FOLDER = "assets/shaders/";

  // Where the kit reads packaged files (the folder beside the executable until set); empties the caches.
  static void use_data(PackagedData data);

  // The manifest, or an empty object while it cannot be read as one. A broken manifest is reported once
  // and remembered until clear_cache.
  static const ArtManifest& manifest();
  // The entry at a dotted path ("actors.goblin.idle"), or an empty entry; a missing path, or an entry
  // with a number out of bounds, is reported once.
  static const ArtEntry& entry(std::string_view path);
  // Whether the path names a non-empty object with its numbers in bounds; never reports.
  static bool has_entry(std::string_view path);
  // The texture of a key of "textures", or none (no such key, or an image that cannot be read).
  static Texture texture(std::string_view key);

  static int32_t frames(const ArtEntry& entry);
  // ("w", "h"), each 0 when absent.
  static Point size(const ArtEntry& entry);
  // Where a frame goes relative to a cell's top-left, for cell drawing.
  static Point offset(const ArtEntry& entry);
  static Rect frame_rect(const ArtEntry& entry, int32_t frame);
  // The frame shown t seconds after the animation started; a time that is not finite counts as 0.
  static int32_t anim_frame(const ArtEntry& entry, double t);
  // The animation's length in seconds; 0 for a still image.
  static double duration(const ArtEntry& entry);

  // Draws a frame at its own size; a flip mirrors it inside the rectangle it covers.
  static void draw(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 position, bool flip_h = false,
                   Color tint = WHITE, bool flip_v = false);
  // Draws the rows first_row up to end_row of a frame, where they lie in the whole frame.
  static void draw_rows(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 position, int32_t first_row,
                        int32_t end_row, bool flip_h = false, Color tint = WHITE);
  // Draws at a cell's top-left plus the entry's offset.
  static void draw_cell(Canvas& target, const ArtEntry& entry, int32_t frame, Vec2 cell, bool flip_h = false,
                        Color tint = WHITE);
  static void draw_region(Canvas& target, std::string_view texture_key, Rect source, Vec2 position, Color tint = WHITE);

  // The font of a key of "fonts"; a line spacing out of bounds is reported and the default taken.
  static const BitmapFont& font(std::string_view key);
  // Draws a text from its top-left and returns its advance in pixels.
  static int32_t text(Canvas& target, std::string_view font_key, std::string_view text, Vec2 position,
                      Color tint = WHITE);
  static int32_t text_width(std::string_view font_key, std::string_view text);
  static void text_centered(Canvas& target, std::string_view font_key, std::string_view text, float centre_x, float top,
                            Color tint = WHITE);
  // A counter of exactly `count` digits, the value clamped to fit; leading zeros dim.
  static void digits(Canvas& target, int64_t value, int32_t count, Vec2 position);
  // A bevelled plate, raised or pressed (down), with rivets in its corners when asked and room allows.
  static void draw_plate(Canvas& target, Rect rect, bool down = false, bool rivets = false, float alpha = 1.0f);

  // Forgets the manifest, its entries, textures, fonts and shaders (a failed manifest included).
  static void clear_cache();
  // A material of the packaged shader "assets/shaders/<name>.frag", without parameters; a shader that cannot
  // be read gives a material without source, which draws as if there were none, and is reported once.
  static Material material(std::string_view shader);

  static constexpr Color INK = Color::hex(0x20283D);
  static constexpr Color MOSS = Color::hex(0x426E5D);
  static constexpr Color SAND = Color::hex(0xE5B083);
  static constexpr Color BONE = Color::hex(0xFBF7F3);
  static constexpr Color UI_INK = Color::hex(0x121216);
  static constexpr Color UI_BLACK = Color::hex(0x000000);
  static constexpr Color UI_PLATE = Color::hex(0x3a4055);
  static constexpr Color UI_PLATE_DOWN = Color::hex(0x2d2f3b);
  static constexpr Color UI_EDGE_HI = Color::hex(0x737f90);
  static constexpr Color UI_EDGE_LO = Color::hex(0x1c1c25);
  static constexpr Color UI_EDGE_DOWN = Color::hex(0x626878);
  static constexpr Color UI_RULE = Color::hex(0x737f90);
  static constexpr Color UI_DIVIDER = Color::hex(0x626878);
  static constexpr Color UI_TEXT = Color::hex(0xf4edea);
  static constexpr Color UI_DIM = Color::hex(0x737f90);
  static constexpr Color UI_GOLD = Color::hex(0xe2ae31);
  static constexpr Color UI_GOLD_HI = Color::hex(0xf6d241);
  static constexpr Color UI_GOLD_LO = Color::hex(0x8a5420);
  static constexpr Color UI_GREEN = Color::hex(0xaed563);
  static constexpr Color UI_RIVET = Color::hex(0x84a3b6);
  static constexpr Color UI_RIVET_HI = Color::hex(0xd7e7e9);
  static constexpr Color UI_RIVET_LO = Color::hex(0x6986a1);

 private:
  static int32_t _lay_out(Canvas* target, std::string_view font_key, std::string_view text, Vec2 position, Color tint);
};

}  // namespace game
