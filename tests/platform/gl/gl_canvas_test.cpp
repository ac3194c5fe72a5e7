/*
 * Draws small scenes through the GL canvas and compares the pixels read back with exact colours.
 * The fixture's drawn() does the round trip: it makes a fresh target, runs a test's drawing
 * function inside a frame, and returns the captured image. Most scenes use numbered_texture, whose
 * texels all differ, so a shifted, flipped or mirrored result shows up as a wrong colour. The
 * tests cover texture drawing, tints and blending, then the stacks of transforms, targets, clips
 * and materials, whose pushes and pops must balance.
 */
#include "platform/gl/gl_canvas.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "base/error_log.hpp"

#include "offscreen_host_test.hpp"

namespace game {
namespace {

using Pixel = Image::Pixel;

// What a pixel of a fresh target reads as when nothing was drawn on it.
constexpr Pixel CLEAR{0, 0, 0, 0};

// A 4 x 2 texture whose every texel differs: (x * 60, y * 100, 7).
Texture numbered_texture() {
  Image image(4, 2);
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      image.set_pixel(x, y, {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 100), 7, 255});
    }
  }
  return Texture::from_image(std::move(image));
}

// Repeats the formula of numbered_texture, so the two must change together; texel(3, 1) is (180,
// 100, 7, 255).
Pixel texel(int32_t x, int32_t y) { return {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 100), 7, 255}; }

class GlCanvasTest : public testkit::OffscreenHostTest {
 protected:
  // Draws into a fresh transparent target of that size and reads it back.
  template <typename Draw>
  Image drawn(int32_t w, int32_t h, Draw draw) {
    Texture target = Texture::render_target(w, h);
    // The frame's own size does not matter here, since all drawing goes to the pushed target,
    // which may be much larger.
    canvas().begin_frame(1, 1);
    canvas().push_target(target);
    draw(canvas());
    canvas().pop_target();
    canvas().end_frame();
    return canvas().capture(target);
  }
};

TEST_F(GlCanvasTest, DrawsTexelsOneToOneFromTheTop) {
  const Texture texture = numbered_texture();
  // The first rectangle is the source in texels, the second the destination. Starting at (1, 1) in
  // a 6 x 3 target leaves row 0 and columns 0 and 5 untouched, which the checks for CLEAR use.
  Image image = drawn(6, 3, [&](Canvas& c) { c.draw_texture(texture, {0, 0, 4, 2}, {1, 1, 4, 2}, WHITE); });
  for (int32_t y = 0; y < 2; ++y) {
    // Row 0 is the top in both the texture and the image. The rows differ in green, 0 against 100,
    // so an upside-down result would fail.
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(image.pixel(x + 1, y + 1), texel(x, y)) << x << "," << y;
  }
  EXPECT_EQ(image.pixel(0, 0), CLEAR);
  EXPECT_EQ(image.pixel(5, 2), CLEAR);
  EXPECT_EQ(image.pixel(1, 0), CLEAR);
}

TEST_F(GlCanvasTest, ANegativeSizeMirrorsInsideTheSameRectangle) {
  const Texture texture = numbered_texture();
  // A width of -3 at x 0 still covers x 0 to 2, not the three columns to the left. Source columns
  // 1 to 3 come out reversed: x 0 shows texel 3 and x 2 shows texel 1.
  Image across = drawn(4, 2, [&](Canvas& c) { c.draw_texture(texture, {1, 0, 3, 2}, {0, 0, -3, 2}, WHITE); });
  Image upside = drawn(4, 2, [&](Canvas& c) { c.draw_texture(texture, {0, 0, 4, 2}, {0, 0, 4, -2}, WHITE); });
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(across.pixel(x, y), texel(3 - x, y)) << x << "," << y;
    EXPECT_EQ(across.pixel(3, y), CLEAR);
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(upside.pixel(x, y), texel(x, 1 - y)) << x << "," << y;
  }
}

TEST_F(GlCanvasTest, TintsFillsAndBlends) {
  const Texture texture = numbered_texture();
  Image image = drawn(4, 3, [&](Canvas& c) {
    // A tint multiplies each channel: the texel (180, 100, 7) with green at 0 gives (180, 0, 7).
    c.draw_texture(texture, {3, 1, 1, 1}, {0, 0, 1, 1}, {1.0f, 0.0f, 1.0f, 1.0f});
    c.fill_rect({1, 0, 2, 1}, Color::hex(0x20283D));
    c.fill_rect({0, 1, 4, 1}, Color::hex(0xffffff));
    c.fill_rect({0, 1, 2, 1}, Color{0.0f, 0.0f, 0.0f, 0.5f});
    // Unlike a texture, a fill with a negative width is not mirrored into place: neither this one
    // nor the one with no height may draw anything, so pixel (0, 2) stays clear.
    c.fill_rect({0, 2, -2, 1}, WHITE);
    c.fill_rect({0, 2, 2, 0}, WHITE);
  });
  EXPECT_EQ(image.pixel(0, 0), (Pixel{180, 0, 7, 255}));
  EXPECT_EQ(image.pixel(1, 0), (Pixel{0x20, 0x28, 0x3D, 255}));
  EXPECT_EQ(image.pixel(3, 1), (Pixel{255, 255, 255, 255}));
  const Pixel half = image.pixel(0, 1);
  // Half black over white gives 127.5, which may round either way.
  EXPECT_NEAR(half.r, 128, 1);
  // Alpha must add up as 0.5 + 1 * (1 - 0.5) = 1. Weighting the source alpha by itself would give
  // 0.75 and leave the target partly transparent.
  EXPECT_EQ(half.a, 255);
  EXPECT_EQ(image.pixel(0, 2), CLEAR);
}

TEST_F(GlCanvasTest, TransformsScaleAndMoveWhatIsDrawn) {
  const Texture texture = numbered_texture();
  Image image = drawn(8, 4, [&](Canvas& c) {
    c.push_transform(Transform::translation(2, 0));
    // The transform pushed last applies first, so x becomes 2x + 2 and the texel at (1, 1) covers
    // x 4 to 5 and y 2 to 3. In the other order the picture would start at x 4.
    c.push_transform(Transform::scaling(2, 2));
    c.draw_texture(texture, {0, 0, 2, 2}, {0, 0, 2, 2}, WHITE);
    c.pop_transform();
    c.pop_transform();
    // With both transforms popped, this lands on the target's own origin.
    c.fill_rect({0, 0, 1, 1}, WHITE);
  });
  EXPECT_EQ(image.pixel(2, 0), texel(0, 0));
  EXPECT_EQ(image.pixel(3, 1), texel(0, 0));
  EXPECT_EQ(image.pixel(4, 2), texel(1, 1));
  EXPECT_EQ(image.pixel(5, 3), texel(1, 1));
  EXPECT_EQ(image.pixel(6, 0), CLEAR);
  EXPECT_EQ(image.pixel(0, 0), (Pixel{255, 255, 255, 255}));
}

TEST_F(GlCanvasTest, TargetsNestAndCanBeDrawnFrom) {
  const Texture inner = Texture::render_target(2, 1);
  Image image = drawn(3, 1, [&](Canvas& c) {
    // Pushed while the outer target is in use; the pop has to bring that one back, or the red
    // clear below would wipe the inner picture.
    c.push_target(inner);
    c.clear(Color::hex(0x00ff00));
    c.fill_rect({1, 0, 1, 1}, Color::hex(0x0000ff));
    c.pop_target();
    c.clear(Color::hex(0xff0000));
    c.draw_texture(inner, {0, 0, 2, 1}, {1, 0, 2, 1}, WHITE);
  });
  EXPECT_EQ(image.pixel(0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(1, 0), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(image.pixel(2, 0), (Pixel{0, 0, 255, 255}));
  // A texture made from an image is not a render target, and capturing it gives an empty image.
  EXPECT_TRUE(canvas().capture(numbered_texture()).empty());
}

TEST_F(GlCanvasTest, ATargetLargerThanTheContextHoldsIsClampedToItsLimit) {
  constexpr int32_t HUGE_SIDE = 1 << 30;
  const int32_t most = canvas().max_target_side();
  ASSERT_GE(most, 64);
  for (const auto& [w, h] : {std::pair{HUGE_SIDE, 2}, std::pair{2, HUGE_SIDE}}) {
    // The last pixel of a side cut down to the limit. Filling it and finding it in the image's far
    // corner shows that drawing is not rescaled to the size asked for.
    const auto far = static_cast<float>(most - 1);
    Image image = drawn(w, h, [&](Canvas& c) {
      c.fill_rect({0, 0, 1, 1}, WHITE);
      c.fill_rect({w == 2 ? 1 : far, h == 2 ? 1 : far, 1, 1}, WHITE);
    });
    EXPECT_EQ(image.width(), std::min(w, most));
    EXPECT_EQ(image.height(), std::min(h, most));
    EXPECT_EQ(image.pixel(0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), (Pixel{255, 255, 255, 255}));
  }
}

TEST_F(GlCanvasTest, ManyQuadsOfAlternatingTexturesKeepTheirOrder) {
  const Texture texture = numbered_texture();
  Image image = drawn(64, 64, [&](Canvas& c) {
    // Textured quads and plain fills alternate over 4096 pixels, so a canvas that groups quads by
    // texture must still keep the order in which they overlap.
    for (int32_t i = 0; i < 64 * 64; ++i) {
      const auto x = static_cast<float>(i % 64);
      const auto y = static_cast<float>(i / 64);
      if (i % 2 == 0) c.draw_texture(texture, {3, 1, 1, 1}, {x, y, 1, 1}, WHITE);
      // The fully transparent fill must leave the pixel as it was, yet it still comes between two
      // textured draws.
      c.fill_rect({x, y, 1, 1}, i % 3 == 0 ? Color::hex(0x0000ff) : Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
  });
  for (int32_t i = 0; i < 64 * 64; ++i) {
    // The fill is drawn after the texture, so blue is tested first: pixel 6 is even but ends up
    // blue, pixel 2 keeps the texel and pixel 1 stays clear.
    const Pixel expected = i % 3 == 0 ? Pixel{0, 0, 255, 255} : i % 2 == 0 ? texel(3, 1) : CLEAR;
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    ASSERT_EQ(image.pixel(i % 64, i / 64), expected) << i;
  }
}

TEST_F(GlCanvasTest, AClipKeepsDrawingInsideItAndInsideTheClipAroundIt) {
  constexpr Pixel RED{255, 0, 0, 255};
  Image image = drawn(8, 6, [](Canvas& c) {
    c.push_transform(Transform::translation(1.0f, 1.0f));
    c.push_clip({1.0f, 1.0f, 5.0f, 3.0f});
    // Moved by the transform, the outer clip spans x 2 to 7 and y 2 to 5, and this one x 1 to 5
    // and y 3 to 12. Only their overlap may be drawn on.
    c.push_clip({0.0f, 2.0f, 4.0f, 9.0f});
    c.fill_rect({0.0f, 0.0f, 8.0f, 6.0f}, Color::hex(0xff0000));
    c.pop_clip();
    c.pop_clip();
    c.pop_transform();
    // Lies outside both clips, so it appears only if the pops really lifted them.
    c.fill_rect({7.0f, 5.0f, 1.0f, 1.0f}, Color::hex(0xff0000));
  });
  // The inner clip ends up at x 2 to 5, y 3 to 5: inside the outer one and moved by the transform.
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 7; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
      EXPECT_EQ(image.pixel(x, y), inside ? RED : CLEAR) << x << "," << y;
    }
  }
  EXPECT_EQ(image.pixel(7, 5), RED);
}

// A shader that paints its parameters: red from a float, green and blue from a colour.
constexpr const char* PARAM_SHADER = R"(
precision mediump float;
uniform float level;
uniform vec4 tone;
varying vec4 v_color;
void main() { gl_FragColor = vec4(level, tone.g, tone.b, 1.0); }
)";

TEST_F(GlCanvasTest, AMaterialDrawsThroughItsShaderWithItsParametersUntilPopped) {
  Material material{"params", PARAM_SHADER, {}};
  // The names must match the uniforms in PARAM_SHADER, and so must the types: a float and a colour
  // for the vec4.
  material.set("level", 1.0f);
  material.set("tone", Color{0.0f, 0.0f, 1.0f, 1.0f});
  Image image = drawn(2, 1, [&](Canvas& c) {
    c.push_material(material);
    // The shader ignores the fill colour, so white comes out as (255, 0, 255): red from level,
    // green and blue from tone.
    c.fill_rect({0.0f, 0.0f, 1.0f, 1.0f}, WHITE);
    c.pop_material();
    c.fill_rect({1.0f, 0.0f, 1.0f, 1.0f}, Color::hex(0x00ff00));
  });
  EXPECT_EQ(image.pixel(0, 0), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(image.pixel(1, 0), (Pixel{0, 255, 0, 255}));
}

TEST_F(GlCanvasTest, AShaderTheContextRefusesIsReportedOnceAndDrawsPlain) {
  const Material broken{"broken", "this is not a shader", {}};
  ErrorLogCapture log;
  Image image = drawn(2, 1, [&](Canvas& c) {
    // The material is pushed anew for each pixel, so the second push would log again if the
    // refusal were not remembered.
    for (int32_t x = 0; x < 2; ++x) {
      c.push_material(broken);
      c.fill_rect({static_cast<float>(x), 0.0f, 1.0f, 1.0f}, Color::hex(0xff0000));
      c.pop_material();
    }
  });
  EXPECT_EQ(image.pixel(0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(1, 0), (Pixel{255, 0, 0, 255}));
  // ASSERT, because the next line reads the first message.
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_TRUE(log.texts()[0].starts_with("GL: shader broken refused, drawn without it: ")) << log.texts()[0];
}

// The outline shader as packaged: draws tinted with the mark come out in the outline colour with the texel's
// alpha; every other draw is left as the plain shader draws it.
TEST_F(GlCanvasTest, ThePackagedOutlineShaderPaintsOnlyMarkedDraws) {
  std::ifstream file(GAME_OUTLINE_SHADER);
  std::stringstream source;
  source << file.rdbuf();
  Material outline{"outline", source.str(), {}};
  outline.set("outline_color", Color::hex(0xd51a1a));
  // Only the left pixel is set; the right one stays transparent and shows what the shader does
  // where the sprite is empty.
  Image sprite(2, 1);
  sprite.set_pixel(0, 0, {10, 200, 30, 255});
  const Texture texture = Texture::from_image(std::move(sprite));
  // The mark has alpha 0, with which an ordinary tint would draw nothing visible.
  const Color mark{1.0f, 0.0f, 1.0f, 0.0f};
  Image image = drawn(2, 3, [&](Canvas& c) {
    c.push_material(outline);
    c.draw_texture(texture, {0, 0, 2, 1}, {0, 0, 2, 1}, mark);
    c.draw_texture(texture, {0, 0, 2, 1}, {0, 1, 2, 1}, WHITE);
    // Shares full red and no green with the mark but is a plain tint, so (10, 200, 30) must come
    // out as (10, 0, 0) and not in the outline colour.
    c.draw_texture(texture, {0, 0, 2, 1}, {0, 2, 2, 1}, Color{1.0f, 0.0f, 0.0f, 1.0f});
    c.pop_material();
  });
  EXPECT_EQ(image.pixel(0, 0), (Pixel{0xd5, 0x1a, 0x1a, 255}));
  EXPECT_EQ(image.pixel(1, 0), CLEAR);
  EXPECT_EQ(image.pixel(0, 1), (Pixel{10, 200, 30, 255}));
  EXPECT_EQ(image.pixel(0, 2), (Pixel{10, 0, 0, 255}));
}

// Quads wholly outside the target or its clip are left out before they reach GL; one that reaches in by
// any corner still draws what it covers.
TEST_F(GlCanvasTest, QuadsAtTheEdgesOfTheDrawnAreaDrawJustWhatTheyCover) {
  using Covered = std::set<std::pair<int32_t, int32_t>>;
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    Covered covered;
  };
  // An eighth of a turn: two opposite corners of the square lie left of the target, a third inside it.
  const Transform eighth_turn{0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, -0.5f, 0.0f};
  const std::vector<Case> cases = {
      {"touching the left and right edges from outside",
       [](Canvas& c) {
         // These two rectangles end at x 0 and begin at x 4, so they share an edge with the target
         // but cover none of its pixels.
         c.fill_rect({-1, 0, 1, 3}, WHITE);
         c.fill_rect({4, 0, 1, 3}, WHITE);
       },
       {}},
      {"reaching in over the left and bottom edges",
       [](Canvas& c) {
         // Spans x -1 to 1, of which just pixel (0, 1) is inside; the next one runs from y 2 to 7
         // and keeps just (3, 2).
         c.fill_rect({-1, 1, 2, 1}, WHITE);
         c.fill_rect({3, 2, 1, 5}, WHITE);
       },
       {{0, 1}, {3, 2}}},
      {"turned into the target from outside it",
       [](Canvas& c) {
         c.push_transform(Transform::translation(4, 0) * Transform::quarter_turns(1));
         // Before the transform this lies below the target, which is 3 high. The quarter turn
         // takes it to x -4 and y 1, and the move by 4 to pixel (0, 1), so the corners must be
         // judged after transforming.
         c.fill_rect({1, 3, 1, 1}, WHITE);
         c.pop_transform();
       },
       {{0, 1}}},
      {"turned so that only a middle corner reaches in",
       [&](Canvas& c) {
         c.push_transform(eighth_turn);
         // Corners (0, 0) and (2, 2) both land at x -0.5, while (2, 0) lands near (0.9, 1.4). A
         // test of two opposite corners alone would drop this quad; all four have to be looked at.
         c.fill_rect({0, 0, 2, 2}, WHITE);
         c.pop_transform();
       },
       {{0, 1}}},
      {"beside a clip, inside it, and after it",
       [](Canvas& c) {
         c.push_clip({1, 1, 2, 1});
         // Ends at x 1, exactly where the clip begins, so nothing shows. The next fill is cut from
         // three rows to the clip's single row.
         c.fill_rect({0, 0, 1, 3}, WHITE);
         c.fill_rect({2, 0, 1, 3}, WHITE);
         c.pop_clip();
         c.fill_rect({0, 2, 1, 1}, WHITE);
       },
       {{2, 1}, {0, 2}}},
  };
  for (const Case& row : cases) {
    const Image image = drawn(4, 3, row.draw);
    Covered covered;
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 4; ++x) {
        // Alpha alone tells what was covered, since the target starts at alpha 0 and all the fills
        // are opaque.
        if (image.pixel(x, y).a != 0) covered.insert({x, y});
      }
    }
    // Comparing whole sets catches pixels drawn by mistake as well as missing ones.
    EXPECT_EQ(covered, row.covered) << row.name;
  }
}

}  // namespace
}  // namespace game
