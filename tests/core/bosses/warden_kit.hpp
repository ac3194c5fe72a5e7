#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "core/bosses/warden.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// The fight settings of a Warden fight that starts in that phase.
inline Dict warden_fight(int64_t phase = 1) { return Dict{{"foe", "warden"}, {"phase", phase}}; }

inline Warden& warden_of(Run& run) { return static_cast<Warden&>(*run.boss); }

// A run on the Warden's hall of that phase, built from a generator of the floor seed given, the hero on its start.
inline Warden& warden_hall(Run& run, int64_t phase, int64_t floor_seed = 1, bool descent = false) {
  Rng rng(floor_seed);
  Warden& warden = Warden::build(run, rng, 1, phase, descent);
  run.hero.at = run.maze.start;
  run.fog = run.new_fog(run.maze.width, run.maze.height);
  run.refresh_fog();
  return warden;
}

// The hall row by row, '/' after each: '#' a pillar, 'O' a hole, '~' a pool, 'B' a crate, 'S' the stairs, 'K' a
// key, 'p' a potion, '*' a bomb, 'x' a cracked cell, 'W' his body, '@' the hero, '.' the floor.
inline std::string hall_text(const Run& run) {
  const Warden& warden = static_cast<const Warden&>(*run.boss);
  const Enemy* body = warden.enemy(run);
  std::string text;
  for (int32_t y = 0; y < Warden::SIZE; ++y) {
    for (int32_t x = 0; x < Warden::SIZE; ++x) {
      const Point cell{x, y};
      const Thing* thing = run.thing_at(cell);
      char c = '.';
      if (!run.maze.is_active(cell)) {
        c = '#';
      } else if (body && body->at == cell) {
        c = 'W';
      } else if (run.hero.at == cell) {
        c = '@';
      } else if (warden.bomb_at(cell) >= 0) {
        c = '*';
      } else if (thing) {
        switch (thing->kind) {
          case Thing::HOLE:
            c = 'O';
            break;
          case Thing::CRATE:
            c = 'B';
            break;
          case Thing::STAIRS:
            c = 'S';
            break;
          case Thing::KEY:
            c = 'K';
            break;
          default:
            c = 'p';
            break;
        }
      } else if (warden.is_pool(cell)) {
        c = '~';
      } else if (!warden.lasting(run, cell)) {
        c = 'x';
      }
      text += c;
    }
    text += '/';
  }
  return text;
}

}  // namespace game::testkit
