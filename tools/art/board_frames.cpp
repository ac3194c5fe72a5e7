// Shows a generated floor on the board with every kind of foe and floor object laid near the hero, and captures it
// at fixed board times for the render check (see capture_program.hpp): the frames stand side by side, each the
// board view's size.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "capture_program.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 7;
// Board times of the frames: the first toast on show, then the second in two lines, the staged floor just before
// the chest opens, the chest opening, and the hero fallen.
constexpr std::array<double, 5> FRAME_TIMES = {0.5, 2.5, 5.9, 6.1, 8.0};
constexpr double CHEST_OPENS = 6.0;
constexpr double HERO_FALLS = 7.0;

// What the board shows beside the floor's own: every kind of foe and floor object the board draws, laid on the
// free cells nearest the hero, the chest to be opened among them.
struct Staged {
  std::vector<int32_t> things = {Thing::CHEST, Thing::CRATE, Thing::STAIRS, Thing::KEY, Thing::TRAP, Thing::CHEST};
  std::vector<int32_t> foes = {Enemy::GOBLIN, Enemy::SKELLY, Enemy::ARCHER, Enemy::GOBLIN};
};

// The free cells, nearest the hero first.
std::vector<Point> free_cells_near_hero(const Run& run) {
  std::vector<Point> cells;
  for (const Point cell : run.maze.active_cells()) {
    if (cell != run.hero.at && !run.things.contains(run.maze.idx(cell)) && run.enemy_at(cell) == nullptr) {
      cells.push_back(cell);
    }
  }
  const auto distance = [&run](Point cell) { return std::abs(cell.x - run.hero.at.x) + std::abs(cell.y - run.hero.at.y); };
  std::stable_sort(cells.begin(), cells.end(), [&](Point a, Point b) { return distance(a) < distance(b); });
  return cells;
}

// Lays the staged foes and things; the last foe chases. Returns the cell of the chest that opens.
Point stage(Run& run) {
  const Staged staged;
  std::vector<Point> cells = free_cells_near_hero(run);
  size_t next = 0;
  for (const int32_t kind : staged.foes) {
    if (next == cells.size()) break;
    run.enemies.push_back(Enemy::make_plain(kind, run.next_enemy_id++, cells[next++]));
  }
  if (!run.enemies.empty()) run.enemies.back().chase_turns = 3;
  Point opens = BoardRenderer::NO_CELL;
  for (const int32_t kind : staged.things) {
    if (next == cells.size()) break;
    opens = cells[next++];
    run.things[run.maze.idx(opens)] = Thing::make(kind, opens);
  }
  return opens;
}

// The floor of the seed, staged, shown whole and bound on a board at time 0, with its two toasts given; the chest
// opens and the hero falls at their times.
void bind_floor(BoardRenderer& board, Run& run) {
  const Point chest = stage(run);
  board.place = {};
  board.reveal_all = true;
  board.bind(run, false);
  board._toast("Floor 1: the stairs wait below", 0.0);
  board._toast("The goblin swings: you step aside, and its club hits stone", 2.2);
  board._at(CHEST_OPENS, [&board, &run, chest] {
    run.things.erase(run.maze.idx(chest));
    board.play(Array{Dict{{"kind", "chest_open"}, {"at", chest}}});
  });
  board._at(HERO_FALLS, [&board] { board.play(Array{Dict{{"kind", "death"}}}); });
}

// Runs the tree up to the board time in frames no longer than the game's, so that every step comes in its frame.
void advance_to(SceneTree& tree, const BoardRenderer& board, double t) {
  constexpr double FRAME = 1.0 / 30.0;
  while (board.now < t) tree.frame(std::min(FRAME, t - board.now));
}

Image capture_frames(GlCanvas& canvas, int32_t scale) {
  Run run(SEED);
  SceneTree tree;
  BoardRenderer& board = tree.root().add<BoardRenderer>();
  bind_floor(board, run);
  const Point view = BoardRenderer::VIEW;
  return capture_side_by_side(canvas, scale, view.x, view.y, FRAME_TIMES.size(), [&](size_t i, Canvas& target) {
    advance_to(tree, board, FRAME_TIMES[i]);
    target.push_material(*board.material());
    board.draw(target);
    target.pop_material();
  });
}

// The window plays the same floor from its start, toasts and all.
void show_floor(Node& root) {
  static Run run(SEED);
  bind_floor(root.add<BoardRenderer>(), run);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return game::run_capture_program(arguments, {"board frames", game::capture_frames, game::show_floor});
}
