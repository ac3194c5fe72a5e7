// Banking, death and the lab's respawns.
#include <algorithm>

#include "core/rules/attributes.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/ending_events.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/mode.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

// Ends runs, banks coins and puts fresh enemies into the lab. _die drops a pending challenge,
// closes an open duel, banks, and then reports the death. Banking counts only gold gained since
// the last mark and then moves the mark, so no coin is banked twice.
void Turn::_bank(Run& run, Array& events, std::string_view reason) {
  // Practice and set pieces earn no lasting coins.
  if (run.is_tutorial() || run.lab || run.is_fight()) return;
  // Spending can take gold below the mark: 30 gold against a mark of 50 gathers 0, and the mark
  // drops to 30, so reaching 45 later gathers 15.
  const int64_t gathered = std::max<int64_t>(0, run.hero.gold - run.coins_at_checkpoint);
  const int64_t amount =
      reason == "checkpoint" ? Attributes::bank_checkpoint(gathered) : Attributes::bank_death(gathered);
  run.banked += amount;
  run.coins_at_checkpoint = run.hero.gold;
  events.push_back(bank_event(amount, reason, run.depth, run.banked));
}

void Turn::_die(Run& run, Array& events, std::string_view cause) {
  run.over = true;
  run.pending_qte.clear();
  run.qte_data = PendingQte{};
  if (run.in_duel()) {
    // The enemy's id is needed here and in the trace, so it is reset only afterwards.
    events.push_back(duel_end_event(run.duel_enemy_id, "death"));
    if (run.trace) _trace_duel_end(run, run.duel_enemy_id, "death");
    run.duel_enemy_id = Run::NO_ENEMY;
  }
  _bank(run, events, "death");
  events.push_back(death_event(run.hero.at, cause, run.score_card()));
  if (run.trace) run.trace_end("death", Dict{{"cause", cause}});
}

Array Turn::lab_respawn(Run& run, int32_t kind, Point cell) {
  if (!run.lab) return {reject("lab_respawn", Refusal::LAB)};
  if (run.fsm_mode() != Mode::EXPLORE || run.hero.at == cell || run.enemy_at(cell) || run.thing_at(cell) ||
      !run.maze.is_active(cell)) {
    return {reject("lab_respawn", Refusal::BUSY)};
  }
  Enemy spawned = Enemy::make_plain(kind, run.next_enemy_id, cell, 1);
  ++run.next_enemy_id;
  // The event reads the enemy before it is moved into the list.
  Array events{spawn_event(spawned.id, spawned.kind_name(), cell, "lab")};
  run.enemies.push_back(std::move(spawned));
  _clear_moved(run);
  _scan(run, events);
  return events;
}

}  // namespace game
