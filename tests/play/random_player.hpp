#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/replay/replay.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// What a player may do beyond carelessness. The default does none of it and draws nothing for it.
struct PlayHabits {
  // With one chance in stairs_one_in per action (0: never) the player sets off for the stairs: up to trip_steps
  // moves by the shortest way to the key, then to the stairs, whenever the run lets the hero move.
  int64_t stairs_one_in = 0;
  int64_t trip_steps = 0;
  // Each challenge is graded twice, and the better grade played.
  bool careful = false;
};

// A careless player: each call plays one action the run would accept, chosen by weight from its own generator,
// with any grade a pending challenge allows and, now and then, a debug edit of a few stats. Its choices depend
// on nothing but its seed, its habits and the run's state, so the same player over the same run plays the same
// game.
class RandomPlayer {
 public:
  explicit RandomPlayer(int64_t seed, PlayHabits habits = {}) : choices_(seed), habits_(habits) {}

  Array play(Run& run) {
    if (run.qte_pending()) {
      const int64_t best = Duel::qte_best(run.pending_qte);
      int64_t grade = choices_.range(0, best);
      if (habits_.careful) {
        const int64_t again = choices_.range(0, best);
        grade = std::max(grade, again);
      }
      return run.resolve_qte(grade);
    }
    if (std::optional<int64_t> dir = _trip_step(run)) return run.move(*dir);
    std::vector<const Option*> open;
    int64_t total = 0;
    for (const Option& option : OPTIONS) {
      if (!run.accepts(option.action)) continue;
      open.push_back(&option);
      total += option.weight;
    }
    if (open.empty()) return {};
    int64_t pick = choices_.range(0, total - 1);
    for (const Option* option : open) {
      if (pick < option->weight) return _press(run, option->action);
      pick -= option->weight;
    }
    return {};
  }

 private:
  struct Option {
    std::string_view action;
    int64_t weight;
  };
  // Walking and fighting dominate, as in play; the free actions come now and then.
  static constexpr std::array<Option, 8> OPTIONS = {{
      {"move", 60},
      {"attack", 30},
      {"skill", 6},
      {"throw", 6},
      {"item", 4},
      {"cycle", 2},
      {"swap", 3},
      {"debug_edit", 1},
  }};

  Array _press(Run& run, std::string_view action) {
    if (action == "move") {
      const int64_t dir = choices_.range(0, 3);
      return run.move(dir);
    }
    if (action == "throw") {
      const int64_t dir = choices_.range(-1, 3);
      return run.throw_rock(dir);
    }
    if (action == "swap") {
      const int64_t slot = choices_.range(0, 2);
      return run.swap(slot);
    }
    if (action == "debug_edit") return _edit(run);
    return run.act(action);
  }

  // The next move of a trip to the stairs, starting one now and then; none while the run refuses moves, once
  // the trip is spent and when no way is left.
  std::optional<int64_t> _trip_step(const Run& run) {
    if (habits_.stairs_one_in <= 0) return std::nullopt;
    if (trip_left_ == 0) {
      const int64_t roll = choices_.range(1, habits_.stairs_one_in);
      if (roll == 1) trip_left_ = habits_.trip_steps;
    }
    if (trip_left_ == 0 || !run.accepts("move")) return std::nullopt;
    const std::optional<int64_t> dir = _way_toward(run, run.hero.has_key ? run.maze.stairs : run.maze.key);
    trip_left_ = dir ? trip_left_ - 1 : 0;
    return dir;
  }

  // The first move of a shortest way to the goal through open walls and around holes and rubble, which no move
  // gets past; at a fork, the first direction of N, E, S, W.
  static std::optional<int64_t> _way_toward(const Run& run, Point goal) {
    const Maze& maze = run.maze;
    if (!maze.in_bounds(goal) || goal == run.hero.at) return std::nullopt;
    const auto passable = [&](Point cell) {
      const Thing* thing = run.thing_at(cell);
      return !thing || (thing->kind != Thing::HOLE && thing->kind != Thing::RUBBLE);
    };
    // Steps to the goal by cell index, -1 where it cannot be reached; a breadth-first search from the goal.
    std::vector<int32_t> steps(static_cast<size_t>(maze.cell_count()), -1);
    const auto steps_at = [&](Point cell) -> int32_t& { return steps[static_cast<size_t>(maze.idx(cell))]; };
    std::vector<Point> queue{goal};
    steps_at(goal) = 0;
    for (size_t next = 0; next < queue.size(); ++next) {
      const Point at = queue[next];
      for (int32_t d = 0; d < 4; ++d) {
        const Point to = maze.neighbor_cell(at, d);
        if (!maze.is_open(at, d) || steps_at(to) >= 0 || !passable(to)) continue;
        steps_at(to) = steps_at(at) + 1;
        queue.push_back(to);
      }
    }
    const int32_t here = steps_at(run.hero.at);
    for (int32_t d = 0; d < 4 && here > 0; ++d) {
      if (maze.is_open(run.hero.at, d) && steps_at(maze.neighbor_cell(run.hero.at, d)) == here - 1) return d;
    }
    return std::nullopt;
  }

  // A few stats moved within what the debug page offers; now and then a flag flipped.
  Array _edit(Run& run) {
    Dict stats = run.stats;
    const int64_t max_hp = choices_.range(2, 10);
    stats.set("max_hp", max_hp);
    const int64_t start_hp = choices_.range(1, max_hp);
    stats.set("start_hp", start_hp);
    const int64_t bag_slots = choices_.range(1, 4);
    stats.set("bag_slots", bag_slots);
    const int64_t sight = choices_.range(1, 4);
    stats.set("sight_steps", sight);
    const int64_t skill = choices_.range(0, 1);
    stats.set("skill_unlocked", skill == 1);
    const int64_t immortal = choices_.range(0, 3);
    const int64_t infinite = choices_.range(0, 3);
    return run.debug_edit(stats, immortal == 0, infinite == 0);
  }

  Rng choices_;
  PlayHabits habits_;
  int64_t trip_left_ = 0;
};

// Plays one recorded letter again as a replay does: a debug edit comes from the run's edit plan.
inline Array replay_letter(Run& run, char letter) { return Replay::apply(run, std::string_view(&letter, 1)); }

}  // namespace game::testkit
