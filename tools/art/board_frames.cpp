// Shows a generated floor on the board with every kind of foe and floor object laid near the hero, and captures it
// at fixed board times for the render check (see capture_program.hpp); then a warned arrow lane with its arrow in
// flight, and the Warden in his hall with his marks. The frames stand side by side, each the board view's size.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "capture_program.hpp"
#include "base/rng.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/heart_values.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/run.hpp"
#include "platform/scene_tree.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 7;
// Board times of the frames: the first toast on show, then the second in two lines, a duel blow, the staged floor
// just before the chest opens, the chest opening, and the hero fallen.
constexpr std::array<double, 6> FRAME_TIMES = {0.5, 2.5, 3.7, 5.9, 6.1, 8.0};
// The hero strikes the nearest goblin once the combat alert has played: the zoom is in and the slash on at the
// frame, and the duel is over and zoomed out before the chest opens.
constexpr double DUEL_STARTS = 3.0;
constexpr double CHEST_OPENS = 6.0;
constexpr double HERO_FALLS = 7.0;
// The lane's frame falls in a lit blink with the arrow two cells down the lane; the hall's bomb and crack are in
// their last turn, so they flash.
constexpr double LANE_SHOWN = 0.15;
constexpr double HALL_SHOWN = 0.2;
constexpr int64_t HALL_PHASE = 2;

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

// The chest that opens, and the goblin the hero fights.
struct StagedCells {
  Point chest = BoardRenderer::NO_CELL;
  int64_t foe_id = -1;
  Point foe = BoardRenderer::NO_CELL;
};

// Lays the staged foes and things; the last foe chases.
StagedCells stage(Run& run) {
  const Staged staged;
  StagedCells at;
  std::vector<Point> cells = free_cells_near_hero(run);
  size_t next = 0;
  for (const int32_t kind : staged.foes) {
    if (next == cells.size()) break;
    run.enemies.push_back(Enemy::make_plain(kind, run.next_enemy_id++, cells[next++]));
  }
  if (!run.enemies.empty()) {
    run.enemies.back().chase_turns = 3;
    at.foe_id = run.enemies.front().id;
    at.foe = run.enemies.front().at;
  }
  for (const int32_t kind : staged.things) {
    if (next == cells.size()) break;
    at.chest = cells[next++];
    run.things[run.maze.idx(at.chest)] = Thing::make(kind, at.chest);
  }
  return at;
}

// One exchange the hero wins: the duel opens, his blow lands and the duel ends.
Array duel_blow(const Run& run, int64_t id, Point foe) {
  const Enemy& goblin = *run.enemy_by_id(id);
  const Point step = sign_step(run.hero.at, foe);
  const auto dir = static_cast<int32_t>(std::find(DELTA.begin(), DELTA.end(), step) - DELTA.begin());
  Enemy struck = goblin;
  struck.life.damage(1, false);
  return {duel_start_event(id, goblin.kind_name(), foe, dir, heart_array(goblin.pips())),
          clash_event("player", id, {5, 4}, {2, 1}, 0, 0, 6, "hit"), attack_event("player", id, false, false),
          duel_hit_event(id, {.damage = 1, .lost = 1, .hp = struck.life.current()}, heart_array(struck.pips())),
          duel_end_event(id, "kill")};
}

// The floor of the seed, staged, shown whole and bound on a board at time 0, with its two toasts given; the chest
// opens and the hero falls at their times.
void bind_floor(BoardRenderer& board, Run& run) {
  const StagedCells staged = stage(run);
  board.place = {};
  board.reveal_all = true;
  // The slash's mirror is drawn from the board's own generator: seeded, both builds capture the same frame.
  board.looks = Rng(SEED);
  board.bind(run, false);
  board._toast("Floor 1: the stairs wait below", 0.0);
  board._toast("The goblin swings: you step aside, and its club hits stone", 2.2);
  if (staged.foe_id >= 0) {
    board._at(DUEL_STARTS, [&board, &run, staged] { board.play(duel_blow(run, staged.foe_id, staged.foe)); });
  }
  board._at(CHEST_OPENS, [&board, &run, chest = staged.chest] {
    run.things.erase(run.maze.idx(chest));
    board.play(Array{Dict{{"kind", "chest_open"}, {"at", chest}}});
  });
  board._at(HERO_FALLS, [&board] { board.play(Array{Dict{{"kind", "death"}}}); });
}

// The hero's corridor from its western wall eastward, warned as a wall trap's lane with its arrow flying.
void warn_lane(BoardRenderer& board, const Run& run) {
  board.place = {};
  board.reveal_all = true;
  board.bind(run, false);
  Point first = run.hero.at;
  while (run.maze.is_open(first, DIR_W)) first = run.maze.neighbor_cell(first, DIR_W);
  std::vector<Point> lane = {first};
  for (const Point cell : run.maze.line(first, DIR_E)) lane.push_back(cell);
  lane = BoardRenderer::lane_cut(&run.maze, lane, DIR_E);
  board._warn_t0 = board.now;
  board._warn_add(lane);
  board._warn_lane_add(lane, DIR_E, false);
  board._arrow_lane(lane, DIR_E, lane.front(), lane.back(), 0.0, false);
}

// The Warden's hall in a later phase, with a bomb in its last turn and a crack about to fall near the hero.
void stage_hall(Run& run) {
  Rng rng(SEED);
  Warden& warden = Warden::build(run, rng, 1, HALL_PHASE);
  run.hero.at = run.maze.start;
  run.fog = run.new_fog(run.maze.width, run.maze.height);
  run.refresh_fog();
  std::vector<Point> ground;
  for (const Point cell : free_cells_near_hero(run)) {
    if (Warden::ground(run, cell) && !warden.is_pool(cell)) ground.push_back(cell);
  }
  if (ground.size() < 3) return;
  warden.bombs = {{ground[2], 1}};
  warden.cracks = {{ground[1], 1}};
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
  Run lane_run(SEED);
  SceneTree lane_tree;
  BoardRenderer& lane_board = lane_tree.root().add<BoardRenderer>();
  warn_lane(lane_board, lane_run);
  Run hall_run(SEED);
  stage_hall(hall_run);
  SceneTree hall_tree;
  BoardRenderer& hall_board = hall_tree.root().add<BoardRenderer>();
  hall_board.place = {};
  hall_board.reveal_all = true;
  hall_board.bind(hall_run, false);
  const Point view = BoardRenderer::VIEW;
  return capture_side_by_side(canvas, scale, view.x, view.y, FRAME_TIMES.size() + 2, [&](size_t i, Canvas& target) {
    BoardRenderer* shown = &board;
    if (i < FRAME_TIMES.size()) {
      advance_to(tree, board, FRAME_TIMES[i]);
    } else if (i == FRAME_TIMES.size()) {
      advance_to(lane_tree, lane_board, LANE_SHOWN);
      shown = &lane_board;
    } else {
      advance_to(hall_tree, hall_board, HALL_SHOWN);
      shown = &hall_board;
    }
    target.push_material(*shown->material());
    shown->draw(target);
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
