// Compares two PNG images channel by channel: image_diff <a.png> <b.png> <tolerance>. Succeeds when
// they have one size and no channel of any pixel differs by more than the tolerance.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/image.hpp"

namespace {

// Opens in binary mode so no byte is translated, and gathers the whole file first because the
// decoder takes it as one string. A file that will not open gives nullopt.
std::optional<game::Image> read_png(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) return std::nullopt;
  return game::Image::decode(bytes.str());
}

}  // namespace

int main(int argc, char** argv) {
  int tolerance = -1;
  // When the text is no number, from_chars leaves tolerance at -1, so "abc" ends in the usage
  // message just as a missing argument does.
  if (argc == 4) std::from_chars(argv[3], argv[3] + std::char_traits<char>::length(argv[3]), tolerance);
  if (argc != 4 || tolerance < 0) {
    std::cerr << "usage: image_diff <a.png> <b.png> <tolerance>\n";
    // Status 2 marks a wrong call; 1 covers both unreadable images and images that differ.
    return 2;
  }
  const std::optional<game::Image> a = read_png(argv[1]);
  const std::optional<game::Image> b = read_png(argv[2]);
  if (!a || !b) {
    std::cerr << "image_diff: cannot read " << (a ? argv[2] : argv[1]) << "\n";
    return 1;
  }
  // Must come before the loop, which walks a's size and reads b at the same coordinates.
  if (a->width() != b->width() || a->height() != b->height()) {
    std::cerr << "image_diff: sizes differ: " << a->width() << "x" << a->height() << " and " << b->width() << "x"
              << b->height() << "\n";
    return 1;
  }
  int largest = 0;
  int64_t beyond = 0;
  int32_t first_x = -1;
  int32_t first_y = -1;
  for (int32_t y = 0; y < a->height(); ++y) {
    for (int32_t x = 0; x < a->width(); ++x) {
      const game::Image::Pixel p = a->pixel(x, y);
      const game::Image::Pixel q = b->pixel(x, y);
      // The worst of the four channels stands for the pixel: differences of 1, 3, 0 and 0 give 3,
      // which counts once at tolerance 2 and not at all at tolerance 3.
      const int difference =
          std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      largest = std::max(largest, difference);
      // The count goes up only when the first test holds, so it reads 0 just once, at the first
      // such pixel in row order.
      if (difference > tolerance && beyond++ == 0) {
        first_x = x;
        first_y = y;
      }
    }
  }
  if (beyond > 0) {
    std::cerr << "image_diff: " << beyond << " pixels differ by more than " << tolerance << " (up to " << largest
              << "), the first at (" << first_x << ", " << first_y << ")\n";
    return 1;
  }
  std::cout << "image_diff: " << a->width() << "x" << a->height() << " within " << tolerance << " (largest difference "
            << largest << ")\n";
  return 0;
}
