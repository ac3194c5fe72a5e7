#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.hpp"
#include "sprite.hpp"

namespace game::art {

// Colours by letter, from a palette file of lines "<letter> #rrggbb" ('.' is always transparent).
using Palette = std::map<char, Image::Pixel>;

std::optional<Palette> read_palette(std::string_view text, std::string& error);

// Reads a sprite file: blocks of pixel rows, one letter per pixel.
//   sprite <path> [fps=<n>] [loop] [offset=<x>,<y>] [bob=<row>] [cell=<x>,<y>]
//   <rows>
//   --              starts the next frame
//   <rows>
//   end
//   flash <path> <source path>                 the source's first frame as a light silhouette
//   shadow <path> <w>x<h> offset=<x>,<y>       a soft dark oval
// bob=<row> adds a frame with every row above <row> one pixel lower: a breathing idle. cell=<x>,<y>
// sets each frame into a whole 32 x 32 cell at that corner, for art drawn at the cell's corner.
std::optional<std::vector<Sprite>> read_sprites(std::string_view text, const Palette& palette, std::string& error);

}  // namespace game::art
