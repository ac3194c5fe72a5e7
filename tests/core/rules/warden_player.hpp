#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/hero.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// A player who goes at the Warden and bumps him whenever he stands beside the hero.
//
// The best player answers every challenge with the best grade and ends no turn where the hall would hurt him: on
// a pool, in the square of a bomb about to go off, or on a cracked cell about to fall. He goes at the Warden by
// such cells only, waits (a rock at the Warden's armour) on a sound cell while there is no such way, and after a
// few turns of waiting takes a way over pools. He drinks a potion when low.
//
// The worst player answers with grade 0 and walks straight at him.
class WardenPlayer {
 public:
  explicit WardenPlayer(bool best) : best_(best) {}

  Array play(Run& run) {
    if (run.qte_pending()) return run.resolve_qte(best_ ? Duel::qte_best(run.pending_qte) : 0);
    const Warden& warden = static_cast<const Warden&>(*run.boss);
    const Enemy* body = warden.enemy(run);
    if (!body) return run.move(DIR_N);
    for (int32_t d = DIR_N; d <= DIR_W; ++d) {
      if (run.maze.is_open(run.hero.at, d) && run.maze.neighbor_cell(run.hero.at, d) == body->at) {
        waited_ = 0;
        return run.move(d);
      }
    }
    const Point target = body->at;
    auto beside = [&](Point c) { return manhattan(c, target) == 1 && run.maze.connected(c, target); };
    if (!best_) {
      if (std::optional<int32_t> d = way(run, warden, beside, Care::NONE)) return run.move(*d);
      return wait(run, target);
    }
    if (run.hero.hp() <= LOW) {
      const int64_t potion = run.hero.slot_of(Hero::ITEM_POTION);
      if (potion == 0) return run.act("item");
      if (potion == 1) return run.act("cycle");
    }
    if (std::optional<int32_t> d = way(run, warden, beside, Care::SOUND)) return run.move(*d);
    if (hurts(run, warden, run.hero.at)) {
      if (std::optional<int32_t> d = way(
              run, warden, [&](Point c) { return !hurts(run, warden, c); }, Care::NONE)) {
        return run.move(*d);
      }
    } else if (waited_ < PATIENCE) {
      ++waited_;
      return wait(run, target);
    }
    if (std::optional<int32_t> d = way(run, warden, beside, Care::OVER_POOLS)) return run.move(*d);
    return wait(run, target);
  }

 private:
  // Hit points at which a potion in hand is drunk, and the turns waited before a way over pools will do.
  static constexpr int64_t LOW = 3;
  static constexpr int64_t PATIENCE = 3;

  enum class Care { NONE, OVER_POOLS, SOUND };

  // A turn ended on the cell would cost hit points or the floor under the hero.
  static bool hurts(const Run& run, const Warden& warden, Point cell) {
    return warden.is_pool(cell) || doomed(run, warden, cell);
  }

  // A bomb with one turn left goes off at the end of this one, and a crack with one left falls.
  static bool doomed(const Run& run, const Warden& warden, Point cell) {
    for (const WardenBomb& bomb : warden.bombs) {
      if (bomb.left <= 1 && Warden::chebyshev(bomb.at, cell) <= 1) return true;
    }
    const auto crack = warden.cracks.find(cell);
    return (crack != warden.cracks.end() && crack->second <= 1) || !Warden::ground(run, cell);
  }

  static bool avoided(const Run& run, const Warden& warden, Point cell, Care care) {
    switch (care) {
      case Care::SOUND:
        return hurts(run, warden, cell);
      case Care::OVER_POOLS:
        return doomed(run, warden, cell);
      case Care::NONE:
        return !Warden::ground(run, cell);
    }
    return true;
  }

  // A turn spent standing: a rock thrown at his armour.
  static Array wait(Run& run, Point target) {
    const int32_t toward = Maze::dir_between(run.hero.at, target);
    return run.throw_rock(toward >= 0 ? toward : run.hero.facing);
  }

  // The first direction of a shortest way to a goal cell over ground, keeping off the cells that care avoids. A
  // crate is broken by stepping into it, which costs a turn where the hero stands, so a careful way goes round.
  template <typename Goal>
  static std::optional<int32_t> way(const Run& run, const Warden& warden, Goal goal, Care care) {
    const Maze& maze = run.maze;
    const Enemy* body = warden.enemy(run);
    std::vector<int32_t> first(static_cast<size_t>(maze.cell_count()), -1);
    std::vector<Point> queue{run.hero.at};
    first[static_cast<size_t>(maze.idx(run.hero.at))] = 4;
    for (size_t head = 0; head < queue.size(); ++head) {
      const Point cell = queue[head];
      const int32_t dir = first[static_cast<size_t>(maze.idx(cell))];
      if (cell != run.hero.at && goal(cell)) return dir;
      for (int32_t d = DIR_N; d <= DIR_W; ++d) {
        if (!maze.is_open(cell, d)) continue;
        const Point next = maze.neighbor_cell(cell, d);
        if (first[static_cast<size_t>(maze.idx(next))] >= 0 || (body && next == body->at)) continue;
        const Thing* thing = run.thing_at(next);
        const bool crate = thing && thing->kind == Thing::CRATE;
        if (thing && !crate && thing->kind != Thing::POTION) continue;
        if ((crate && care == Care::SOUND) || avoided(run, warden, next, care)) continue;
        first[static_cast<size_t>(maze.idx(next))] = cell == run.hero.at ? d : dir;
        queue.push_back(next);
      }
    }
    return std::nullopt;
  }

  bool best_;
  int64_t waited_ = 0;
};

}  // namespace game::testkit
