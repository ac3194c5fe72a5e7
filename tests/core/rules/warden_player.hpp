#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bosses/warden.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// A player who goes at the Warden and bumps him whenever he stands beside the hero. The best player answers every
// challenge with the best grade, steps out of pools, cracks and the squares of bombs about to go off, and goes at
// him by safe cells where there is a way; the worst answers with grade 0 and walks straight at him.
class WardenPlayer {
 public:
  explicit WardenPlayer(bool best) : best_(best) {}

  Array play(Run& run) const {
    if (run.qte_pending()) return run.resolve_qte(best_ ? Duel::qte_best(run.pending_qte) : 0);
    const Warden& warden = static_cast<const Warden&>(*run.boss);
    const Enemy* body = warden.enemy(run);
    if (!body) return run.move(DIR_N);
    for (int32_t d = DIR_N; d <= DIR_W; ++d) {
      if (run.maze.is_open(run.hero.at, d) && run.maze.neighbor_cell(run.hero.at, d) == body->at) return run.move(d);
    }
    if (best_ && unsafe(run, warden, run.hero.at)) {
      if (std::optional<int32_t> d = way(
              run, warden, [&](Point c) { return !unsafe(run, warden, c); }, false)) {
        return run.move(*d);
      }
    }
    const Point target = body->at;
    auto beside = [&](Point c) { return manhattan(c, target) == 1 && run.maze.connected(c, target); };
    if (best_) {
      if (std::optional<int32_t> d = way(run, warden, beside, true)) return run.move(*d);
    }
    if (std::optional<int32_t> d = way(run, warden, beside, false)) return run.move(*d);
    // Nowhere to go: a rock thrown at him keeps the hero where he stands.
    return run.throw_rock(Maze::dir_between(run.hero.at, target));
  }

 private:
  bool unsafe(const Run& run, const Warden& warden, Point cell) const {
    if (warden.is_pool(cell) || warden.cracks.contains(cell)) return true;
    // A bomb with one turn left goes off at the end of this one.
    for (const WardenBomb& bomb : warden.bombs) {
      if (bomb.left <= 1 && Warden::chebyshev(bomb.at, cell) <= 1) return true;
    }
    return !Warden::ground(run, cell);
  }

  // The first direction of a shortest way to a goal cell over ground holding nothing but crates, keeping off
  // unsafe cells when careful.
  template <typename Goal>
  std::optional<int32_t> way(const Run& run, const Warden& warden, Goal goal, bool careful) const {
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
        // A crate in the way is broken by stepping into it.
        const Thing* thing = run.thing_at(next);
        if (first[static_cast<size_t>(maze.idx(next))] >= 0 || (body && next == body->at)) continue;
        if (thing && thing->kind != Thing::CRATE) continue;
        if (!Warden::ground(run, next) || (careful && unsafe(run, warden, next))) continue;
        first[static_cast<size_t>(maze.idx(next))] = cell == run.hero.at ? d : dir;
        queue.push_back(next);
      }
    }
    return std::nullopt;
  }

  bool best_;
};

}  // namespace game::testkit
