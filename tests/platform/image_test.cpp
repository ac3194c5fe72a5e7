#include "platform/image.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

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

}  // namespace
}  // namespace game
