/*
 * Walks through the drop tables face by face, feeding one scripted draw at a time and comparing
 * both the drop and its trace entry. The face counts of a row also fix the size of the table,
 * because the upper bound of the draw must be their sum less one. Moving a face therefore fails
 * here even if the chances stay the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/duel.hpp"
#include "scripted_rng.hpp"

namespace game {
namespace {

// A run of equal faces of a table, with the chance the trace gives that drop.
struct Faces {
  int64_t count;
  DropRoll drop;
  // Counts all faces with the same outcome, not just this run: the two potion runs of a crate
  // carry 2 / 7 each.
  double chance;
};

TEST(DuelDropsTest, EachTableGivesItsFacesByOneTracedDraw) {
  using Roll = std::function<DropRoll(Rng&, Trace*)>;
  struct Row {
    const char* label;
    Roll roll;
    std::vector<Faces> faces;
  };
  const DropRoll coin{"coin", 5}, health{"health", 2}, armor{"armor", 1}, potion{"potion", 1}, elixir{"elixir", 1},
      goblin{"goblin", 1};
  // The order of the runs is the order of the drawn values: for drop.enemy 0 to 3 are health, 4 is
  // armor and 5 to 15 are coins. Passing false replaces the elixir face and keeps the table's
  // size, with a potion for the elite (2 of 4) and a coin for the crate (2 of 7).
  const Row rows[] = {
      {"drop.enemy", Duel::roll_enemy_drop, {{4, health, 4 / 16.0}, {1, armor, 1 / 16.0}, {11, coin, 11 / 16.0}}},
      {"drop.elite",
       [](Rng& rng, Trace* trace) { return Duel::roll_elite_drop(rng, trace); },
       {{1, armor, 0.25}, {1, health, 0.25}, {1, potion, 0.25}, {1, elixir, 0.25}}},
      {"drop.elite",
       [](Rng& rng, Trace* trace) { return Duel::roll_elite_drop(rng, trace, false); },
       {{1, armor, 0.25}, {1, health, 0.25}, {1, potion, 0.5}, {1, potion, 0.5}}},
      {"drop.restock", Duel::roll_restock_drop, {{1, health, 1 / 3.0}, {1, armor, 1 / 3.0}, {1, potion, 1 / 3.0}}},
      {"drop.crate",
       [](Rng& rng, Trace* trace) { return Duel::roll_crate_drop(rng, trace); },
       {{1, coin, 1 / 7.0},
        {1, health, 1 / 7.0},
        {1, armor, 1 / 7.0},
        {1, potion, 2 / 7.0},
        {1, goblin, 1 / 7.0},
        {1, potion, 2 / 7.0},
        {1, elixir, 1 / 7.0}}},
      {"drop.crate",
       [](Rng& rng, Trace* trace) { return Duel::roll_crate_drop(rng, trace, false); },
       {{1, coin, 2 / 7.0},
        {1, health, 1 / 7.0},
        {1, armor, 1 / 7.0},
        {1, potion, 2 / 7.0},
        {1, goblin, 1 / 7.0},
        {1, potion, 2 / 7.0},
        {1, coin, 2 / 7.0}}},
  };
  for (const Row& row : rows) {
    int64_t faces = 0;
    for (const Faces& run : row.faces) faces += run.count;
    int64_t value = 0;
    for (const Faces& run : row.faces) {
      // The value keeps counting across runs, so each run starts where the one before it ended.
      for (int64_t i = 0; i < run.count; ++i, ++value) {
        testkit::ScriptedRng rng;
        rng.then_range(value);
        Trace trace;
        EXPECT_EQ(row.roll(rng, &trace), run.drop) << row.label << " value " << value;
        EXPECT_TRUE(rng.exhausted());
        ASSERT_EQ(trace.entries.size(), 1u);
        const TraceEntry& draw = trace.entries[0];
        EXPECT_EQ(draw.get_text("label"), row.label);
        EXPECT_EQ(draw.get_int("lo"), 0);
        EXPECT_EQ(draw.get_int("hi"), faces - 1) << row.label;
        EXPECT_EQ(draw.get_text("outcome"), run.drop.what);
        EXPECT_EQ(draw.get_real("p"), run.chance) << row.label << " value " << value;
      }
    }
  }
  EXPECT_EQ(Duel::HEART_DROP_MAX, 3);
}

}  // namespace
}  // namespace game
