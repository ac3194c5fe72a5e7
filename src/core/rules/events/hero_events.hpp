#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/point.hpp"
#include "core/rules/game_event.hpp"

namespace game {

// The hero's steps, the floor objects it meets, stairs and level changes.

inline GameEvent move_event(Point from, Point to, int32_t dir) {
  return {{"kind", "move"}, {"from", from}, {"to", to}, {"dir", dir}};
}

// reason: "wall", "enemy" or "hole".
inline GameEvent bonk_event(Point at, int32_t dir, std::string_view reason) {
  return {{"kind", "bonk"}, {"at", at}, {"dir", dir}, {"reason", reason}};
}

inline GameEvent break_event(Point crate, int32_t dir) { return {{"kind", "break"}, {"at", crate}, {"dir", dir}}; }

// keys: the uses of the first bag slot still holding a key after the one spent; 0 for none.
inline GameEvent chest_open_event(Point chest, int32_t dir, int64_t keys) {
  return {{"kind", "chest_open"}, {"at", chest}, {"dir", dir}, {"keys", keys}};
}

inline GameEvent chest_locked_event(Point chest, int32_t dir) {
  return {{"kind", "chest_locked"}, {"at", chest}, {"dir", dir}};
}

inline GameEvent trap_event(Point at) { return {{"kind", "trap"}, {"at", at}}; }

inline GameEvent coin_event(Point at, int64_t amount, int64_t gold) {
  return {{"kind", "coin"}, {"at", at}, {"amount", amount}, {"gold", gold}};
}

// amount offered, gained restored, hp after.
inline GameEvent heal_event(int64_t amount, int64_t gained, int64_t hp) {
  return {{"kind", "heal"}, {"amount", amount}, {"gained", gained}, {"hp", hp}};
}

// amount offered, added actually added, armor the armoured hearts after.
inline GameEvent armor_event(int64_t amount, int64_t added, int64_t armor) {
  return {{"kind", "armor"}, {"amount", amount}, {"added", added}, {"armor", armor}};
}

inline GameEvent pickup_event(Point at, std::string_view item, int64_t slot, int64_t uses) {
  return {{"kind", "pickup"}, {"at", at}, {"item", item}, {"slot", slot}, {"uses", uses}};
}

inline GameEvent bag_full_event(Point at, std::string_view item) {
  return {{"kind", "bag_full"}, {"at", at}, {"item", item}};
}

inline GameEvent key_event(Point at) { return {{"kind", "key"}, {"at", at}}; }

// source: "elite" when the Wizard of an interior dropped the piece.
inline GameEvent piece_event(Point at, int64_t held, int64_t needed, std::optional<std::string_view> source = {}) {
  GameEvent event{{"kind", "piece"}, {"at", at}, {"held", held}, {"needed", needed}};
  if (source) event.set("source", *source);
  return event;
}

inline GameEvent stairs_locked_event(Point stairs) { return {{"kind", "stairs_locked"}, {"at", stairs}}; }

inline GameEvent trapdoor_sealed_event(Point at, int64_t held, int64_t needed) {
  return {{"kind", "trapdoor_sealed"}, {"at", at}, {"held", held}, {"needed", needed}};
}

// size: the new floor's width and height.
inline GameEvent descend_event(int64_t depth, Point size, Point start) {
  return {{"kind", "descend"}, {"depth", depth}, {"size", size}, {"start", start}};
}

// level from 1, interior its index from 0, at the arrival cell inside.
inline GameEvent enter_event(int64_t level, int64_t interior, Point at) {
  return {{"kind", "enter"}, {"level", level}, {"interior", interior}, {"at", at}};
}

// level 0 is the maze; at is the left interior's door cell there.
inline GameEvent leave_event(int64_t level, int64_t interior, Point door) {
  return {{"kind", "leave"}, {"level", level}, {"interior", interior}, {"at", door}};
}

inline GameEvent explored_all_event(int64_t depth, int64_t bonus) {
  return {{"kind", "explored_all"}, {"depth", depth}, {"bonus", bonus}};
}

// what: "coin", "health", "armor", "potion", "elixir" or "goblin"; source: "crate", "chest", "enemy", "boss"
// or "elite".
inline GameEvent drop_event(Point at, std::string_view what, int64_t amount, std::string_view source) {
  return {{"kind", "drop"}, {"at", at}, {"what", what}, {"amount", amount}, {"source", source}};
}

// source: "lab" for a lab respawn, "necro" for a raised summon, none for a goblin out of a crate.
inline GameEvent spawn_event(int64_t id, std::string_view enemy_kind, Point at,
                             std::optional<std::string_view> source = {}) {
  GameEvent event{{"kind", "spawn"}, {"id", id}, {"enemy_kind", enemy_kind}, {"at", at}};
  if (source) event.set("source", *source);
  return event;
}

}  // namespace game
