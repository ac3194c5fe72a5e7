#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The events every boss shares. id is the boss's body. The turn rules tag the Warden's engage, challenge and
// release with his enemy kind late (set_enemy_kind); Halbrand's carry none.

// dir: from the hero toward the boss; hero_skill: the hero opens with the skill.
inline GameEvent boss_engage_event(int64_t id, Point at, int32_t dir, int64_t phase, int64_t hp,
                                   bool hero_skill = false) {
  GameEvent event{{"kind", "boss_engage"}, {"id", id}, {"at", at}, {"dir", dir}, {"phase", phase}, {"hp", hp}};
  if (hero_skill) event.set("skill", true);
  return event;
}

// slot: "boss_attack", "boss_defend", "boss_lock" or "boss_skill"; a defence or a lock gets the boss's attack
// grade late.
inline GameEvent boss_qte_event(std::string_view qte, std::string_view slot, int64_t id) {
  return {{"kind", "qte"}, {"qte", qte}, {"slot", slot}, {"id", id}};
}

inline GameEvent boss_release_event(int64_t id) { return {{"kind", "boss_release"}, {"id", id}}; }

// enemy_kind: given for the Necromancer and the Warden; from: the phase shown before.
inline GameEvent boss_phase_event(int64_t id, std::optional<std::string_view> enemy_kind, int64_t phase, int64_t from,
                                  int64_t hp) {
  GameEvent event{{"kind", "boss_phase"}, {"id", id}};
  if (enemy_kind) event.set("enemy_kind", *enemy_kind);
  event.set("phase", phase);
  event.set("from", from);
  event.set("hp", hp);
  return event;
}

// enemy_kind: given for the Necromancer and the Warden; key: where the floor key now lies, (-1, -1) for none.
inline GameEvent boss_dead_event(int64_t id, std::optional<std::string_view> enemy_kind, Point at, Point key) {
  GameEvent event{{"kind", "boss_dead"}, {"id", id}};
  if (enemy_kind) event.set("enemy_kind", *enemy_kind);
  event.set("at", at);
  event.set("key", key);
  return event;
}

}  // namespace game
