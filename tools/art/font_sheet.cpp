/*
 * Builds a font's texture and its JSON glyph list from a text that draws characters in # and dots.
 * read_shapes parses the text, glyph_image paints each shape, and FontSheet::build lays the images
 * out and records where each lies. Shapes, images and corners keep the same order, so one index
 * serves all three. If the text does not parse, build returns nullopt with the reason in error.
 */
#include "font_sheet.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "base/json.hpp"

namespace game::art {

namespace {

constexpr int32_t WIDTH = 128;
constexpr Image::Pixel RING{0, 0, 0, 255};

struct Shape {
  std::string character;
  std::vector<std::string> rows;
  int32_t space = 0;  // the advance of a space, which has no rows
};

// A "glyph " line opens a shape and the rows below it add to that shape. Empty lines and those
// starting with ; are passed over. Any other line ends the reading with its number in the error,
// as does a row before the first glyph.
std::optional<std::vector<Shape>> read_shapes(std::string_view source, std::string& error) {
  std::vector<Shape> shapes;
  std::istringstream stream{std::string(source)};
  int line_number = 0;
  for (std::string line; std::getline(stream, line);) {
    ++line_number;
    const bool row = !line.empty() && line.find_first_not_of("#.") == std::string::npos;
    if (line.starts_with("glyph ") && line.size() > 6) {
      shapes.push_back({line.substr(6), {}, 0});
    } else if (line.starts_with("space ")) {
      int advance = 0;
      // Text that is no number leaves the advance at 0.
      std::from_chars(line.data() + 6, line.data() + line.size(), advance);
      shapes.push_back({" ", {}, advance});
    } else if (row && !shapes.empty() && shapes.back().space == 0) {
      shapes.back().rows.push_back(line);
    } else if (!line.empty() && !line.starts_with(';')) {
      error = "glyph line " + std::to_string(line_number) + ": " + line;
      return std::nullopt;
    }
  }
  return shapes;
}

Image glyph_image(const Shape& shape, const FontStyle& style) {
  const int32_t ring = style.ringed ? 1 : 0;
  const auto w = static_cast<int32_t>(shape.rows[0].size());
  const auto h = static_cast<int32_t>(shape.rows.size());
  // At least two pixels wide: the kit takes a glyph image one pixel wide for a space and skips it.
  Image image(std::max(w + 2 * ring, 2), h + 2 * ring);
  auto inked = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < w && y < h && shape.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
  };
  for (int32_t y = -ring; y < h + ring; ++y) {
    for (int32_t x = -ring; x < w + ring; ++x) {
      // Covers the pixel and its eight neighbours, so the ring closes round diagonal steps too.
      // inked is false outside the glyph, which lets the loops run one pixel past its edges.
      bool near = false;
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) near = near || inked(x + dx, y + dy);
      }
      if (inked(x, y)) {
        image.set_pixel(x + ring, y + ring, style.ink);
      } else if (ring && near) {
        image.set_pixel(x + ring, y + ring, RING);
      }
    }
  }
  return image;
}

}  // namespace

std::optional<FontSheet> FontSheet::build(const FontStyle& style, std::string_view source, std::string& error) {
  std::optional<std::vector<Shape>> shapes = read_shapes(source, error);
  if (!shapes) return std::nullopt;
  const int32_t ring = style.ringed ? 1 : 0;
  std::vector<Image> images;
  int32_t height = 0;
  for (const Shape& shape : *shapes) {
    // The height must be the tallest of all images before any is placed, as every row of the sheet
    // uses it.
    images.push_back(shape.rows.empty() ? Image(1, 1) : glyph_image(shape, style));
    height = std::max(height, images.back().height());
  }
  // Glyphs in rows of one height, a pixel apart.
  std::vector<Point> corners;
  Point pen{0, 0};
  for (const Image& image : images) {
    // With the pen at 120, an image 8 wide just fits in 128, while one 9 wide starts the next row.
    if (pen.x + image.width() > WIDTH) pen = {0, pen.y + height + 1};
    corners.push_back(pen);
    pen.x += image.width() + 1;
  }
  FontSheet sheet{Image(WIDTH, pen.y + height), {}};
  Array glyphs;
  for (size_t i = 0; i < shapes->size(); ++i) {
    const Shape& shape = (*shapes)[i];
    const Image& image = images[i];
    for (int32_t y = 0; y < image.height(); ++y) {
      for (int32_t x = 0; x < image.width(); ++x)
        sheet.image.set_pixel(corners[i].x + x, corners[i].y + y, image.pixel(x, y));
    }
    const bool space = shape.rows.empty();
    // Taken from the drawn rows, not the image, so neither the ring nor the widening to two pixels
    // counts: a ringed glyph of 5 columns has advance 5 and a rect 7 wide.
    const int32_t advance = space ? shape.space : static_cast<int32_t>(shape.rows[0].size());
    glyphs.push_back(Dict{{"char", shape.character},
                          {"kerning", Array{0, advance, space ? 0 : 1 + ring}},
                          {"rect", Array{corners[i].x, corners[i].y, image.width(), image.height()}},
                          {"cropping", Array{-ring, -ring}}});
  }
  sheet.glyph_file = write_json(Dict{{"glyphs", std::move(glyphs)}}) + "\n";
  return sheet;
}

}  // namespace game::art
