#pragma once

#include <cstdint>
#include <vector>

#include "core/floors/direction.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "turn_kit.hpp"

namespace game::testkit {

// A player who throws at the Necromancer along a clear line, else walks the shortest way to him and bumps him;
// he fights every duel and plays every challenge at its best grade, or, as the losing one, at its worst.
class NecromancerPlayer {
 public:
  explicit NecromancerPlayer(bool best) : best_(best) {}

  Array play(Run& run) const {
    if (run.qte_pending()) return run.resolve_qte(best_ ? Duel::qte_best(run.pending_qte) : 0);
    if (run.in_duel()) return run.attack();
    const Enemy* body = run.boss->enemy(run);
    if (!body) return run.move(DIR_N);
    const Point him = body->at;
    if (const int32_t shot = clear_shot(run, him); shot >= 0) return run.throw_rock(shot);
    const int32_t toward = step_toward(run, him);
    return run.move(toward >= 0 ? toward : DIR_N);
  }

 private:
  // The way a rock would fly straight to him, or -1.
  static int32_t clear_shot(const Run& run, Point him) {
    for (int32_t d : DIRECTIONS) {
      for (Point cell : run.maze.line(run.hero.at, d)) {
        if (cell == him) return d;
        const Thing* thing = run.thing_at(cell);
        if (run.enemy_at(cell) || (thing && thing->stops_shots())) break;
      }
    }
    return -1;
  }

  bool best_;
};

}  // namespace game::testkit
