#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bosses/boss.hpp"
#include "core/rules/game_event.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game::testkit {

// A boss of the kind given whose skill refusal and signature the test sets.
class FakeBoss : public Boss {
 public:
  explicit FakeBoss(std::string kind) : kind_(std::move(kind)) {}
  std::string foe() const override { return kind_; }
  bool exchange_boss() const override { return exchange; }
  void write_signature(TextOut& out) const override { out.write(text); }
  std::string skill_refusal(const Run&) const override { return refusal; }
  std::vector<std::string> invariants(const Run&) const override { return broken; }

  bool exchange = false;
  std::string text = "boss";
  std::string refusal = "no_duel";
  std::vector<std::string> broken;

 private:
  std::string kind_;
};

inline FakeBoss& give_boss(Run& run, const std::string& kind) {
  run.boss = std::make_unique<FakeBoss>(kind);
  return static_cast<FakeBoss&>(*run.boss);
}

// One event that stands for whatever the turn rules would have done.
inline Array done(std::string_view what) { return Array{GameEvent{{"kind", "done"}, {"what", what}}}; }

// Entries that accept every action with one event, as the turn rules will once they are in. A throw turns the
// hero its way; a debug edit takes the stats and flags.
inline TurnEntries accepting_entries() {
  TurnEntries entries;
  entries.move = [](Run&, int64_t) { return done("move"); };
  entries.throw_rock = [](Run& run, int64_t dir) {
    if (dir >= 0) run.hero.facing = static_cast<int32_t>(dir);
    return done("throw");
  };
  entries.attack = [](Run&) { return done("attack"); };
  entries.skill = [](Run&) { return done("skill"); };
  entries.resolve_qte = [](Run&, int64_t) { return done("qte"); };
  entries.use_item = [](Run&) { return done("item"); };
  entries.cycle_item = [](Run&) { return done("cycle"); };
  entries.swap = [](Run&, int64_t) { return done("swap"); };
  entries.debug_edit = [](Run& run, const StatSet& stats, bool immortal, bool infinite_skill) {
    run.stats = Attributes::clean_stats(stats);
    run.hero.immortal = immortal;
    run.hero.infinite_skill = infinite_skill;
    return done("debug_edit");
  };
  entries.lab_respawn = [](Run&, int32_t, Point) { return done("lab_respawn"); };
  return entries;
}

// A pending timing challenge of that kind and form.
inline void pend(Run& run, std::string kind, PendingQte data) {
  run.pending_qte = std::move(kind);
  run.qte_data = std::move(data);
}

}  // namespace game::testkit
