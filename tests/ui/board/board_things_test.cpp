/*
 * Draws one thing at a time in cell (1, 1) and compares the recorded draws, written as short texts
 * of art path, frame and place, with the expected ones. Things are drawn in two passes, a flat one
 * for what lies on the ground and an upright one for what stands on it, and some kinds take part
 * in both. Pits and door badges have draw calls of their own. The board's clock and its timers for
 * traps and holes decide the frame, while a picture from memory stands still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/text_form.hpp"
#include "core/rules/run.hpp"
#include "drawn_art.hpp"
#include "platform/recording_canvas.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

using testkit::drawn_art;
using Strings = std::vector<std::string>;

// The entries drawn_art is given to name the recorded draws by. Rubble is made of plain rectangles
// and comes back as "fill".
const std::vector<std::string_view> THING_ART = {
    "stairs.entrance", "stairs.up", "stairs.open", "stairs.locked", "stairs.sealed", "objects.spike_trap.armed",
    "objects.spike_trap.trigger", "objects.spike_trap.sprung", "objects.crate", "objects.crate.shadow",
    "chest.closed", "items.shadow", "items.coin", "items.potion", "key.pickup", "tiles32.medallion_whole",
    "tiles32.medallion_half_a", "objects.pit.crack", "objects.pit.hole"};

// Where the entry goes in cell (1, 1) with the origin at 0: its offset added, or at the corner.
std::string at_cell(std::string_view path, int32_t frame, bool with_offset = true) {
  // The corner of cell (1, 1) is at (32, 32), so an entry with an offset of (-2, 3) would read
  // "@30,35".
  const Point offset = with_offset ? Art::offset(Art::entry(path)) : Point{};
  return std::string(path) + "#" + std::to_string(frame) + "@" + std::to_string(32 + offset.x) + "," +
         std::to_string(32 + offset.y);
}

class BoardThingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Art::use_data(PackagedData::beside_executable());
    board.bind(run, false);
  }
  void TearDown() override { Art::clear_cache(); }

  // With live set to false the snapshot is drawn as the memory shows it, without the clock or the
  // timers.
  Strings flat(const ThingSnapshot& snapshot, bool live = true) {
    RecordingCanvas canvas;
    board.draw_flat_thing(canvas, CELL, {}, snapshot, live);
    return drawn_art(canvas, THING_ART);
  }
  Strings upright(const ThingSnapshot& snapshot, bool live = true) {
    RecordingCanvas canvas;
    board.draw_upright_thing(canvas, CELL, {}, snapshot, live);
    return drawn_art(canvas, THING_ART);
  }

  static constexpr Point CELL{1, 1};
  // Declared before the board, which keeps pointing into the run once it is bound and so should be
  // destroyed first.
  game::Run run{21};
  BoardRenderer board;
};

TEST_F(BoardThingsTest, FlatThingsDrawTheirArtByKindAndState) {
  struct Row {
    ThingSnapshot snapshot;
    bool key_held;
    Strings drawn;
  };
  // A crate and its rubble leave just their shadow to this pass, whatever the rubble's value,
  // since their bodies are upright. The same stairs are locked or open depending on whether the
  // key is held. A chest and an empty snapshot draw nothing here.
  const Row rows[] = {
      {{{"kind", "door"}}, false, {at_cell("stairs.entrance", 0)}},
      {{{"kind", "arrive"}}, false, {at_cell("stairs.up", 0)}},
      {{{"kind", "stairs"}}, false, {at_cell("stairs.locked", 0)}},
      {{{"kind", "stairs"}}, true, {at_cell("stairs.open", 0)}},
      {{{"kind", "trap"}, {"sprung", false}}, false, {at_cell("objects.spike_trap.armed", 0, false)}},
      {{{"kind", "trap"}, {"sprung", true}}, false, {at_cell("objects.spike_trap.sprung", 0, false)}},
      {{{"kind", "crate"}}, false, {at_cell("objects.crate.shadow", 0)}},
      {{{"kind", "rubble"}, {"value", 2}}, false, {at_cell("objects.crate.shadow", 0)}},
      {{{"kind", "chest"}}, false, {}},
      {{}, false, {}},
  };
  for (const Row& row : rows) {
    // Set for each row, since all rows share one board and a held key would carry over.
    board.key_held = row.key_held;
    EXPECT_EQ(flat(row.snapshot), row.drawn) << text_form(Value(row.snapshot));
  }
}

TEST_F(BoardThingsTest, ASpikeTrapFollowsItsTriggerTimeOverWhatTheRunSays) {
  const ThingSnapshot sprung{{"kind", "trap"}, {"sprung", true}};
  // The timer is stored under the cell's index. Its time is still to come, so the trap has to look
  // armed although the run already counts it as sprung.
  board._trap_t[run.maze.idx(CELL)] = board.now + 1.0;
  EXPECT_EQ(flat(sprung), Strings{at_cell("objects.spike_trap.armed", 0, false)});
  const ArtEntry& trigger = Art::entry("objects.spike_trap.trigger");
  // One frame's length past the trigger time, so the animation shows frame 1.
  board.now += 1.0 + 1.0 / trigger.get_real("fps");
  EXPECT_EQ(flat(sprung), Strings{at_cell("objects.spike_trap.trigger", 1, false)});
  // With the frame already shown, more than the whole animation has now passed and the sprung
  // picture stays.
  board.now += Art::duration(trigger);
  EXPECT_EQ(flat(sprung), Strings{at_cell("objects.spike_trap.sprung", 0, false)});
  // The memory's picture ignores the live timers.
  EXPECT_EQ(flat({{"kind", "trap"}, {"sprung", false}}, false), Strings{at_cell("objects.spike_trap.armed", 0, false)});
}

TEST_F(BoardThingsTest, UprightThingsDrawTheirArtItemsWithShadowsAndRubbleAsRocks) {
  const Strings coin = {at_cell("items.shadow", 0), at_cell("items.coin", 0)};
  struct Row {
    ThingSnapshot snapshot;
    Strings drawn;
  };
  // An item's shadow comes first, so that the item covers it, and a coin's value does not change
  // its picture. Rubble is held between one rock and three, three fills each: a value of 9 gives
  // the same 9 fills as no value. Stairs belong wholly to the flat pass.
  const Row rows[] = {
      {{{"kind", "chest"}}, {at_cell("chest.closed", 0)}},
      {{{"kind", "crate"}}, {at_cell("objects.crate", 0)}},
      {{{"kind", "piece"}}, {at_cell("tiles32.medallion_whole", 0)}},
      {{{"kind", "coin"}, {"value", 5}}, coin},
      {{{"kind", "potion"}}, {at_cell("items.shadow", 0), at_cell("items.potion", 0)}},
      {{{"kind", "key"}}, {at_cell("items.shadow", 0), at_cell("key.pickup", 0)}},
      // Each rock is a rim, a body and a lit top; none given is a whole pile, 0 still shows one rock.
      {{{"kind", "rubble"}}, Strings(9, "fill")},
      {{{"kind", "rubble"}, {"value", 0}}, Strings(3, "fill")},
      {{{"kind", "rubble"}, {"value", 2}}, Strings(6, "fill")},
      {{{"kind", "rubble"}, {"value", 9}}, Strings(9, "fill")},
      {{{"kind", "stairs"}}, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(upright(row.snapshot), row.drawn) << text_form(Value(row.snapshot));
}

TEST_F(BoardThingsTest, ItemsAnimateTogetherOnTheBoardClockAndHoldStillInMemory) {
  const ArtEntry& coin = Art::entry("items.coin");
  // Frame 1 is expected below, so the coin needs at least two frames.
  ASSERT_GT(Art::frames(coin), 1);
  board.now = 1.0 / coin.get_real("fps");
  // The frame follows from the board's clock alone, with no start time for each item, which keeps
  // all coins in step. The last draw is looked at because the shadow comes before it.
  EXPECT_EQ(upright({{"kind", "coin"}}).back(), at_cell("items.coin", 1));
  EXPECT_EQ(upright({{"kind", "coin"}}, false).back(), at_cell("items.coin", 0));
}

TEST_F(BoardThingsTest, RubbleRocksAreDrawnRimBodyAndTopInTheirOrder) {
  RecordingCanvas canvas;
  board.draw_upright_thing(canvas, CELL, {}, {{"kind", "rubble"}, {"value", 1}}, true);
  ASSERT_EQ(canvas.calls().size(), 3u);
  // The rim is 15 by 12, and the body lies one pixel inside it on all sides: 13 by 10 from (42,
  // 47). The lit top covers the first 3 rows of the body, so another order would hide it or lose
  // the rim.
  EXPECT_EQ(canvas.calls()[0].destination, (RectF{41, 46, 15, 12}));
  EXPECT_EQ(canvas.calls()[0].color, Art::UI_INK);
  EXPECT_EQ(canvas.calls()[1].destination, (RectF{42, 47, 13, 10}));
  EXPECT_EQ(canvas.calls()[1].color, BoardRenderer::RUBBLE_BODY);
  EXPECT_EQ(canvas.calls()[2].destination, (RectF{42, 47, 13, 3}));
  EXPECT_EQ(canvas.calls()[2].color, Art::UI_EDGE_HI);
}

TEST_F(BoardThingsTest, PitsShowTheirCrackOrTheCellsOwnHoleFrameAtTheCorner) {
  const int32_t index = run.maze.idx(CELL);
  // Put straight into the run's things, with no timer on the board, so the pit counts as open from
  // the start.
  run.things[index] = Thing::make(Thing::HOLE, CELL);
  RecordingCanvas canvas;
  board._draw_pit(canvas, CELL, {});
  EXPECT_EQ(drawn_art(canvas, THING_ART), Strings{at_cell("objects.pit.hole", board.hole_frame(CELL), false)});
  // The frame comes from the cell and the floor alone, so it holds from frame to frame.
  EXPECT_EQ(board.hole_frame(CELL), board.hole_frame(CELL));
  // Drops the calls recorded so far, or the hole would be listed again before the crack.
  canvas.forget();
  // While the time of the fall is still ahead the cell shows the crack, though the run already has
  // a hole there.
  board._hole_t[index] = board.now + 1.0;
  board._draw_pit(canvas, CELL, {});
  EXPECT_EQ(drawn_art(canvas, THING_ART), Strings{at_cell("objects.pit.crack", 0, false)});
}

TEST_F(BoardThingsTest, AKeyShownAsAMedallionHasNoShadow) {
  // A first floor with rooms: the medallion look, but no interiors to hold pieces.
  const game::Run rooms(5, true);
  board.bind(rooms, false);
  // Without the medallion look the key would be drawn as its usual pickup above a shadow, and the
  // line below would test something else.
  ASSERT_TRUE(board._key_medallion());
  EXPECT_EQ(upright({{"kind", "key"}}), Strings{at_cell("tiles32.medallion_whole", 0)});
}

// The badge's letters back from its pixels, row by row, "." where nothing is drawn.
Strings badge_pixels(const RecordingCanvas& canvas, Vec2 corner) {
  // Starts with six blank rows of six. Each call is taken as one pixel, whose column and row are
  // its distance from the badge's corner, and whose letter is looked up by colour. A pixel past
  // the right or bottom edge makes at() throw, which fails the test instead of being passed over.
  Strings rows(6, std::string(6, '.'));
  for (const RecordingCanvas::Call& call : canvas.calls()) {
    const auto column = static_cast<size_t>(call.destination.x - corner.x - BoardRenderer::DOOR_BADGE_AT.x);
    const auto row = static_cast<size_t>(call.destination.y - corner.y - BoardRenderer::DOOR_BADGE_AT.y);
    for (const BoardRenderer::GridColor& grid : BoardRenderer::GRID_COLORS) {
      if (grid.color == call.color) rows.at(row).at(column) = grid.letter;
    }
  }
  return rows;
}

TEST_F(BoardThingsTest, DoorBadgesShowTheirInteriorsState) {
  // The interior is tied to the door by CELL and has not been visited yet, which gives the badge
  // its plain face.
  run.interiors.push_back({7, 8, CELL, {0, 0}, false, false, false});
  RecordingCanvas canvas;
  board.draw_door_badge(canvas, CELL, {}, {{"kind", "door"}});
  EXPECT_EQ(badge_pixels(canvas, {32, 32}), (Strings{".IIII.", "IBBBBI", "IBBBBI", "IBBBBI", "IBBBBI", ".IIII."}));
  // Visited, with nothing kept inside: cleared, a tick on moss.
  run.interiors.back().visited = true;
  canvas.forget();
  board.draw_door_badge(canvas, CELL, {}, {{"kind", "door"}});
  // The B pixels left among the M ones make the tick: from column 1 in the fourth row down to
  // column 2 in the fifth, then up through column 3 to column 4 in the second.
  EXPECT_EQ(badge_pixels(canvas, {32, 32}), (Strings{".IIII.", "IMMMBI", "IMMMBI", "IBMBMI", "IMBMMI", ".IIII."}));
  canvas.forget();
  // The stairs the hero arrived by stand in the same cell as that interior's door, yet their kind
  // gets no badge.
  board.draw_door_badge(canvas, CELL, {}, {{"kind", "arrive"}});
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace game
