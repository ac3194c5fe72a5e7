#include "platform/image.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace game {

namespace {

// stb_image refuses nothing below its own limits; the game's art is far smaller than this.
constexpr int MAX_SIDE = 16384;

void append_bytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Image::Image(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
  if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
  stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  Image image(width, height);
  std::memcpy(image.bytes_.data(), pixels, image.bytes_.size());
  stbi_image_free(pixels);
  return image;
}

std::string Image::encode_png() const {
  std::string file;
  if (empty()) return file;
  stbi_write_png_to_func(append_bytes, &file, width_, height_, 4, bytes_.data(), width_ * 4);
  return file;
}

Image::Pixel Image::pixel(int32_t x, int32_t y) const {
  if (!contains(x, y)) return {};
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void Image::set_pixel(int32_t x, int32_t y, Pixel pixel) {
  if (!contains(x, y)) return;
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  bytes_[at] = pixel.r;
  bytes_[at + 1] = pixel.g;
  bytes_[at + 2] = pixel.b;
  bytes_[at + 3] = pixel.a;
}

}  // namespace game
