#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Pixels in memory: 8-bit RGBA with straight alpha, rows from the top, the first pixel at the top left.
class Image {
 public:
  struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
  };

  // The longest side decode reads: the art's sheets are 256 wide and the kit sheet's captures reach
  // 1440 x 4264 at their largest scale, so this leaves them room while a header that claims more, and
  // so asks stb for gigabytes, is refused.
  static constexpr int32_t MAX_SIDE = 8192;

  Image() = default;
  // A transparent image; a negative size counts as 0.
  Image(int32_t width, int32_t height);

  // None for bytes that are not a PNG, for a PNG with a side longer than MAX_SIDE, with an empty data chunk,
  // or with a chunk before IEND that runs past the end of the bytes.
  static std::optional<Image> decode(std::string_view bytes);
  // The PNG file of this image.
  std::string encode_png() const;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Pixels outside the image read as transparent and ignore writes.
  Pixel pixel(int32_t x, int32_t y) const;
  void set_pixel(int32_t x, int32_t y, Pixel pixel);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace game
