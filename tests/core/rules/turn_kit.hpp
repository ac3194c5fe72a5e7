#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../floors/floor_checks.hpp"
#include "../floors/maze_kit.hpp"
#include "core/floors/direction.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/run.hpp"
#include "core/rules/thing.hpp"
#include "duel_kit.hpp"

namespace game::testkit {

// A hand-built level for the turn rules, one character per cell, row by row. Every wall between two active
// cells is open; close walls and add rooms afterwards.
//   '#' an inactive cell      '.' an empty cell        '@' the hero
//   'g' goblin  'k' skelly  'a' archer  (enemy ids 1, 2, ... in reading order, depth 1, plain lives)
//   'c' coin of 1  'p' potion of 1  'e' elixir of 1  'K' key  'S' stairs  'T' spike trap  'B' crate (box)
//   'H' chest  'X' crack  'O' hole  'R' rubble  'M' medallion piece
inline void lay_out(Run& run, const std::vector<std::string>& rows) {
  const int32_t height = static_cast<int32_t>(rows.size());
  const int32_t width = static_cast<int32_t>(rows.front().size());
  Maze maze(width, height);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  ThingMap things;
  std::vector<Enemy> enemies;
  Point hero{0, 0};
  int64_t next_id = 1;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const Point cell{x, y};
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      auto put = [&](int32_t kind) { things[maze.idx(cell)] = Thing::make(kind, cell); };
      switch (c) {
        case '#': maze.active[static_cast<size_t>(maze.idx(cell))] = 0; break;
        case '@': hero = cell; break;
        case 'g': enemies.push_back(Enemy::make_plain(Enemy::GOBLIN, next_id++, cell)); break;
        case 'k': enemies.push_back(Enemy::make_plain(Enemy::SKELLY, next_id++, cell)); break;
        case 'a': enemies.push_back(Enemy::make_archer(next_id++, cell)); break;
        case 'c': put(Thing::COIN); break;
        case 'p': put(Thing::POTION); break;
        case 'e': put(Thing::ELIXIR); break;
        case 'K': put(Thing::KEY); break;
        case 'S': put(Thing::STAIRS); break;
        case 'T': put(Thing::TRAP); break;
        case 'B': put(Thing::CRATE); break;
        case 'H': put(Thing::CHEST); break;
        case 'X': put(Thing::CRACK); break;
        case 'O': put(Thing::HOLE); break;
        case 'R': put(Thing::RUBBLE); break;
        case 'M': put(Thing::PIECE); break;
        default: break;
      }
    }
  }
  open_all(maze);
  maze.start = hero;
  run.maze = std::move(maze);
  run.things = std::move(things);
  run.enemies = std::move(enemies);
  run.traps.clear();
  run.elites.clear();
  run.boss.reset();
  run.next_enemy_id = next_id;
  run.floor_turn = 0;
  run.hero.at = hero;
  run.duel_enemy_id = Run::NO_ENEMY;
  run.pending_qte.clear();
  run.qte_data = PendingQte{};
  run.fog = run.new_fog(run.maze.width, run.maze.height);
  run.refresh_fog();
}

// The run's next draw on dice, leaving dice where it is: a step that draws nothing leaves it the same.
inline uint32_t next_dice_draw(const Run& run) {
  Rng dice = run.dice;
  return dice.raw();
}

// The kinds of the events, in order: the shape of a turn at a glance.
inline std::vector<std::string> kinds_of(const Array& events) {
  std::vector<std::string> kinds;
  for (const Value& event : events) kinds.push_back(event.if_dict() ? event.if_dict()->get_text("kind") : "?");
  return kinds;
}

// The first event of that kind, or an empty dictionary.
inline Dict first_of(const Array& events, std::string_view kind) {
  for (const Value& event : events) {
    const Dict* record = event.if_dict();
    if (record && record->get_text("kind") == kind) return *record;
  }
  return {};
}

// The first direction of a shortest walk to the cell through open walls, the first of N, E, S, W at a fork; -1
// when no step brings the hero nearer.
inline int32_t step_toward(const Run& run, Point goal) {
  const std::vector<int32_t> to_goal = run.maze.distances(goal);
  const int32_t here = to_goal[static_cast<size_t>(run.maze.idx(run.hero.at))];
  for (int32_t d : DIRECTIONS) {
    if (!run.maze.is_open(run.hero.at, d)) continue;
    const Point next = run.maze.neighbor_cell(run.hero.at, d);
    if (to_goal[static_cast<size_t>(run.maze.idx(next))] == here - 1) return d;
  }
  return -1;
}

}  // namespace game::testkit
