#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/events/event_values.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The Warden's hall: his moves, bombs, poison pools, falling rings and the edge the hero may hang from. id is
// his body. The edge events get his enemy kind late (set_enemy_kind).

inline GameEvent boss_step_event(int64_t id, std::string_view enemy_kind, Point from, Point to) {
  return {{"kind", "boss_step"}, {"id", id}, {"enemy_kind", enemy_kind}, {"from", from}, {"to", to}};
}

// reason: "hurt" after losing hit points in an exchange, "floor" when his cell fell away.
inline GameEvent warden_leap_event(int64_t id, std::string_view enemy_kind, Point from, Point to,
                                   std::string_view reason) {
  return {{"kind", "boss_leap"}, {"id", id}, {"enemy_kind", enemy_kind},
          {"from", from},        {"to", to}, {"reason", reason}};
}

// from and to: the hero's cells; edge: the shove stopped at the rim of a hole, whose cell is set late (set_rim).
inline GameEvent warden_shove_event(int64_t id, std::string_view enemy_kind, Point from, Point to, int32_t dir,
                                    bool blocked, bool edge) {
  return {{"kind", "boss_shove"}, {"id", id},    {"enemy_kind", enemy_kind}, {"from", from}, {"to", to}, {"dir", dir},
          {"blocked", blocked},   {"edge", edge}};
}

// from: his cell, (-1, -1) without a body; at: the bomb; cells: its blast; left: fuse turns.
inline GameEvent bomb_lob_event(int64_t id, std::string_view enemy_kind, Point from, Point at,
                                std::span<const Point> cells, int64_t left) {
  return {{"kind", "bomb_lob"},       {"id", id},    {"enemy_kind", enemy_kind}, {"from", from}, {"at", at},
          {"cells", array_of(cells)}, {"left", left}};
}

inline GameEvent bomb_warn_event(int64_t id, std::string_view enemy_kind, Point at, std::span<const Point> cells,
                                 int64_t left) {
  return {{"kind", "bomb_warn"},      {"id", id},    {"enemy_kind", enemy_kind}, {"at", at},
          {"cells", array_of(cells)}, {"left", left}};
}

// bombs: the bombs going off; cells: all their blast cells, each once; hit: the hero stood in one.
inline GameEvent bomb_blast_event(int64_t id, std::string_view enemy_kind, std::span<const Point> bombs,
                                  std::span<const Point> cells, bool hit) {
  return {{"kind", "bomb_blast"},     {"id", id},  {"enemy_kind", enemy_kind}, {"bombs", array_of(bombs)},
          {"cells", array_of(cells)}, {"hit", hit}};
}

// at: the hero's cell, in a pool.
inline GameEvent poison_event(int64_t id, std::string_view enemy_kind, Point at) {
  return {{"kind", "poison"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
}

// ring: counted inward from the hall's border, 0 the outermost; left: turns until it falls; call: it cracks at
// a phase change (false for the notice of each later turn).
inline GameEvent ring_crack_event(int64_t id, std::string_view enemy_kind, int64_t ring, std::span<const Point> cells,
                                  int64_t left, bool call) {
  return {{"kind", "ring_crack"}, {"id", id},    {"enemy_kind", enemy_kind}, {"ring", ring}, {"cells", array_of(cells)},
          {"left", left},         {"call", call}};
}

// bombs: the bombs lost with the floor. A hero who slid off a falling cell is set late (set_hero_slide).
inline GameEvent ring_fall_event(int64_t id, std::string_view enemy_kind, int64_t ring, std::span<const Point> cells,
                                 std::span<const Point> bombs) {
  return {{"kind", "ring_fall"},     {"id", id}, {"enemy_kind", enemy_kind}, {"ring", ring}, {"cells", array_of(cells)},
          {"bombs", array_of(bombs)}};
}

inline GameEvent pool_rise_event(int64_t id, std::string_view enemy_kind, std::span<const Point> cells) {
  return {{"kind", "pool_rise"}, {"id", id}, {"enemy_kind", enemy_kind}, {"cells", array_of(cells)}};
}

inline GameEvent crate_spawn_event(Point at) { return {{"kind", "crate_spawn"}, {"at", at}}; }

// at: the hole at whose rim the hero hangs; cause: "shove" or "fall".
inline GameEvent edge_event(int64_t id, Point hole, Point hero_at, std::string_view cause) {
  return {{"kind", "edge"}, {"id", id}, {"at", hole}, {"hero_at", hero_at}, {"cause", cause}};
}

// The tell the edge opens; source: the edge's cause.
inline GameEvent edge_qte_event(int64_t id, std::span<const int32_t> dirs, Point hole, std::string_view source) {
  return {{"kind", "qte"},          {"qte", "tell"}, {"slot", "boss_edge"}, {"id", id},
          {"dirs", array_of(dirs)}, {"at", hole},    {"source", source}};
}

// read: the grade; outcome: "clean", "slow" or "slip"; lost: turns lost.
inline GameEvent edge_result_event(int64_t id, Point hole, int64_t read, std::string_view outcome, int64_t lost) {
  return {{"kind", "edge_result"}, {"id", id}, {"at", hole}, {"read", read}, {"outcome", outcome}, {"lost", lost}};
}

// at: the hero's cell.
inline GameEvent lost_turn_event(int64_t id, Point at) { return {{"kind", "lost_turn"}, {"id", id}, {"at", at}}; }

}  // namespace game
