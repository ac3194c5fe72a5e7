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

TEST(LetterBox, TakesScreenPixelsBackToPointsOfTheView) {
  const LetterBox box = LetterBox::fit(1920, 1080);  // scale 3 at (690, 60)
  EXPECT_EQ(box.to_view({690.0f, 60.0f}), (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(box.to_view({960.0f, 540.0f}), (Vec2{90.0f, 160.0f}));
  EXPECT_EQ(box.to_view({691.5f, 61.5f}), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(box.to_view({0.0f, 1080.0f}), (Vec2{-230.0f, 340.0f}));                 // on the bars, outside the view
  EXPECT_EQ(LetterBox::fit(100, 200).to_view({0.0f, 0.0f}), (Vec2{40.0f, 60.0f}));  // a cropped view
}

}  // namespace
}  // namespace game
