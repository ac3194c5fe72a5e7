/*
 * Lays decor out on real seeded floors and checks which pieces land on which cells, then how tiles
 * and patches are drawn. Most tests bind a BoardRenderer to a Run and compare the dictionaries it
 * gives back. The rule tests leave the renderer out and drive DecorScatter directly, where build
 * has to run before patches and props are read. The fixture points Art at the packaged data before
 * each test and clears its cache afterwards. The last test uses a hand-made catalogue and compares
 * hashes of the whole layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/rules/run.hpp"
#include "platform/recording_canvas.hpp"
#include "base/hash.hpp"
#include "base/text_form.hpp"
#include "ui/board/board_hash.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/decor_scatter.hpp"

namespace game {
namespace {

class BoardDecorTest : public ::testing::Test {
 protected:
  void SetUp() override { Art::use_data(PackagedData::beside_executable()); }
  void TearDown() override { Art::clear_cache(); }

  // Uses a fresh board for each call, so two equal results show that the look follows from the run
  // and not from something a renderer kept.
  static Dict decor_of(const game::Run& run) {
    BoardRenderer board;
    board.bind(run, false);
    return board.decor_cells();
  }

  // The entries under each kind are keyed by cell index, so this counts decorated cells, and a
  // cell with both a patch and a prop adds two. Both kinds must be present as dictionaries, since
  // the pointers are followed unchecked.
  static int64_t pieces_in(const Dict& cells) {
    int64_t count = 0;
    for (const char* kind : {"patch", "floor"}) count += static_cast<int64_t>(cells.get(kind).if_dict()->size());
    return count;
  }
};

TEST_F(BoardDecorTest, TheArrayHashIsTheMixedHashOfTheListsTextForm) {
  // The literal fixes the text form down to its quotes and the space after each comma; another
  // spacing would give other hashes and so other floors.
  EXPECT_EQ(array_hash({1, "decor", 2}), fmix32(fnv1a32("[1, \"decor\", 2]")));
  EXPECT_NE(array_hash({1, 2}), array_hash({2, 1}));
  // Modulo 1 leaves 0 whatever the hash is, which pins the lower end of the range.
  EXPECT_EQ(array_hash_mod({5}, 1), 0);
}

TEST_F(BoardDecorTest, EqualFloorsLookAlikeAndOtherSeedsDiffer) {
  const game::Run first(21);
  const game::Run again(21);
  const game::Run other(22);
  const Dict decor = decor_of(first);
  // Without a minimum of decor the equality below could hold between two empty layouts.
  EXPECT_GT(pieces_in(decor), 4);
  EXPECT_EQ(decor, decor_of(again));
  EXPECT_NE(decor, decor_of(other));
  BoardRenderer second;
  second.bind(first, false);
  EXPECT_EQ(second.decor_cells(), decor);
}

TEST_F(BoardDecorTest, PickingThingsUpAfterTurnsLeavesTheDecorAlone) {
  game::Run run(33);
  const Dict before = decor_of(run);
  ASSERT_FALSE(run.things.empty());
  // The turn counter moves and the first and last things go, then a new board is bound. The layout
  // has to match the earlier one, so it may not be worked out from what still lies on the floor.
  run.floor_turn = 5;
  run.things.erase(run.things.begin());
  run.things.erase(std::prev(run.things.end()));
  EXPECT_EQ(decor_of(run), before);
}

TEST_F(BoardDecorTest, StartStairsDoorsAndFirstThingsCarryNone) {
  for (int64_t seed = 1; seed <= 30; ++seed) {
    const game::Run run(seed, true, {}, "", 4, true, {}, {}, "adventure");
    BoardRenderer board;
    board.bind(run, false);
    // The cells that must stay bare are gathered before a turn is played, while the things still
    // lie where the floor put them.
    std::vector<Point> bare{run.maze.start, run.maze.stairs};
    bare.insert(bare.end(), run.maze.doors.begin(), run.maze.doors.end());
    for (const auto& [index, thing] : run.things) bare.push_back(thing.at);
    for (const Point cell : bare) {
      if (!run.maze.in_bounds(cell)) continue;
      const Dict decor = board.decor(cell);
      // A bare cell still answers with a pieces list, an empty one, and not with a missing key.
      EXPECT_EQ(decor.get("pieces"), Value(Array{})) << seed << " (" << cell.x << ", " << cell.y << ")";
    }
  }
}

TEST_F(BoardDecorTest, EnteringAndLeavingAnInteriorGivesTheSameDecorBack) {
  for (int64_t seed = 1; seed < 60; ++seed) {
    game::Run run(seed, true, {}, "", 4, true, {}, {}, "adventure");
    // Not every seed has an interior, so the loop goes on to the first that does, checks that one
    // and returns. Running out of seeds fails the test instead of passing it unchecked.
    if (run.interiors.empty()) continue;
    BoardRenderer board;
    board.bind(run, false);
    const Dict outside = board.decor_cells();
    Array events;
    ASSERT_TRUE(run.enter_interior(run.interiors.front().id, events));
    // The board is bound again after each change of floor, and only then is its decor read.
    board.bind(run, false);
    const Dict inside = board.decor_cells();
    // Inside, the salt must differ from seed, depth and a zero third part; with an equal salt the
    // interior would share its draws with the floor around it.
    EXPECT_NE(board.decor_salt(), (DecorSalt{run.seed_value, run.depth, 0}));
    ASSERT_TRUE(run.leave_interior(events));
    board.bind(run, false);
    EXPECT_EQ(board.decor_cells(), outside);
    EXPECT_NE(inside, outside);
    return;
  }
  FAIL() << "no seed gave an interior";
}

// Every rule of the scatter at once, over many floors: pieces inside their bounds, clear of the centre, no two
// pieces of a cell overlapping or alike, no repeat of a neighbour's piece, big pieces only first on even cells
// and no big prop over a big stain, and each unique piece once per level, away from the spawns.
TEST_F(BoardDecorTest, TheScatterKeepsItsRulesOnManyFloors) {
  const DecorCatalogue patch = DecorCatalogue::of_kind("patch");
  const DecorCatalogue prop = DecorCatalogue::of_kind("floor");
  // A catalogue with no unique pieces would leave the rules about them untested.
  ASSERT_FALSE(patch.uniques.empty());
  int64_t uniques_seen = 0;
  for (int64_t seed = 1; seed <= 12; ++seed) {
    const game::Run run(seed);
    const Maze& maze = run.maze;
    DecorScatter scatter(maze, {seed, 1, 0}, patch, prop);
    // The start is passed as the spawn that unique pieces have to keep away from, which is checked
    // per cell further down.
    scatter.build({}, {maze.start});
    for (const auto& [kind, laid, catalogue] : {std::tuple{DecorKind::PATCH, &scatter.patches(), &patch},
                                                std::tuple{DecorKind::PROP, &scatter.props(), &prop}}) {
      std::vector<int32_t> unique_cells;
      for (const auto& [index, pieces] : *laid) {
        const Point cell = maze.cell_at(index);
        for (size_t i = 0; i < pieces.size(); ++i) {
          const DecorPiece& piece = catalogue->pieces[static_cast<size_t>(pieces[i].piece)];
          // The piece's size goes into the bounds because a prop's room depends on its height when
          // a wall stands to the south. Room and box are both in pixels from the cell's own
          // corner.
          const Rect room = scatter.bounds(cell, kind, piece.size());
          const Rect box{pieces[i].at.x, pieces[i].at.y, piece.rect.w, piece.rect.h};
          EXPECT_TRUE(box.x >= room.x && box.y >= room.y && box.x + box.w <= room.x + room.w &&
                      box.y + box.h <= room.y + room.h)
              << seed << " cell " << index;
          // One long side is enough to make a piece big. As big pieces sit only on cells with both
          // coordinates even, two of the same kind are never in touching cells.
          const bool big = piece.rect.w > DecorScatter::DECOR_BIG || piece.rect.h > DecorScatter::DECOR_BIG;
          EXPECT_TRUE(!big || (i == 0 && cell.x % 2 == 0 && cell.y % 2 == 0)) << seed << " cell " << index;
          if (piece.unique) unique_cells.push_back(index);
          // Comparing only with earlier pieces covers each pair of the cell once.
          for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(pieces[i].piece, pieces[j].piece);
            const DecorPiece& other = catalogue->pieces[static_cast<size_t>(pieces[j].piece)];
            // Touching edges count as apart: a box at x 5 that is 8 wide ends at 13, and a piece
            // starting at 13 passes.
            const bool apart = box.x >= pieces[j].at.x + other.rect.w || pieces[j].at.x >= box.x + box.w ||
                               box.y >= pieces[j].at.y + other.rect.h || pieces[j].at.y >= box.y + box.h;
            EXPECT_TRUE(apart) << seed << " cell " << index;
          }
          // Unique pieces have their own limit per floor, so the neighbour rule is checked for
          // ordinary ones only.
          if (piece.unique) continue;
          for (const auto& [near_index, near_pieces] : *laid) {
            const Point near = maze.cell_at(near_index);
            // Neighbours are the eight cells around, diagonals included.
            if (near_index == index || std::abs(near.x - cell.x) > 1 || std::abs(near.y - cell.y) > 1) continue;
            for (const PlacedDecor& near_piece : near_pieces) {
              if (!catalogue->pieces[static_cast<size_t>(near_piece.piece)].unique) {
                EXPECT_NE(near_piece.piece, pieces[i].piece) << seed << " cells " << index << ", " << near_index;
              }
            }
          }
        }
      }
      for (const int32_t index : unique_cells) {
        const Point cell = maze.cell_at(index);
        // The larger of the two distances counts, so with a start at (4, 4) the cells from (3, 3)
        // to (5, 5) are all refused.
        EXPECT_GE(std::max(std::abs(cell.x - maze.start.x), std::abs(cell.y - maze.start.y)), 2);
      }
      uniques_seen += static_cast<int64_t>(unique_cells.size());
      EXPECT_LE(unique_cells.size(), catalogue->uniques.size());
    }
    for (const auto& [index, props] : scatter.props()) {
      // The two layers are stored apart, so the rule that spans them is checked by looking up the
      // stains under each cell with props. A cell without stains cannot break it.
      const auto stains = scatter.patches().find(index);
      if (stains == scatter.patches().end()) continue;
      const auto big = [](const DecorCatalogue& c, const PlacedDecor& p) {
        const Rect r = c.pieces[static_cast<size_t>(p.piece)].rect;
        return r.w > DecorScatter::DECOR_BIG || r.h > DecorScatter::DECOR_BIG;
      };
      const bool big_stain = std::any_of(stains->second.begin(), stains->second.end(),
                                         [&](const PlacedDecor& p) { return big(patch, p); });
      const bool big_prop = std::any_of(props.begin(), props.end(), [&](const PlacedDecor& p) { return big(prop, p); });
      EXPECT_FALSE(big_stain && big_prop) << seed << " cell " << index;
    }
  }
  // Shows that the distance check above had at least one unique piece to work on.
  EXPECT_GT(uniques_seen, 0);
}

TEST_F(BoardDecorTest, ABlockCornerCellTakesTheNoiseOfItsOwnCornerAlone) {
  const Maze maze(12, 12);
  const DecorCatalogue none;
  const DecorScatter scatter(maze, {9, 2, 0}, none, none);
  for (const int32_t field : {0, 1}) {
    // Cell (4, 8) falls exactly on corner (1, 2) of the blocks of four cells, so no other corner
    // has a share. Noise up to 0.4 gives density 0, 0.7 gives 0.5 and 1.0 gives 1.
    EXPECT_DOUBLE_EQ(scatter.density({4, 8}, field), std::clamp((scatter.noise(1, 2, field) - 0.4) / 0.6, 0.0, 1.0));
  }
}

TEST_F(BoardDecorTest, PropsInFrontOfASouthWallKeepTheirMiddleAboveItsTop) {
  Maze maze(3, 3);
  const DecorCatalogue none;
  const DecorScatter scatter(maze, {1, 1, 0}, none, none);
  EXPECT_EQ(scatter.bounds({1, 1}, DecorKind::PATCH), (Rect{5, 2, 22, 28}));
  // With the south wall closed the room ends at y 11. A prop 7 high can then start no lower than y
  // 4, which puts its middle at 7.5. A patch lies flat and keeps the full height of 28.
  EXPECT_EQ(scatter.bounds({1, 1}, DecorKind::PROP, {6, 7}), (Rect{5, 2, 22, 9}));
  EXPECT_EQ(scatter.bounds({1, 2}, DecorKind::PROP, {6, 7}), (Rect{5, 2, 22, 24}));
  maze.open_wall({1, 1}, DIR_S);
  maze.open_wall({1, 1}, DIR_E);
  EXPECT_EQ(scatter.bounds({1, 1}, DecorKind::PROP, {6, 7}), (Rect{5, 2, 22, 28}));
  // Opening (1, 1) to the east was not enough to widen the room. It grows from 22 to 25 only when
  // the cell below is open to the east too, so that cell's wall counts as well.
  maze.open_wall({1, 2}, DIR_E);
  EXPECT_EQ(scatter.bounds({1, 1}, DecorKind::PROP, {6, 7}), (Rect{5, 2, 25, 28}));
}

TEST_F(BoardDecorTest, TilesTakeFrameZeroForDrawsFiveToNine) {
  const game::Run run(8);
  BoardRenderer board;
  board.bind(run, false);
  RecordingCanvas canvas;
  const ArtEntry& tiles = Art::entry("floor.tile");
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      canvas.forget();
      board._draw_tile(canvas, {x, y}, {100.0f, 7.0f});
      ASSERT_EQ(canvas.calls().size(), 1u);
      // The key is x, y, floor seed and depth in that order. Draws 0 to 4 take the frame of their
      // number and 5 to 9 fall back to frame 0, so frame 0 comes up for six draws in ten.
      const int64_t draw = array_hash_mod({x, y, run.maze.seed_value, run.depth}, 10);
      const Rect frame = Art::frame_rect(tiles, static_cast<int32_t>(draw > 4 ? 0 : draw));
      EXPECT_EQ(canvas.calls()[0].source.x, static_cast<float>(frame.x));
      EXPECT_EQ(canvas.calls()[0].destination.x, static_cast<float>(x * 32 + 100));
      EXPECT_EQ(canvas.calls()[0].destination.y, static_cast<float>(y * 32 + 7));
    }
  }
}

TEST_F(BoardDecorTest, DecorDrawsEachPlacedPieceAtItsSpotWithItsMirrors) {
  const game::Run run(21);
  BoardRenderer board;
  board.bind(run, false);
  const Dict cells = board.decor_cells();
  const Dict& patches = *cells.get("patch").if_dict();
  ASSERT_FALSE(patches.empty());
  // The keys are cell indices written as text, so the first one is turned back into a number to
  // find its cell.
  const int32_t index = std::stoi(patches.begin()->first);
  const Point cell = run.maze.cell_at(index);
  const Dict decor = board.decor(cell);
  RecordingCanvas canvas;
  board._draw_decor_patch(canvas, cell, {3.0f, 4.0f});
  const Array& pieces = *decor.get("pieces").if_array();
  size_t stains = 0;
  for (const Value& piece : pieces) {
    // One list holds the pieces of both kinds, while the call above draws patches only; props are
    // passed over so that the nth stain meets the nth draw.
    if (piece.if_dict()->get_text("kind") != "patch") continue;
    ASSERT_LT(stains, canvas.calls().size());
    const RecordingCanvas::Call& call = canvas.calls()[stains++];
    const Rect rect = piece.if_dict()->get("rect").as_rect();
    EXPECT_EQ(call.destination.x, static_cast<float>(cell.x * 32 + 3 + rect.x));
    EXPECT_EQ(call.destination.y, static_cast<float>(cell.y * 32 + 4 + rect.y));
    // A mirrored piece keeps its x and its source width and gets a negative destination width: one
    // 8 wide is drawn with -8.
    EXPECT_EQ(call.destination.w, static_cast<float>(piece.if_dict()->get("flip").as_bool() ? -rect.w : rect.w));
    EXPECT_EQ(call.source.w, static_cast<float>(rect.w));
  }
  EXPECT_EQ(stains, canvas.calls().size());
}

TEST_F(BoardDecorTest, TheLiveSnapshotFollowsTheChoreographysTimes) {
  game::Run run(8);
  Maze& maze = run.maze;
  const Point hole{1, 1};
  const Point crack{2, 1};
  const Point coin{3, 1};
  // Assigning by index replaces whatever the floor had on that cell, so the three kinds are known.
  run.things[maze.idx(hole)] = Thing::make(Thing::HOLE, hole);
  run.things[maze.idx(crack)] = Thing::make(Thing::CRACK, crack);
  run.things[maze.idx(coin)] = Thing::make(Thing::COIN, coin, 4);
  BoardRenderer board;
  board.bind(run, false);
  board.now = 1.0;
  // The hole cell goes through three stages: nothing before 1.5, a crack from 1.5, and the hole
  // itself from 2.0. The crack shows as a hole until it rearms at 2.0, and the coin stays unseen
  // until 1.5.
  board._wd_fall_t[maze.idx(hole)] = 1.5;
  board._hole_t[maze.idx(hole)] = 2.0;
  board._rearm_t[maze.idx(crack)] = 2.0;
  board._appear_t[maze.idx(coin)] = 1.5;
  EXPECT_EQ(board._live_snapshot(hole), Dict{});
  EXPECT_EQ(board._live_snapshot(crack), (Dict{{"kind", "hole"}}));
  EXPECT_EQ(board._live_snapshot(coin), Dict{});
  board.now = 1.6;
  EXPECT_EQ(board._live_snapshot(hole), (Dict{{"kind", "crack"}}));
  EXPECT_EQ(board._live_snapshot(coin), run.things[maze.idx(coin)].snapshot());
  // Exactly 2.0 already counts as past, so an end time belongs to the stage that follows it.
  board.now = 2.0;
  EXPECT_EQ(board._live_snapshot(hole), run.things[maze.idx(hole)].snapshot());
  EXPECT_EQ(board._live_snapshot(crack), run.things[maze.idx(crack)].snapshot());
  EXPECT_EQ(board._live_snapshot({0, 7}), Dict{});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A fixed sheet, so that the pinned layout depends on the scatter alone and not on the packaged art.
DecorCatalogue fixture_catalogue(bool props) {
  // Mixes the two ways to write a piece, a bare list of x, y, width and height or a dictionary
  // that can add a weight or the unique mark, so the layout covers both.
  Array pieces{Array{0, 0, 8, 5}, Array{8, 0, 10, 6},
               Dict{{"x", 0}, {"y", 8}, {"w", 24}, {"h", 9}, {"weight", 2}},
               Dict{{"x", 30}, {"y", 0}, {"w", 12}, {"h", 12}, {"unique", true}}};
  if (props) pieces.push_back(Dict{{"x", 44}, {"y", 0}, {"w", 5}, {"h", 4}, {"weight", 3}});
  return DecorCatalogue::from_entry(Dict{{"texture", "x"}, {"flip_v", !props}, {"pieces", std::move(pieces)}});
}

// Writes index, piece number, place and both mirrors of each piece, so a change in any of these,
// or in the order of pieces, alters the hash.
std::string layout_text(const CellDecor& laid) {
  std::string out;
  for (const auto& [index, pieces] : laid) {
    for (const PlacedDecor& piece : pieces) {
      out += text_form(Array{index, piece.piece, piece.at, piece.flip, piece.flip_v}) + ";";
    }
  }
  return out;
}

// Every floor's look is stored in the scatter's draws: any change of a constant, an order or a tie-break shows here.
TEST(DecorLayout, AFixedFloorKeepsItsPinnedLayout) {
  const game::Run run(21);
  const DecorCatalogue patch = fixture_catalogue(false);
  const DecorCatalogue prop = fixture_catalogue(true);
  DecorScatter scatter(run.maze, {21, 1, 0}, patch, prop);
  scatter.build({}, {run.maze.start});
  // A mismatch prints the whole layout text, as the hash alone would not tell which cell moved.
  EXPECT_EQ(hex8(fnv1a32(layout_text(scatter.patches()))), "8024e5c9") << layout_text(scatter.patches());
  EXPECT_EQ(hex8(fnv1a32(layout_text(scatter.props()))), "cd373ff1") << layout_text(scatter.props());
}

}  // namespace
}  // namespace game
