#include "platform/letter_box.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LetterBox, ScalesByTheLargestWholeFactorThatFitsAndCentres) {
  struct Case {
    int32_t w, h, scale;
    Rect area;
  };
  const Case cases[] = {
      {180, 320, 1, {0, 0, 180, 320}},      {360, 640, 2, {0, 0, 360, 640}},
      {1920, 1080, 3, {690, 60, 540, 960}},  // height decides
      {400, 2000, 2, {20, 680, 360, 640}},   // width decides
      {539, 959, 2, {89, 159, 360, 640}},    // one pixel short of 3
      {100, 200, 1, {-40, -60, 180, 320}},   // smaller than the view: cropped evenly
  };
  for (const Case& c : cases) {
    const LetterBox box = LetterBox::fit(c.w, c.h);
    EXPECT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(box.area, c.area) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace game
