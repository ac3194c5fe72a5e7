#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The events of a duel exchange, apart from the blows ("hit", in hit_events.hpp). by and target are "player"
// or "enemy"; id is the enemy's.

// at: the enemy's cell; dir: from the hero toward it; pips: its non-empty heart views.
inline GameEvent duel_start_event(int64_t id, std::string_view enemy_kind, Point at, int32_t dir, Value pips) {
  return {{"kind", "duel_start"},   {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}, {"dir", dir},
          {"pips", std::move(pips)}};
}

// The timing challenge a duel leaves pending. slot: "attack", "skill" or "defend"; a parry gets the enemy's
// attack grade late.
inline GameEvent duel_qte_event(std::string_view qte, int64_t id, std::string_view slot) {
  return {{"kind", "qte"}, {"qte", qte}, {"id", id}, {"slot", slot}};
}

// The first event of every resumed challenge; slot is the pending challenge's.
inline GameEvent qte_result_event(std::string_view qte, int64_t grade, std::string_view slot) {
  return {{"kind", "qte_result"}, {"qte", qte}, {"grade", grade}, {"slot", slot}};
}

// An enemy's strike announces itself; crit: a heavy blow is coming.
inline GameEvent windup_event(int64_t id, bool crit, int64_t grade) {
  return {{"kind", "windup"}, {"by", "enemy"}, {"id", id}, {"crit", crit}, {"grade", grade}};
}

// margin: the attacker's total less the defender's; band: "heavy", "hit", "dodge" or "counter".
inline GameEvent clash_event(std::string_view by, int64_t id, std::array<int64_t, 2> a_dice,
                             std::array<int64_t, 2> d_dice, int64_t a_mod, int64_t d_mod, int64_t margin,
                             std::string_view band) {
  return {{"kind", "clash"},
          {"by", by},
          {"id", id},
          {"a_dice", array_of<int64_t>(a_dice)},
          {"d_dice", array_of<int64_t>(d_dice)},
          {"a_mod", a_mod},
          {"d_mod", d_mod},
          {"margin", margin},
          {"band", band}};
}

// A blow settled without dice. When luck decided, qte is empty and grade -1, and the event is marked lucky late.
inline GameEvent sure_event(std::string_view by, int64_t id, std::string_view qte, int64_t grade, std::string_view band,
                            int64_t damage) {
  return {{"kind", "sure"}, {"by", by}, {"id", id}, {"qte", qte}, {"grade", grade}, {"band", band}, {"damage", damage}};
}

// crit: the blow is heavy; skill: the skill's attack.
inline GameEvent attack_event(std::string_view by, int64_t id, bool crit, bool skill) {
  return {{"kind", "attack"}, {"by", by}, {"id", id}, {"crit", crit}, {"skill", skill}};
}

inline GameEvent crit_event(std::string_view by, int64_t id) { return {{"kind", "crit"}, {"by", by}, {"id", id}}; }

inline GameEvent skill_event(int64_t id, int64_t damage) { return {{"kind", "skill"}, {"id", id}, {"damage", damage}}; }

// by: the side that strikes back.
inline GameEvent counter_event(std::string_view by, int64_t id) {
  return {{"kind", "counter"}, {"by", by}, {"id", id}};
}

// striker_id: the enemy whose strike the hero dodged (target "player", id 0).
inline GameEvent dodge_event(std::string_view target, int64_t id, std::optional<int64_t> striker_id = {}) {
  GameEvent event{{"kind", "dodge"}, {"target", target}, {"id", id}};
  if (striker_id) {
    event.set("source", "enemy");
    event.set("source_id", *striker_id);
  }
  return event;
}

// outcome: "win", "draw" or "lose".
inline GameEvent lock_event(std::string_view outcome, int64_t id) {
  return {{"kind", "lock"}, {"outcome", outcome}, {"id", id}};
}

inline GameEvent kill_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "kill"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

// reason: "kill" or "death".
inline GameEvent duel_end_event(int64_t id, std::string_view reason) {
  return {{"kind", "duel_end"}, {"id", id}, {"reason", reason}};
}

}  // namespace game
