/*
 * Turns the text of palette and sprite files into colours by letter and into sprites ready for
 * packing. The palette has to be read first, because the pixel rows of a sprite block are looked
 * up in it letter by letter. A Reader cuts the sprite text into lines and walks them with one
 * shared cursor: a heading picks the kind of sprite, and a grid block then moves the cursor past
 * its own rows. Finished sprites collect in file order, and a flash draws on those already
 * collected. The first line that cannot be read ends the whole read with no sprites and a message
 * that names the line.
 */
#include "sprite_source.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace game::art {

namespace {

constexpr Image::Pixel CLEAR{0, 0, 0, 0};
constexpr Image::Pixel FLASH{0xFB, 0xF7, 0xF3, 255};
constexpr Image::Pixel SHADOW{0x12, 0x12, 0x16, 110};

std::vector<std::string> words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> out;
  for (std::string word; stream >> word;) out.push_back(word);
  return out;
}

// The whole text has to be one decimal integer: "12" and "-3" pass, while "", "+3", "1.5" and
// "12a" give none, since the parse must end exactly at the end of the text.
std::optional<int> number(std::string_view text) {
  int value = 0;
  auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failed != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first separator only, so "-2,5" gives {-2, 5}, while "1,2,3" fails because "2,3"
// is not a number.
std::optional<Point> pair(std::string_view text, char between) {
  const size_t at = text.find(between);
  if (at == std::string_view::npos) return std::nullopt;
  std::optional<int> x = number(text.substr(0, at));
  std::optional<int> y = number(text.substr(at + 1));
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// With row 3, rows 1 to 3 copy rows 0 to 2, row 0 becomes clear and the old row 3 is lost; row 4
// and below stay put, so the size never changes. Row 0 gives a plain copy.
Image bobbed(const Image& frame, int row) {
  Image out(frame.width(), frame.height());
  for (int y = 0; y < frame.height(); ++y) {
    const int from = y <= row && y > 0 ? y - 1 : y;
    for (int x = 0; x < frame.width(); ++x) out.set_pixel(x, y, y == 0 && row > 0 ? CLEAR : frame.pixel(x, from));
  }
  return out;
}

// A 16 x 16 frame at corner 8,16 lands in columns 8 to 23 and rows 16 to 31.
Image in_cell(const Image& frame, Point corner) {
  Image out(32, 32);
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) out.set_pixel(corner.x + x, corner.y + y, frame.pixel(x, y));
  }
  return out;
}

// Any alpha above 0 counts as solid, so half-transparent pixels also turn into the full flash
// colour.
Image silhouette(const Image& frame) {
  Image out(frame.width(), frame.height());
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.pixel(x, y).a > 0) out.set_pixel(x, y, FLASH);
    }
  }
  return out;
}

Image oval(int w, int h) {
  Image out(w, h);
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Measures from the pixel's centre, hence the 0.5, which keeps the oval symmetric. In a 4 x
      // 4 oval the corner pixel has dx = dy = -0.75, and 1.125 is over 1, so it stays empty; its
      // neighbour at dx = -0.25 gives 0.625 and is filled.
      const double dx = (x + 0.5 - rx) / rx;
      const double dy = (y + 0.5 - ry) / ry;
      if (dx * dx + dy * dy <= 1.0) out.set_pixel(x, y, SHADOW);
    }
  }
  return out;
}

// Keeps its own copy of the lines but only references to the palette and the error text, so both
// must outlive it.
class Reader {
 public:
  Reader(std::string_view text, const Palette& palette, std::string& error)
      : lines_(split(text)), palette_(palette), error_(error) {}

  std::optional<std::vector<Sprite>> read() {
    std::vector<Sprite> sprites;
    while (next_ < lines_.size()) {
      // Remembers the heading's index, because grid_sprite moves next_ on past the block and the
      // message below should name the heading.
      const size_t at = next_++;
      const std::vector<std::string> head = words(lines_[at]);
      if (head.empty() || head[0].starts_with('#')) continue;
      std::optional<Sprite> sprite;
      if (head[0] == "sprite" && head.size() >= 2) sprite = grid_sprite(head);
      if (head[0] == "flash" && head.size() == 3) sprite = flash(head, sprites);
      if (head[0] == "shadow" && head.size() == 4) sprite = shadow(head);
      // An unknown word, a wrong number of parts and a failed block all end here. If the block has
      // already reported something more exact, fail keeps that message.
      if (!sprite) return fail(at, "cannot read this line: " + lines_[at]);
      sprites.push_back(std::move(*sprite));
    }
    return sprites;
  }

 private:
  static std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) out.push_back(line);
    return out;
  }

  std::nullopt_t fail(size_t line, const std::string& what) {
    if (error_.empty()) error_ = "line " + std::to_string(line + 1) + ": " + what;
    return std::nullopt;
  }

  // Reads the words of head from index from onwards, in any order; a repeated option overrides the
  // earlier one. The bob row and the cell go back through the references, since a Sprite has no
  // field for them and each caller decides what to do with them.
  bool options(Sprite& sprite, const std::vector<std::string>& head, size_t from, int& bob,
               std::optional<Point>& cell) {
    for (size_t i = from; i < head.size(); ++i) {
      const std::string& option = head[i];
      if (option == "loop") {
        sprite.loop = true;
      } else if (option.starts_with("fps=")) {
        std::optional<int> fps = number(std::string_view(option).substr(4));
        if (!fps) return false;
        sprite.fps = *fps;
      } else if (option.starts_with("offset=")) {
        std::optional<Point> offset = pair(std::string_view(option).substr(7), ',');
        if (!offset) return false;
        sprite.offset = *offset;
      } else if (option.starts_with("cell=")) {
        cell = pair(std::string_view(option).substr(5), ',');
        if (!cell) return false;
      } else if (option.starts_with("bob=")) {
        std::optional<int> row = number(std::string_view(option).substr(4));
        if (!row) return false;
        bob = *row;
      } else {
        return false;
      }
    }
    return true;
  }

  std::optional<Sprite> grid_sprite(const std::vector<std::string>& head) {
    Sprite sprite{head[1], {}, 0.0, false, {}};
    // A negative row means that no bob was asked for; 0 is a real request.
    int bob = -1;
    std::optional<Point> cell;
    if (!options(sprite, head, 2, bob, cell)) return std::nullopt;
    std::vector<std::string> rows;
    while (next_ < lines_.size()) {
      const std::string line = lines_[next_++];
      // The markers must match the whole line exactly. Inside a block, blank lines and lines
      // starting with # are not skipped as they are between blocks: they count as pixel rows.
      if (line == "--" || line == "end") {
        std::optional<Image> frame = grid(rows);
        if (!frame) return std::nullopt;
        sprite.frames.push_back(std::move(*frame));
        rows.clear();
        if (line == "end") break;
      } else {
        rows.push_back(line);
      }
    }
    if (sprite.frames.empty()) return std::nullopt;
    for (const Image& frame : sprite.frames) {
      if (frame.width() != sprite.frames[0].width() || frame.height() != sprite.frames[0].height()) {
        return fail(next_ - 1, sprite.path + ": frames of different sizes");
      }
    }
    // The bob frame is made before the cell is applied, so its row counts from the top of the
    // drawn art and not from the top of the 32 x 32 cell. It comes after the size check because it
    // copies the size of frame 0.
    if (bob >= 0) sprite.frames.push_back(bobbed(sprite.frames[0], bob));
    if (cell) {
      for (Image& frame : sprite.frames) frame = in_cell(frame, *cell);
    }
    return sprite;
  }

  std::optional<Image> grid(const std::vector<std::string>& rows) {
    // By now next_ has passed the marker that closed the frame, so errors found in a grid name
    // that closing line, not the faulty row.
    if (rows.empty()) return fail(next_ - 1, "a frame without rows");
    Image frame(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
      if (rows[y].size() != rows[0].size()) return fail(next_ - 1, "rows of different lengths");
      for (size_t x = 0; x < rows[y].size(); ++x) {
        const char letter = rows[y][x];
        if (letter == '.') continue;
        auto colour = palette_.find(letter);
        if (colour == palette_.end()) return fail(next_ - 1, std::string("no colour for the letter ") + letter);
        frame.set_pixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour->second);
      }
    }
    return frame;
  }

  // Searches only the sprites read so far, so the source must stand above its flash in the file.
  // Its frame already sits in its cell, if it has one, and its offset is copied too, so the
  // silhouette lines up with it.
  std::optional<Sprite> flash(const std::vector<std::string>& head, const std::vector<Sprite>& sprites) {
    for (const Sprite& source : sprites) {
      if (source.path == head[2]) return Sprite{head[1], {silhouette(source.frames[0])}, 0.0, false, source.offset};
    }
    return std::nullopt;
  }

  std::optional<Sprite> shadow(const std::vector<std::string>& head) {
    std::optional<Point> size = pair(head[2], 'x');
    Sprite sprite{head[1], {}, 0.0, false, {}};
    int bob = -1;
    std::optional<Point> cell;
    // Shares the option parser with grid sprites but refuses bob and cell, which have no meaning
    // for a drawn oval.
    if (!size || !options(sprite, head, 3, bob, cell) || bob >= 0 || cell) return std::nullopt;
    sprite.frames.push_back(oval(size->x, size->y));
    return sprite;
  }

  std::vector<std::string> lines_;
  size_t next_ = 0;
  const Palette& palette_;
  std::string& error_;
};

}  // namespace

std::optional<Palette> read_palette(std::string_view text, std::string& error) {
  Palette palette;
  std::istringstream stream{std::string(text)};
  int line_number = 0;
  for (std::string line; std::getline(stream, line);) {
    ++line_number;
    const std::vector<std::string> parts = words(line);
    if (parts.empty() || parts[0].starts_with('#')) continue;
    unsigned value = 0;
    const bool shaped = parts.size() >= 2 && parts[0].size() == 1 && parts[1].size() == 7 && parts[1][0] == '#';
    // The parse runs only on a part known to hold 7 characters, as it reads up to the seventh. A
    // misshapen line gets a default result that looks like success, which is why shaped is tested
    // again below.
    const auto [end, failed] =
        shaped ? std::from_chars(parts[1].data() + 1, parts[1].data() + 7, value, 16) : std::from_chars_result{};
    if (!shaped || failed != std::errc() || parts[0] == ".") {
      error = "palette line " + std::to_string(line_number) + ": " + line;
      return std::nullopt;
    }
    // Each cast keeps the low 8 bits: #3A4055 gives 0x3A, then 0x3A40 cut to 0x40, then 0x55. A
    // letter given twice keeps its last colour.
    palette[parts[0][0]] = {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value), 255};
  }
  return palette;
}

std::optional<std::vector<Sprite>> read_sprites(std::string_view text, const Palette& palette, std::string& error) {
  return Reader(text, palette, error).read();
}

}  // namespace game::art
