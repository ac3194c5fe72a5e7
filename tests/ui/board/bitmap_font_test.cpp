#include "ui/board/bitmap_font.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BitmapFont, ReadsGlyphsAndTheLaterOfTwoWins) {
  const BitmapFont font = BitmapFont::parse("font_x", 9, R"({"glyphs": [
    {"char": "A", "kerning": [0, 3, 1], "rect": [9, 9, 3, 5], "cropping": [0, 0]},
    {"char": "A", "kerning": [1, 4, 2], "rect": [0, 1, 3, 5], "cropping": [0, -1]},
    {"char": "é", "kerning": [0, 3, 1], "rect": [4, 0, 3.0, 5], "cropping": [0, 0]},
    {"char": "AB", "kerning": [0, 3, 1], "rect": [4, 0, 3, 5], "cropping": [0, 0]},
    {"char": "C", "kerning": [0, 3], "rect": [4, 0, 3, 5], "cropping": [0, 0]},
    {"char": "D", "kerning": [0, 3, 1], "rect": [4, 0, 3, 5]},
    7]})");
  EXPECT_EQ(font.texture_key(), "font_x");
  EXPECT_EQ(font.line_spacing(), 9);
  EXPECT_EQ(font.glyph_count(), 2u);
  ASSERT_NE(font.find(U'A'), nullptr);
  EXPECT_EQ(*font.find(U'A'), (Glyph{1, 4, 2, {0, 1, 3, 5}, {0, -1}}));
  EXPECT_EQ(font.find(U'a'), font.find(U'A'));
  EXPECT_NE(font.find(U'é'), nullptr);
  EXPECT_EQ(font.find(U'É'), nullptr);
  EXPECT_EQ(font.find(U'C'), nullptr);
}

TEST(BitmapFont, TextThatIsNoGlyphFileGivesNoGlyphs) {
  for (const char* text : {"", "not json", "[]", R"({"glyphs": {}})", R"({"glyph": []})"}) {
    EXPECT_EQ(BitmapFont::parse("f", 8, text).glyph_count(), 0u) << text;
  }
}

TEST(BitmapFont, SplitsUtf8IntoCharactersAndInvalidBytesIntoOneEach) {
  EXPECT_EQ(BitmapFont::characters("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82"), U"a\u00e9\u20ac\U0001F642");
  EXPECT_EQ(BitmapFont::characters("\xff"
                                   "b\xc3"),
            U"\uFFFD"
            "b"
            "\uFFFD");
  EXPECT_EQ(BitmapFont::characters("\xe2\x82"
                                   "c"),
            U"\uFFFD\uFFFD"
            "c");
}

}  // namespace
}  // namespace game
