#include "platform/image.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace game {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// A chunk is its length (4 bytes, big-endian), its type (4), its data and a CRC (4).
constexpr size_t CHUNK_HEAD = 8;
constexpr size_t CHUNK_FRAME = 12;

uint32_t big_endian_32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The chunks up to IEND lie whole within the bytes, and no IDAT is empty. stb grows its buffer to the length an
// IDAT claims before it reads the data, so a chunk running past the end would have a few bytes ask for gigabytes;
// and it copies an empty IDAT into a buffer it has not made yet. stb reads nothing without that chain of chunks
// ending in IEND, so this refuses no PNG it would decode.
bool chunks_whole(std::string_view png) {
  size_t at = PNG_SIGNATURE.size();
  while (at + CHUNK_HEAD <= png.size()) {
    const std::string_view type = png.substr(at + 4, 4);
    if (type == "IEND") return true;
    const uint32_t length = big_endian_32(png, at);
    if (length > png.size() - at - CHUNK_HEAD) return false;
    if (length == 0 && type == "IDAT") return false;
    at += CHUNK_FRAME + length;
  }
  return false;
}

bool readable_png(std::string_view bytes) {
  return bytes.starts_with(PNG_SIGNATURE) && bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max()) &&
         chunks_whole(bytes);
}

void append_bytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Image::Image(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!readable_png(bytes)) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  // The header's size first, so that a hostile one never makes stb ask for the memory it claims.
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
