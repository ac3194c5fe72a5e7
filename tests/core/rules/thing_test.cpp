/*
 * Pins the rules of Thing as tables of literal values: the number, name and properties of each
 * kind, the defaults of a new thing, and its two text forms. The snapshot holds the kind and the
 * state that matters for it, without the position, while the signature packs name, position, value
 * and sprung flag into one short text.
 */
#include "core/rules/thing.hpp"

#include <gtest/gtest.h>
#include <iterator>

#include "base/text_form.hpp"

namespace game {
namespace {

TEST(Thing, KindsKeepTheirNumbersNamesAndProperties) {
  struct Row {
    int32_t kind;
    const char* name;
    bool blocks;
    bool stops_shots;
    bool stack;
  };
  const Row rows[] = {
      {Thing::TRAP, "trap", false, false, false},
      {Thing::COIN, "coin", false, false, false},
      {Thing::CRATE, "crate", true, true, false},
      {Thing::POTION, "potion", false, false, true},
      {Thing::KEY, "key", false, false, true},
      {Thing::STAIRS, "stairs", false, false, false},
      {Thing::ELIXIR, "elixir", false, false, true},
      {Thing::RUBBLE, "rubble", true, true, false},
      {Thing::CRACK, "crack", false, false, false},
      {Thing::HOLE, "hole", true, false, false},
      {Thing::DOOR, "door", false, false, false},
      {Thing::ARRIVE, "arrive", false, false, false},
      {Thing::CHEST, "chest", true, true, false},
      {Thing::PIECE, "piece", false, false, false},
      {-1, "", false, false, false},
      {14, "", false, false, false},
  };
  // The last two rows, -1 and 14, lie just outside the valid kinds 0 to 13. They must give an
  // empty name and false for each property, so an unknown number is harmless to ask about.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    // Floor files store kinds by number: the first rows are the kinds 0, 1, 2, ... in order.
    if (i < Thing::NAMES.size()) {
      EXPECT_EQ(row.kind, static_cast<int32_t>(i)) << row.name;
    }
    Thing thing = Thing::make(row.kind, {2, 3});
    EXPECT_EQ(thing.kind_name(), row.name) << row.kind;
    EXPECT_EQ(thing.blocks(), row.blocks) << row.name;
    EXPECT_EQ(thing.stops_shots(), row.stops_shots) << row.name;
    EXPECT_EQ(thing.is_stack(), row.stack) << row.name;
  }
  // Adding a kind fails here until the table above gains its row.
  EXPECT_EQ(Thing::NAMES.size(), 14u);
}

TEST(Thing, MadeAndDefaultThings) {
  Thing made = Thing::make(Thing::KEY, {2, 3});
  EXPECT_EQ(made.kind, Thing::KEY);
  EXPECT_EQ(made.at, (Point{2, 3}));
  EXPECT_EQ(made.value, 1);
  EXPECT_FALSE(made.sprung);
  EXPECT_EQ(Thing::make(Thing::COIN, {0, 0}, 7).value, 7);

  Thing plain;
  EXPECT_EQ(plain.kind, Thing::COIN);
  // The signature shows the remaining defaults in one text: position (0, 0), value 1, not sprung.
  EXPECT_EQ(plain.signature(), "coin(0, 0)1");
}

TEST(Thing, SnapshotsKeepWhatMattersInOrder) {
  struct Row {
    int32_t kind;
    int64_t value;
    bool sprung;
    const char* snapshot;
  };
  // A potion, key or elixir writes its value only when it differs from 1, so an elixir with 0
  // keeps it. Coin, rubble, door and arrive write it even at 1 or 0. A crate drops its value of 4,
  // and only a trap writes sprung: a sprung hole shows nothing of it.
  const Row rows[] = {
      {Thing::COIN, 5, false, R"({"kind": "coin", "value": 5})"},
      {Thing::POTION, 1, false, R"({"kind": "potion"})"},
      {Thing::POTION, 3, false, R"({"kind": "potion", "value": 3})"},
      {Thing::KEY, 2, false, R"({"kind": "key", "value": 2})"},
      {Thing::ELIXIR, 0, false, R"({"kind": "elixir", "value": 0})"},
      {Thing::TRAP, 1, false, R"({"kind": "trap", "sprung": false})"},
      {Thing::TRAP, 1, true, R"({"kind": "trap", "sprung": true})"},
      {Thing::STAIRS, 1, false, R"({"kind": "stairs"})"},
      {Thing::CRATE, 4, false, R"({"kind": "crate"})"},
      {Thing::RUBBLE, 1, false, R"({"kind": "rubble", "value": 1})"},
      {Thing::DOOR, 0, false, R"({"kind": "door", "value": 0})"},
      {Thing::ARRIVE, 2, false, R"({"kind": "arrive", "value": 2})"},
      {Thing::HOLE, 1, true, R"({"kind": "hole"})"},
  };
  for (const Row& row : rows) {
    Thing thing = Thing::make(row.kind, {1, 1}, row.value);
    // make leaves sprung false, so it is set afterwards.
    thing.sprung = row.sprung;
    EXPECT_EQ(text_form(thing.snapshot()), row.snapshot);
  }
}

TEST(Thing, SignaturesArePinnedTexts) {
  struct Row {
    Thing thing;
    const char* signature;
  };
  // The closing bracket keeps position and value apart: without it, (3, 4) with 12 and (3, 41)
  // with 2 would both end in 3, 412. A sprung trap adds an s, and the unknown kind 99 has an empty
  // name.
  const Row rows[] = {
      {Thing::make(Thing::COIN, {3, 4}, 12), "coin(3, 4)12"},   {Thing::make(Thing::COIN, {3, 41}, 2), "coin(3, 41)2"},
      {Thing::make(Thing::TRAP, {0, 7}), "trap(0, 7)1"},        {Thing{Thing::TRAP, {0, 7}, 1, true}, "trap(0, 7)1s"},
      {Thing::make(Thing::DOOR, {-1, 2}, -3), "door(-1, 2)-3"}, {Thing::make(99, {1, 1}), "(1, 1)1"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.thing.signature(), row.signature);
}

}  // namespace
}  // namespace game
