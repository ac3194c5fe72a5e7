#include "platform/image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace game {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's own entry point; g++ ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                                         void (*on_free)(const volatile void*));

// The largest block asked of the allocator since the last reset; the hook sees stb's mallocs too.
size_t largest_block = 0;
void note_block(const volatile void*, size_t size) { largest_block = std::max(largest_block, size); }
void ignore_free(const volatile void*) {}
#endif

TEST(Image, APngRoundTripKeepsEveryPixel) {
  Image image(3, 2);
  image.set_pixel(0, 0, {255, 0, 0, 255});
  image.set_pixel(2, 1, {10, 20, 30, 40});
  image.set_pixel(5, 5, {1, 1, 1, 1});  // outside: ignored
  const std::string png = image.encode_png();
  ASSERT_TRUE(png.starts_with("\x89PNG"));
  std::optional<Image> read = Image::decode(png);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width(), 3);
  EXPECT_EQ(read->height(), 2);
  EXPECT_EQ(read->bytes(), image.bytes());
  EXPECT_EQ(read->pixel(2, 1), (Image::Pixel{10, 20, 30, 40}));
  EXPECT_EQ(read->pixel(-1, 0), Image::Pixel{});
}

TEST(Image, BytesThatAreNoImageGiveNone) {
  EXPECT_FALSE(Image::decode(""));
  EXPECT_FALSE(Image::decode("not an image at all"));
  const std::string png = Image(4, 4).encode_png();
  EXPECT_FALSE(Image::decode(png.substr(0, png.size() / 2)));
  EXPECT_EQ(Image(-3, 2).width(), 0);
  EXPECT_EQ(Image().encode_png(), "");
}

TEST(Image, OnlyPngIsRead) {
  // A 16-bit grey PNM of one pixel, which stb converts as 8-bit and then reads past its own buffer.
  EXPECT_FALSE(Image::decode("P51 1 3000"sv));
  // A 1 x 1 BMP that stb would read.
  EXPECT_FALSE(
      Image::decode("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0"
                    "\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\0"sv));
}

TEST(Image, ASideLongerThanTheLimitIsRefusedFromTheHeader) {
  EXPECT_TRUE(Image::decode(Image(Image::MAX_SIDE, 1).encode_png()));
  EXPECT_FALSE(Image::decode(Image(Image::MAX_SIDE + 1, 1).encode_png()));
  EXPECT_FALSE(Image::decode(Image(1, Image::MAX_SIDE + 1).encode_png()));
  // 69 bytes whose header claims 16384 x 16384 grey pixels.
  EXPECT_FALSE(
      Image::decode("\x89PNG\r\n\x1a\n"
                    "\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\0\0\0\0\x8c\xa3\x4f\x58"
                    "\0\0\0\x0cIDAT\x78\x9c\x63\x60\xa0\x0c\0\0\0\x40\0\x01\xb7\x34\x7c\xef"
                    "\0\0\0\0IEND\xae\x42\x60\x82"sv));
}

TEST(Image, APngWithAnEmptyDataChunkIsRefused) {
  // 1 x 1 grey: an empty IDAT, then the one that holds the pixel.
  EXPECT_FALSE(
      Image::decode("\x89PNG\r\n\x1a\n"
                    "\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55"
                    "\0\0\0\0IDAT\x35\xaf\x06\x1e"
                    "\0\0\0\x0aIDAT\x78\x9c\x63\x68\0\0\0\x82\0\x81\x77\xcd\x72\xb6"
                    "\0\0\0\0IEND\xae\x42\x60\x82"sv));
}

TEST(Image, AChunkRunningPastTheEndIsRefusedBeforeStbSizesItsBuffer) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "allocations are watched through AddressSanitizer";
#else
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(note_block, ignore_free) != 0;
  ASSERT_TRUE(hooked);
  const std::string png = Image(2, 2).encode_png();
  const std::string before_end = png.substr(0, png.size() - 12);
  const std::string end = png.substr(png.size() - 12);
  // Before IEND, a data chunk whose header claims a gigabyte that the few bytes after it do not hold.
  const std::string claim = before_end + "\x40\0\0\0IDAT"s + end;
  largest_block = 0;
  EXPECT_FALSE(Image::decode(claim));
  EXPECT_LT(largest_block, size_t{1} << 20);
  EXPECT_FALSE(Image::decode(before_end));
  // Bytes after IEND are no chunk of the image.
  EXPECT_TRUE(Image::decode(png + "\xff\xff\xff\xffIDAT"s));
#endif
}

}  // namespace
}  // namespace game
