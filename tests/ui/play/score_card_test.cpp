// The score card's texts for each kind of ending, its buttons, its arming and copy confirmation on the card's
// own clock, and the seal wheel's wedges.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "platform/recording_canvas.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/art.hpp"
#include "ui/play/score_card.hpp"

namespace game {
namespace {

using Row = ScoreCard::Row;
using Rows = std::vector<Row>;
using Texts = std::vector<std::string>;
using Kind = RecordingCanvas::Call::Kind;

// The tree owns the card and the fixture keeps a reference. The tree must be declared first,
// because the card is added to it while the members are being set up.
class ScoreCardTest : public ::testing::Test {
 protected:
  ScoreCardTest() : card(tree.root().add<ScoreCard>()) { Art::use_data(PackagedData::beside_executable()); }
  // The art cache is shared by the whole process, so it is emptied to keep one test's art from
  // reaching the next.
  ~ScoreCardTest() override { Art::clear_cache(); }

  SceneTree tree;
  ScoreCard& card;
};

// The score matches the rows it should produce: 40 explored + 5 bonus + 3 kills * 2 + 10 coins =
// 61.
const Dict DEATH{{"score", 61},    {"explored", 40}, {"full_floors", 1}, {"full_bonus", 5}, {"kills", 3},
                 {"coins", 10},    {"floor", 2},     {"seed", 123456},   {"banked", 7}};

// The cards are shown one after another on the same object, so a value left over from an earlier
// ending would show up. The floor gets a total, as in 3/6, where the ending carries floors, and
// stands alone otherwise.
TEST_F(ScoreCardTest, EachEndingReadsItsTitleRowsFloorAndBanking) {
  card.show_card(DEATH);
  EXPECT_EQ(card.title_lines(), Texts{"PERISHED"});
  EXPECT_EQ(card.rows(), (Rows{{"EXPLORED", 40}, {"FULL FLOORS 1", 5}, {"KILLS 3 x2", 6}, {"COINS", 10}}));
  EXPECT_EQ(card.banked_text(), "+7");
  EXPECT_EQ(card.floor_text(), "2");
  EXPECT_EQ(card.seal_text(), "");

  card.show_card({{"score", 12}, {"kills", 1}, {"fight", "halbrand"}, {"cleared", true}, {"floor", 1}});
  EXPECT_EQ(card.title_lines(), Texts{"CLEARED"});
  EXPECT_EQ(card.banked_text(), "") << "a fight banks nothing";
  // Kills are still the third row although this ending names no explored or full floors, so
  // missing values do not remove their rows.
  EXPECT_EQ(card.rows()[2], (Row{"KILLS 1 x2", 2}));

  card.show_card({{"floor", 3}, {"adventure", "warden"}, {"floors", 6}, {"cleared", false}, {"banked", 0}});
  EXPECT_EQ(card.title_lines(), Texts{"PERISHED"});
  EXPECT_EQ(card.floor_text(), "3/6");
  // A banked 0 is written out as +0, unlike the empty text of the fight above.
  EXPECT_EQ(card.banked_text(), "+0");
  EXPECT_FALSE(card.adventure_won());

  card.show_card({{"floor", 2}, {"tutorial", "basics"}, {"floors", 4}, {"cleared", true}});
  EXPECT_EQ(card.floor_text(), "2/4");
  // A cleared tutorial gets the plain title; the two-line one belongs to a won adventure.
  EXPECT_EQ(card.title_lines(), Texts{"CLEARED"});

  card.show_card({});
  EXPECT_EQ(card.floor_text(), "1") << "a missing floor reads as 1";
  EXPECT_EQ(card.rows()[0], (Row{"EXPLORED", 0}));
}

TEST_F(ScoreCardTest, AWonAdventureNamesItsSealAndSaysNewOnlyTheFirstTime) {
  card.show_card({{"adventure", "necromancer"}, {"cleared", true}, {"seal", "necromancer"}, {"seal_new", true},
                  {"seals", Array{"necromancer"}}, {"floors", 6}, {"floor", 6}});
  EXPECT_TRUE(card.adventure_won());
  EXPECT_EQ(card.title_lines(), (Texts{"ADVENTURE", "CLEARED"}));
  // The seal text uses a display name, which need not resemble the key: necromancer reads as
  // ZERIE.
  EXPECT_EQ(card.seal_text(), "ZERIE'S SEAL");
  EXPECT_TRUE(card.seal_new());
  card.show_card({{"adventure", "halbrand"}, {"cleared", true}, {"seal", "halbrand"}, {"seal_new", false}});
  EXPECT_EQ(card.seal_text(), "HALBRAND'S SEAL");
  EXPECT_FALSE(card.seal_new());
}

TEST_F(ScoreCardTest, ButtonsAreFoundWithinTheirMarginOnlyWhileShown) {
  EXPECT_EQ(card.button_at({12.0f, 237.0f}), "");
  card.show_card(DEATH);
  const RectF restart = ScoreCard::restart_rect();
  // An empty rectangle would make the press on its centre below meaningless, so the test stops
  // here.
  ASSERT_GT(restart.w, 0.0f);
  EXPECT_EQ(restart.x, 69.0f);
  EXPECT_EQ(card.button_at({12.0f, 237.0f}), "copy");
  // Together with the next check this fixes the left edge of the touch area between x = 7 and x =
  // 8.
  EXPECT_EQ(card.button_at({8.0f, 236.0f}), "copy");
  EXPECT_EQ(card.button_at({7.0f, 236.0f}), "");
  EXPECT_EQ(card.button_at({171.0f, 255.0f}), "menu");
  EXPECT_EQ(card.button_at({restart.x + restart.w / 2.0f, restart.y + restart.h / 2.0f}), "restart");
  EXPECT_EQ(card.button_at({90.0f, 150.0f}), "");
  card.hide_card();
  EXPECT_EQ(card.button_at({12.0f, 237.0f}), "");
  EXPECT_TRUE(card.card().empty());
}

// Arming needs 0.6 s: not yet after 0.5, done after 0.1 more. Showing a card again resets both the
// arming and the held button.
TEST_F(ScoreCardTest, ItArmsAfterSixTenthsAndCopiedTurnsBackAfterASecondAndAHalf) {
  card.show_card(DEATH);
  card.set_held("menu");
  tree.frame(0.5);
  EXPECT_FALSE(card.armed());
  tree.frame(0.1);
  EXPECT_TRUE(card.armed());
  card.show_card(DEATH);
  EXPECT_FALSE(card.armed()) << "a new card arms anew";
  EXPECT_EQ(card.held(), "");

  EXPECT_EQ(card.copy_label(), "COPY");
  card.show_copied();
  tree.frame(1.0);
  // The second copy restarts the 1.5 s. After 1.4 s more, 2.4 s since the first copy, the label
  // must still read COPIED, and 0.1 s later it turns back.
  card.show_copied();
  tree.frame(1.4);
  EXPECT_EQ(card.copy_label(), "COPIED") << "the last copy counts";
  tree.frame(0.1);
  EXPECT_EQ(card.copy_label(), "COPY");
}

// The calls of one kind, in order.
std::vector<RecordingCanvas::Call> of_kind(const RecordingCanvas& canvas, Kind kind) {
  std::vector<RecordingCanvas::Call> found;
  for (const auto& call : canvas.calls()) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

// The angle is in radians from the x axis. Since y grows downwards on the canvas, -90 degrees
// points up and angles grow clockwise.
double angle_from(Vec2 origin, Vec2 point) { return std::atan2(point.y - origin.y, point.x - origin.x); }

TEST(SealWheel, WedgesFollowTheProfilesOrderAndTheRingedOneGetsItsRim) {
  RecordingCanvas canvas;
  // Given in the opposite order to the wedges, to show that the wheel keeps its own order of
  // halbrand, necromancer, warden.
  const std::vector<std::string> held{"warden", "halbrand"};
  ScoreCard::draw_seal(canvas, {90.0f, 111.0f}, 16.0f, held, "warden");
  const auto wedges = of_kind(canvas, Kind::Polygon);
  ASSERT_EQ(wedges.size(), 3u);
  EXPECT_EQ(wedges[0].color, Art::UI_GOLD) << "halbrand, held";
  EXPECT_EQ(wedges[1].color, Art::UI_PLATE_DOWN.with_alpha(0.85f)) << "necromancer, not held";
  EXPECT_EQ(wedges[2].color, Art::UI_GOLD) << "warden, held";

  // Each wedge starts at its origin, a pixel out along its middle and on a pixel's centre, then 13 rim points.
  const std::vector<Vec2> origins{{91.5f, 111.5f}, {90.5f, 112.5f}, {89.5f, 111.5f}};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(wedges[i].points.size(), 14u);
    EXPECT_EQ(wedges[i].points[0], origins[i]) << i;
    // Each wedge spans 120 degrees, so they begin at -90, 30 and 150. All three lie within the
    // range of atan2, so no wrapping is needed before comparing.
    const double a0 = (-90.0 + 120.0 * static_cast<double>(i)) * std::numbers::pi / 180.0;
    EXPECT_NEAR(angle_from(origins[i], wedges[i].points[1]), a0, 1e-5) << i;
  }

  // Held: the highlight inset 0.2 rad from each edge at radius 14, the dark outline, and for warden the rim.
  const auto lines = of_kind(canvas, Kind::Polyline);
  // Halbrand gives a highlight and an outline, necromancer an outline alone, warden again two, and
  // the rim comes last: 2 + 1 + 2 + 1 = 6. The indexes below rely on this order.
  ASSERT_EQ(lines.size(), 6u);
  const auto& highlight = lines[0];
  EXPECT_EQ(highlight.color, Art::UI_GOLD_HI);
  ASSERT_EQ(highlight.points.size(), 12u);
  EXPECT_NEAR(angle_from(origins[0], highlight.points.front()), -std::numbers::pi / 2 + 0.2, 1e-5);
  // The first wedge ends at -90 + 120 = 30 degrees, which is pi / 6, and the highlight stops 0.2
  // rad before it.
  EXPECT_NEAR(angle_from(origins[0], highlight.points.back()), std::numbers::pi / 6 - 0.2, 1e-5);
  EXPECT_NEAR(std::hypot(highlight.points[3].x - origins[0].x, highlight.points[3].y - origins[0].y), 14.0, 1e-4);
  EXPECT_EQ(lines[1].color, Art::UI_GOLD_LO);
  // The wedge's 14 points plus a return to the first.
  EXPECT_EQ(lines[1].points.size(), 15u) << "closed back to the origin";
  EXPECT_EQ(lines[2].color, Art::UI_EDGE_HI) << "the empty wedge's outline";
  const auto& rim = lines[5];
  EXPECT_EQ(rim.color, Art::UI_GOLD_HI);
  EXPECT_EQ(rim.points.size(), 16u);
  // The rim lies 1.5 outside the wheel's radius of 16, measured from the wedge's own shifted
  // origin and not from the centre of the wheel.
  EXPECT_NEAR(std::hypot(rim.points[0].x - origins[2].x, rim.points[0].y - origins[2].y), 17.5, 1e-4);
}

}  // namespace
}  // namespace game
