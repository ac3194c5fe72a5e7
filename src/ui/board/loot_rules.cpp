// What loot and items schedule: drops popping out of crates and chests, coins, hearts and armour taken, items
// picked up, used, cycled, swapped and thrown, the key and the medallion pieces.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/rules/run.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

constexpr double POP_HOLD = 0.3;
// Pixels a thrown item flies on past its last cell when a wall or fog stops it.
constexpr float THROW_CARRY = 14.0f;
constexpr double THROW_RELEASE = 0.04;

void sparkle(B& b, Point at, double t) { b._fx_at("effects.item_pickup", at, t); }

// The picture of an item kept until its pickup: the key has its own.
std::string item_art(std::string_view item) { return item == "key" ? "key.pickup" : "items." + std::string(item); }

void drop(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const std::string what = e.get_text("what");
  const Point at = e.get_point("at");
  // Potions and elixirs just appear on their cell and take no time. A goblin schedules nothing
  // here beyond the wait; everything else pops out and holds the batch.
  if (what == "potion" || what == "elixir") {
    b._appear_t[b.maze.idx(at)] = b.now + t;
    sparkle(b, at, t);
  } else if (what != "goblin") {
    b._drop_pop(e, t);
    // Tells a coin that follows that its picture has already been shown.
    batch.dropping = true;
    batch.t += POP_HOLD;
  }
}

void coin(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  // After a drop the coin leaves out its ghost and sparkle. The flag is then cleared, so with one
  // drop and two coins the second coin shows both again.
  if (!batch.dropping) {
    b._ghost("items.coin", at, t);
    sparkle(b, at, t);
  }
  batch.dropping = false;
  b._sound_at(t, "coin_pickup");
  // The total comes from the event and not from the run, so several coins in one batch count up
  // one by one.
  b._hud_at(t, [gold = e.get_int("gold")](HudPort& h) { h.set_gold(gold); });
  b._float_text(at, "+" + std::to_string(e.get_int("amount")), t, "font_sm");
}

// Shared by heal and armor. The pop name is moved into the step, which must own it because it runs
// after this function has returned.
void life_pickup(B& b, Batch& batch, std::string_view role, std::string pop) {
  const double t = batch.wait();
  batch.dropping = false;
  b._sound_at(t, role);
  b._hud_at(t, [pop = std::move(pop)](HudPort& h) { h.sync_life(pop, {}); });
}

void heal(B& b, const GameEvent&, Batch& batch) { life_pickup(b, batch, "health_pickup", "hp_gain"); }

void armor(B& b, const GameEvent&, Batch& batch) { life_pickup(b, batch, "armor_pickup", "armor_gain"); }

void pickup(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  b._ghost(item_art(e.get_text("item")), at, t);
  sparkle(b, at, t);
  b._sound_at(t, "item_pick");
  // Only slot 0 counts as the hand for the HUD.
  b._hud_at(t, [hand = e.get_int("slot") == 0](HudPort& h) { h.sync_item(hand); });
}

void bag_full(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  b._sound_at(t, "denied");
  b._float_text(e.get_point("at"), "full", t);
  batch.t += 0.1;
}

void key(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  // Asked once while scheduling, so the picture and the floated text agree.
  const bool medallion = b._key_medallion();
  if (medallion) {
    b._ghost_tile("tiles32.medallion_whole", at, t);
  } else {
    b._ghost("key.pickup", at, t);
  }
  sparkle(b, at, t);
  b._sound_at(t, "key_pickup");
  b._at(t, [&b] { b._set_key_held(true); });
  b._float_text(at, medallion ? "medallion!" : "key!", t);
}

void piece(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  // Without a place there is no ghost or sparkle, and the count floats over the hero's cell.
  const bool placed = e.contains("at");
  const Point at = e.get_point("at", b.hero.cell);
  if (placed) {
    b._ghost_tile(b._piece_path(), at, t);
    sparkle(b, at, t);
  }
  b._sound_at(t, "key_pickup");
  const int64_t held = e.get_int("held");
  b._at(t, [&b, held] { b._set_pieces(held); });
  // Two held of three needed reads "2/3".
  b._float_text(at, std::to_string(held) + "/" + std::to_string(e.get_int("needed")), t);
}

void item(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.t;
  const std::string used = e.get_text("item");
  // An elixir refreshes the skill and a key neither skill nor life. Any other item is shown as
  // healing, so a new kind of item with another effect needs its own branch.
  if (used == "elixir") {
    b._sound_at(t, "item_active");
    b._hud_at(t, [](HudPort& h) { h.sync_skill(); });
  } else if (used != "key") {
    b._sound_at(t, "potion_use");
    b._hud_at(t, [](HudPort& h) { h.sync_life("hp_gain", {}); });
  }
  b._hud_at(t, [](HudPort& h) { h.sync_item(false); });
  sparkle(b, b.hero.cell, t);
  batch.t += 0.2;
}

void cycle(B& b, const GameEvent&, Batch& batch) {
  b._sound_at(batch.t, "item_pick");
  b._hud_at(batch.t, [](HudPort& h) { h.sync_item(true); });
  batch.t += 0.1;
}

void swap(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.t;
  const Point at = e.get_point("at");
  b._ghost(item_art(e.get_text("took")), at, t);
  sparkle(b, at, t);
  b._sound_at(t, "item_pick");
  b._hud_at(t, [hand = e.get_int("slot") == 0](HudPort& h) { h.sync_item(hand); });
  // What was dropped appears on the same cell 0.1 after the taken item's ghost starts.
  if (!e.get_text("dropped").empty()) b._appear_t[b.maze.idx(at)] = b.now + t + 0.1;
  batch.t += 0.2;
}

void throw_item(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.t;
  const int32_t dir = static_cast<int32_t>(e.get_int("dir", DIR_NONE));
  const Point from = e.get_point("from");
  const Point to = e.get_point("to");
  const std::string stop = e.get_text("stop");
  B::_face(b.hero, dir);
  b.hero.motion(px_along(dir_step(dir), 4.0f), b.now + t, 0.12);
  b._sound_at(t, "item_active");
  // Row and column distances are summed; on a straight throw that is the number of cells crossed.
  const int32_t cells = std::abs(to.x - from.x) + std::abs(to.y - from.y);
  const float carry = stop == "wall" || stop == "fog" ? THROW_CARRY : 0.0f;
  // The extra half cell keeps the flight above zero even when from and to are the same. From (2,
  // 3) to (5, 3) it lasts 3.5 cell times.
  const double flight = B::SHOT_CELL_TIME * (cells + 0.5);
  b._bolt_shot(cell_px(from), cell_px(to) + px_along(dir_step(dir), carry), t + THROW_RELEASE, flight);
  // Moved to the landing first, so the sound and the poof below fall on it. A throw stopped by an
  // enemy gets neither from here.
  batch.t += THROW_RELEASE + flight;
  if (stop != "enemy") {
    b._sound_at(batch.t, "bonk");
    b._fx_at("effects.poof", to, batch.t);
  }
}

// The names are matched to event kinds, so a handler may be called something else: throw is a C++
// keyword and cannot name a function.
constexpr std::array<KindRules, 12> RULES{{
    {"drop", drop},
    {"coin", coin},
    {"heal", heal},
    {"armor", armor},
    {"pickup", pickup},
    {"bag_full", bag_full},
    {"key", key},
    {"piece", piece},
    {"item", item},
    {"cycle", cycle},
    {"swap", swap},
    {"throw", throw_item},
}};

}  // namespace

std::span<const KindRules> loot_rules() { return RULES; }

}  // namespace game
