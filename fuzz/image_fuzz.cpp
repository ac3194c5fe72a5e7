// Image decoding: any bytes decode to nothing or to an image of 1..MAX_SIDE a side with four bytes a pixel, and a
// small image decoded, written as a PNG and decoded again keeps its size and every pixel.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/image.hpp"
#include "require.hpp"

namespace {

using game::Image;
using game::fuzz::require;

// Writing is far slower than reading; larger images are only decoded, so that each input stays quick.
constexpr int64_t ROUND_TRIP_PIXELS = 64 * 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<Image> image = Image::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!image) return 0;
  const int64_t width = image->width();
  const int64_t height = image->height();
  require(width >= 1 && width <= Image::MAX_SIDE && height >= 1 && height <= Image::MAX_SIDE,
          "a decoded image has a side out of range");
  require(static_cast<int64_t>(image->bytes().size()) == width * height * 4, "the pixels do not fill the image");
  if (width * height > ROUND_TRIP_PIXELS) return 0;
  const std::optional<Image> again = Image::decode(image->encode_png());
  require(again.has_value(), "a written image does not decode");
  require(again->width() == width && again->height() == height && again->bytes() == image->bytes(),
          "a written image decodes to other pixels");
  return 0;
}
