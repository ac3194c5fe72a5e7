// The run's consistency check: one text per broken rule, in the order the rules are listed here.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/rules/run.hpp"

namespace game {

namespace {

constexpr std::array<std::string_view, 6> QTE_KINDS = {"strike", "overdrive", "swing", "lock", "parry", "tell"};

// The keys of qte_data that a pending kind needs in its slot.
constexpr std::array<std::string_view, 2> STRIKE_KEYS = {"slot", "id"};
constexpr std::array<std::string_view, 3> GRADED_KEYS = {"slot", "id", "grade"};
constexpr std::array<std::string_view, 6> TELL_KEYS = {"slot", "stage", "source", "at", "dirs", "moved"};
constexpr std::array<std::string_view, 5> EDGE_KEYS = {"slot", "id", "at", "dirs", "source"};

// Slot outranks kind: the exact boss slots come first, then the rest of the boss prefix, then the
// kind alone. A "tell" in slot "boss_edge" thus needs EDGE_KEYS, not TELL_KEYS. An exact name that
// also begins with the prefix would get STRIKE_KEYS if the prefix were tested first.
std::span<const std::string_view> needed_keys(std::string_view kind, std::string_view slot) {
  if (slot == "boss_defend" || slot == "boss_lock") return GRADED_KEYS;
  if (slot == "boss_edge") return EDGE_KEYS;
  if (slot.starts_with(BOSS_SLOT_PREFIX)) return STRIKE_KEYS;
  if (kind == "parry") return GRADED_KEYS;
  if (kind == "tell") return TELL_KEYS;
  return STRIKE_KEYS;
}

}  // namespace

std::vector<std::string> Run::invariants() const {
  std::vector<std::string> broken;
  // The message is built before the call, so every fmt::format here runs even when its rule holds.
  // Its arguments must therefore be valid in both cases.
  auto check = [&broken](bool holds, std::string message) {
    if (!holds) broken.push_back(std::move(message));
  };
  // Read even when nothing is pending, as the boss check near the end uses it too.
  const std::string slot = qte_data.get_text("slot");

  check(hero.hp() <= hero.life.max_hp, fmt::format("hp {} over max {}", hero.hp(), hero.life.max_hp));
  check(!(over && qte_pending()), fmt::format("over with a QTE pending ({})", pending_qte));
  check(!(over && in_duel()), fmt::format("over with a duel on (enemy {})", duel_enemy_id));
  // One way only: cleared implies over, while a run may be over without being cleared.
  check(!cleared || over, "cleared but not over");
  check(!(hazard_tell() && in_duel()), fmt::format("a Tell pending during a duel (enemy {})", duel_enemy_id));
  if (qte_pending()) {
    const bool known = std::find(QTE_KINDS.begin(), QTE_KINDS.end(), pending_qte) != QTE_KINDS.end();
    check(known, fmt::format("unknown pending QTE {}", pending_qte));
    // needed_keys falls back to STRIKE_KEYS for a kind it doesn't know, so an unknown kind would
    // add texts about keys it may not need. The resume point is still checked for it.
    if (known) {
      for (std::string_view key : needed_keys(pending_qte, slot)) {
        check(qte_data.contains(key), fmt::format("pending {} without qte_data.{}", pending_qte, key));
      }
    }
    check(Turn::resume_point(pending_qte, slot) != Resume::NONE,
          fmt::format("pending {} in slot \"{}\" has no resume point", pending_qte, slot));
  }

  for (const Wizard& elite : elites) {
    const Enemy* body = enemy_by_id(elite.enemy_id);
    // An elite whose enemy is no longer found passes. The 0 in the message stands in for that
    // missing body, since the text is built either way.
    check(!body || body->life.current() == elite.hp,
          fmt::format("wizard {} hp {} != its enemy's life {}", elite.enemy_id, elite.hp,
                      body ? body->life.current() : 0));
  }
  for (const Wizard& elite : elites) {
    // Reads as "dormant implies at rest": an elite with any other cadence may be in any phase.
    check(elite.cadence() != Wizard::DORMANT || elite.phase == Wizard::PHASE_REST,
          fmt::format("dormant wizard {} in phase {}", elite.enemy_id, elite.phase));
  }
  for (const auto& [index, thing] : things) {
    // Checked from the thing's side alone: each rubble needs an elite that lists its cell, but a
    // listed cell without rubble is not reported here.
    check(thing.kind != Thing::RUBBLE || elite_with_rubble(thing.at),
          fmt::format("rubble at ({},{}) belongs to no elite", thing.at.x, thing.at.y));
  }

  for (size_t i = 0; i < hero.slots.size(); ++i) {
    const BagSlot& bag_slot = hero.slots[i];
    check(bag_slot.uses >= 0, fmt::format("slot {} has {} uses", i, bag_slot.uses));
    // Holds both ways: an item with 0 uses breaks it, and so does an empty slot with 2 uses.
    check(Hero::slot_empty(bag_slot) == (bag_slot.uses == 0),
          fmt::format("slot {} is {} with {} uses", i, bag_slot.item, bag_slot.uses));
  }
  const int64_t level_count = static_cast<int64_t>(interiors.size());
  // The count itself is a valid level, since level 0 lies outside the interiors: with 2 interiors,
  // levels 0, 1 and 2 pass and 3 fails.
  check(level >= 0 && level <= level_count, fmt::format("level {} of {} interiors", level, level_count));
  check(pieces_held <= pieces_needed, fmt::format("{} pieces held of {}", pieces_held, pieces_needed));
  check(!(medallion_floor() && hero.has_key), "has_key on a medallion floor");
  // The hero keeps at least one slot, so a debug edit to no slots is no fault.
  const int64_t bag_slots = stats.get_int("bag_slots");
  const int64_t slot_count = static_cast<int64_t>(hero.slots.size());
  check(slot_count == std::max<int64_t>(1, bag_slots), fmt::format("{} slots for bag_slots {}", slot_count, bag_slots));
  for (size_t i = 0; i < hero.slots.size(); ++i) {
    check(hero.slots[i].uses <= hero.bag_stack,
          fmt::format("slot {} holds {} over the stack cap {}", i, hero.slots[i].uses, hero.bag_stack));
  }
  for (const auto& [index, thing] : things) {
    // The bounds test comes first, so idx is asked only about cells inside the maze. A thing whose
    // cell was changed without filing it again under the new index shows up here.
    check(maze.in_bounds(thing.at) && maze.idx(thing.at) == index,
          fmt::format("a {} at ({},{}) filed under cell {}", thing.kind_name(), thing.at.x, thing.at.y, index));
  }
  for (const auto& [index, thing] : things) {
    // A stack that is used up must be removed from the map, not left lying with a value of 0.
    check(!thing.is_stack() || thing.value >= 1,
          fmt::format("a {} stack of {} at ({},{})", thing.kind_name(), thing.value, thing.at.x, thing.at.y));
  }
  check(banked >= 0 && coins_at_checkpoint <= hero.gold,
        fmt::format("banked {}, checkpoint {} of {} gold", banked, coins_at_checkpoint, hero.gold));

  const bool adv_boss_known = std::find(BOSS_FOES.begin(), BOSS_FOES.end(), adv_boss) != BOSS_FOES.end();
  // The equality covers both directions: an adventure must name a boss from BOSS_FOES, and any
  // other mode must not.
  check(is_adventure() == adv_boss_known, fmt::format("mode {} with adv_boss \"{}\"", mode, adv_boss));
  if (is_adventure()) {
    check(depth >= 1 && depth <= ADV_FLOORS, fmt::format("adventure on floor {} of {}", depth, ADV_FLOORS));
    // Clearing an adventure takes all three: the last floor, a boss that is still present, and its
    // hp at 0 or less. The boss is tested for null before its hp is read.
    check(!cleared || (depth == ADV_FLOORS && boss && boss->hp <= 0),
          fmt::format("adventure cleared on floor {} with the boss alive", depth));
  }
  // Stands outside the block below because it is about the case where there is no boss.
  check(!(qte_pending() && slot.starts_with(BOSS_SLOT_PREFIX) && !boss),
        fmt::format("a boss slot pending ({}) with no boss", slot));
  if (boss) {
    // The boss's own texts go last, in its order. They are moved out of the returned list, which
    // lives until the loop ends.
    for (std::string& text : boss->invariants(*this)) broken.push_back(std::move(text));
  }
  return broken;
}

}  // namespace game
