/*
 * Runs the static Art calls on a small manifest in a temporary folder, then reads the results back
 * from a recording canvas and a captured error log. A name is looked up in the manifest, gives an
 * entry, and the entry gives frame rectangles that end up as draw calls. Art caches what it reads,
 * so a test that rewrites the manifest has to clear the cache before the change counts. Faulty
 * data is expected to yield an empty entry or a default value instead of a failure.
 */
#include "ui/board/art.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "platform/recording_canvas.hpp"
#include "temp_folder.hpp"

namespace game {
namespace {

using Call = RecordingCanvas::Call;

// The entries under "objects" are well formed or lack something on purpose: "hollow" is empty,
// "count" is a number, and "lost" uses a texture whose file is never written. Each entry under
// "hostile" has one number out of bounds, except "edge", whose numbers are large but accepted.
// Whole numbers may be written either way, as in "h": 4.0 and "fps": 8.
constexpr const char* MANIFEST = R"({
  "textures": {
    "sheet": {"path": "assets/sheet.png"},
    "font_sm": {"path": "assets/font.png"},
    "font_sm_off": {"path": "assets/font.png"},
    "broken": {"path": "assets/missing.png"}
  },
  "fonts": {
    "font_sm": {"line_spacing": 7, "glyphs": "assets/font.json"},
    "font_sm_off": {"glyphs": "assets/font.json"},
    "font_tall": {"line_spacing": 100000, "glyphs": "assets/font.json"},
    "font_upside": {"line_spacing": -8, "glyphs": "assets/font.json"},
    "font_wide": {"glyphs": "assets/wide_font.json"}
  },
  "sounds": {"coin_pickup": "assets/coin.wav"},
  "objects": {
    "crate": {"texture": "sheet", "x": 2, "y": 3, "w": 10, "h": 8, "offset": [4, -2],
              "shadow": {"texture": "sheet", "x": 0, "y": 20, "w": 12, "h": 4}},
    "walk": {"texture": "sheet", "x": 1, "y": 0, "w": 5, "h": 6, "frames": 4, "fps": 10},
    "spin": {"texture": "sheet", "x": 1, "y": 0, "w": 5, "h": 6, "frames": 4, "fps": 10, "loop": true},
    "column": {"texture": "sheet", "x": 0, "y": 0, "w": 4, "h": 4, "frames": 3, "step": [0, 5], "fps": 8.0},
    "blink": {"texture": "sheet", "x": 0, "y": 0, "w": 4, "h": 4.0, "fps": 8},
    "lost": {"texture": "broken", "x": 0, "y": 0, "w": 4, "h": 4},
    "bare": {"x": 0, "y": 0, "w": 4, "h": 4},
    "hollow": {},
    "count": 3
  },
  "hostile": {
    "far": {"texture": "sheet", "x": 2147483647, "w": 4, "h": 4, "frames": 2},
    "leap": {"texture": "sheet", "w": 4, "h": 4, "frames": 2, "step": [2147483647, 0]},
    "wide": {"texture": "sheet", "w": 1e12, "h": 4},
    "endless": {"texture": "sheet", "w": 4, "h": 4, "frames": 100000},
    "frameless": {"texture": "sheet", "w": 4, "h": 4, "frames": 0},
    "rushed": {"texture": "sheet", "w": 4, "h": 4, "frames": 2, "fps": 1e300},
    "backward": {"texture": "sheet", "w": 4, "h": 4, "frames": 2, "fps": -1},
    "adrift": {"texture": "sheet", "w": 4, "h": 4, "offset": [0, -2147483648]},
    "edge": {"texture": "sheet", "x": 8192, "y": 0, "w": 8192, "h": 1, "frames": 1024, "step": [-8192, 8192],
             "fps": 1000, "offset": [-8192, 8192]}
  }
})";

// Upper-case glyphs, digits and a one-pixel space; "A" appears twice and the later one counts.
constexpr const char* GLYPHS = R"({"glyphs": [
  {"char": "A", "kerning": [0, 3, 1], "rect": [28, 0, 3, 5], "cropping": [0, 0]},
  {"char": "A", "kerning": [0, 3, 1], "rect": [0, 0, 3, 5], "cropping": [0, 0]},
  {"char": "B", "kerning": [1, 3, 1], "rect": [4, 0, 3, 5], "cropping": [0, 1]},
  {"char": " ", "kerning": [0, 2, 0], "rect": [8, 0, 1, 5], "cropping": [0, 0]},
  {"char": "0", "kerning": [0, 3, 1], "rect": [10, 0, 3, 5], "cropping": [0, 0]},
  {"char": "7", "kerning": [0, 3, 1], "rect": [14, 0, 3, 5], "cropping": [0, 0]},
  {"char": "9", "kerning": [0, 3, 1], "rect": [18, 0, 3, 5], "cropping": [0, 0]}
]})";

// "A" moves the pen further than any text can go.
constexpr const char* WIDE_GLYPHS = R"({"glyphs": [
  {"char": "A", "kerning": [2147483647, 3, 1], "rect": [0, 0, 3, 5], "cropping": [0, 0]},
  {"char": "B", "kerning": [1, 3, 1], "rect": [4, 0, 3, 5], "cropping": [0, 1]}
]})";

// Gives each test its own manifest, fonts and images, and the two recorders to check against. The
// members are built before SetUp runs, so errors reported during SetUp are captured too.
class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("assets/manifest.json", MANIFEST);
    folder.write("assets/font.json", GLYPHS);
    folder.write("assets/wide_font.json", WIDE_GLYPHS);
    // The images are blank, because the tests look at the recorded rectangles and colours and not
    // at pixels.
    folder.write("assets/sheet.png", Image(32, 32).encode_png());
    folder.write("assets/font.png", Image(32, 8).encode_png());
    // Comes last, so that the files are in place before Art can read them.
    Art::use_data(PackagedData(folder.path()));
  }
  // Art outlives the fixture, so it must not be left pointing at the folder of a finished test.
  void TearDown() override { Art::use_data(PackagedData::beside_executable()); }

  std::vector<Call> texture_draws() const {
    std::vector<Call> draws;
    for (const Call& call : canvas.calls()) {
      if (call.kind == Call::Kind::Texture) draws.push_back(call);
    }
    return draws;
  }
  // Returns rectangles without their colours. The plate tests take colours from canvas.calls() at
  // the same index, which works only while plates record nothing but fills.
  std::vector<RectF> fills() const {
    std::vector<RectF> rects;
    for (const Call& call : canvas.calls()) {
      if (call.kind == Call::Kind::Fill) rects.push_back(call.destination);
    }
    return rects;
  }

  testkit::TempFolder folder;
  ErrorLogCapture log;
  // Calls pile up over a test; forget() starts a new count.
  RecordingCanvas canvas;
};

TEST_F(ArtTest, AnimationFramesComeFromTime) {
  const ArtEntry& walk = Art::entry("objects.walk");
  const ArtEntry& spin = Art::entry("objects.spin");
  struct Case {
    double t;
    int32_t held, looped;
  };
  constexpr double INF = std::numeric_limits<double>::infinity();
  // Both entries have 4 frames at 10 fps. At 0.45 s the count is 4, so the held walk stays on its
  // last frame 3 and the looping spin wraps to 0; at 9.0 s it is 90, and 90 modulo 4 is 2. Times
  // before zero, NaN and both infinities give frame 0, while the huge but finite 1e300 still holds
  // the last frame.
  const Case cases[] = {{0.0, 0, 0}, {0.15, 1, 1}, {0.25, 2, 2},  {0.35, 3, 3},         {0.45, 3, 0}, {0.5, 3, 1},
                        {9.0, 3, 2}, {-2.0, 0, 0}, {1e300, 3, 0}, {std::nan(""), 0, 0}, {INF, 0, 0},  {-INF, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Art::anim_frame(walk, c.t), c.held) << c.t;
    EXPECT_EQ(Art::anim_frame(spin, c.t), c.looped) << c.t;
  }
  // Without fps the time has no effect.
  EXPECT_EQ(Art::anim_frame(Art::entry("objects.crate"), 5.0), 0);
  EXPECT_DOUBLE_EQ(Art::duration(walk), 0.4);
  // One frame at 8 fps lasts 1/8 s.
  EXPECT_DOUBLE_EQ(Art::duration(Art::entry("objects.blink")), 0.125);
  EXPECT_DOUBLE_EQ(Art::duration(Art::entry("objects.crate")), 0.0);
}

TEST_F(ArtTest, FramesLieSideBySideUnlessAStepSaysOtherwise) {
  EXPECT_EQ(Art::frame_rect(Art::entry("objects.walk"), 0), (Rect{1, 0, 5, 6}));
  // 1 + 3 * 5 = 16: without a step each frame starts one frame width further right.
  EXPECT_EQ(Art::frame_rect(Art::entry("objects.walk"), 3), (Rect{16, 0, 5, 6}));
  // The step of 5 is used as given, although a frame is only 4 high, so frame 2 starts at y = 10.
  EXPECT_EQ(Art::frame_rect(Art::entry("objects.column"), 2), (Rect{0, 10, 4, 4}));
  const ArtEntry& crate = Art::entry("objects.crate");
  // An entry that doesn't say has one frame.
  EXPECT_EQ(Art::frames(crate), 1);
  EXPECT_EQ(Art::size(crate), (Point{10, 8}));
  EXPECT_EQ(Art::offset(crate), (Point{4, -2}));
  EXPECT_EQ(Art::frames(Art::entry("objects.walk")), 4);
}

TEST_F(ArtTest, EntriesAreFoundByDottedPathAndMissingOnesReportedOnce) {
  EXPECT_EQ(Art::size(Art::entry("objects.crate.shadow")), (Point{12, 4}));
  EXPECT_TRUE(Art::has_entry("objects.crate.shadow"));
  // Besides plain misses, the list holds things that exist but are no entries, such as a number
  // and an empty object.
  for (const char* path :
       {"objects.barrel", "objects.crate.lid", "objects.count", "objects.hollow", "textures.x", "nothing.at.all", ""}) {
    EXPECT_FALSE(Art::has_entry(path)) << path;
  }
  // has_entry may be used to probe for a path: a miss is not reported.
  EXPECT_TRUE(log.texts().empty());

  const ArtEntry& missing = Art::entry("objects.barrel");
  // Asked for a second time, to show that one path is reported once.
  Art::entry("objects.barrel");
  Art::entry("objects.count");
  // Present in the manifest though empty, so it adds no report.
  EXPECT_TRUE(Art::entry("objects.hollow").empty());
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Art: no manifest entry objects.barrel",
                                                   "Art: no manifest entry objects.count"}));
  EXPECT_TRUE(missing.empty());
  // The empty entry answers with harmless values, one frame of size zero, so callers can go on
  // without a check of their own.
  EXPECT_EQ(Art::frames(missing), 1);
  EXPECT_EQ(Art::size(missing), (Point{0, 0}));
  EXPECT_EQ(Art::offset(missing), (Point{0, 0}));
  EXPECT_EQ(Art::duration(missing), 0.0);
  Art::draw(canvas, missing, 0, {0, 0});
  EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(ArtTest, EntriesWithANumberOutOfBoundsAreRefusedAndReportedOnce) {
  struct Case {
    const char* path;
    const char* key;
  };
  // The key is the one the report has to name. In "far", for example, x is the largest int32
  // value, so adding the frame width to it would overflow.
  const Case cases[] = {{"hostile.far", "x"},          {"hostile.leap", "step"},        {"hostile.wide", "w"},
                        {"hostile.endless", "frames"}, {"hostile.frameless", "frames"}, {"hostile.rushed", "fps"},
                        {"hostile.backward", "fps"},   {"hostile.adrift", "offset"}};
  std::vector<std::string> reports;
  for (const Case& c : cases) {
    EXPECT_FALSE(Art::has_entry(c.path)) << c.path;
    const ArtEntry& entry = Art::entry(c.path);
    // Looked up again on purpose: three questions about one path may lead to one report only.
    EXPECT_TRUE(Art::entry(c.path).empty()) << c.path;
    EXPECT_EQ(Art::frame_rect(entry, 1), Rect{}) << c.path;
    Art::draw(canvas, entry, 1, {0, 0});
    reports.push_back(std::string("Art: manifest entry ") + c.path + " has " + c.key + " out of range");
  }
  // The reports follow the order of the table.
  EXPECT_EQ(log.texts(), reports);
  EXPECT_TRUE(canvas.calls().empty());

  const ArtEntry& edge = Art::entry("hostile.edge");
  EXPECT_TRUE(Art::has_entry("hostile.edge"));
  // The last of 1024 frames. Its x is 8192 - 1023 * 8192 and its y is 1023 * 8192, and both fit an
  // int32. It lies far outside the 32 by 32 sheet, so the bounds apply to the numbers and not to
  // the texture.
  EXPECT_EQ(Art::frame_rect(edge, 1023), (Rect{8192 - 1023 * 8192, 1023 * 8192, 8192, 1}));
  // 0.5 s at 1000 fps.
  EXPECT_EQ(Art::anim_frame(edge, 0.5), 500);
  // The count is unchanged, so the edge entry added no report.
  EXPECT_EQ(log.texts().size(), std::size(cases));
}

TEST_F(ArtTest, ABrokenManifestIsReportedOnceUntilTheCacheIsCleared) {
  folder.write("assets/manifest.json", "{\"objects\": ");
  // Until this call Art may go on answering from the manifest it has already read.
  Art::clear_cache();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Art::manifest().empty());
    EXPECT_FALSE(Art::has_entry("objects.crate"));
  }
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Art: cannot parse assets/manifest.json"}));
  // Valid JSON this time, but a list where an object is needed, and that is reported as well.
  folder.write("assets/manifest.json", "[1, 2]");
  Art::clear_cache();
  Art::manifest();
  folder.write("assets/manifest.json", MANIFEST);
  Art::clear_cache();
  EXPECT_TRUE(Art::has_entry("objects.crate"));
  // One report for each of the two broken manifests; the restored one adds none.
  EXPECT_EQ(log.texts().size(), 2u);
}

// Positions are rounded down, not towards zero: 10.7 becomes 10 and -0.5 becomes -1. Mirroring
// shows as a negative width or height in the destination, with x and y left as they are.
TEST_F(ArtTest, DrawsFramesSnappedDownAndMirroredInPlace) {
  const ArtEntry& walk = Art::entry("objects.walk");
  const Color faded = WHITE.with_alpha(0.5f);
  Art::draw(canvas, walk, 2, {10.7f, -0.5f});
  Art::draw(canvas, walk, 2, {10.7f, -0.5f}, true, faded);
  Art::draw(canvas, walk, 2, {10.7f, -0.5f}, false, WHITE, true);
  Art::draw_cell(canvas, Art::entry("objects.crate"), 0, {32, 64}, true);
  const std::vector<Call> draws = texture_draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].texture, Art::texture("sheet"));
  // Frame 2 of the walk starts at 1 + 2 * 5 = 11.
  EXPECT_EQ(draws[0].source, (RectF{11, 0, 5, 6}));
  EXPECT_EQ(draws[0].destination, (RectF{10, -1, 5, 6}));
  EXPECT_EQ(draws[0].color, WHITE);
  EXPECT_EQ(draws[1].destination, (RectF{10, -1, -5, 6}));
  EXPECT_EQ(draws[1].color, faded);
  EXPECT_EQ(draws[2].destination, (RectF{10, -1, 5, -6}));
  EXPECT_EQ(draws[3].source, (RectF{2, 3, 10, 8}));
  // draw_cell adds the entry's offset of {4, -2} to the cell position, and mirroring doesn't
  // change that offset.
  EXPECT_EQ(draws[3].destination, (RectF{36, 62, -10, 8}));
  // A negative width has to cover the same pixels as the positive one, or a mirrored actor would
  // jump sideways.
  EXPECT_EQ(CoveredRect::of(draws[1].destination).rect, CoveredRect::of(draws[0].destination).rect);
}

TEST_F(ArtTest, RowBandsRebuildTheWholeFrame) {
  const ArtEntry& crate = Art::entry("objects.crate");
  // The crate is 8 rows high, so rows -3 to 5 are cut to 0 to 5 and, in the next call, 5 to 99 to
  // 5 to 8. An empty band and one wholly below the frame draw nothing.
  Art::draw_rows(canvas, crate, 0, {5.5f, 7}, -3, 5);
  Art::draw_rows(canvas, crate, 0, {5.5f, 7}, 5, 99, true);
  Art::draw_rows(canvas, crate, 0, {5.5f, 7}, 4, 4);
  Art::draw_rows(canvas, crate, 0, {5.5f, 7}, 9, 12);
  const std::vector<Call> draws = texture_draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].source, (RectF{2, 3, 10, 5}));
  EXPECT_EQ(draws[0].destination, (RectF{5, 7, 10, 5}));
  // The second band starts 5 rows down in both source and target: 3 + 5 = 8 and 7 + 5 = 12. The
  // heights 5 and 3 add up to the whole frame.
  EXPECT_EQ(draws[1].source, (RectF{2, 8, 10, 3}));
  EXPECT_EQ(draws[1].destination, (RectF{5, 12, -10, 3}));
}

// Covers a texture whose file is missing, an entry that names no texture, and a texture name the
// manifest doesn't have.
TEST_F(ArtTest, ArtWithoutATextureDrawsNothing) {
  Art::draw(canvas, Art::entry("objects.lost"), 0, {0, 0});
  Art::draw(canvas, Art::entry("objects.bare"), 0, {0, 0});
  Art::draw_region(canvas, "broken", {0, 0, 4, 4}, {0, 0});
  Art::draw_region(canvas, "nothing", {0, 0, 4, 4}, {0, 0});
  EXPECT_TRUE(canvas.calls().empty());
  Art::draw_region(canvas, "sheet", {3, 4, 5, 6}, {1.9f, 2.1f}, Art::MOSS);
  ASSERT_EQ(texture_draws().size(), 1u);
  EXPECT_EQ(texture_draws()[0].source, (RectF{3, 4, 5, 6}));
  EXPECT_EQ(texture_draws()[0].destination, (RectF{1, 2, 5, 6}));
  EXPECT_EQ(texture_draws()[0].color, Art::MOSS);
  EXPECT_FALSE(Art::texture("broken"));
  EXPECT_TRUE(log.texts().empty());
}

TEST_F(ArtTest, TextLaysGlyphsOutByTheirKerning) {
  EXPECT_EQ(Art::font("font_sm").line_spacing(), 7);
  EXPECT_EQ(Art::font("font_sm_off").line_spacing(), BitmapFont::DEFAULT_LINE_SPACING);
  // "a" falls back to "A"; "?" has no glyph in either case and only advances; the space is not drawn.
  const int32_t advance = Art::text(canvas, "font_sm", "a?B A", {10.5f, 20.25f}, Art::UI_GOLD);
  // A glyph advances by the sum of its three kerning numbers: 0 + 3 + 1 for "A", 1 + 3 + 1 for "B"
  // and 0 + 2 + 0 for the space. A character without a glyph counts 4.
  EXPECT_EQ(advance, 4 + 4 + 5 + 2 + 4);
  const std::vector<Call> draws = texture_draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].texture, Art::texture("font_sm"));
  EXPECT_EQ(draws[0].source, (RectF{0, 0, 3, 5}));
  EXPECT_EQ(draws[0].destination, (RectF{10, 20, 3, 5}));
  EXPECT_EQ(draws[0].color, Art::UI_GOLD);
  EXPECT_EQ(draws[1].source, (RectF{4, 0, 3, 5}));
  // The pen stands at 10 + 4 + 4 = 18; the first kerning number of "B" adds 1, and its cropping
  // moves it down by 1.
  EXPECT_EQ(draws[1].destination, (RectF{19, 21, 3, 5}));
  EXPECT_EQ(draws[2].destination, (RectF{25, 20, 3, 5}));

  for (const char* text : {"", "A", "a?B A", "ABBA  ", "\xff\xfe", "907"}) {
    RecordingCanvas scratch;
    // The measured width has to agree with what drawing returns, also for empty text, trailing
    // spaces and bytes that are not UTF-8.
    EXPECT_EQ(Art::text_width("font_sm", text), Art::text(scratch, "font_sm", text, {0, 0})) << text;
  }
}

TEST_F(ArtTest, InvalidUtf8AdvancesAsCharactersWithoutAGlyph) {
  // An overlong "A", then the first two bytes of a three-byte sequence before a real "A".
  EXPECT_EQ(Art::text(canvas, "font_sm", "\xc1\x81", {0, 0}), 4 + 4);
  // The literal is split because "A" is a hex digit and would otherwise be read as part of the
  // escape \x82. The two leading bytes count as one character, so the real "A" lands at x = 4.
  EXPECT_EQ(Art::text(canvas, "font_sm",
                      "\xe2\x82"
                      "A",
                      {0, 0}),
            4 + 4);
  // One draw for both calls: the overlong form is not taken for an "A".
  ASSERT_EQ(texture_draws().size(), 1u);
  EXPECT_EQ(texture_draws()[0].destination, (RectF{4, 0, 3, 5}));
}

TEST_F(ArtTest, FontNumbersOutOfBoundsAreRefusedAndReported) {
  EXPECT_EQ(Art::font("font_tall").line_spacing(), BitmapFont::DEFAULT_LINE_SPACING);
  EXPECT_EQ(Art::font("font_upside").line_spacing(), BitmapFont::DEFAULT_LINE_SPACING);
  // A refused line spacing costs the font nothing else; its glyphs are still loaded.
  EXPECT_EQ(Art::font("font_tall").glyph_count(), Art::font("font_sm").glyph_count());
  // The refused "A" advances as a character without a glyph.
  EXPECT_EQ(Art::text_width("font_wide", "AAB"), 4 + 4 + 5);
  // Reports come in the order in which the fonts were first used above. Glyph 0 is its position in
  // the font's list.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Art: font font_tall has line_spacing 100000 out of range",
                                                   "Art: font font_upside has line_spacing -8 out of range",
                                                   "Art: glyph 0 of font_wide has a number out of range"}));
}

TEST_F(ArtTest, AFontWithoutGlyphsAdvancesFourPerCharacter) {
  // This manifest has no font_lg, so an unknown font behaves like one without glyphs.
  EXPECT_EQ(Art::text(canvas, "font_lg", "abc", {0, 0}), 12);
  EXPECT_EQ(Art::text_width("font_lg", "abc"), 12);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(Art::font("font_lg").glyph_count(), 0u);
}

TEST_F(ArtTest, CentredTextStartsHalfItsWidthLeftOfTheCentre) {
  Art::text_centered(canvas, "font_sm", "AA", 50.0f, 3.0f);  // 8 wide
  Art::text_centered(canvas, "font_sm", "A", 50.0f, 3.0f);   // 4 wide
  Art::text_centered(canvas, "font_sm", "A?", 50.5f, 3.0f);  // 8 wide
  const std::vector<Call> draws = texture_draws();
  // Four draws, as "AA" gives two and "?" none; index 2 is therefore the second call and index 3
  // the third.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].destination.x, 46.0f);
  EXPECT_EQ(draws[2].destination.x, 48.0f);
  // 50.5 - 4 = 46.5, which is rounded down.
  EXPECT_EQ(draws[3].destination.x, 46.0f);
}

TEST_F(ArtTest, CountersPadWithDimZerosAndClamp) {
  struct Case {
    int64_t value;
    int32_t count;
    std::string shown;  // upper case for a bright digit, "o" for a dim zero
  };
  // Values are clamped to what the digits can show: 150 in two places gives 99, and -3 gives 0.
  // Only leading zeros are dim, so the last digit stays bright even for 0, and so does the zero
  // inside 907. No places draw nothing.
  const Case cases[] = {{7, 3, "oo7"}, {0, 3, "oo0"}, {150, 2, "99"}, {-3, 2, "o0"}, {907, 3, "907"}, {7, 0, ""}};
  const Texture bright = Art::texture("font_sm");
  for (const Case& c : cases) {
    canvas.forget();
    Art::digits(canvas, c.value, c.count, {3, 4});
    std::string shown;
    float x = 3;
    for (const Call& draw : texture_draws()) {
      EXPECT_EQ(draw.destination.x, x) << c.value;
      x += 4;
      // A digit counts as dim if it uses another texture or another tint than plain white, so
      // either way of dimming is accepted.
      const bool dim = !(draw.texture == bright) || draw.color != WHITE;
      const float glyph_x = draw.source.x;
      // 10, 14 and 18 are the source columns of 0, 7 and 9, the digits this font has.
      const char digit = glyph_x == 10 ? '0' : glyph_x == 14 ? '7' : '9';
      shown += dim && digit == '0' ? 'o' : digit;
    }
    EXPECT_EQ(shown, c.shown) << c.value << " in " << c.count;
  }
}

TEST_F(ArtTest, PlatesAreBevelledFillsThatNeverTouchTheCorners) {
  // The body is inset by one pixel on each side, giving {11, 21, 6, 1}. The top, bottom, left and
  // right edges follow, each stopping a pixel short of the corners. At this height there is no
  // room for an inner bevel, so five fills remain.
  Art::draw_plate(canvas, {10, 20, 8, 3});
  EXPECT_EQ(fills(),
            (std::vector<RectF>{{11, 21, 6, 1}, {11, 20, 6, 1}, {11, 22, 6, 1}, {10, 21, 1, 1}, {17, 21, 1, 1}}));
  EXPECT_EQ(canvas.calls()[0].color, Art::UI_PLATE);
  EXPECT_EQ(canvas.calls()[1].color, Art::UI_INK);

  canvas.forget();
  Art::draw_plate(canvas, {0, 0, 12, 12}, true, true, 0.5f);
  const std::vector<RectF> pressed = fills();
  // One body, four edges and four bevel lines make 9 fills; four rivets of three fills each
  // follow.
  ASSERT_EQ(pressed.size(), 9u + 4 * 3);
  EXPECT_EQ(pressed[5], (RectF{1, 1, 10, 1}));
  EXPECT_EQ(pressed[6], (RectF{1, 2, 1, 8}));
  EXPECT_EQ(pressed[7], (RectF{1, 10, 10, 1}));
  EXPECT_EQ(pressed[8], (RectF{10, 2, 1, 8}));
  EXPECT_EQ(canvas.calls()[0].color, Art::UI_PLATE_DOWN.with_alpha(0.5f));
  // A pressed plate has the dark colour on its upper bevel, where a raised one has the light
  // colour, as the last plate of this test shows.
  EXPECT_EQ(canvas.calls()[5].color, Art::UI_EDGE_LO.with_alpha(0.5f));
  EXPECT_EQ(canvas.calls()[7].color, Art::UI_EDGE_DOWN.with_alpha(0.5f));
  EXPECT_EQ(pressed[9], (RectF{3, 3, 2, 2}));
  EXPECT_EQ(canvas.calls()[9].color, Art::UI_RIVET_LO.with_alpha(0.5f));
  EXPECT_EQ(canvas.calls()[10].color, Art::UI_RIVET_HI.with_alpha(0.5f));
  EXPECT_EQ(pressed[11], (RectF{4, 4, 1, 1}));
  // The fourth rivet begins at fill 9 + 3 * 3 = 18. It mirrors the first: 12 - 3 - 2 = 7.
  EXPECT_EQ(pressed[18], (RectF{7, 7, 2, 2}));

  canvas.forget();
  // Rivets are asked for, but a plate 11 wide is too narrow and goes without them.
  Art::draw_plate(canvas, {0, 0, 11, 12}, false, true);
  EXPECT_EQ(fills().size(), 9u);
  EXPECT_EQ(canvas.calls()[5].color, Art::UI_EDGE_HI);
  EXPECT_EQ(canvas.calls()[7].color, Art::UI_EDGE_LO);
}

TEST_F(ArtTest, PlatesTooSmallForAFillSkipIt) {
  // With a width of 1 the body, top and bottom vanish, and the left and right edges fall on the
  // same column, which gives two equal fills. The 2 by 2 plate is nothing but corners and draws
  // nothing.
  Art::draw_plate(canvas, {0, 0, 1, 5});
  Art::draw_plate(canvas, {0, 0, 2, 2});
  Art::draw_plate(canvas, {0, 0, -4, 6});
  for (const RectF& rect : fills()) EXPECT_TRUE(rect.w > 0 && rect.h > 0) << rect.w << "x" << rect.h;
  // A negative width leaves only the two sides, each one pixel wide.
  EXPECT_EQ(fills(), (std::vector<RectF>{{0, 1, 1, 3}, {0, 1, 1, 3}, {0, 1, 1, 4}, {-5, 1, 1, 4}}));
}

}  // namespace
}  // namespace game
