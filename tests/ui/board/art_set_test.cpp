/*
 * Sweeps the packaged art through Art and checks that the entries named here exist and have usable
 * sizes, frames and durations. Art is reached through static calls, so its data is shared state:
 * it is pointed at the packaged data before each test and its cache is cleared afterwards. Several
 * limits come from BoardRenderer's constants, so changing one of those can fail a test here
 * although no art has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_log.hpp"
#include "ui/board/art.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/kit_sheet.hpp"

namespace game {
namespace {

// The packaged art that the build generates, swept whole.
class ArtSetTest : public ::testing::Test {
 protected:
  void SetUp() override { Art::use_data(PackagedData::beside_executable()); }
  void TearDown() override { Art::clear_cache(); }

  // Collects the errors reported while a test runs, which lets the sweep demand that there are
  // none.
  ErrorLogCapture log;
};

TEST_F(ArtSetTest, EveryEntryLiesInsideALoadedTexture) {
  const std::vector<std::string> paths = KitSheet::entry_paths(Art::manifest());
  // Without a lower bound an empty list would pass, because the loop below would check nothing.
  ASSERT_GT(paths.size(), 40u);
  for (const std::string& path : paths) {
    const ArtEntry& entry = Art::entry(path);
    const Texture texture = Art::texture(entry.get_text("texture"));
    // Asserted, not just expected, since the bounds below are read from this texture.
    ASSERT_TRUE(texture) << path;
    EXPECT_GT(Art::size(entry).x, 0) << path;
    EXPECT_GT(Art::size(entry).y, 0) << path;
    // Each frame is checked, not just the first, because later frames lie further along the sheet.
    for (int32_t frame = 0; frame < Art::frames(entry); ++frame) {
      const Rect rect = Art::frame_rect(entry, frame);
      EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= texture.width() &&
                  rect.y + rect.h <= texture.height())
          << path << " frame " << frame;
    }
  }
  // An entry that is missing or has a number out of range is replaced by an empty one and
  // reported, so a silent log means that no such fallback took place.
  EXPECT_TRUE(log.texts().empty());
}

TEST_F(ArtSetTest, HoldsTheEntriesTheBoardDrawsWithTheirSizes) {
  struct Required {
    const char* path;
    int32_t w, h;  // 0: any size
    int32_t min_frames;
  };
  // The wall sizes belong together: a cap of 6 and a face of 18 rows recur as the heights of
  // top_v_s and top_v_n, and two end pieces of 5 make up the 10 px width of top_v. Change them as
  // a set.
  const Required required[] = {
      {"floor.tile", 32, 32, 5},
      {"walls.cap_h", 32, 6, 1},
      {"walls.face_h", 32, 18, 1},
      {"walls.top_v", 10, 32, 1},
      {"walls.top_v_s", 10, 6, 1},
      {"walls.top_v_n", 10, 18, 1},
      {"walls.cap_end_e", 5, 6, 1},
      {"walls.cap_end_w", 5, 6, 1},
      {"walls.face_end_e", 5, 18, 1},
      {"walls.face_end_w", 5, 18, 1},
      {"stairs.entrance", 0, 0, 1},
      {"stairs.up", 0, 0, 1},
      {"stairs.open", 0, 0, 1},
      {"stairs.sealed", 0, 0, 1},
      {"stairs.locked", 0, 0, 1},
      {"chest.closed", 0, 0, 1},
      {"chest.open", 0, 0, 1},
      {"key.pickup", 0, 0, 1},
      {"objects.crate", 0, 0, 1},
      {"objects.crate.shadow", 0, 0, 1},
      {"objects.pit.crack", 32, 32, 1},
      {"objects.pit.hole", 32, 32, 1},
      {"objects.spike_trap.armed", 32, 32, 1},
      {"objects.spike_trap.trigger", 32, 32, 2},
      {"objects.spike_trap.sprung", 32, 32, 1},
      {"items.shadow", 0, 0, 1},
      {"items.coin", 0, 0, 1},
      {"items.heart_full", 0, 0, 1},
      {"items.armor", 0, 0, 1},
      {"items.potion", 0, 0, 1},
      {"items.elixir", 0, 0, 1},
      {"tiles32.medallion_whole", 0, 0, 1},
      {"tiles32.medallion_half_a", 0, 0, 1},
      {"actors.fighter.dead", 0, 0, 1},
  };
  for (const Required& r : required) {
    // Must come before Art::entry, which would answer a missing path with an empty entry and a
    // confusing size mismatch.
    ASSERT_TRUE(Art::has_entry(r.path)) << r.path;
    const ArtEntry& entry = Art::entry(r.path);
    if (r.w > 0) {
      EXPECT_EQ(Art::size(entry), (Point{r.w, r.h})) << r.path;
    }
    EXPECT_GE(Art::frames(entry), r.min_frames) << r.path;
  }
  // An entry without fps has a duration of 0 and stays on its first frame, so this proves that the
  // trigger really animates.
  EXPECT_GT(Art::duration(Art::entry("objects.spike_trap.trigger")), 0.0);
}

TEST_F(ArtSetTest, EveryActorHasAShadowAFlashAndAShortIdleLoop) {
  for (const char* kind : {"fighter", "goblin", "skelly", "archer", "wizard", "halbrand", "necromancer", "warden"}) {
    const std::string base = std::string("actors.") + kind;
    EXPECT_TRUE(Art::has_entry(base + ".shadow")) << kind;
    const ArtEntry& idle = Art::entry(base + ".idle");
    EXPECT_GE(Art::frames(idle), 2) << kind;
    EXPECT_LE(Art::frames(idle), 4) << kind;
    EXPECT_GT(Art::duration(idle), 0.0) << kind;
    EXPECT_TRUE(idle.get_bool("loop")) << kind;
    // The flash covers exactly what the idle pose covers.
    const ArtEntry& flash = Art::entry(base + ".flash");
    // With the same size and offset, both poses cover the same pixels when drawn at the same cell.
    EXPECT_EQ(Art::size(flash), Art::size(idle)) << kind;
    EXPECT_EQ(Art::offset(flash), Art::offset(idle)) << kind;
  }
}

TEST_F(ArtSetTest, BossesStandLargerThanACellWithPosesLongEnoughToBeSeen) {
  for (const char* kind : {"halbrand", "necromancer", "warden"}) {
    const std::string base = std::string("actors.") + kind;
    // 32 is the width of a cell, so a boss has to reach beyond its own.
    EXPECT_GT(Art::size(Art::entry(base + ".idle")).x, 32) << kind;
    const double hurt = Art::duration(Art::entry(base + ".hurt"));
    EXPECT_GT(hurt, 0.0) << kind;
    // The hurt animation has to be over by the end of HURT_HOLD.
    EXPECT_LE(hurt, BoardRenderer::HURT_HOLD) << kind;
    const ArtEntry& death = Art::entry(base + ".death");
    EXPECT_FALSE(death.get_bool("loop")) << kind;
    // The bounds are in seconds and hold for each boss, so a death can't flash past or drag on.
    EXPECT_GE(Art::duration(death), 0.4) << kind;
    EXPECT_LE(Art::duration(death), 0.8) << kind;
  }
  // The summon may end exactly at NECRO_RISE_AT, but the warden's lob has to last beyond
  // WD_LOB_RELEASE.
  EXPECT_GE(Art::duration(Art::entry("actors.necromancer.summon")), BoardRenderer::NECRO_RISE_AT);
  EXPECT_GT(Art::duration(Art::entry("actors.halbrand.summon")), 0.0);
  EXPECT_GT(Art::duration(Art::entry("actors.warden.lob")), BoardRenderer::WD_LOB_RELEASE);
}

TEST_F(ArtSetTest, PipsFitTheirPitchAndPlateAndEveryWallDecorationHangsOnTheFace) {
  for (const char* pip : {"hud.enemy_life.full", "hud.enemy_life.armored", "hud.enemy_life.half"}) {
    const Point size = Art::size(Art::entry(pip));
    // Strictly less than the pitch, so that pips placed PIP_W apart keep at least one empty pixel
    // between them.
    EXPECT_LT(size.x, BoardRenderer::PIP_W) << pip;
    EXPECT_LE(size.y, 8) << pip;
  }
  // A half pip ends its plate without the plate's closing margin.
  EXPECT_LE(Art::size(Art::entry("hud.enemy_life.half")).x, BoardRenderer::PIP_W - 4);
  // The cobweb is added by hand to the kinds that BoardRenderer lists, so that it meets the same
  // rules.
  std::vector<std::string_view> kinds(BoardRenderer::WALL_DECOR_KINDS.begin(), BoardRenderer::WALL_DECOR_KINDS.end());
  kinds.push_back("cobweb");
  for (const std::string_view kind : kinds) {
    const std::string path = "wall_decor." + std::string(kind);
    ASSERT_TRUE(Art::has_entry(path)) << path;
    const ArtEntry& entry = Art::entry(path);
    // Together with the next check this keeps the picture below the wall's top and cap and above
    // the lower edge of the cell. Offsets count from the cell's upper left corner.
    EXPECT_GE(Art::offset(entry).y, WALL_TOP + WALL_CAP) << path;
    EXPECT_LE(Art::offset(entry).y + Art::size(entry).y, BoardRenderer::CELL) << path;
  }
}

TEST_F(ArtSetTest, EveryEffectTheBoardPlaysRunsOnceForAWhileOverItsCell) {
  for (const char* name : {"poof", "slash", "big_slash", "dust_up", "dust_side", "item_pickup", "fall", "necro_sink",
                           "necro_summon", "enemy_dead", "blast", "rockfall", "critical"}) {
    const std::string path = std::string("effects.") + name;
    const ArtEntry& entry = Art::entry(path);
    EXPECT_GE(Art::frames(entry), 4) << path;
    EXPECT_LE(Art::frames(entry), 8) << path;
    EXPECT_GT(Art::duration(entry), 0.0) << path;
    // A looping effect would start again instead of staying on its last frame.
    EXPECT_FALSE(entry.get_bool("loop")) << path;
    // Exactly one cell in size.
    EXPECT_EQ(Art::size(entry), (Point{32, 32})) << path;
  }
  // The fall keeps to the same 0.4 to 0.8 s as the boss deaths above.
  EXPECT_GE(Art::duration(Art::entry("effects.fall")), 0.4);
  EXPECT_LE(Art::duration(Art::entry("effects.fall")), 0.8);
  EXPECT_TRUE(Art::has_entry("effects.alert_icon"));
  EXPECT_EQ(Art::size(Art::entry("effects.arrow")), (Point{32, 32}));
}

TEST_F(ArtSetTest, EveryFontHasTheCapitalsDigitsAndSignsWithDigitsOfOneWidth) {
  // The space at the end belongs to the set and is looked up like the other characters.
  const std::string needed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-/!?:,.' ";
  for (const char* key : {"font_sm", "font_sm_off", "font_lg", "font_lg_off", "font_black"}) {
    const BitmapFont& font = Art::font(key);
    // A font and its texture share one key.
    const Texture texture = Art::texture(key);
    ASSERT_TRUE(texture) << key;
    for (char character : needed) {
      const Glyph* glyph = font.find(static_cast<char32_t>(character));
      ASSERT_NE(glyph, nullptr) << key << " " << character;
      EXPECT_LE(glyph->rect.x + glyph->rect.w, texture.width()) << key << " " << character;
      EXPECT_LE(glyph->rect.y + glyph->rect.h, texture.height()) << key << " " << character;
      // Only the space may be a glyph that the kit leaves undrawn.
      EXPECT_EQ(glyph->rect.w > 1, character != ' ') << key << " '" << character << "'";
    }
    // With equal digits a number keeps its width while its value changes. The digit 0 sets the
    // measure for the other nine.
    const int32_t digit = Art::text_width(key, "0");
    for (char character = '1'; character <= '9'; ++character) {
      EXPECT_EQ(Art::text_width(key, std::string(1, character)), digit) << key << " " << character;
    }
  }
}

}  // namespace
}  // namespace game
