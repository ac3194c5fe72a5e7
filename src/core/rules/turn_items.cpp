// The bag's free actions: using the hand, cycling hand and spare, swapping with the stack underfoot.
#include <algorithm>

#include "core/rules/events/item_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// The swap letters X, Y and Z reach no further slot.
constexpr int64_t SWAP_SLOTS = 3;

}  // namespace

Array Turn::use_item(Run& run) {
  if (std::string reason = run.refusal("item"); !reason.empty()) return {reject("item", reason)};
  Hero& hero = run.hero;
  const BagSlot hand = hero.in_hand();
  int64_t heal = 0;
  if (hand.item == Hero::ITEM_POTION) {
    // A potion at full health is used up all the same.
    heal = hero.life.add_life(hero.potion_heal);
  } else if (hand.item == Hero::ITEM_ELIXIR) {
    hero.skill_spent = 0;
  }
  hero.spend_hand();
  return {item_event(hand.item, heal, hero.hp(), std::max<int64_t>(0, hand.uses - 1), hero.in_hand().to_dict(),
                     hero.spare_record(), hero.skill_ready())};
}

Array Turn::cycle_item(Run& run) {
  if (std::string reason = run.refusal("cycle"); !reason.empty()) return {reject("cycle", reason)};
  run.hero.cycle();
  return {cycle_event(run.hero.in_hand().to_dict(), run.hero.spare_record())};
}

Array Turn::swap(Run& run, int64_t slot) {
  if (std::string reason = run.refusal("swap"); !reason.empty()) return {reject("swap", reason)};
  Hero& hero = run.hero;
  if (slot < 0 || slot >= static_cast<int64_t>(hero.slots.size()) || slot >= SWAP_SLOTS) {
    return {reject("swap", Refusal::NO_SLOT)};
  }
  // Off a medallion floor a bag key only opens chests, and the floor never takes it back.
  if (hero.slots[static_cast<size_t>(slot)].item == Hero::ITEM_KEY && !run.medallion_floor()) {
    return {reject("swap", Refusal::KEY)};
  }
  std::optional<FloorItem> underfoot = run.floor_item();
  if (!underfoot) return {reject("swap", Refusal::NOTHING_TO_SWAP)};

  const BagSlot dropped = hero.swap_slot(slot, underfoot->item, underfoot->uses);
  const int32_t cell = run.maze.idx(hero.at);
  if (Hero::slot_empty(dropped)) {
    run.things.erase(cell);
  } else {
    run.things[cell] = Thing::make(Hero::thing_of(dropped.item).value_or(Thing::POTION), hero.at, dropped.uses);
  }
  run.refresh_fog();
  return {swap_event(hero.at, slot, underfoot->item, underfoot->uses, dropped.item, dropped.uses,
                     hero.in_hand().to_dict(), hero.spare_record())};
}

}  // namespace game
