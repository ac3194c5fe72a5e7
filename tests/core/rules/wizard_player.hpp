#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/floors/direction.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// A scripted player that lets nothing stop it: it reads every timing challenge perfectly, fights every duel out,
// breaks crates and a Wizard's rubble in its way, crosses traps and cracks only where there is no other way,
// keeps off holes, chests and loose rubble, and steps onto a door, an arrival cell or sealed stairs only as its goal
// or where no other way leads on.

// One action that a pending challenge or an open duel asks for; false when there is none.
inline bool settle(Run& run, Array& events) {
  if (run.qte_pending()) {
    events = run.resolve_qte(3);
  } else if (run.in_duel()) {
    events = run.attack();
  } else {
    return false;
  }
  return true;
}

// Whether the player goes onto the cell: open, through a bump that breaks what stands there, or never.
enum class Way { OPEN, BREAK, NEVER };

// How far the player lets itself go to find a way: around hazards and enemies, over spike traps and through
// cracks, through enemies too, and at last through a door or an arrival cell, whose level it leaves again at once,
// or over stairs still sealed.
enum class Reach { CAREFUL, OVER_TRAPS, THROUGH_ENEMIES, THROUGH_DOORS };

inline Way way_onto(const Run& run, Point cell, Reach reach) {
  if (run.enemy_at(cell)) return reach >= Reach::THROUGH_ENEMIES ? Way::BREAK : Way::NEVER;
  const Thing* thing = run.thing_at(cell);
  if (!thing) return Way::OPEN;
  switch (thing->kind) {
    case Thing::COIN:
    case Thing::KEY:
    case Thing::PIECE:
    case Thing::POTION:
    case Thing::ELIXIR:
      return Way::OPEN;
    case Thing::TRAP:
    case Thing::CRACK:
      return reach == Reach::CAREFUL ? Way::NEVER : Way::OPEN;
    case Thing::CRATE:
      return Way::BREAK;
    case Thing::DOOR:
    case Thing::ARRIVE:
      return reach == Reach::THROUGH_DOORS ? Way::OPEN : Way::NEVER;
    case Thing::STAIRS:
      return reach == Reach::THROUGH_DOORS && !run.medallion_whole() ? Way::OPEN : Way::NEVER;
    case Thing::RUBBLE:
      return run.elite_with_rubble(cell) ? Way::BREAK : Way::NEVER;
    default:
      return Way::NEVER;
  }
}

// The first direction of a shortest way to a cell where `arrived` holds, or -1; the goal cell itself may be
// anything but an enemy.
inline int32_t first_step(const Run& run, const std::function<bool(Point)>& arrived, Reach reach) {
  const Maze& maze = run.maze;
  std::vector<int32_t> first(static_cast<size_t>(maze.cell_count()), -2);
  std::deque<Point> queue{run.hero.at};
  first[static_cast<size_t>(maze.idx(run.hero.at))] = -1;
  while (!queue.empty()) {
    const Point cell = queue.front();
    queue.pop_front();
    const int32_t via = first[static_cast<size_t>(maze.idx(cell))];
    if (via >= 0 && arrived(cell)) return via;
    for (int32_t d : DIRECTIONS) {
      if (!maze.is_open(cell, d)) continue;
      const Point next = maze.neighbor_cell(cell, d);
      if (first[static_cast<size_t>(maze.idx(next))] != -2) continue;
      const bool goal = arrived(next) && !run.enemy_at(next);
      if (!goal && way_onto(run, next, reach) == Way::NEVER) continue;
      first[static_cast<size_t>(maze.idx(next))] = via >= 0 ? via : d;
      queue.push_back(next);
    }
  }
  return -1;
}

// One move toward a cell where `arrived` holds, or a rock at an enemy that stands in the only way, going no less
// far than `least`; false when there is no way.
inline bool step_toward(Run& run, const std::function<bool(Point)>& arrived, Array& events,
                        Reach least = Reach::CAREFUL) {
  for (Reach reach : {Reach::CAREFUL, Reach::OVER_TRAPS, Reach::THROUGH_ENEMIES, Reach::THROUGH_DOORS}) {
    if (reach < least) continue;
    const int32_t d = first_step(run, arrived, reach);
    if (d < 0) continue;
    events = run.enemy_at(run.maze.neighbor_cell(run.hero.at, d)) ? run.throw_rock(d) : run.move(d);
    return true;
  }
  return false;
}

// The direction from a cell to the one beside it, or -1.
inline int32_t dir_to(const Maze& maze, Point from, Point to) {
  for (int32_t d : DIRECTIONS) {
    if (maze.neighbor_cell(from, d) == to) return d;
  }
  return -1;
}

// The direction of a clear, visible line from the hero to the body, or -1.
inline int32_t line_to(const Run& run, const Enemy& body) {
  for (int32_t d : DIRECTIONS) {
    for (Point cell : run.maze.line(run.hero.at, d)) {
      if (!run.fog.is_visible(cell)) break;
      if (const Enemy* enemy = run.enemy_at(cell)) {
        if (enemy->id == body.id) return d;
        break;
      }
      const Thing* thing = run.thing_at(cell);
      if (thing && thing->stops_shots()) break;
    }
  }
  return -1;
}

// One action against a living Wizard: a rock along a clear line, a bump from beside it inside its room, or a
// step toward such a cell; false when none is possible.
inline bool hunt(Run& run, const Wizard& wizard, Array& events) {
  if (settle(run, events)) return true;
  const Enemy* body = wizard.enemy(run);
  if (!body) return false;
  if (const int32_t d = line_to(run, *body); d >= 0) {
    events = run.throw_rock(d);
    return true;
  }
  const Point at = body->at;
  auto beside = [&](Point cell) {
    if (!Wizard::_touches(cell, at)) return false;
    const bool open = run.maze.is_open(cell, dir_to(run.maze, cell, at));
    return open && (wizard.mode != Wizard::ROOM || run.maze.room_of(cell) == wizard.room_id);
  };
  if (beside(run.hero.at)) {
    events = run.move(dir_to(run.maze, run.hero.at, at));
    return true;
  }
  return step_toward(run, beside, events);
}

// Plays against the Wizard with that enemy id on the current level until it is dead, handing every action's
// events to the listener; false when the player got stuck or the action limit ran out.
inline bool kill_in_play(Run& run, int64_t enemy_id, const std::function<void(const Array&)>& listen,
                         int32_t limit = 400) {
  for (int32_t action = 0; action < limit && !run.over; ++action) {
    auto found = std::find_if(run.elites.begin(), run.elites.end(),
                              [&](const Wizard& wizard) { return wizard.enemy_id == enemy_id; });
    if (found == run.elites.end()) return false;
    if (found->hp <= 0) return true;
    Array events;
    if (!hunt(run, *found, events)) return false;
    listen(events);
  }
  return false;
}

// Moves toward the cell until the hero stands on it, or is taken through it when it is a door, an arrival cell or
// the stairs, handing every action's events to the listener; a door or arrival cell the hero already stands on is
// stepped off and onto again, and a door or arrival cell passed on the way is gone through and back again. False
// when the player got stuck, the run ended or the action limit ran out.
inline bool go_to(Run& run, Point goal, const std::function<void(const Array&)>& listen, int32_t limit = 400) {
  const int64_t level = run.level;
  const int64_t depth = run.depth;
  const Thing* at_goal = run.thing_at(goal);
  const int32_t kind = at_goal ? at_goal->kind : -1;
  const int64_t through = kind == Thing::DOOR ? at_goal->value + 1 : (kind == Thing::ARRIVE ? 0 : level);
  auto there = [&] {
    if (run.qte_pending()) return false;
    if (kind == Thing::STAIRS) return run.depth != depth;
    if (kind == Thing::DOOR || kind == Thing::ARRIVE) return run.level == through && run.level != level;
    return run.level == level && run.hero.at == goal;
  };
  // Enemies pacing across the careful ways can keep the player walking to and fro; a cell stood on a third time
  // sends it through them.
  std::map<std::pair<int64_t, int32_t>, int32_t> stood;
  bool on_goal = false;
  auto toward = [&](Point cell) {
    return on_goal ? cell != goal && way_onto(run, cell, Reach::CAREFUL) == Way::OPEN : cell == goal;
  };
  for (int32_t action = 0; action < limit && !run.over && !there(); ++action) {
    if (run.level != level && !go_to(run, run.hero.at, listen, 8)) return false;
    if (there()) break;
    Array events;
    if (!settle(run, events)) {
      on_goal = run.level == level && run.hero.at == goal;
      const bool pacing = ++stood[{run.level, run.maze.idx(run.hero.at)}] > 2;
      if (!step_toward(run, toward, events, pacing ? Reach::THROUGH_ENEMIES : Reach::CAREFUL)) return false;
    }
    listen(events);
  }
  return !run.over && there();
}

}  // namespace game::testkit
