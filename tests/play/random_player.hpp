#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/rng.hpp"
#include "base/value.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"

namespace game::testkit {

// A careless player: each call plays one action the run would accept, chosen by weight from its own generator,
// with any grade a pending challenge allows and, now and then, a debug edit of a few stats. Its choices depend
// on nothing but its seed and the run's state, so the same seed over the same run plays the same game.
class RandomPlayer {
 public:
  explicit RandomPlayer(int64_t seed) : choices_(seed) {}

  Array play(Run& run) {
    if (run.qte_pending()) {
      const int64_t best = Duel::qte_best(run.pending_qte);
      const int64_t grade = choices_.range(0, best);
      return run.resolve_qte(grade);
    }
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
};

// Plays one recorded letter again: a debug edit comes from the run's edit plan, as in a replay.
inline Array replay_letter(Run& run, char letter) {
  if (std::string_view(&letter, 1) == EDIT_LETTER) return run.replay_edit();
  const auto [action, arg] = Run::letter_action(std::string_view(&letter, 1));
  return run.act(action, arg);
}

}  // namespace game::testkit
