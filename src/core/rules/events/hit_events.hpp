#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/rules/game_event.hpp"

namespace game {

// The blows. Every "hit" says what was struck, the blow and what it did; its further keys depend on who took it.

struct HitOutcome {
  int64_t damage = 0;  // the blow
  bool crit = false;
  int64_t lost = 0;        // hit points lost
  int64_t armor_lost = 0;  // armour lost
  int64_t hp = 0;          // hit points left
  bool dead = false;
};

namespace detail {

inline void append_hit_outcome(GameEvent& event, const HitOutcome& hit) {
  event.update({{"damage", hit.damage},
                {"crit", hit.crit},
                {"lost", hit.lost},
                {"armor_lost", hit.armor_lost},
                {"hp", hit.hp},
                {"dead", hit.dead}});
}

inline GameEvent enemy_hit(int64_t id, const HitOutcome& hit) {
  GameEvent event{{"kind", "hit"}, {"target", "enemy"}, {"id", id}};
  append_hit_outcome(event, hit);
  return event;
}

}  // namespace detail

// The hero is hit; source names what struck ("enemy", "arrow", "wall_arrow", "trap", "fall", "elite", "volley",
// "bomb", "poison" or "edge") and source_id the attacker's enemy id, a wall trap's room id, or 0 for a trap or a
// fall. pierce: the damage ignored armour. life: the hero's whole heart view.
inline GameEvent hero_hit_event(std::string_view source, int64_t source_id, const HitOutcome& hit, bool pierce,
                                Value life) {
  GameEvent event{{"kind", "hit"}, {"target", "player"}, {"id", 0}, {"source", source}, {"source_id", source_id}};
  detail::append_hit_outcome(event, hit);
  if (pierce) event.set("pierce", true);
  event.set("life", std::move(life));
  return event;
}

// An enemy struck in a duel; pips: its non-empty heart views after.
inline GameEvent duel_hit_event(int64_t id, const HitOutcome& hit, Value pips) {
  GameEvent event = detail::enemy_hit(id, hit);
  event.set("pips", std::move(pips));
  return event;
}

inline GameEvent throw_hit_event(int64_t id, const HitOutcome& hit, Value pips) {
  GameEvent event = detail::enemy_hit(id, hit);
  event.set("source", "throw");
  event.set("pips", std::move(pips));
  return event;
}

// A rock bounces off the Warden's armour: nothing is hurt.
inline GameEvent warden_throw_hit_event(int64_t id, int64_t hp) {
  GameEvent event = detail::enemy_hit(id, {.hp = hp});
  event.set("source", "throw");
  event.set("reason", "armour");
  return event;
}

// Halbrand or the Warden struck.
inline GameEvent boss_hit_event(int64_t id, const HitOutcome& hit) { return detail::enemy_hit(id, hit); }

// source: "bump" or "throw".
inline GameEvent necromancer_hit_event(int64_t id, const HitOutcome& hit, std::string_view source) {
  GameEvent event = detail::enemy_hit(id, hit);
  event.set("source", source);
  return event;
}

}  // namespace game
