// The cell underfoot: traps, coins, items, keys, pieces, doors, stairs; drops picked up at once.
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

std::string Turn::_same_tile(Run&, Array&) { return ""; }
std::string Turn::_stairs(Run&, Array&, const Thing&) { return ""; }
void Turn::_descend(Run&, Array&) {}

void Turn::_auto_pick(Run& run, const DropRoll& drop, Point cell, Array& events) {
  Hero& hero = run.hero;
  if (drop.what == "coin") {
    hero.gold += drop.amount;
    events.push_back(coin_event(cell, drop.amount, hero.gold));
  } else if (drop.what == "health") {
    const int64_t gained = hero.life.add_life(drop.amount);
    events.push_back(heal_event(drop.amount, gained, hero.hp()));
  } else if (drop.what == "armor") {
    const int64_t added = hero.life.add_armor(drop.amount);
    events.push_back(armor_event(drop.amount, added, hero.life.armor_count()));
  } else if (drop.what == "potion") {
    const int64_t slot = hero.add_item(Hero::ITEM_POTION, drop.amount);
    if (slot < 0) {
      // No room: the potion waits on the floor, in place of whatever lay there.
      run.things[run.maze.idx(cell)] = Thing::make(Thing::POTION, cell, drop.amount);
      events.push_back(bag_full_event(cell, Hero::ITEM_POTION));
    } else {
      events.push_back(pickup_event(cell, Hero::ITEM_POTION, slot, hero.slots[static_cast<size_t>(slot)].uses));
    }
  }
}

}  // namespace game
