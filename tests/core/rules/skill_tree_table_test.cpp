#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rules/attributes.hpp"

namespace game {
namespace {

using Problems = std::vector<std::string>;

TEST(SkillTreeTableTest, BaselineHoldsEveryStatInKeyOrderWithItsType) {
  ASSERT_EQ(Attributes::BASELINE.size(), Attributes::STAT_KEYS.size());
  std::set<std::string> reals, flags;
  size_t i = 0;
  for (const auto& [key, value] : Attributes::BASELINE) {
    EXPECT_EQ(key, Attributes::STAT_KEYS[i++]);
    EXPECT_TRUE(value.is_int() || value.is_real() || value.is_bool()) << key;
    if (value.is_real()) reals.insert(key);
    if (value.is_bool()) flags.insert(key);
  }
  EXPECT_EQ(reals, (std::set<std::string>{"tell_time", "swing_zone", "parry_zone", "overdrive_zone"}));
  EXPECT_EQ(flags,
            (std::set<std::string>{"skill_unlocked", "elixir_unlocked", "start_key", "start_potion", "start_elixir"}));
}

TEST(SkillTreeTableTest, TracksPricesAndCapstones) {
  std::map<std::string, int64_t> count, price;
  std::vector<std::string> capstones, any_of;
  for (const SkillNode& node : Attributes::NODES) {
    ++count[node.track];
    price[node.track] += node.price;
    if (node.capstone) capstones.push_back(node.id);
    if (!node.needs_any.empty()) any_of.push_back(node.id);
  }
  EXPECT_EQ(Attributes::NODES.size(), 32u);
  EXPECT_EQ(count, (std::map<std::string, int64_t>{{"body", 9}, {"blade", 10}, {"bag", 8}, {"mind", 5}}));
  EXPECT_EQ(price, (std::map<std::string, int64_t>{{"body", 1650}, {"blade", 1950}, {"bag", 1350}, {"mind", 1050}}));
  EXPECT_EQ(Attributes::cost(Attributes::all_ids()), 6000);
  EXPECT_EQ(capstones, (std::vector<std::string>{"hp_5", "heavy_2", "skill_uses", "bag_3x3", "memory_all"}));
  EXPECT_EQ(any_of, std::vector<std::string>{"potion_6"});
  for (std::string_view id : Attributes::TUTORIAL_NODES) EXPECT_TRUE(Attributes::has_node(id)) << id;
}

TEST(SkillTreeTableTest, RuneFramesFollowTheirOrder) {
  EXPECT_EQ(Attributes::RUNES.front(), "heart");
  EXPECT_EQ(Attributes::RUNES[19], "vial");
}

TEST(SkillTreeTableTest, NodeRecordKeepsTheTableKeyOrder) {
  EXPECT_EQ(Attributes::node("potion_6")->to_dict(), (Dict{{"id", "potion_6"},
                                                           {"track", "body"},
                                                           {"chain", "potion"},
                                                           {"price", 200},
                                                           {"title", "Deep Brew"},
                                                           {"rune", "cross"},
                                                           {"desc", "A potion heals {potion_heal} HP."},
                                                           {"effect", Dict{{"potion_heal", 6}}},
                                                           {"needs_all", Array{}},
                                                           {"needs_any", Array{"tell_fail", "hp_4"}},
                                                           {"capstone", false},
                                                           {"pos", Point{5, 0}}}));
  EXPECT_FALSE(Attributes::node("hp_1")->to_dict().contains("effect"));
  EXPECT_EQ(Attributes::node("hp_1")->to_dict().get("add"), Value(Dict{{"max_hp", 2}}));
}

TEST(SkillTreeTableTest, ShippedTablePassesTheCheck) { EXPECT_EQ(Attributes::validate(), Problems{}); }

// The first two body nodes, hp_1 and potion_4 (which needs hp_1), make a sound table to break.
Array sound_table() { return Array{Attributes::NODES[0].to_dict(), Attributes::NODES[1].to_dict()}; }

Dict sound_labels() { return Dict{{"body", "Body"}, {"blade", "Blade"}, {"bag", "Bag"}, {"mind", "Mind"}}; }

Dict& node_at(Array& table, size_t i) { return *table[i].if_dict(); }

TEST(SkillTreeTableTest, CheckReportsEachFaultOfABrokenTable) {
  ASSERT_EQ(Attributes::validate_table(sound_table(), sound_labels()), Problems{});
  struct Row {
    const char* name;
    std::function<void(Array&, Dict&)> breakage;
    Problems problems;
  };
  const Row rows[] = {
      {"duplicate id",
       [](Array& t, Dict&) {
         Dict copy = node_at(t, 0);
         copy.set("pos", Array{0, 5});
         t.push_back(copy);
       },
       {"duplicate node id hp_1"}},
      {"unknown track", [](Array& t, Dict&) { node_at(t, 0).set("track", "legs"); }, {"hp_1: unknown track legs"}},
      {"track of a wrong type", [](Array& t, Dict&) { node_at(t, 0).set("track", 7); }, {"hp_1: unknown track 7"}},
      {"price 0", [](Array& t, Dict&) { node_at(t, 0).set("price", 0); }, {"hp_1: price 0"}},
      {"negative price", [](Array& t, Dict&) { node_at(t, 0).set("price", -5); }, {"hp_1: price -5"}},
      {"price as text", [](Array& t, Dict&) { node_at(t, 0).set("price", "ten"); }, {"hp_1: price ten"}},
      {"no price", [](Array& t, Dict&) { node_at(t, 0).erase("price"); }, {"hp_1: price <null>"}},
      {"effect on an unknown stat",
       [](Array& t, Dict&) {
         node_at(t, 1).set("effect", Dict{{"potion_heal", 4}, {"speed", 2}});
       },
       {"potion_4: effect on unknown stat speed"}},
      {"add on an unknown stat",
       [](Array& t, Dict&) {
         node_at(t, 0).set("add", Dict{{"armour", 1}});
       },
       {"hp_1: add on unknown stat armour"}},
      {"add on a flag",
       [](Array& t, Dict&) {
         node_at(t, 0).set("add", Dict{{"skill_unlocked", 1}});
       },
       {"hp_1: add on skill_unlocked, not a number"}},
      {"add of a text",
       [](Array& t, Dict&) {
         node_at(t, 0).set("add", Dict{{"max_hp", "2"}});
       },
       {"hp_1: add on max_hp, not a number"}},
      {"no change", [](Array& t, Dict&) { node_at(t, 0).erase("add"); }, {"hp_1: no effect or add"}},
      {"changes of a wrong type",
       [](Array& t, Dict&) {
         node_at(t, 0).set("add", Array{"max_hp", 2});
       },
       {"hp_1: no effect or add"}},
      {"unknown need",
       [](Array& t, Dict&) { node_at(t, 1).set("needs_all", Array{"hp_9"}); },
       {"potion_4: needs unknown node hp_9"}},
      {"needs itself",
       [](Array& t, Dict&) { node_at(t, 1).set("needs_any", Array{"potion_4"}); },
       {"potion_4: needs itself", "potion_4 is in a needs cycle"}},
      {"blank title", [](Array& t, Dict&) { node_at(t, 0).set("title", " \t"); }, {"hp_1: no title"}},
      {"desc of a wrong type", [](Array& t, Dict&) { node_at(t, 0).set("desc", 5); }, {"hp_1: no desc"}},
      {"no rune", [](Array& t, Dict&) { node_at(t, 0).erase("rune"); }, {"hp_1: no rune"}},
      {"unknown rune", [](Array& t, Dict&) { node_at(t, 0).set("rune", "sword"); }, {"hp_1: unknown rune sword"}},
      {"desc names a stat the node does not change",
       [](Array& t, Dict&) { node_at(t, 1).set("desc", "Heals {potion_heal} of {max_hp}, {max_hp}."); },
       {"potion_4: desc names {max_hp}, not in its effect or add"}},
      {"shared cell",
       [](Array& t, Dict&) {
         node_at(t, 1).set("pos", Array{0, 0});
       },
       {"hp_1 and potion_4 share the cell body (0, 0)"}},
      {"missing and empty track labels",
       [](Array&, Dict& labels) {
         labels.erase("bag");
         labels.set("mind", "");
       },
       {"track bag: no label in TRACK_COPY", "track mind: no label in TRACK_COPY"}},
      {"needs cycle",
       [](Array& t, Dict&) { node_at(t, 0).set("needs_all", Array{"potion_4"}); },
       {"hp_1 is in a needs cycle", "potion_4 is in a needs cycle", "hp_1 is listed before its need potion_4"}},
      {"need listed later",
       [](Array& t, Dict&) { std::swap(t[0], t[1]); },
       {"potion_4 is listed before its need hp_1"}},
      {"a record that is no dictionary",
       [](Array& t, Dict&) { t.push_back(5); },
       {"<null>: unknown track <null>", "<null>: price <null>", "<null>: no effect or add", "<null>: no title",
        "<null>: no desc", "<null>: no rune"}},
  };
  for (const Row& row : rows) {
    Array table = sound_table();
    Dict labels = sound_labels();
    row.breakage(table, labels);
    EXPECT_EQ(Attributes::validate_table(table, labels), row.problems) << row.name;
  }
}

}  // namespace
}  // namespace game
