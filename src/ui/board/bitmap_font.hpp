#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/point.hpp"
#include "base/rect.hpp"

namespace game {

// One glyph of a glyph file: its advance in three parts, its image in the font's texture, and where that
// image goes relative to the pen and the text's top.
struct Glyph {
  int32_t before = 0;
  int32_t width = 0;
  int32_t after = 0;
  Rect rect;
  Point cropping;

  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// The font record the art kit builds for a font key: its texture key (the font key itself), its line
// spacing and its glyphs by character.
class BitmapFont {
 public:
  static constexpr int32_t DEFAULT_LINE_SPACING = 8;
  // Far beyond the packaged fonts' 8 to 10, and still less than the 320-pixel-high view.
  static constexpr int32_t MAX_LINE_SPACING = 256;
  // Stands for an invalid UTF-8 sequence: past the last code point, so no glyph file can name it.
  static constexpr char32_t INVALID_CHARACTER = 0x110000;

  BitmapFont() = default;
  BitmapFont(std::string key, int32_t line_spacing) : texture_key_(std::move(key)), line_spacing_(line_spacing) {}

  // Reads a glyph file {"glyphs": [{"char", "kerning": [before, width, after], "rect": [x, y, w, h],
  // "cropping": [dx, dy]}, ...]}; a later glyph of the same character wins. Text that is no glyph file
  // gives no glyphs, and so does a glyph whose "char" is not exactly one character. A glyph with a
  // number out of bounds is left out and reported.
  static BitmapFont parse(std::string key, int32_t line_spacing, std::string_view glyph_file);

  // The characters of a UTF-8 text in order. Each invalid sequence, the longest start of a well-formed
  // one or else a single byte, is one INVALID_CHARACTER: overlong forms, surrogates and code points past
  // U+10FFFF are invalid.
  static std::u32string characters(std::string_view text);

  const std::string& texture_key() const { return texture_key_; }
  int32_t line_spacing() const { return line_spacing_; }
  size_t glyph_count() const { return glyphs_.size(); }

  // The glyph of the character, else the glyph of its upper-case form (a to z), else none.
  const Glyph* find(char32_t character) const;

 private:
  std::string texture_key_;
  int32_t line_spacing_ = DEFAULT_LINE_SPACING;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace game
