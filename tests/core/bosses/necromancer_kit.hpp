#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/bosses/necromancer.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// The fight settings of a Necromancer fight that starts in that phase.
inline Dict necromancer_fight(int64_t phase = 1) { return Dict{{"foe", "necromancer"}, {"phase", phase}}; }

inline Necromancer& necromancer(Run& run) { return static_cast<Necromancer&>(*run.boss); }

// The crypt drawn as text, a line of cells and a line of their south walls per row:
//   '#' pillar  '@' start  'Z' him  'k' skelly  'w' wizard  '^' spike  'x' crack  '>' stairs  'K' key
//   '=' a lane cell  ':' a room cell  '.' another hall cell;  '|' a closed east wall, '-' a closed south wall.
inline std::string crypt_text(const Run& run) {
  const Maze& maze = run.maze;
  const CellSet lanes = Necromancer::lane_cells(run);
  auto glyph = [&](Point cell) {
    if (!maze.is_active(cell)) return '#';
    if (const Enemy* enemy = run.enemy_at(cell)) {
      if (enemy->kind == Enemy::NECROMANCER) return 'Z';
      return enemy->kind == Enemy::WIZARD ? 'w' : 'k';
    }
    if (const Thing* thing = run.thing_at(cell)) {
      switch (thing->kind) {
        case Thing::TRAP:
          return '^';
        case Thing::CRACK:
          return 'x';
        case Thing::STAIRS:
          return '>';
        case Thing::KEY:
          return 'K';
        default:
          return '?';
      }
    }
    if (cell == maze.start) return '@';
    if (lanes.contains(maze.idx(cell))) return '=';
    return maze.room_of(cell) >= 0 ? ':' : '.';
  };
  std::string text;
  for (int32_t y = 0; y < maze.height; ++y) {
    std::string cells;
    std::string south;
    for (int32_t x = 0; x < maze.width; ++x) {
      const Point cell{x, y};
      cells += glyph(cell);
      cells += x + 1 < maze.width && !maze.is_open(cell, DIR_E) ? '|' : ' ';
      south += y + 1 < maze.height && !maze.is_open(cell, DIR_S) ? '-' : ' ';
      south += ' ';
    }
    for (std::string* line : {&cells, &south}) {
      while (!line->empty() && line->back() == ' ') line->pop_back();
    }
    text += cells + "\n";
    if (y + 1 < maze.height) text += south + "\n";
  }
  return text;
}

}  // namespace game::testkit

namespace game::testkit {

// A 9 x 9 crypt open everywhere but the centre pillar, with corner rooms 0 at the top left and 1 at the bottom
// right, the hero at `hero` and him (enemy 50) at `him`, as his boss floor or his fight.
inline Necromancer& open_crypt(Run& run, Point hero, Point him, bool descent = false, int64_t life = 8) {
  Maze maze(Necromancer::SIZE, Necromancer::SIZE);
  maze.active.assign(static_cast<size_t>(maze.cell_count()), 1);
  for (int32_t i = 0; i < maze.cell_count(); ++i) {
    maze.open_wall(maze.cell_at(i), DIR_E);
    maze.open_wall(maze.cell_at(i), DIR_S);
  }
  for (int32_t d : DIRECTIONS) {
    const Point next = maze.neighbor_cell(Necromancer::CENTRE, d);
    maze.walls[static_cast<size_t>(maze.idx(Necromancer::CENTRE))] |= static_cast<uint8_t>(Maze::dir_bit(d));
    maze.walls[static_cast<size_t>(maze.idx(next))] |= static_cast<uint8_t>(Maze::dir_bit(Maze::dir_opposite(d)));
  }
  maze.active[static_cast<size_t>(maze.idx(Necromancer::CENTRE))] = 0;
  maze.rooms = {Rect{0, 0, 3, 3}, Rect{6, 6, 3, 3}};
  maze.room.assign(static_cast<size_t>(maze.cell_count()), -1);
  for (int32_t id = 0; id < 2; ++id) {
    for (Point cell : maze.room_cells(id)) maze.room[static_cast<size_t>(maze.idx(cell))] = id;
  }
  maze.start = hero;
  maze.key = Boss::NO_CELL;
  maze.stairs = Boss::NO_CELL;
  run.maze = std::move(maze);
  run.things.clear();
  run.traps.clear();
  run.elites.clear();
  Enemy body = Enemy::make_plain(Enemy::NECROMANCER, 50, him);
  body.life = Life(Necromancer::HP, life);
  run.enemies = {body};
  auto boss = std::make_unique<Necromancer>();
  boss->enemy_id = 50;
  boss->hp = life;
  boss->shown_phase = boss->current_phase();
  boss->descent = descent;
  Necromancer& made = *boss;
  run.boss = std::move(boss);
  run.next_enemy_id = 51;
  run.hero.at = hero;
  run.duel_enemy_id = Run::NO_ENEMY;
  run.fog = run.new_fog(run.maze.width, run.maze.height);
  run.refresh_fog();
  return made;
}

// A summoned enemy of that kind on the cell, graded as his phase grades it, with a controller for a wizard.
inline Enemy& add_summon(Run& run, int32_t kind, Point cell) {
  run.enemies.push_back(Enemy::make_summon(kind, run.next_enemy_id++, cell, run.maze));
  Enemy& summon = run.enemies.back();
  summon.graded = kind == Enemy::SKELLY && run.boss && run.boss->current_phase() >= 2;
  if (kind == Enemy::WIZARD) {
    run.elites.push_back(Wizard::summoned(summon.id, cell, summon.life.current(), Necromancer::SIZE));
  }
  return summon;
}

}  // namespace game::testkit
