#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/point.hpp"
#include "base/text_out.hpp"
#include "base/value.hpp"
#include "core/floors/direction.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/bag_slot.hpp"
#include "core/rules/life.hpp"
#include "core/rules/thing.hpp"

namespace game {

// The player's character in one run: its cell and facing, its life, skill charges, combat values from the
// stats, its bag, coins and the floor's key. The hero keeps its bag and charges consistent; what it does is
// decided by the turn rules.
class Hero {
 public:
  static constexpr std::string_view ITEM_NONE = "";
  static constexpr std::string_view ITEM_POTION = "potion";
  static constexpr std::string_view ITEM_ELIXIR = "elixir";
  static constexpr std::string_view ITEM_KEY = "key";
  // Picking up: the floor things that become bag items.
  static constexpr std::array<std::pair<int32_t, std::string_view>, 2> THING_ITEMS = {
      {{Thing::POTION, ITEM_POTION}, {Thing::ELIXIR, ITEM_ELIXIR}}};
  // Dropping a stack on the floor by a swap.
  static constexpr std::array<std::pair<std::string_view, int32_t>, 3> ITEM_THINGS = {
      {{ITEM_POTION, Thing::POTION}, {ITEM_ELIXIR, Thing::ELIXIR}, {ITEM_KEY, Thing::KEY}}};
  // The floor thing a bag item lies as; none for a name that is no item.
  static std::optional<int32_t> thing_of(std::string_view item);
  static constexpr int64_t POTION_USES = 1;
  static constexpr int64_t ELIXIR_USES = 1;

  // Builds the life from max_hp and start_hp, applies the stats and adds the start items that fit.
  explicit Hero(const StatSet& stats);

  // Copies the combat values and rebuilds the bag to the new slot count and stack cap. The life is left alone.
  void apply_stats(const StatSet& stats);

  int64_t hp() const { return life.current(); }
  bool skill_ready() const;
  int64_t skill_left() const;

  static bool slot_empty(const BagSlot& slot) { return slot.item == ITEM_NONE; }
  BagSlot in_hand() const { return slots.front(); }
  // None when the bag has one slot.
  std::optional<BagSlot> spare() const;
  // The spare as events carry it: an empty record when the bag has one slot.
  Dict spare_record() const;

  // Puts a whole stack into the bag: onto the first slot of that item with room for all of it, else into the
  // first empty slot. The slot index, or -1 when it finds no room; a stack is never split.
  int64_t add_item(std::string_view item, int64_t uses);
  // One use of the hand; an emptied hand takes the next slot and every later slot moves up.
  void spend_hand();
  // One use of that slot; a slot other than the hand empties in place.
  void spend_slot(int64_t index);
  // The first slot holding that item, or -1.
  int64_t slot_of(std::string_view item) const;
  // Puts the stack into the slot and answers what the slot held before.
  BagSlot swap_slot(int64_t index, std::string_view item, int64_t uses);
  // Exchanges hand and spare.
  void cycle();

  // The hero's part of the run's state hash.
  std::string signature() const;
  void write_signature(TextOut& out) const;

  Point at;
  int32_t facing = DIR_S;
  Life life;
  // Charges used since the floor began or since the last elixir.
  int64_t skill_spent = 0;
  bool skill_unlocked = false;
  int64_t skill_uses = 1;
  int64_t potion_heal = 0;
  int64_t heavy_bonus = 0;
  int64_t roll_attack = 0;
  int64_t roll_defend = 0;
  int64_t luck_heavy = 0;
  int64_t luck_counter = 0;
  int64_t bag_stack = 1;
  // Slot 0 is in hand, slot 1 the spare; there is always at least one.
  std::vector<BagSlot> slots;
  // Coins gathered in this run; banking does not reduce them.
  int64_t gold = 0;
  // The key of an ordinary floor, which opens its stairs; bag keys open chests.
  bool has_key = false;
  // A lethal hit leaves one hit point instead.
  bool immortal = false;
  // The skill is always ready.
  bool infinite_skill = false;

 private:
  bool holds_slot(int64_t index) const { return index >= 0 && index < static_cast<int64_t>(slots.size()); }
};

}  // namespace game
