// The cell underfoot: traps, coins, items, keys, pieces, doors, stairs; drops picked up at once.
#include "core/rules/attributes.hpp"
#include "core/rules/events/ending_events.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// A stack goes into the bag whole, or stays where it lies.
void pick_up(Run& run, Array& events, const Thing& stack, std::string_view item) {
  const Point at = stack.at;
  const int64_t slot = run.hero.add_item(item, stack.value);
  if (slot < 0) {
    events.push_back(bag_full_event(at, item));
    return;
  }
  run.things.erase(run.maze.idx(at));
  events.push_back(pickup_event(at, item, slot, run.hero.slots[static_cast<size_t>(slot)].uses));
}

void take_coin(Run& run, Array& events, const Thing& coin) {
  const Point at = coin.at;
  const int64_t amount = coin.value;
  run.hero.gold += amount;
  run.things.erase(run.maze.idx(at));
  events.push_back(coin_event(at, amount, run.hero.gold));
}

void take_key(Run& run, Array& events, const Thing& key) {
  // On a medallion floor keys open chests and travel in the bag.
  if (run.medallion_floor()) {
    pick_up(run, events, key, Hero::ITEM_KEY);
    return;
  }
  const Point at = key.at;
  run.hero.has_key = true;
  run.things.erase(run.maze.idx(at));
  events.push_back(key_event(at));
}

void take_piece(Run& run, Array& events, const Thing& piece) {
  const Point at = piece.at;
  ++run.pieces_held;
  run.things.erase(run.maze.idx(at));
  events.push_back(piece_event(at, run.pieces_held, run.pieces_needed));
}

}  // namespace

std::string Turn::_same_tile(Run& run, Array& events) {
  Thing* thing = run.thing_at(run.hero.at);
  if (!thing) return "";
  switch (thing->kind) {
    case Thing::TRAP:
      if (thing->sprung) return "";
      thing->sprung = true;
      events.push_back(trap_event(thing->at));
      _pend_tell(run, events, thing->at, "trap", MOVE_TAIL);
      return "tell";
    case Thing::COIN:
      take_coin(run, events, *thing);
      return "";
    case Thing::POTION:
      pick_up(run, events, *thing, Hero::ITEM_POTION);
      return "";
    case Thing::ELIXIR:
      pick_up(run, events, *thing, Hero::ITEM_ELIXIR);
      return "";
    case Thing::KEY:
      take_key(run, events, *thing);
      return "";
    case Thing::PIECE:
      take_piece(run, events, *thing);
      return "";
    case Thing::STAIRS:
      return _stairs(run, events, thing->at);
    // A door or an arrival cell that leads nowhere is only a cell: the world answers as after any step.
    case Thing::DOOR:
      return run.enter_interior(thing->value, events) ? "level" : "";
    case Thing::ARRIVE:
      // The interior's Wizards have their turn before the hero is out of reach.
      _elite_act(run, events);
      return run.leave_interior(events) ? "level" : "";
    default:
      return "";
  }
}

std::string Turn::_stairs(Run& run, Array& events, Point stairs) {
  if (run.medallion_floor()) {
    if (!run.medallion_whole()) {
      events.push_back(trapdoor_sealed_event(stairs, run.pieces_held, run.pieces_needed));
      return "";
    }
    _descend(run, events);
    return "descend";
  }
  if (!run.hero.has_key) {
    events.push_back(stairs_locked_event(stairs));
    return "";
  }
  if (run.is_tutorial() && run.on_last_floor()) {
    run.over = true;
    run.cleared = true;
    events.push_back(tutorial_clear_event(run.depth, run.score_card()));
    if (run.trace) run.trace_end("clear");
    return "clear";
  }
  _descend(run, events);
  return "descend";
}

void Turn::_descend(Run& run, Array& events) {
  // The bank names the depth being left.
  if (Attributes::is_bank_checkpoint(run.depth, run.mode)) _bank(run, events, "checkpoint");
  ++run.depth;
  run.build_floor();
  events.push_back(descend_event(run.depth, run.size(), run.maze.start));
}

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
