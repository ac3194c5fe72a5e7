// The bot's rules on the floors of the Wizard's arena and of the three bosses.
#include "core/bosses/halbrand.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/bosses/wizard.hpp"
#include "core/rules/run.hpp"
#include "core/tools/sim_bot.hpp"

namespace game {

// Serves both the arena and a medallion interior's room. The callers have checked that enemy(run)
// is not null, which the dereference below relies on.
SimBot::Action SimBot::_wizard(const Run& run, const Wizard& wizard) {
  const Maze& maze = run.maze;
  const Point hero = run.hero.at;
  const Point body = wizard.enemy(run)->at;
  const bool in_room = wizard.mode == Wizard::ROOM;
  marked_.reset(maze);
  // Marked for the whole warning, so the hero starts leaving early; the search below refuses to
  // cross these cells only once wait is down to 1. At wait 2 the way out may still lead over them.
  if (wizard.phase == Wizard::PHASE_WARN) {
    for (Point cell : wizard.cells) marked_.add(cell);
  }
  const int32_t room = in_room ? wizard.room_id : ANY_ROOM;
  // In room mode a strike needs the hero inside the Wizard's room, and the goals are limited to
  // that room too.
  const bool may_strike = !in_room || maze.room_of(hero) == wizard.room_id;
  if (_strike_or_goals(run, body, may_strike, Boss::NO_CELL, room, false)) return step_to(run, body);
  const Point next = search_.goal_step(run, hero, goals_, wizard.wait <= 1 ? marked_ : nothing(maze));
  return next != hero ? step_to(run, next) : bump_or(run, DIR_S);
}

// Lanes count only on the last turn of the warning; before that the hero closes in as if they were
// clear.
SimBot::Action SimBot::_halbrand(const Run& run, const Halbrand& halbrand) {
  const Maze& maze = run.maze;
  const Point hero = run.hero.at;
  const Point body = halbrand.enemy(run)->at;
  marked_.reset(maze);
  if (halbrand.cadence == Halbrand::CADENCE_WARN && halbrand.wait <= 1) {
    for (const BossLane& lane : halbrand.lanes) {
      for (Point cell : lane.cells) marked_.add(cell);
    }
  }
  if (_strike_or_goals(run, body, true, body, ANY_ROOM, true)) return step_to(run, body);
  const CellMarks& none = nothing(maze);
  const bool on_marked = marked_.has(hero);
  // A hero already on a lane may cross other marked cells to get out, while one outside goes round
  // them. Only if that finds no step does the second search let the lanes be crossed.
  Point next = search_.goal_step(run, hero, goals_, on_marked ? none : marked_);
  if (next == hero) next = search_.goal_step(run, hero, goals_, none);
  return next != hero ? step_to(run, next) : bump_or(run, DIR_N);
}

// The marks come from the living summons about to strike, not from the boss itself.
SimBot::Action SimBot::_necromancer(const Run& run, const Necromancer& necromancer) {
  const Maze& maze = run.maze;
  const Point hero = run.hero.at;
  const Point body = necromancer.enemy(run)->at;
  marked_.reset(maze);
  for (const Wizard& summon : run.elites) {
    if (summon.hp > 0 && summon.phase == Wizard::PHASE_WARN && summon.wait <= 1) {
      for (Point cell : summon.cells) marked_.add(cell);
    }
  }
  if (_strike_or_goals(run, body, true, Boss::NO_CELL, ANY_ROOM, false)) return step_to(run, body);
  const CellMarks& none = nothing(maze);
  const bool on_marked = marked_.has(hero);
  const CellMarks& avoid = on_marked ? none : marked_;
  // Four searches, each giving up one more caution while no step is found: first spikes and marks
  // are both avoided, then spikes are allowed, then marks, and last the way may lead through
  // summoned enemies. Reordering them would take risks before they are needed.
  Point next = search_.necromancer_step(run, hero, goals_, avoid, true, false);
  if (next == hero) next = search_.necromancer_step(run, hero, goals_, avoid, false, false);
  if (next == hero) next = search_.necromancer_step(run, hero, goals_, none, false, false);
  if (next == hero) next = search_.necromancer_step(run, hero, goals_, none, false, true);
  return next != hero ? step_to(run, next) : bump_or(run, DIR_N);
}

// Does without the shared helper, because holes and the ground test decide where the hero can
// stand.
SimBot::Action SimBot::_warden(const Run& run, const Warden& warden) {
  const Maze& maze = run.maze;
  const Point hero = run.hero.at;
  const Point body = warden.enemy(run)->at;
  CellMarks& danger = marked_;
  danger.reset(maze);
  for (const WardenBomb& bomb : warden.bombs) {
    if (bomb.left > 1) continue;
    for (Point cell : warden.blast_cells(run, bomb.at)) danger.add(cell);
  }
  for (const auto& [cell, left] : warden.cracks) {
    if (left <= 1) danger.add(cell);
  }
  // Pools are left out of the danger only from phase 3 on while the body stands in the zone.
  if (!(warden.current_phase() >= 3 && warden.in_zone(run, body))) {
    for (Point cell : warden.pools) danger.add(cell);
  }
  // A strike comes before any escape here, even from a cell in danger.
  if (maze.connected(hero, body) && !Warden::is_hole(run, body)) return step_to(run, body);

  const bool in_danger = danger.has(hero);
  auto enter = [&](Point cell) { return Warden::ground(run, cell) && !danger.has(cell) && cell != body; };
  // In danger the first cell that may be entered is good enough; otherwise the way must end beside
  // the body.
  auto goal = [&](Point cell) { return in_danger || maze.connected(cell, body); };
  const Point next = search_.first_step(maze, hero, enter, goal);
  if (next != hero) return step_to(run, next);

  // With no step found, a side that is closed or has a hole beyond it serves for waiting in place
  // of a walk.
  int32_t wait_side = DIR_NONE;
  for (int32_t d : DIRECTIONS) {
    if (!maze.is_open(hero, d) || Warden::is_hole(run, maze.neighbor_cell(hero, d))) {
      wait_side = d;
      break;
    }
  }
  if (wait_side != DIR_NONE && !in_danger) return move(wait_side);
  // Reached in danger or with no such side: any open ground will do, even ground in danger itself.
  for (int32_t d : DIRECTIONS) {
    const Point cell = maze.neighbor_cell(hero, d);
    if (maze.is_open(hero, d) && Warden::ground(run, cell) && cell != body) return move(d);
  }
  return move(wait_side != DIR_NONE ? wait_side : DIR_N);
}

}  // namespace game
