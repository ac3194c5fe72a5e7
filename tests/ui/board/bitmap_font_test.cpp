/*
 * Checks how a font's JSON text becomes a table of glyphs, and how UTF-8 text is split into
 * characters. Each test hands literal text to a static function of BitmapFont, so no font file is
 * read. Bad input is expected to cost the entry or byte sequence concerned and leave the rest
 * usable.
 */
#include "ui/board/bitmap_font.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/error_log.hpp"

namespace game {
namespace {

TEST(BitmapFont, ReadsGlyphsAndTheLaterOfTwoWins) {
  // Two glyphs survive: A, where the second entry replaces the first, and é, whose 3.0 passes as a
  // whole number. The rest drop out for two characters in "AB", two kerning numbers for C, no
  // cropping for D, and an element that is no object.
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
  // Lower-case a finds the very glyph of A, yet the capital É does not fall back to é.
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

TEST(BitmapFont, GlyphsWithANumberOutOfBoundsAreLeftOutAndReported) {
  ErrorLogCapture log;
  // G sits exactly on the limits, 256 either way for kerning and cropping and 0 to 8192 for the
  // rectangle, and is kept. B at -257 and E at 8193 are one past them.
  const BitmapFont font = BitmapFont::parse("font_x", 8, R"({"glyphs": [
    {"char": "A", "kerning": [2147483647, 3, 1], "rect": [0, 0, 3, 5], "cropping": [0, 0]},
    {"char": "B", "kerning": [0, -257, 1], "rect": [0, 0, 3, 5], "cropping": [0, 0]},
    {"char": "C", "kerning": [0, 3, 1e12], "rect": [0, 0, 3, 5], "cropping": [0, 0]},
    {"char": "D", "kerning": [0, 3, 1], "rect": [-1, 0, 3, 5], "cropping": [0, 0]},
    {"char": "E", "kerning": [0, 3, 1], "rect": [0, 0, 3, 8193], "cropping": [0, 0]},
    {"char": "F", "kerning": [0, 3, 1], "rect": [0, 0, 3, 5], "cropping": [0, -2147483648]},
    {"char": "G", "kerning": [-256, 256, 0], "rect": [8192, 8192, 0, 0], "cropping": [256, -256]}]})");
  EXPECT_EQ(font.glyph_count(), 1u);
  EXPECT_NE(font.find(U'G'), nullptr);
  ASSERT_EQ(log.texts().size(), 6u);
  EXPECT_EQ(log.texts()[0], "Art: glyph 0 of font_x has a number out of range");
  EXPECT_EQ(log.texts()[5], "Art: glyph 5 of font_x has a number out of range");
}

TEST(BitmapFont, SplitsUtf8IntoCharactersAndEachInvalidSequenceIntoOne) {
  constexpr char32_t BAD = BitmapFont::INVALID_CHARACTER;
  struct Case {
    std::string_view text;
    std::u32string characters;
  };
  // A byte that cannot continue a sequence is read afresh: \xe2\x82 before c gives one BAD, and
  // the c is kept. In \xe0\x81\x81 the second byte is already not allowed after \xe0, so each byte
  // gives its own BAD. The literals are split before b and c because a hex escape swallows every
  // hex digit after it.
  const Case cases[] = {
      {"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82", U"a\u00e9\u20ac\U0001F642"},
      // The first and last code point of each length, and those on either side of the surrogates.
      {"\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
       U"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010ffff"},
      {"\xed\x9f\xbf\xee\x80\x80", U"\ud7ff\ue000"},
      // Overlong forms: "\xc1\x81" would be "A".
      {"\xc1\x81", {BAD, BAD}},
      {"\xe0\x81\x81", {BAD, BAD, BAD}},
      {"\xf0\x80\x81\x81", {BAD, BAD, BAD, BAD}},
      // A surrogate, and code points past U+10FFFF.
      {"\xed\xa0\x80", {BAD, BAD, BAD}},
      {"\xf4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
      {"\xf5\x80\x80\x80", {BAD, BAD, BAD, BAD}},
      // Stray bytes, and the start of a sequence cut short, count one each.
      {"\xff"
       "b\xc3",
       {BAD, U'b', BAD}},
      {"\x80\xbf", {BAD, BAD}},
      {"\xe2\x82"
       "c",
       {BAD, U'c'}},
      {"\xf0\x9f\x99\xf0\x9f\x99\x82", {BAD, U'\U0001F642'}},
      {"\xe2\x82\xc3\xa9", {BAD, U'\u00e9'}},
  };
  for (const Case& c : cases) EXPECT_EQ(BitmapFont::characters(c.text), c.characters) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace game
