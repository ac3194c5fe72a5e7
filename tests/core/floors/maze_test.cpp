/*
 * Checks the grid that floors are built on: a row-by-row wall byte per cell, plus an optional mask
 * of active cells and an optional room table that sit beside it. Most cases build a small grid by
 * opening or closing walls through the kit helpers, then compare a query's answer with values
 * worked out by hand. The later cases lean on the earlier ones: distances, paths and reach make
 * sense only if a wall has the same state on both of its sides and the mask keeps inactive cells
 * closed. The last case covers the separate map from a cell to the room seen from it.
 */
#include "core/floors/maze.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "maze_kit.hpp"

namespace game {
namespace {

// The cells of a set as one mark per cell index of the maze.
std::vector<uint8_t> marks_of(const Maze& maze, const CellSet& cells) {
  // The indices in the set must lie on this grid, as they are used as positions in the vector
  // without a check.
  std::vector<uint8_t> marks(static_cast<size_t>(maze.cell_count()), 0);
  for (int32_t index : cells) marks[static_cast<size_t>(index)] = 1;
  return marks;
}

using ::testing::Each;
using ::testing::ElementsAre;
using testkit::close_wall;
using testkit::open_maze;

constexpr int32_t LOWEST = std::numeric_limits<int32_t>::min();
constexpr int32_t HIGHEST = std::numeric_limits<int32_t>::max();

TEST(Maze, ANewGridHasEveryWallClosedAndNoMaskOrRoomTable) {
  const Maze plain;
  EXPECT_EQ(plain.size(), (Point{6, 8}));
  EXPECT_EQ(plain.walls, std::vector<uint8_t>(48, ALL_WALLS));
  EXPECT_TRUE(plain.active.empty());
  EXPECT_TRUE(plain.room.empty());
  EXPECT_TRUE(plain.peeks.begin() == plain.peeks.end());

  // Resizing has to drop the mask and the room table along with the walls: six entries laid out
  // for rows of three would name other cells in a grid of two by two. The walls opened before are
  // closed again too.
  Maze maze = open_maze(3, 2);
  maze.active.assign(6, 1);
  maze.room.assign(6, -1);
  maze.resize(2, 2);
  EXPECT_EQ(maze.walls, std::vector<uint8_t>(4, ALL_WALLS));
  EXPECT_TRUE(maze.active.empty());
  EXPECT_TRUE(maze.room.empty());

  // A negative side counts as no cells at all, rather than as the product -12, which could not
  // size the wall vector.
  const Maze negative(-3, 4);
  EXPECT_EQ(negative.cell_count(), 0);
  EXPECT_TRUE(negative.walls.empty());
}

TEST(Maze, DirectionHelpers) {
  struct Row {
    int32_t d;
    int32_t bit;
    const char* name;
  };
  // DIR_NONE and 4 stand for values outside the four directions; both give no wall bit, so
  // combining the result into a wall byte changes nothing.
  for (const Row& row : {Row{DIR_N, WALL_N, "N"}, Row{DIR_E, WALL_E, "E"}, Row{DIR_S, WALL_S, "S"},
                         Row{DIR_W, WALL_W, "W"}, Row{DIR_NONE, 0, "-"}, Row{4, 0, "-"}}) {
    EXPECT_EQ(Maze::dir_bit(row.d), row.bit) << row.d;
    EXPECT_EQ(Maze::dir_name(row.d), row.name) << row.d;
  }
  EXPECT_EQ(Maze::dir_opposite(DIR_N), DIR_S);
  EXPECT_EQ(Maze::dir_opposite(DIR_E), DIR_W);
  EXPECT_EQ(Maze::dir_opposite(DIR_S), DIR_N);
  EXPECT_EQ(Maze::dir_opposite(DIR_W), DIR_E);
  EXPECT_EQ(Maze::dir_opposite(DIR_NONE), DIR_NONE);
  EXPECT_EQ(Maze::dir_opposite(5), DIR_NONE);

  const Maze maze = open_maze(5, 5);
  struct Between {
    Point b;
    int32_t d;
  };
  // Seen from (2, 2): the four neighbours, then a cell two steps away, a diagonal one and the cell
  // itself. With the inner walls open, two cells are connected exactly when a direction leads from
  // one to the other.
  for (const Between& row :
       {Between{{2, 1}, DIR_N}, Between{{3, 2}, DIR_E}, Between{{2, 3}, DIR_S}, Between{{1, 2}, DIR_W},
        Between{{4, 2}, DIR_NONE}, Between{{3, 3}, DIR_NONE}, Between{{2, 2}, DIR_NONE}}) {
    EXPECT_EQ(Maze::dir_between({2, 2}, row.b), row.d) << row.b.x << "," << row.b.y;
    EXPECT_EQ(maze.connected({2, 2}, row.b), row.d != DIR_NONE) << row.b.x << "," << row.b.y;
  }
}

TEST(Maze, CellsAreIndexedRowByRow) {
  const Maze maze(6, 8);
  EXPECT_EQ(maze.cell_count(), 48);
  // The index is y * width + x, so (2, 1) on a grid six wide is 1 * 6 + 2 = 8, and the last cell
  // (5, 7) is 7 * 6 + 5 = 47.
  EXPECT_EQ(maze.idx({2, 1}), 8);
  EXPECT_EQ(maze.cell_at(8), (Point{2, 1}));
  EXPECT_EQ(maze.cell_at(47), (Point{5, 7}));
  for (Point cell : {Point{-1, 0}, Point{6, 0}, Point{0, -1}, Point{0, 8}}) EXPECT_FALSE(maze.in_bounds(cell));
  EXPECT_TRUE(maze.in_bounds({5, 7}));
  EXPECT_TRUE(maze.has_neighbor({0, 0}, DIR_E));
  EXPECT_FALSE(maze.has_neighbor({0, 0}, DIR_N));
}

TEST(Maze, TheActiveMask) {
  Maze maze(3, 2);
  // An empty mask means that every cell on the grid is active. Indices and points off the grid are
  // still refused.
  for (int32_t i = 0; i < maze.cell_count(); ++i) EXPECT_TRUE(maze.is_active(maze.cell_at(i)));
  EXPECT_EQ(maze.active_count(), 6);
  EXPECT_FALSE(maze.is_active(-1));
  EXPECT_FALSE(maze.is_active(maze.cell_count()));
  EXPECT_FALSE(maze.is_active(Point{-1, -1}));
  EXPECT_FALSE(maze.is_active(Point{3, 0}));

  // Read in rows of three, the mask switches off (1, 0) and (2, 1). The active cells come back in
  // index order: 0, 2, 3, 4.
  maze.active = {1, 0, 1, 1, 1, 0};
  EXPECT_FALSE(maze.is_active(1));
  EXPECT_FALSE(maze.is_active(Point{1, 0}));
  EXPECT_TRUE(maze.is_active(Point{0, 1}));
  EXPECT_EQ(maze.active_count(), 4);
  EXPECT_THAT(maze.active_cells(), ElementsAre(Point{0, 0}, Point{2, 0}, Point{0, 1}, Point{1, 1}));
}

TEST(Maze, OffGridStartsAndBadDirectionsGiveNothing) {
  const Maze maze = open_maze(3, 3);
  for (Point off : {Point{-1, 0}, Point{3, 1}, Point{0, -1}, Point{1, 3}}) {
    SCOPED_TRACE(testing::PrintToString(off));
    // The result keeps one entry per cell even for a start off the grid, so callers can index it
    // by cell; -1 marks a cell that was not reached.
    EXPECT_EQ(maze.distances(off), std::vector<int32_t>(9, -1));
    EXPECT_EQ(maze.distances_except(off, 0), std::vector<int32_t>(9, -1));
    EXPECT_TRUE(maze.reach_except(off, {}).empty());
    EXPECT_TRUE(maze.path(off, {1, 1}).empty());
    EXPECT_TRUE(maze.line(off, DIR_E).empty());
    EXPECT_TRUE(maze.open_neighbors(off).empty());
    EXPECT_EQ(maze.openings(off), 0);
    EXPECT_EQ(maze.room_of(off), -1);
  }

  // The open grid could not show a wall being opened by mistake, so open_wall is tried on one that
  // is fully closed.
  Maze closed(3, 3);
  for (int32_t d : {DIR_NONE, 4, 7}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(Maze::dir_bit(d), 0);
    EXPECT_EQ(maze.neighbor_cell({1, 1}, d), (Point{1, 1}));
    EXPECT_FALSE(maze.has_neighbor({1, 1}, d));
    EXPECT_FALSE(maze.is_open({1, 1}, d));
    EXPECT_TRUE(maze.line({1, 1}, d).empty());
    closed.open_wall({1, 1}, d);
    EXPECT_THAT(closed.walls, Each(ALL_WALLS));
  }
}

TEST(Maze, WallsNeverOpenAcrossTheEdgeOrIntoAnInactiveCell) {
  Maze maze(3, 1);
  maze.active = {1, 1, 0};
  maze.open_wall({0, 0}, DIR_N);
  maze.open_wall({0, 0}, DIR_W);
  // The wall between (1, 0) and the inactive (2, 0) is tried from both sides, since a check of the
  // starting cell alone would let the first call through.
  maze.open_wall({1, 0}, DIR_E);
  maze.open_wall({2, 0}, DIR_W);
  EXPECT_THAT(maze.walls, Each(ALL_WALLS));

  maze.open_wall({0, 0}, DIR_E);
  // Opening one wall clears two bits: the east bit of the first cell and the west bit of its
  // neighbour. That is why the two cells are connected in either order.
  EXPECT_EQ(maze.walls, (std::vector<uint8_t>{ALL_WALLS & ~WALL_E, ALL_WALLS & ~WALL_W, ALL_WALLS}));
  EXPECT_TRUE(maze.connected({0, 0}, {1, 0}));
  EXPECT_TRUE(maze.connected({1, 0}, {0, 0}));

  // Even with its wall byte cleared by hand, the cell is open only to the east: is_open also asks
  // for a neighbour to step to, and the other three sides face the edge.
  maze.walls[0] = 0;
  EXPECT_FALSE(maze.is_open({0, 0}, DIR_N));
  EXPECT_FALSE(maze.is_open({0, 0}, DIR_W));
  EXPECT_FALSE(maze.is_open({0, 0}, DIR_S));
  EXPECT_TRUE(maze.is_open({0, 0}, DIR_E));
}

// Arenas mark their pillars inactive and then open every wall of the grid.
TEST(Maze, AnArenaOpenedEverywhereKeepsItsPillarsWalledIn) {
  Maze maze(4, 1);
  maze.active = {1, 1, 1, 0};
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    for (int32_t d : DIRECTIONS) maze.open_wall(maze.cell_at(i), d);
  }
  EXPECT_EQ(maze.walls[3], ALL_WALLS);
  EXPECT_EQ(maze.openings({3, 0}), 0);
  // The pillar has no opening at all and so is no dead end. It does make one of (2, 0), whose only
  // way out is west, while (1, 0) has two openings.
  EXPECT_THAT(maze.dead_ends(), ElementsAre(Point{0, 0}, Point{2, 0}));
}

TEST(Maze, RoomQueries) {
  Maze maze(6, 4);
  // The four rectangles tile the grid: 9 + 12 + 1 + 2 = 24 cells.
  maze.rooms = {{0, 0, 3, 3}, {3, 0, 3, 4}, {0, 3, 1, 1}, {1, 3, 2, 1}};
  // Three kinds for four rooms: room 3 has no entry and must read as a normal room, just like the
  // ids -1 and 4, which name no room.
  maze.room_kind = {Maze::ROOM_NORMAL, Maze::ROOM_WIZARD, Maze::ROOM_ARROW};
  maze.room.assign(24, -1);
  for (int32_t id = 0; id < 4; ++id) {
    for (Point cell : maze.room_cells(id)) maze.room[maze.idx(cell)] = id;
  }
  maze.active.assign(24, 1);
  maze.active[maze.idx({1, 1})] = 0;

  struct Row {
    int32_t id;
    int32_t kind;
    bool large;
  };
  // Size alone does not decide what is large: the arrow room of a single cell counts, while the
  // normal room of 3 by 3 does not.
  for (const Row& row :
       {Row{-1, Maze::ROOM_NORMAL, false}, Row{0, Maze::ROOM_NORMAL, false}, Row{1, Maze::ROOM_WIZARD, true},
        Row{2, Maze::ROOM_ARROW, true}, Row{3, Maze::ROOM_NORMAL, false}, Row{4, Maze::ROOM_NORMAL, false}}) {
    EXPECT_EQ(maze.kind_of_room(row.id), row.kind) << row.id;
    EXPECT_EQ(maze.is_large_room(row.id), row.large) << row.id;
  }

  EXPECT_EQ(maze.room_of({4, 2}), 1);
  EXPECT_EQ(maze.large_room_of({4, 2}), 1);
  EXPECT_EQ(maze.large_room_of({0, 0}), -1);
  EXPECT_EQ(maze.large_room_of({0, 3}), 2);
  EXPECT_TRUE(maze.in_wizard_room({5, 3}));
  EXPECT_FALSE(maze.in_wizard_room({2, 2}));
  EXPECT_EQ(maze.room_of({6, 0}), -1);

  // (1, 1) is inactive yet listed, because room_cells goes by the rectangle and not by the mask.
  EXPECT_THAT(maze.room_cells(0), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{0, 1}, Point{1, 1},
                                              Point{2, 1}, Point{0, 2}, Point{1, 2}, Point{2, 2}));
  EXPECT_TRUE(maze.room_cells(-1).empty());
  EXPECT_TRUE(maze.room_cells(4).empty());
  // Room 1 covers columns 3 to 5 of the four rows, so its indices are 3, 4 and 5 plus 0, 6, 12 and
  // 18.
  EXPECT_EQ(maze.wizard_cells(), (CellSet{3, 4, 5, 9, 10, 11, 15, 16, 17, 21, 22, 23}));
  EXPECT_EQ(maze.wizard_marks(), marks_of(maze, maze.wizard_cells()));

  const Maze no_table(3, 3);
  for (int32_t i = 0; i < no_table.cell_count(); ++i) {
    EXPECT_EQ(no_table.room_of(no_table.cell_at(i)), -1);
    EXPECT_EQ(no_table.large_room_of(no_table.cell_at(i)), -1);
    EXPECT_FALSE(no_table.in_wizard_room(no_table.cell_at(i)));
  }
  EXPECT_TRUE(no_table.wizard_cells().empty());
}

TEST(Maze, CellStepsAtTheInt32ExtremesLeaveTheGrid) {
  const Maze maze = open_maze(3, 3);
  struct Row {
    Point cell;
    int32_t d;
  };
  for (const Row& row :
       {Row{{HIGHEST, 0}, DIR_E}, Row{{LOWEST, 0}, DIR_W}, Row{{0, LOWEST}, DIR_N}, Row{{0, HIGHEST}, DIR_S}}) {
    SCOPED_TRACE(testing::PrintToString(row.cell));
    // The step cannot be represented in 32 bits, so the cell itself comes back, the same answer as
    // for a bad direction.
    EXPECT_EQ(maze.neighbor_cell(row.cell, row.d), row.cell);
    EXPECT_FALSE(maze.has_neighbor(row.cell, row.d));
    EXPECT_FALSE(maze.is_open(row.cell, row.d));
  }
  // One step past an extreme would wrap onto the other.
  for (const auto& [a, b] :
       {std::pair{Point{HIGHEST, 0}, Point{LOWEST, 0}}, std::pair{Point{0, LOWEST}, Point{0, HIGHEST}},
        std::pair{Point{LOWEST, 1}, Point{HIGHEST, 1}}}) {
    SCOPED_TRACE(testing::PrintToString(a));
    EXPECT_EQ(Maze::dir_between(a, b), DIR_NONE);
    EXPECT_FALSE(maze.connected(a, b));
  }
  // These cells are far off the grid and still get a direction: dir_between is static and compares
  // only the two points. Asking whether they lie on a grid is left to connected.
  EXPECT_EQ(Maze::dir_between({HIGHEST - 1, 0}, {HIGHEST, 0}), DIR_E);
  EXPECT_EQ(Maze::dir_between({0, LOWEST + 1}, {0, LOWEST}), DIR_N);
}

TEST(Maze, RoomCellsAreTheRectanglesCellsOnTheGrid) {
  struct Row {
    Rect rect;
    std::vector<Point> cells;
  };
  // Rectangles are x, y, width, height. The far edge can exceed an int32: 1 + HIGHEST in the third
  // row and HIGHEST - 1 + 5 in the next two, so a sum in 32 bits would overflow instead of being
  // cut at the grid. A negative width holds no cells.
  const Row rows[] = {
      {{1, 1, 5, 1}, {{1, 1}, {2, 1}}},
      {{-1, -1, 2, 3}, {{0, 0}, {0, 1}}},
      {{-5, 1, HIGHEST, HIGHEST}, {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {{HIGHEST - 1, 0, 5, 1}, {}},
      {{0, HIGHEST - 1, 1, 5}, {}},
      {{LOWEST, LOWEST, HIGHEST, HIGHEST}, {}},
      {{0, 0, -2, 3}, {}},
  };
  for (const Row& row : rows) {
    Maze maze(3, 3);
    // The room table is left empty here, so wizard_cells has to take its cells from the rectangles
    // and kinds.
    maze.rooms = {row.rect};
    maze.room_kind = {Maze::ROOM_WIZARD};
    SCOPED_TRACE(text_form(Value(row.rect)));
    EXPECT_EQ(maze.room_cells(0), row.cells);
    CellSet indices;
    // Without the cut at the east edge, (3, 1) of the first rectangle would become index 1 * 3 + 3
    // = 6, which is (0, 2).
    for (Point cell : row.cells) indices.insert(maze.idx(cell));
    // A cell past the east edge never lands on the next row.
    EXPECT_EQ(maze.wizard_cells(), indices);
  }
}

TEST(Maze, LineRunsToTheLastCellBeforeAClosedWall) {
  Maze maze = open_maze(5, 2);
  close_wall(maze, {3, 0}, DIR_E);
  // The starting cell is not part of its own line. The last cell listed is the one whose far wall
  // is closed, or the one at the edge of the grid.
  EXPECT_THAT(maze.line({0, 0}, DIR_E), ElementsAre(Point{1, 0}, Point{2, 0}, Point{3, 0}));
  EXPECT_TRUE(maze.line({3, 0}, DIR_E).empty());
  EXPECT_TRUE(maze.line({4, 0}, DIR_E).empty());
  EXPECT_THAT(maze.line({4, 1}, DIR_W), ElementsAre(Point{3, 1}, Point{2, 1}, Point{1, 1}, Point{0, 1}));
  EXPECT_THAT(maze.line({0, 0}, DIR_S), ElementsAre(Point{0, 1}));
}

// (0,0) winds down, east and back up to (1,0); the right column is walled off.
//   +--+--+--+--+
//   |  |     |  |
//   +  +--+  +  +
//   |        |  |
//   +--+--+--+--+
Maze winding_maze() {
  Maze maze = open_maze(4, 2);
  close_wall(maze, {0, 0}, DIR_E);
  close_wall(maze, {1, 0}, DIR_S);
  close_wall(maze, {2, 0}, DIR_E);
  close_wall(maze, {2, 1}, DIR_E);
  return maze;
}

TEST(Maze, DistancesFollowOpenWalls) {
  const Maze maze = winding_maze();
  EXPECT_EQ(maze.distances({0, 0}), (std::vector<int32_t>{0, 5, 4, -1, 1, 2, 3, -1}));
  // Index 5 is (1, 1), the only way on from (0, 1), so the walk ends after one step; the excluded
  // cell itself also reads -1. Excluding the start leaves nothing reached, not even the start.
  EXPECT_EQ(maze.distances_except({0, 0}, maze.idx({1, 1})), (std::vector<int32_t>{0, -1, -1, -1, 1, -1, -1, -1}));
  EXPECT_EQ(maze.distances_except({0, 0}, 0), std::vector<int32_t>(8, -1));
  // A path leaves out its start and includes its goal, so its length equals the distance, here 5.
  EXPECT_THAT(maze.path({0, 0}, {1, 0}), ElementsAre(Point{0, 1}, Point{1, 1}, Point{2, 1}, Point{2, 0}, Point{1, 0}));
  // An empty path has two meanings: the goal cannot be reached, or the start is already the goal.
  // A caller that must tell them apart has to compare the cells.
  EXPECT_TRUE(maze.path({0, 0}, {3, 0}).empty());
  EXPECT_TRUE(maze.path({0, 0}, {0, 0}).empty());
  // The walled-off column counts too: (3, 0) and (3, 1) open only onto each other, and dead ends
  // are judged by a cell's openings, not by whether it can be reached.
  EXPECT_THAT(maze.dead_ends(), ElementsAre(Point{0, 0}, Point{1, 0}, Point{3, 0}, Point{3, 1}));
}

TEST(Maze, PathTurnsNorthFirstThenEastSouthWest) {
  const Maze maze = open_maze(3, 3);
  struct Row {
    Point a;
    Point b;
    std::vector<Point> route;
  };
  // On an open grid many routes are equally short, so the order of directions decides. From (0, 2)
  // to (2, 0), north and east both bring the goal nearer; north wins twice, and only then does the
  // route turn east. A change of that order would change the routes.
  const Row rows[] = {
      {{0, 2}, {2, 0}, {{0, 1}, {0, 0}, {1, 0}, {2, 0}}},
      {{2, 2}, {0, 0}, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}},
      {{0, 0}, {2, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
      {{2, 0}, {0, 2}, {{2, 1}, {2, 2}, {1, 2}, {0, 2}}},
      {{1, 1}, {1, 1}, {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(maze.path(row.a, row.b), row.route) << testing::PrintToString(row.a) << testing::PrintToString(row.b);
  }
}

// A wall open on one side only breaks the invariant; the walk keeps what it had when it finds no nearer cell.
TEST(Maze, PathStopsWhereNoNeighbourIsNearer) {
  Maze maze(3, 1);
  // Distances spread from the goal (0, 0) through east walls and give 0, 1, 2. The walk from (2,
  // 0) steps west to (1, 0), whose own west wall is closed; its one open neighbour is farther
  // away, so the walk ends there.
  maze.walls = {ALL_WALLS & ~WALL_E, ALL_WALLS & ~WALL_E, ALL_WALLS & ~WALL_W};
  EXPECT_THAT(maze.path({2, 0}, {0, 0}), ElementsAre(Point{1, 0}));
}

// A 3 by 3 grid, open everywhere, whose corner (2, 2) is not part of the floor.
Maze cornerless_maze() {
  Maze maze(3, 3);
  // The mask has to be in place before the walls are opened, since open_wall checks it and so
  // leaves the corner closed.
  maze.active.assign(9, 1);
  maze.active[8] = 0;
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  return maze;
}

TEST(Maze, ConnectedExceptAsksWhetherTheFreeCellsAreOnePiece) {
  const Maze maze = cornerless_maze();
  struct Row {
    CellSet blocked;
    bool connected;
  };
  // Without the centre the free cells still form a chain, 5-2-1-0-3-6-7, which blocking cell 0 as
  // well cuts in two. Blocking 1 and 3 strands the corner 0. No free cell, or just one, counts as
  // one piece.
  const Row rows[] = {
      {{}, true},
      {{4}, true},
      {{0, 4}, false},
      {{1, 3}, false},
      {{0, 1, 2, 3, 4, 5, 6, 7}, true},
      {{0, 1, 2, 3, 5, 6, 7}, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(maze.connected_except(row.blocked), row.connected) << testing::PrintToString(row.blocked);
  }
}

TEST(Maze, ReachExceptNeverEntersABlockedCell) {
  const Maze maze = cornerless_maze();
  struct Row {
    Point from;
    CellSet blocked;
    CellSet reached;
  };
  // The start is reached even when it is blocked itself, but the walk does not go on from it:
  // blocking 0 gives {0}, not the seven cells beyond. Index 8 is inactive and appears in no
  // result.
  const Row rows[] = {
      {{0, 0}, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{0, 0}, {1, 3}, {0}},
      {{0, 0}, {0}, {0}},
      {{0, 0}, {0, 4}, {0}},
      {{2, 0}, {0, 4}, {1, 2, 5}},
      {{1, 1}, {1, 3, 5, 7}, {4}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(maze.reach_except(row.from, row.blocked), row.reached)
        << testing::PrintToString(row.from) << " " << testing::PrintToString(row.blocked);
    // The variant that works on marks must agree with the one on sets, so each row runs through
    // both.
    EXPECT_EQ(maze.reach_marks(row.from, marks_of(maze, row.blocked)), marks_of(maze, row.reached))
        << testing::PrintToString(row.from) << " " << testing::PrintToString(row.blocked);
  }
}

TEST(PeekMap, KeepsTheFirstPlaceOfACellAndAnswersByCell) {
  PeekMap peeks;
  peeks.set({1, 2}, 0);
  peeks.set({3, 3}, 1);
  // Setting a cell a second time replaces its room, 0 by 2, but adds no entry and does not move
  // the old one, so the order of iteration stays that of the first calls.
  peeks.set({1, 2}, 2);
  std::vector<Point> cells;
  for (const PeekMap::Entry& entry : peeks) cells.push_back(entry.cell);
  EXPECT_THAT(cells, ElementsAre(Point{1, 2}, Point{3, 3}));
  EXPECT_EQ(peeks.room_seen_from({1, 2}), 2);
  EXPECT_EQ(peeks.room_seen_from({3, 3}), 1);
  // A cell that was never set gives no value, which keeps it distinct from room 0.
  EXPECT_EQ(peeks.room_seen_from({0, 0}), std::nullopt);
}

}  // namespace
}  // namespace game
