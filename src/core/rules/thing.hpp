#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/point.hpp"
#include "base/text_out.hpp"
#include "core/rules/thing_snapshot.hpp"

namespace game {

// One object lying on a cell of a floor: a trap, coins, a crate, a stack of a bag item, the stairs and so on.
class Thing {
 public:
  static constexpr int32_t TRAP = 0;
  static constexpr int32_t COIN = 1;
  static constexpr int32_t CRATE = 2;
  static constexpr int32_t POTION = 3;
  static constexpr int32_t KEY = 4;
  static constexpr int32_t STAIRS = 5;
  static constexpr int32_t ELIXIR = 6;
  static constexpr int32_t RUBBLE = 7;
  static constexpr int32_t CRACK = 8;
  static constexpr int32_t HOLE = 9;
  static constexpr int32_t DOOR = 10;
  static constexpr int32_t ARRIVE = 11;
  static constexpr int32_t CHEST = 12;
  static constexpr int32_t PIECE = 13;

  // The kinds' names in kind order: floor files, events and the board know kinds by them.
  static constexpr std::array<std::string_view, 14> NAMES = {
      "trap",   "coin",  "crate", "potion", "key",    "stairs", "elixir",
      "rubble", "crack", "hole",  "door",   "arrive", "chest",  "piece",
  };

  static Thing make(int32_t kind, Point at, int64_t value = 1);

  // The kind's name; empty for a number that is no kind.
  std::string kind_name() const;
  // Nobody may enter its cell.
  bool blocks() const;
  // Throws and arrows end before its cell.
  bool stops_shots() const;
  // A bag item lying on the floor, taken or swapped as a whole.
  bool is_stack() const;
  // What sight remembers of it; a new dictionary each time.
  ThingSnapshot snapshot() const;
  // The text the floor and state hashes are built from.
  std::string signature() const;
  void write_signature(TextOut& out) const;
  bool operator==(const Thing&) const = default;

  int32_t kind = COIN;
  Point at;
  // The kind's number: gold for a coin, uses for a stack, hits left for rubble, an interior id for a door or
  // an arrival cell, 1 otherwise.
  int64_t value = 1;
  // Traps only: it has gone off.
  bool sprung = false;
};

}  // namespace game
