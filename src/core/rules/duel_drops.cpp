/*
 * Picks one random drop from a fixed table of faces, where a drop's chance is the share of faces
 * that show it. Each public roll names its table and trace label and hands both to roll_faces,
 * passing the table through without_elixir first where elixirs can be locked.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/rules/duel.hpp"

namespace game {

namespace {

constexpr DropRoll COIN = {"coin", 5};
constexpr DropRoll HEALTH = {"health", Duel::HEART};
constexpr DropRoll ARMOR = {"armor", 1};
constexpr DropRoll POTION = {"potion", 1};
constexpr DropRoll ELIXIR = {"elixir", 1};
constexpr DropRoll GOBLIN = {"goblin", 1};

// The drop of each value of a table's draw, from 0 up.
constexpr std::array<DropRoll, 16> ENEMY_FACES = {HEALTH, HEALTH, HEALTH, HEALTH, ARMOR, COIN, COIN, COIN,
                                                  COIN,   COIN,   COIN,   COIN,   COIN,  COIN, COIN, COIN};
// With elixirs locked the last face turns into a potion, so potions hold 2 of the 4 faces.
constexpr std::array<DropRoll, 4> ELITE_FACES = {ARMOR, HEALTH, POTION, ELIXIR};
constexpr std::array<DropRoll, 3> RESTOCK_FACES = {HEALTH, ARMOR, POTION};
// Potions hold 2 of the 7 faces; with elixirs locked coins do too.
constexpr std::array<DropRoll, 7> CRATE_FACES = {COIN, HEALTH, ARMOR, POTION, GOBLIN, POTION, ELIXIR};
// Ties HEART_DROP_MAX to the table: it must be the index of the last leading health face, here 3.
// Moving or adding health faces means changing both.
static_assert(ENEMY_FACES[Duel::HEART_DROP_MAX] == HEALTH && ENEMY_FACES[Duel::HEART_DROP_MAX + 1] != HEALTH);

// One draw over the faces; the annotation's chance counts every face that gives the same drop.
template <size_t N>
DropRoll roll_faces(Rng& rng, Trace* trace, std::string_view label, std::array<DropRoll, N> faces) {
  // Both bounds are included, so 16 faces draw 0 to 15 and the index stays inside the table.
  int64_t value = Trace::roll(rng, trace, label, 0, static_cast<int64_t>(N) - 1);
  DropRoll drop = faces[static_cast<size_t>(value)];
  if (trace) {
    // Eleven coin faces out of 16 give a coin the chance 0.6875, whichever of them was drawn.
    auto alike = std::count(faces.begin(), faces.end(), drop);
    trace->annotate(drop.what, static_cast<double>(alike) / static_cast<double>(N));
  }
  return drop;
}

// While elixirs are locked, the elixir face gives the fallback.
template <size_t N>
std::array<DropRoll, N> without_elixir(std::array<DropRoll, N> faces, bool elixir, DropRoll fallback) {
  // Works on a copy, so the constant table keeps its elixir. The number of faces does not change
  // either, so the same draw picks the same position locked or not.
  if (!elixir) std::replace(faces.begin(), faces.end(), ELIXIR, fallback);
  return faces;
}

}  // namespace

DropRoll Duel::roll_enemy_drop(Rng& rng, Trace* trace) { return roll_faces(rng, trace, "drop.enemy", ENEMY_FACES); }

DropRoll Duel::roll_elite_drop(Rng& rng, Trace* trace, bool elixir) {
  return roll_faces(rng, trace, "drop.elite", without_elixir(ELITE_FACES, elixir, POTION));
}

DropRoll Duel::roll_restock_drop(Rng& rng, Trace* trace) {
  return roll_faces(rng, trace, "drop.restock", RESTOCK_FACES);
}

DropRoll Duel::roll_crate_drop(Rng& rng, Trace* trace, bool elixir) {
  return roll_faces(rng, trace, "drop.crate", without_elixir(CRATE_FACES, elixir, COIN));
}

}  // namespace game
