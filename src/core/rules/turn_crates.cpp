// Crates broken and chests opened by a bump, with their drops.
#include <algorithm>

#include "core/rules/duel.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// What a crate holds instead of a goblin when its room already has a fighter.
constexpr DropRoll ROOM_COINS = {"coin", 5};

bool elixirs_drop(const Run& run) { return run.stats.get_bool("elixir_unlocked"); }

// The order decides: in the Warden's presence the restock table is used even at an elite depth,
// and the elixir setting is not consulted.
DropRoll roll_crate(Run& run) {
  if (run.boss && run.boss->foe() == "warden") return Duel::roll_restock_drop(run.dice, run.trace);
  if (run.is_elite_depth(run.depth)) return Duel::roll_elite_drop(run.dice, run.trace, elixirs_drop(run));
  return Duel::roll_crate_drop(run.dice, run.trace, elixirs_drop(run));
}

void spawn_goblin(Run& run, Point cell, Array& events) {
  const int64_t id = run.next_enemy_id++;
  run.enemies.push_back(Enemy::make_goblin(id, cell, run.foe_depth()));
  events.push_back(spawn_event(id, run.enemies.back().kind_name(), cell));
}

}  // namespace

void Turn::_place_drop(Run& run, const DropRoll& drop, Point cell, Array& events) {
  // Whatever has a thing of its own is laid on the cell, replacing what lay there; the drop's
  // amount is not passed on. The rest, such as coins, takes effect at once.
  if (std::optional<int32_t> kind = Hero::thing_of(drop.what)) {
    run.things[run.maze.idx(cell)] = Thing::make(*kind, cell);
    return;
  }
  _auto_pick(run, drop, cell, events);
}

void Turn::_break_crate(Run& run, Array& events, Point crate, int32_t dir) {
  // The crate goes first, because its drop may be placed on the same cell.
  run.things.erase(run.maze.idx(crate));
  events.push_back(break_event(crate, dir));
  DropRoll drop = roll_crate(run);
  // Exchanged before the drop is reported, so the event names what really falls: a rolled goblin
  // is announced as 5 coins and no enemy appears.
  if (drop.what == "goblin" && _large_room_has_melee(run, crate)) {
    drop = ROOM_COINS;
    if (run.trace) run.trace->decide("crate", "coin", "room_has_melee", {"goblin"});
  }
  events.push_back(drop_event(crate, drop.what, drop.amount, "crate"));
  if (drop.what == "goblin") {
    spawn_goblin(run, crate, events);
  } else {
    _place_drop(run, drop, crate, events);
  }
}

void Turn::_open_chest(Run& run, Array& events, Point chest, int32_t dir) {
  Hero& hero = run.hero;
  const int64_t key_slot = hero.slot_of(Hero::ITEM_KEY);
  // Without a key the bump only reports the lock; nothing is spent or rolled.
  if (key_slot < 0) {
    events.push_back(chest_locked_event(chest, dir));
    return;
  }
  hero.spend_slot(key_slot);
  run.things.erase(run.maze.idx(chest));
  // Looked up afresh after the spending, since the slot may have been emptied; the event carries
  // the uses left there, or 0 without a key.
  const int64_t next_key = hero.slot_of(Hero::ITEM_KEY);
  events.push_back(chest_open_event(chest, dir, next_key < 0 ? 0 : hero.slots[static_cast<size_t>(next_key)].uses));

  _prize(run, events, chest, "chest", CHEST_COINS);
}

void Turn::_prize(Run& run, Array& events, Point cell, std::string_view source, int64_t coins) {
  const DropRoll drop = Duel::roll_elite_drop(run.dice, run.trace, elixirs_drop(run));
  events.push_back(drop_event(cell, drop.what, drop.amount, source));
  _place_drop(run, drop, cell, events);

  // The coins come on top of the rolled drop and go straight to the hero. With 12 gold and a drop
  // that is no coin, a chest reports 5 coins and a total of 17.
  events.push_back(drop_event(cell, "coin", coins, source));
  run.hero.gold += coins;
  events.push_back(coin_event(cell, coins, run.hero.gold));
}

bool Turn::_large_room_has_melee(const Run& run, Point cell) {
  const int32_t room = run.maze.large_room_of(cell);
  // Outside a large room the answer is no, so a goblin rolled there is kept however many fighters
  // are near.
  if (room < 0) return false;
  return std::any_of(run.enemies.begin(), run.enemies.end(),
                     [&](const Enemy& enemy) { return enemy.is_melee() && run.maze.room_of(enemy.at) == room; });
}

}  // namespace game
