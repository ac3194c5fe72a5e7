#pragma once

#include <cstdint>
#include <utility>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// Halbrand's moves and his archers' volleys. id is his body; lanes are his lanes in their event form.

inline GameEvent halbrand_leap_event(int64_t id, Point from, Point to) {
  return {{"kind", "boss_leap"}, {"id", id}, {"from", from}, {"to", to}};
}

// from and to: the hero's cells; blocked: pushed fewer cells than a full shove.
inline GameEvent halbrand_shove_event(int64_t id, Point from, Point to, int32_t dir, bool blocked) {
  return {{"kind", "boss_shove"}, {"id", id}, {"from", from}, {"to", to}, {"dir", dir}, {"blocked", blocked}};
}

inline GameEvent boss_kite_event(int64_t id, Point from, Point to) {
  return {{"kind", "boss_kite"}, {"id", id}, {"from", from}, {"to", to}};
}

inline GameEvent boss_nock_event(int64_t id) { return {{"kind", "boss_nock"}, {"id", id}}; }

inline GameEvent boss_cornered_event(int64_t id, Point at) {
  return {{"kind", "boss_cornered"}, {"id", id}, {"at", at}};
}

// left: turns until the archers loose; call: the volley is called now.
inline GameEvent volley_warn_event(int64_t id, Value lanes, int64_t left, bool call) {
  return {{"kind", "volley_warn"}, {"id", id}, {"lanes", std::move(lanes)}, {"left", left}, {"call", call}};
}

// hit: the hero stood in a lane.
inline GameEvent volley_event(int64_t id, Value lanes, bool hit) {
  return {{"kind", "volley"}, {"id", id}, {"lanes", std::move(lanes)}, {"hit", hit}};
}

}  // namespace game
