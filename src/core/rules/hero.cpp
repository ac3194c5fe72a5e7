/*
 * Keeps the hero's bag and skill charges in line with the stats and writes the hero's state as
 * text for the state hash. The bag is a row of slots with the hand in front. Start items, and
 * stacks from slots that a smaller bag cuts off, both enter through add_item(), which needs the
 * slots and the stack cap to be set already.
 */
#include "core/rules/hero.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "base/text_form.hpp"

namespace game {

std::optional<int32_t> Hero::thing_of(std::string_view item) {
  auto row =
      std::find_if(ITEM_THINGS.begin(), ITEM_THINGS.end(), [item](const auto& entry) { return entry.first == item; });
  if (row == ITEM_THINGS.end()) return std::nullopt;
  return row->second;
}

Hero::Hero(const StatSet& stats) : life(stats.get_int("max_hp"), stats.get_int("start_hp")) {
  // Must come before the start items, as it creates the slots and sets the cap that add_item()
  // reads.
  apply_stats(stats);
  // A start item that finds no room is dropped without a word.
  if (stats.get_bool("start_key")) add_item(ITEM_KEY, 1);
  if (stats.get_bool("start_potion")) add_item(ITEM_POTION, POTION_USES);
  if (stats.get_bool("start_elixir")) add_item(ITEM_ELIXIR, ELIXIR_USES);
}

void Hero::apply_stats(const StatSet& stats) {
  skill_unlocked = stats.get_bool("skill_unlocked");
  potion_heal = stats.get_int("potion_heal");
  heavy_bonus = stats.get_int("heavy_bonus");
  roll_attack = stats.get_int("roll_attack");
  roll_defend = stats.get_int("roll_defend");
  luck_heavy = stats.get_int("luck_heavy");
  luck_counter = stats.get_int("luck_counter");
  skill_uses = std::max<int64_t>(1, stats.get_int("skill_uses"));
  // Set before the bag is rebuilt, because the clamping and add_item() below use the new cap.
  bag_stack = std::max<int64_t>(1, stats.get_int("bag_stack"));

  std::vector<BagSlot> old = std::move(slots);
  slots.assign(static_cast<size_t>(std::max<int64_t>(1, stats.get_int("bag_slots"))), BagSlot{});
  for (size_t i = 0; i < old.size() && i < slots.size(); ++i) {
    slots[i] = old[i];
    // Uses above a lowered cap are lost, not moved to another slot.
    slots[i].uses = std::min(slots[i].uses, bag_stack);
  }
  // Stacks of the slots that are gone look for room among the kept ones.
  for (size_t i = slots.size(); i < old.size(); ++i) {
    // A stack that finds no room is lost. With 3 slots cut to 2 and a cap of 2, a bag of potion 1,
    // empty, potion 1 ends as potion 2, empty.
    if (!slot_empty(old[i])) add_item(old[i].item, std::min(old[i].uses, bag_stack));
  }
}

// apply_stats() can lower skill_uses below what is already spent, so the difference stops at zero.
int64_t Hero::skill_left() const { return std::max<int64_t>(0, skill_uses - skill_spent); }

bool Hero::skill_ready() const { return infinite_skill || (skill_unlocked && skill_left() > 0); }

std::optional<BagSlot> Hero::spare() const {
  if (slots.size() < 2) return std::nullopt;
  return slots[1];
}

Dict Hero::spare_record() const {
  std::optional<BagSlot> slot = spare();
  return slot ? slot->to_dict() : Dict{};
}

int64_t Hero::add_item(std::string_view item, int64_t uses) {
  // A stack of nothing would leave a named slot with no uses.
  if (item == ITEM_NONE || uses <= 0) return -1;
  auto chosen = std::find_if(slots.begin(), slots.end(),
                             [&](const BagSlot& slot) { return slot.item == item && uses <= bag_stack - slot.uses; });
  // Reached when no stack of the item has room for the whole amount, so one item can lie in two
  // slots: with a cap of 3 and a stack of 2, adding 2 more opens a new slot.
  if (chosen == slots.end() && uses <= bag_stack) chosen = std::find_if(slots.begin(), slots.end(), slot_empty);
  if (chosen == slots.end()) return -1;
  chosen->item = item;
  // Serves both cases, and so relies on an empty slot counting zero uses.
  chosen->uses += uses;
  return chosen - slots.begin();
}

void Hero::spend_hand() {
  // An empty hand passes this line too; its lowered count is then overwritten by the move or the
  // blank below.
  if (--slots.front().uses > 0) return;
  // With a single slot nothing moves and the blank just clears the hand. Potion 1, key 1, empty
  // becomes key 1, empty, empty.
  std::move(slots.begin() + 1, slots.end(), slots.begin());
  slots.back() = BagSlot{};
}

void Hero::spend_slot(int64_t index) {
  if (index == 0) {
    spend_hand();
    return;
  }
  if (!holds_slot(index)) return;
  BagSlot& slot = slots[static_cast<size_t>(index)];
  if (--slot.uses <= 0) slot = BagSlot{};
}

int64_t Hero::slot_of(std::string_view item) const {
  auto found = std::find_if(slots.begin(), slots.end(), [item](const BagSlot& slot) { return slot.item == item; });
  return found == slots.end() ? -1 : found - slots.begin();
}

BagSlot Hero::swap_slot(int64_t index, std::string_view item, int64_t uses) {
  // Outside the bag nothing is stored and a blank comes back, the same answer as from an empty
  // slot, so the index has to be right beforehand.
  if (!holds_slot(index)) return BagSlot{};
  BagSlot& slot = slots[static_cast<size_t>(index)];
  return std::exchange(slot, BagSlot{std::string(item), uses});
}

void Hero::cycle() {
  // Swaps even when one of the two is empty, so the hand can be empty while the spare holds a
  // stack.
  if (slots.size() >= 2) std::swap(slots[0], slots[1]);
}

std::string Hero::signature() const {
  return text_of([&](TextOut& out) { write_signature(out); });
}

void Hero::write_signature(TextOut& out) const {
  out.point(at);
  out.write("|");
  out.number(facing);
  out.write("|");
  life.write_signature(out);
  out.write("|");
  out.number(skill_spent);
  out.write("|");
  // Empty slots are written too, so the same stacks in other positions, or a bag of another size,
  // give a different text.
  for (const BagSlot& slot : slots) {
    out.write(slot.item);
    out.number(slot.uses);
    out.write("|");
  }
  out.number(gold);
  out.write("|");
  out.flag(has_key);
}

}  // namespace game
