// The boss strip of each foe with its phase ticks and the Necromancer's clock, and the pointer toward him.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/bosses/necromancer.hpp"
#include "hud_fixture.hpp"
#include "named_boss.hpp"
#include "platform/recording_canvas.hpp"

namespace game {
namespace {

// A boss whose phases change after the given hit-point values.
class TickedBoss : public testkit::NamedBoss {
 public:
  TickedBoss(std::string foe, std::vector<int64_t> ticks) : NamedBoss(std::move(foe)), ticks_(std::move(ticks)) {
    hp = HP;
  }
  // The phase is one more than the number of ticks still below the hit points. With ticks {3, 6},
  // 7 or 8 hit points give 3, 4 to 6 give 2, and 3 or fewer give 1. A tick value itself already
  // belongs to the lower count, because the comparison is strict.
  int64_t phase_of(int64_t hp_left) const override {
    return 1 + std::count_if(ticks_.begin(), ticks_.end(), [hp_left](int64_t tick) { return hp_left > tick; });
  }

 private:
  // Hit-point values after which the phase changes. phase_of counts them, so their order does not
  // matter to it.
  std::vector<int64_t> ticks_;
};

// Reduces rectangles to their left edges, so a whole row of segments or ticks compares against one
// short list.
std::vector<float> lefts(const std::vector<RectF>& rects) {
  std::vector<float> out;
  for (const RectF& rect : rects) out.push_back(rect.x);
  return out;
}

using HudBossTest = testkit::HudFixture;

TEST_F(HudBossTest, EachFoesStripShowsItsNameItsPhaseTicksAndTheNecromancersClock) {
  // The loop variable is a std::string and not a const char*, so the comparisons with
  // "necromancer" below compare text instead of pointers.
  for (const std::string foe : {"halbrand", "warden", "necromancer"}) {
    SCOPED_TRACE(foe);
    show(testkit::fight_run(foe));
    // Taken after show(), which replaces the run and with it the boss; a reference from before
    // would dangle.
    const Boss& boss = *run->boss;
    EXPECT_EQ(hud.boss_strip_rect(), (RectF{0.0f, 302.0f, 180.0f, 18.0f}));
    std::string upper = boss.display_name();
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(hud.boss_name(), upper);
    EXPECT_EQ(hud.boss_has_clock(), foe == "necromancer");
    EXPECT_EQ(hud.boss_hp_shown(), boss.hp);
    const Hud::BossSegments parts = hud.boss_segments();
    // One segment stands for each hit point of the maximum. The check is an ASSERT because front()
    // and back() below need a non-empty list.
    ASSERT_EQ(parts.segments.size(), static_cast<size_t>(boss.max_hp()));
    EXPECT_EQ(parts.ticks.size(), boss.ticks().size());
    // The Necromancer's segments start at 20 to leave the left end of the strip to his clock; the
    // other foes start at 4.
    EXPECT_EQ(parts.segments.front().x, foe == "necromancer" ? 20.0f : 4.0f);
    EXPECT_LE(parts.segments.back().x + parts.segments.back().w, Hud::VIEW_W);
    if (foe == "necromancer") {
      // The downcast holds because this branch runs only for the run that was built with the
      // Necromancer as its foe.
      EXPECT_EQ(hud.boss_clock_shown(), static_cast<const Necromancer&>(boss).clock_left());
      // Keeps the equality above from passing with both clocks at zero.
      EXPECT_GT(hud.boss_clock_shown(), 0);
    } else {
      EXPECT_EQ(hud.boss_clock_shown(), 0);
    }
  }
}

// The stairs free the boss in the same turn; the strip is drawn through the closing wipe until the next floor binds.
TEST_F(HudBossTest, TheStripKeepsItsBossThroughTheWipeAfterTheRunFreesHim) {
  show(testkit::fight_run("necromancer"));
  // The shown values are copied out before the boss is freed, since there is nothing left to
  // compare with afterwards.
  const std::string name = hud.boss_name();
  const size_t segments = hud.boss_segments().segments.size();
  const int64_t hp = hud.boss_hp_shown();
  const int64_t clock = hud.boss_clock_shown();
  // This destroys the boss whose raw pointer show() gave to the HUD. The sync and the draw that
  // follow must therefore work from what the HUD has kept.
  run->boss.reset();
  hud.sync_all();
  RecordingCanvas canvas;
  tree.draw(canvas);
  EXPECT_EQ(hud.foe_shown(), "necromancer");
  EXPECT_EQ(hud.boss_name(), name);
  EXPECT_EQ(hud.boss_segments().segments.size(), segments);
  EXPECT_EQ(hud.boss_hp_shown(), hp);
  EXPECT_EQ(hud.boss_clock_shown(), clock);
  EXPECT_TRUE(hud.boss_has_clock());
}

TEST_F(HudBossTest, SegmentsWidenAtEveryPhaseChange) {
  TickedBoss halbrand("halbrand", {3, 6});
  // The boss goes straight to the HUD without a new run, so the layout follows this boss's ticks
  // alone.
  hud.set_boss(&halbrand);
  Hud::BossSegments parts = hud.boss_segments();
  // Left edges step by 21 inside a phase and by 23 across a tick: 46 to 69 after the third segment
  // and 111 to 134 after the sixth. The extra 2 px make room for the tick, which is 2 px wide.
  EXPECT_EQ(lefts(parts.segments), (std::vector<float>{4, 25, 46, 69, 90, 111, 134, 155}));
  EXPECT_EQ(lefts(parts.ticks), (std::vector<float>{66, 131}));
  EXPECT_EQ(parts.ticks.front(), (RectF{66.0f, 311.0f, 2.0f, 7.0f}));
  // The last segment runs from 155 to 174, which leaves 6 px to the right edge of the 180 px
  // strip.
  EXPECT_EQ(parts.segments.back().x + parts.segments.back().w, 174.0f);

  TickedBoss necromancer("necromancer", {2, 6});
  hud.set_boss(&necromancer);
  parts = hud.boss_segments();
  // With the clock on the left the step shrinks to 19, and to 21 across the ticks after segments
  // two and six: 39 to 60 and 117 to 138.
  EXPECT_EQ(lefts(parts.segments), (std::vector<float>{20, 39, 60, 79, 98, 117, 138, 157}));
  EXPECT_EQ(hud.boss_clock_rect(), (RectF{4.0f, 305.0f, 13.0f, 11.0f}));
}

TEST_F(HudBossTest, HitPointsFillTheSegmentsFromTheLeft) {
  show(testkit::fight_run("warden"));
  // Draws the whole tree afresh and counts the fills in BOSS_RED, so it measures what reaches the
  // canvas and not what the HUD stores.
  const auto red_segments = [this] {
    RecordingCanvas canvas;
    tree.draw(canvas);
    return std::count_if(canvas.calls().begin(), canvas.calls().end(), [](const RecordingCanvas::Call& call) {
      return call.kind == RecordingCanvas::Call::Kind::Fill && call.color == Hud::BOSS_RED;
    });
  };
  hud.set_boss_hp(5);
  EXPECT_EQ(red_segments(), 5);
  // Hit points outside the range are clamped: 99 reads back as the maximum, and -3 fills no
  // segment.
  hud.set_boss_hp(99);
  EXPECT_EQ(hud.boss_hp_shown(), run->boss->max_hp());
  hud.set_boss_hp(-3);
  EXPECT_EQ(red_segments(), 0);
  // The clock setter has its own limit: 12 goes in and Necromancer::CLOCK comes back, even though
  // the boss shown is the warden.
  hud.set_boss_clock(12);
  EXPECT_EQ(hud.boss_clock_shown(), Necromancer::CLOCK);
  // Once the fight is won the strip's rectangle is empty, and hit points set later no longer draw
  // anything.
  hud.set_boss_won(true);
  EXPECT_EQ(hud.boss_strip_rect(), RectF{});
  hud.set_boss_hp(5);
  EXPECT_EQ(red_segments(), 0);
}

TEST_F(HudBossTest, ThePointerSitsOnTheRimTowardTheTargetAndSlidesOffTheButtons) {
  // A boss floor: the strip shows and the buttons are lifted.
  TickedBoss necromancer("necromancer", {2, 6});
  hud.set_boss(&necromancer);
  hud.set_button_lift(Hud::boss_button_lift());
  // A negative amount shrinks the rectangle. The result spans 11 to 169 across and 43 to 291 down,
  // and the pointer's centre stays inside it.
  const RectF inner = Hud::grown(hud.pointer_area(), -(Hud::pointer_reach() + 1.0f));
  EXPECT_EQ(inner, (RectF{11.0f, 43.0f, 158.0f, 248.0f}));
  const Vec2 hero = {90.0f, 176.0f};
  struct Case {
    Vec2 to, at;
  };
  // The place is where the line from the hero to the target leaves the inner rectangle, rounded to
  // whole pixels. For (300, 330) the right edge comes first, after 79 of 210 px across, so y is
  // 176 + 154 * 79 / 210, about 233.9, and becomes 234. For (300, 400) the same sum gives about
  // 260, which the keep-out moves up to 250. A target on the hero himself has no direction and
  // yields the hero's own point.
  for (const Case& c : std::vector<Case>{
           {{90.0f, -40.0f}, {90.0f, 43.0f}},
           {{300.0f, 330.0f}, {169.0f, 234.0f}},
           // Onto the use button's keep-out on the right edge: up above it.
           {{300.0f, 400.0f}, {169.0f, 250.0f}},
           {{60.0f, 500.0f}, {79.0f, 291.0f}},
           // Onto the skill button's keep-out on the bottom edge: right past it.
           {{-100.0f, 500.0f}, {54.0f, 291.0f}},
           {{hero.x, hero.y}, {90.0f, 176.0f}},
       }) {
    EXPECT_EQ(Hud::pointer_place(hero, c.to, inner, hud.pointer_keepouts()), c.at) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(HudBossTest, ThePointerShowsOnlyWhileTheLivingNecromancerIsOffTheBoard) {
  show(testkit::fight_run("necromancer"));
  // Lies wholly above the view, from y -60 to -28.
  const RectF off_board = {60.0f, -60.0f, 32.0f, 32.0f};
  hud.set_boss_from({90.0f, 176.0f});
  hud.set_boss_target(off_board);
  ASSERT_TRUE(hud.boss_pointer().has_value());
  // The angle runs from the hero to the centre of the target: 60 + 16 = 76 across and -60 + 16 =
  // -44 down.
  EXPECT_FLOAT_EQ(hud.boss_pointer()->angle, std::atan2(-44.0f - 176.0f, 76.0f - 90.0f));
  hud.set_boss_target({60.0f, 100.0f, 32.0f, 32.0f});
  EXPECT_FALSE(hud.boss_pointer().has_value()) << "on the board";
  hud.set_boss_target({});
  EXPECT_FALSE(hud.boss_pointer().has_value()) << "no figure";
  hud.set_boss_target(off_board);
  hud.set_boss_hp(0);
  EXPECT_FALSE(hud.boss_pointer().has_value()) << "beaten, while his figure still stands";
  // Hit points are restored first, so the pause is the only reason left for hiding the pointer.
  hud.set_boss_hp(4);
  hud.set_paused(true);
  EXPECT_FALSE(hud.boss_pointer().has_value()) << "paused";
  hud.set_paused(false);
  show(testkit::fight_run("halbrand"));
  // The target is set again after the new run is bound, so that the foe and not a lost target
  // accounts for the missing pointer.
  hud.set_boss_target(off_board);
  EXPECT_FALSE(hud.boss_pointer().has_value()) << "another boss";
}

TEST_F(HudBossTest, ThePointerIsTheArrowheadTurnedTowardHimOutlinedInBlack) {
  show(testkit::fight_run("necromancer"));
  hud.set_boss_from({90.0f, 176.0f});
  hud.set_boss_target({140.0f, -80.0f, 32.0f, 32.0f});
  const std::optional<Hud::BossPointer> pointer = hud.boss_pointer();
  ASSERT_TRUE(pointer.has_value());
  RecordingCanvas canvas;
  tree.draw(canvas);
  std::vector<RecordingCanvas::Call> glyphs;
  for (const RecordingCanvas::Call& call : canvas.calls()) {
    // The arrowhead is picked out of all drawn textures by its 12 x 7 source rectangle.
    if (call.kind == RecordingCanvas::Call::Kind::Texture && call.source == RectF{0.0f, 0.0f, 12.0f, 7.0f}) {
      glyphs.push_back(call);
    }
  }
  // Four outline copies and the coloured one on top. ASSERT stops the test before back() and the
  // indexing could run past a shorter list.
  ASSERT_EQ(glyphs.size(), 5u);
  const Image& image = glyphs.back().texture.image();
  std::string row3, row0;
  for (int32_t x = 0; x < 12; ++x) {
    row0 += image.pixel(x, 0).a > 0 ? '#' : '.';
    row3 += image.pixel(x, 3).a > 0 ? '#' : '.';
  }
  // The top row has pixels only at the left end and the middle row reaches the right end, so the
  // unturned arrowhead points right, which is angle zero.
  EXPECT_EQ(row0, "##..........");
  EXPECT_EQ(row3, "...#########");
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(glyphs[i].color, Color::hex(0x000000)) << i;
  EXPECT_EQ(glyphs.back().color, Color::hex(0xf6d241));
  // The rectangle is centred on the origin, so the rotation turns the arrowhead about its middle
  // and the translation alone places it.
  EXPECT_EQ(glyphs.back().destination, (RectF{-6.0f, -3.5f, 12.0f, 7.0f}));
  const Transform& turned = glyphs.back().transform;
  // Without a pulse the scale is 1, so the matrix holds the bare cosine and sine.
  EXPECT_NEAR(turned.a, std::cos(pointer->angle), 1e-5);
  EXPECT_NEAR(turned.b, std::sin(pointer->angle), 1e-5);
  EXPECT_EQ((Vec2{turned.tx, turned.ty}), pointer->at);
}

TEST_F(HudBossTest, APulseSwellsThePointerTwiceInSixTenthsOfASecond) {
  EXPECT_EQ(hud.pointer_scale(), 1.0f);
  hud.pulse_boss_pointer();
  // Starting the pulse does not jump the scale; it swells from 1 as frames pass, peaks at 0.15 s
  // and 0.45 s, and is back at 1 in between at 0.3 s.
  EXPECT_EQ(hud.pointer_scale(), 1.0f);
  frame(0.15);
  EXPECT_NEAR(hud.pointer_scale(), 1.25f, 1e-4);
  frame(0.15);
  EXPECT_NEAR(hud.pointer_scale(), 1.0f, 1e-4);
  frame(0.15);
  EXPECT_NEAR(hud.pointer_scale(), 1.25f, 1e-4);
  // Brings the total to 0.61 s, just past the end, so the scale is exactly 1 and needs no
  // tolerance.
  frame(0.16);
  EXPECT_EQ(hud.pointer_scale(), 1.0f);
}

}  // namespace
}  // namespace game
