/*
 * Checks where the board's camera, zoom, dimming and shake stand after given steps of time. The
 * fixture keeps a board in a scene tree, and a test changes the board's or the run's state and
 * then advances the tree, which moves the board's clock and applies what is due. A frame of zero
 * seconds lets a change be noticed without any time passing, so a test can tell a glide that has
 * just begun from a jump. Positions are in pixels, with cells 32 wide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bosses/boss.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "play_doubles.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

// A boss of a kind whose fights are exchanges or not, as the test says.
class StandInBoss : public Boss {
 public:
  StandInBoss(std::string kind, bool exchange) : kind_(std::move(kind)), exchange_(exchange) {}
  std::string foe() const override { return kind_; }
  bool exchange_boss() const override { return exchange_; }
  void write_signature(TextOut& out) const override { out.write(kind_); }

 private:
  std::string kind_;
  bool exchange_;
};

// A floor of w x h open cells, with one room when given.
Maze open_floor(int32_t w, int32_t h, std::optional<Rect> room = {}) {
  Maze maze(w, h);
  if (room) {
    maze.rooms = {*room};
    // Cells outside the room hold -1 and those inside hold 0, the room's index in rooms. The room
    // has to lie within the floor, as its cells are written without a range check here.
    maze.room.assign(static_cast<size_t>(w * h), -1);
    for (int32_t y = room->y; y < room->y + room->h; ++y) {
      for (int32_t x = room->x; x < room->x + room->w; ++x) maze.room[static_cast<size_t>(maze.idx({x, y}))] = 0;
    }
  }
  return maze;
}

class BoardCameraTest : public ::testing::Test {
 protected:
  // The tree owns both nodes and the members are references to them. Members are set up in the
  // order they are declared, so the tree has to stay declared before the two.
  BoardCameraTest() : sfx(tree.root().add<testkit::RecordingSfx>()), board(tree.root().add<BoardRenderer>()) {
    board.hud = &hud;
    board.bind(run, false);
  }

  // The board shows this floor with the hero on the cell, as a fresh binding leaves it.
  void show(const Maze& maze, Point hero) {
    board.maze = maze;
    board.hero.snap_to(hero);
    // Forgetting the last room and boss cell makes the camera take its place at once; with the old
    // records kept, the change could start a glide.
    board._cam_room = BoardRenderer::NO_ROOM_RECORD;
    board._cam_boss = BoardRenderer::NO_BOSS_CELL;
    board._update_camera();
  }
  ActorView& boss_at(Point cell, bool exchange = true) {
    run.boss = std::make_unique<StandInBoss>("halbrand", exchange);
    // The boss's id and the key of its view have to match. Replacing the view on each call also
    // drops any hiding or death pose an earlier row gave it.
    run.boss->enemy_id = 900;
    board.enemies.insert_or_assign(900, ActorView(900, "halbrand", cell, board.now));
    return board.enemies.at(900);
  }
  void frame(double dt) { tree.frame(dt); }

  game::Run run{11};
  SceneTree tree;
  testkit::RecordingSfx& sfx;
  BoardRenderer& board;
  testkit::CountingHud hud;
};

TEST_F(BoardCameraTest, TheFloorClampCentresSmallFloorsBetweenTheMarginsAndHoldsLargeOnesInside) {
  struct Row {
    const char* name;
    Point size;
    Point hero;
    float left;
    float right;
    Vec2 cam;
  };
  // The camera is the floor position at the view's top left. Four cells are 128 pixels; in a view
  // 180 wide, margins of 10 and 30 leave 12 spare, half of it on each side, so the floor starts at
  // 16 and the camera is at -16. The large floor is 640 wide and stops at 470, which puts its
  // right edge at 170, 10 short of the view's.
  const std::vector<Row> rows = {
      {"narrow and short, hero in a corner", {4, 5}, {0, 0}, 10, 30, {-16, -51}},
      {"narrow and short, hero in the other", {4, 5}, {3, 4}, 10, 30, {-16, -51}},
      {"large, hero at the north-west", {20, 30}, {0, 0}, 10, 10, {-10, -28}},
      {"large, hero at the south-east", {20, 30}, {19, 29}, 10, 10, {470, 726}},
      {"large, hero in the middle", {20, 30}, {10, 15}, 10, 10, {246, 352}},
      {"a wide left margin", {20, 30}, {0, 0}, 40, 10, {-40, -28}},
  };
  for (const Row& row : rows) {
    board.margin_left = row.left;
    board.margin_right = row.right;
    show(open_floor(row.size.x, row.size.y), row.hero);
    EXPECT_EQ(board.cam, row.cam) << row.name;
  }
}

TEST_F(BoardCameraTest, WalkingIntoARoomGlidesToItsCentreAndTheFirstFrameAfterBindingDoesNot) {
  const Maze floor = open_floor(12, 12, Rect{4, 4, 3, 3});
  show(floor, {4, 5});
  EXPECT_EQ(board.cam, (Vec2{86, 32})) << "the room at once after binding";
  show(floor, {2, 5});
  EXPECT_EQ(board.cam, (Vec2{-10, 32}));
  board.hero.glide_to({4, 5}, board.now, BoardRenderer::GLIDE);
  // The walk has begun but no time has passed, so the camera is still at -10. Half the glide later
  // it is midway to 86, at 38.
  frame(0.0);
  EXPECT_EQ(board.cam, (Vec2{-10, 32}));
  frame(BoardRenderer::GLIDE / 2.0);
  EXPECT_EQ(board.cam, (Vec2{38, 32}));
  frame(BoardRenderer::GLIDE / 2.0);
  EXPECT_EQ(board.cam, (Vec2{86, 32}));
}

TEST_F(BoardCameraTest, AnExchangeBossIsFramedWithTheHeroUnlessHiddenOrDying) {
  struct Row {
    const char* name;
    bool exchange;
    bool hidden;
    bool dying;
    bool framed;
  };
  const std::vector<Row> rows = {
      {"an exchange boss", true, false, false, true},
      {"a boss whose fights are no exchanges", false, false, false, false},
      {"hidden", true, true, false, false},
      {"in its death pose", true, false, true, false},
  };
  for (const Row& row : rows) {
    ActorView& boss = boss_at({5, 5}, row.exchange);
    if (row.hidden) boss.hide_between(board.now - 1.0, board.now + 1.0);
    if (row.dying) boss.play_once("death", board.now, 1.0);
    // Hero and boss share a column, so framing the boss changes y alone: 70, against 128 for the
    // hero by himself.
    show(open_floor(20, 20), {5, 8});
    EXPECT_EQ(board._boss_view() != nullptr, row.framed) << row.name;
    EXPECT_EQ(board.cam, (row.framed ? Vec2{86, 70} : Vec2{86, 128})) << row.name;
  }
}

TEST_F(BoardCameraTest, ABossLeapingTwoCellsStartsAGlideAndOneSteppingACellDoesNot) {
  ActorView& boss = boss_at({5, 5});
  show(open_floor(20, 20), {5, 8});
  // Lets the board take note of the boss's cell, which the moves below are measured against.
  frame(0.5);
  boss.snap_to({6, 5});
  frame(0.0);
  EXPECT_EQ(board._cam_t0, BoardRenderer::NONE_T);
  // One cell moves the midpoint of the pair by half a cell, 16 pixels, and the camera follows at
  // once. The two cells further on add 32, from 102 to 134, and that is spread over a glide.
  EXPECT_EQ(board.cam, (Vec2{102, 70}));
  boss.snap_to({8, 5});
  frame(0.0);
  EXPECT_EQ(board._cam_t0, board.now);
  EXPECT_EQ(board.cam, (Vec2{102, 70}));
  frame(BoardRenderer::GLIDE);
  EXPECT_EQ(board.cam, (Vec2{134, 70}));
}

TEST_F(BoardCameraTest, EndingADuelHalfWayThroughTheZoomZoomsOutFromWhereItWas) {
  board.enemies.insert_or_assign(7, ActorView(7, "goblin", {board.hero.cell.x + 1, board.hero.cell.y}, board.now));
  board._focus_duel(7);
  EXPECT_EQ(board._spot_cells, (std::vector<Point>{board.hero.cell, board.enemies.at(7).cell}));
  frame(BoardRenderer::ZOOM_TIME / 2.0);
  EXPECT_DOUBLE_EQ(board.zoom, 1.5);
  EXPECT_DOUBLE_EQ(board.dim, 0.5);
  // The way out starts from the current 1.5 and takes a full ZOOM_TIME, so half of it later the
  // zoom is 1.25. Starting from 2.0 would make the picture jump.
  board._focus_to(1.0, 0.0);
  frame(0.0);
  EXPECT_DOUBLE_EQ(board.zoom, 1.5);
  EXPECT_DOUBLE_EQ(board.dim, 0.5);
  frame(BoardRenderer::ZOOM_TIME / 2.0);
  EXPECT_DOUBLE_EQ(board.zoom, 1.25);
  frame(BoardRenderer::ZOOM_TIME / 2.0);
  EXPECT_DOUBLE_EQ(board.zoom, 1.0);
  EXPECT_DOUBLE_EQ(board.dim, 0.0);
}

TEST_F(BoardCameraTest, ADuelStartedWhileZoomedGlidesTheFocusFromTheOldPair) {
  const Point h = board.hero.cell;
  board.enemies.insert_or_assign(7, ActorView(7, "goblin", {h.x + 1, h.y}, board.now));
  board.enemies.insert_or_assign(8, ActorView(8, "goblin", {h.x, h.y + 1}, board.now));
  board._focus_duel(7);
  EXPECT_EQ(board._focus_t0, BoardRenderer::NONE_T) << "the first pair is taken at once";
  frame(BoardRenderer::ZOOM_TIME);
  const Vec2 first = board._focus_centre();
  board._focus_duel(8);
  // Read before any frame: the new pair is set, yet the centre must still be that of the old one.
  EXPECT_EQ(board._focus_centre(), first);
  frame(BoardRenderer::ZOOM_TIME);
  EXPECT_NE(board._focus_centre(), first);
  EXPECT_DOUBLE_EQ(board.zoom, 2.0);
}

TEST_F(BoardCameraTest, TheFocusRectangleMakesRoomForTheGaugeAndThePips) {
  struct Row {
    const char* name;
    std::vector<Point> spot;
    const char* box;
    RectF rect;
  };
  // The hero's cell spans 160 to 192 in y, and 15 pixels are normally added above it. With the
  // enemy due north and the box by the hero, those 15 go below, to 207, and the top is 6 above the
  // enemy's cell, at 122. With the box above, the extra room is all at the top, 21.5 over the
  // enemy's cell.
  const std::vector<Row> rows = {
      {"enemy due north, box by the hero", {{3, 5}, {3, 4}}, "hero", {96, 122, 32, 85}},
      {"enemy due north, box above", {{3, 5}, {3, 4}}, "above", {96, 106.5f, 32, 85.5f}},
      {"enemy due south", {{3, 5}, {3, 6}}, "above", {96, 145, 32, 87.5f}},
      {"enemy to the east", {{3, 5}, {4, 5}}, "hero", {96, 145, 64, 47}},
      {"the hero alone", {{3, 5}}, "above", {96, 145, 32, 47}},
  };
  board.zoom = 2.0;
  for (const Row& row : rows) {
    board.set_qte_box(row.box);
    board._spot_cells = row.spot;
    EXPECT_EQ(board.focus_rect(), row.rect) << row.name;
  }
}

TEST_F(BoardCameraTest, SnappingTakesTheBoundStateWithNoAnimation) {
  struct Row {
    const char* name;
    int64_t duel;
    const char* pending;
    PendingQte data;
    double zoom;
    double dim;
    bool tell;
  };
  const Point beside{run.hero.at.x + 1, run.hero.at.y};
  // A duel zooms in and lights two cells; a tell dims without zooming and lights one. The goblin
  // is there in every row, so it is the duel's id that decides, not his presence.
  const std::vector<Row> rows = {
      {"a duel", 7, "", {}, 2.0, 1.0, false},
      {"a hazard's tell", -1, "tell", {{"slot", "hazard"}}, 1.0, 1.0, true},
      {"a tell with no slot counts as a hazard's", -1, "tell", {}, 1.0, 1.0, true},
      {"the Warden's edge", -1, "tell", {{"slot", "boss_edge"}}, 1.0, 1.0, true},
      {"another challenge", -1, "strike", {{"slot", "attack"}}, 1.0, 0.0, false},
      {"nothing pending", -1, "", {}, 1.0, 0.0, false},
  };
  for (const Row& row : rows) {
    run.pending_qte = row.pending;
    run.qte_data = row.data;
    board.enemies.insert_or_assign(7, ActorView(7, "goblin", beside, board.now));
    board.duel_id = row.duel;
    board._snap_focus();
    frame(0.0);
    EXPECT_EQ(board.zoom, row.zoom) << row.name;
    EXPECT_EQ(board.dim, row.dim) << row.name;
    EXPECT_EQ(board._spot_tell, row.tell) << row.name;
    EXPECT_EQ(board._spot_cells.size(), row.duel >= 0 ? 2u : (row.tell ? 1u : 0u)) << row.name;
  }
}

TEST_F(BoardCameraTest, AWeakerShakeNeverCutsAStrongerOne) {
  struct Row {
    const char* name;
    float first_amp;
    double first_dur;
    double gap;
    float second_amp;
    float amp;
    bool restarted;
  };
  const std::vector<Row> rows = {
      {"2 px while 4 px runs is ignored", 4, 0.3, 0.1, 2, 4, false},
      {"4 px replaces a running 2 px", 2, 0.3, 0.1, 4, 4, true},
      {"an equal one restarts", 2, 0.3, 0.1, 2, 2, true},
      {"a weaker one after the stronger ended", 4, 0.1, 0.2, 2, 2, true},
  };
  for (const Row& row : rows) {
    board._shake(0.0, row.first_dur, row.first_amp);
    // A shake starts when its delay has run out and a frame comes, so its start time is read after
    // this one.
    frame(0.0);
    const double first_t0 = board._shake_t0;
    board._shake(row.gap, 0.3, row.second_amp);
    frame(row.gap);
    EXPECT_EQ(board._shake_amp, row.amp) << row.name;
    EXPECT_EQ(board._shake_t0 != first_t0, row.restarted) << row.name;
    // Lets the shake run out, or its strength would still count against the next row's first one.
    frame(1.0);
  }
}

TEST_F(BoardCameraTest, TheShakesOffsetFallsLinearlyToNothingOnEachAxis) {
  board._shake(0.0, 0.5, 4.0f);
  frame(0.0);
  for (int step = 0; step < 5; ++step) {
    const double elapsed = board.now - board._shake_t0;
    // At steps of 0.09 the length is 4, 3, 3, 2 and 1: after 0.18, for example, 4 x 0.64 = 2.56
    // rounds to 3. On each axis the offset is that length either way, or zero.
    const float length = std::round(4.0f * static_cast<float>(1.0 - elapsed / 0.5));
    const Vec2 offset = board._shake_offset();
    EXPECT_TRUE(std::abs(offset.x) == length || offset.x == 0.0f) << elapsed;
    EXPECT_TRUE(std::abs(offset.y) == length || offset.y == 0.0f) << elapsed;
    EXPECT_EQ(board.origin(), (Vec2{offset.x - board.cam.x, offset.y - board.cam.y})) << elapsed;
    frame(0.09);
  }
  frame(0.5);
  EXPECT_EQ(board._shake_offset(), (Vec2{}));
}

TEST_F(BoardCameraTest, ChangingTheBoxWhileZoomedGlidesTheFocus) {
  // The enemy stands due north because there the place of the box changes the focus rectangle, so
  // the centre has somewhere to glide to.
  board.enemies.insert_or_assign(7, ActorView(7, "goblin", {board.hero.cell.x, board.hero.cell.y - 1}, board.now));
  board._focus_duel(7);
  frame(BoardRenderer::ZOOM_TIME);
  const Vec2 before = board._focus_centre();
  board.set_qte_box("hero");
  EXPECT_EQ(board._focus_t0, board.now);
  EXPECT_EQ(board._focus_centre(), before);
  frame(BoardRenderer::ZOOM_TIME);
  EXPECT_NE(board._focus_centre(), before);
}

}  // namespace
}  // namespace game
