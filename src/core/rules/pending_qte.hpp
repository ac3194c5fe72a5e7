#pragma once

#include <cstdint>
#include <string_view>

#include "base/point.hpp"
#include "base/value.hpp"

namespace game {

// What a pending timing challenge needs to resume, in one of the forms below (keys in this order); an empty
// dictionary while nothing is pending. Its keys enter the state hash and its slot picks the resume point, so the
// forms are a stored format.
using PendingQte = Dict;

// Slots that begin with this belong to a boss fight.
inline constexpr std::string_view BOSS_SLOT_PREFIX = "boss_";

// The hero's strike in a duel.
inline PendingQte pending_duel_attack(int64_t id) { return {{"slot", "attack"}, {"id", id}}; }
inline PendingQte pending_duel_skill(int64_t id) { return {{"slot", "skill"}, {"id", id}}; }
// grade: the enemy's attack grade, 0 to 2.
inline PendingQte pending_duel_defend(int64_t id, int64_t grade) {
  return {{"slot", "defend"}, {"id", id}, {"grade", grade}};
}

// id: the boss body's id.
inline PendingQte pending_boss_attack(int64_t id) { return {{"slot", "boss_attack"}, {"id", id}}; }
inline PendingQte pending_boss_defend(int64_t id, int64_t grade) {
  return {{"slot", "boss_defend"}, {"id", id}, {"grade", grade}};
}
inline PendingQte pending_boss_lock(int64_t id, int64_t grade) {
  return {{"slot", "boss_lock"}, {"id", id}, {"grade", grade}};
}
inline PendingQte pending_boss_skill(int64_t id) { return {{"slot", "boss_skill"}, {"id", id}}; }

// stage: the move stage the tell's move goes on from; source: "fall" or "trap"; at: the hazard's cell; dirs: the
// directions to read, in order.
inline PendingQte pending_hazard(int64_t stage, std::string_view source, Point at, Array dirs) {
  return {{"slot", "hazard"}, {"stage", stage},          {"source", source},
          {"at", at},         {"dirs", std::move(dirs)}, {"moved", true}};
}

// The Warden's edge: at is the rim cell, source the edge's cause.
inline PendingQte pending_edge(int64_t id, Point at, Array dirs, std::string_view source) {
  return {{"slot", "boss_edge"}, {"id", id}, {"at", at}, {"dirs", std::move(dirs)}, {"source", source}};
}

}  // namespace game
