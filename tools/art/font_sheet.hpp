#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/image.hpp"

namespace game::art {

// How one font of the set looks: its glyph shapes, its ink, and a dark ring around every glyph.
struct FontStyle {
  std::string key;
  std::string shapes;  // the glyph source: "small" or "large"
  Image::Pixel ink;
  bool ringed = false;
  int32_t line_spacing = 8;
};

// One font ready to package: its texture and its glyph file.
struct FontSheet {
  Image image;
  std::string glyph_file;

  // Glyph sources hold blocks "glyph <character>" followed by rows of '#' (ink) and '.', lines
  // "space <advance>", and comments starting with ';'.
  static std::optional<FontSheet> build(const FontStyle& style, std::string_view source, std::string& error);
};

}  // namespace game::art
