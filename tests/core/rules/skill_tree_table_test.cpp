/*
 * Pins the skill tree's static data in Attributes and tests the checker that guards it. The first
 * tests compare the baseline stats, totals, runes and tracks with literal values, then the whole
 * node table is rebuilt from literal rows and compared record by record. The last test takes a
 * small sound table, breaks it in one way per row and expects an exact list of problems. A change
 * to a node's price, place, needs or text therefore has to be made here too, and often in the
 * totals as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules/attributes.hpp"

namespace game {
namespace {

using Problems = std::vector<std::string>;

TEST(SkillTreeTableTest, BaselineHoldsEveryStatInKeyOrderWithItsType) {
  // This has to be an ASSERT: the loop below indexes STAT_KEYS by a counter that runs over
  // BASELINE, so a longer baseline would read past the end of the keys.
  ASSERT_EQ(Attributes::BASELINE.size(), Attributes::STAT_KEYS.size());
  std::set<std::string> reals, flags;
  size_t i = 0;
  for (const auto& [key, value] : Attributes::BASELINE) {
    // The counter steps once per baseline entry, so a stat that is present but out of place fails
    // here.
    EXPECT_EQ(key, Attributes::STAT_KEYS[i++]);
    // Together with the two sets below, this fixes the type of each stat: whatever is in neither
    // set must be an int.
    EXPECT_TRUE(value.is_int() || value.is_real() || value.is_bool()) << key;
    if (value.is_real()) reals.insert(key);
    if (value.is_bool()) flags.insert(key);
  }
  // The sets collect keys by value type, so a baseline written as 1 instead of 1.0 would drop its
  // key from reals and fail.
  EXPECT_EQ(reals, (std::set<std::string>{"tell_time", "swing_zone", "parry_zone", "overdrive_zone"}));
  EXPECT_EQ(flags,
            (std::set<std::string>{"skill_unlocked", "elixir_unlocked", "start_key", "start_potion", "start_elixir"}));
}

TEST(SkillTreeTableTest, TracksPricesAndCapstones) {
  std::map<std::string, int64_t> count, price;
  std::vector<std::string> capstones, any_of;
  // One pass gathers everything. operator[] starts a missing track at 0, so a track that is new or
  // misspelt appears as an extra map entry and fails the comparisons.
  for (const SkillNode& node : Attributes::NODES) {
    ++count[node.track];
    price[node.track] += node.price;
    if (node.capstone) capstones.push_back(node.id);
    if (!node.needs_any.empty()) any_of.push_back(node.id);
  }
  EXPECT_EQ(Attributes::NODES.size(), 32u);
  EXPECT_EQ(count, (std::map<std::string, int64_t>{{"body", 9}, {"blade", 10}, {"bag", 8}, {"mind", 5}}));
  // Each sum can be followed in the rows further down: mind is 50 + 100 + 150 + 150 + 600 = 1050.
  EXPECT_EQ(price, (std::map<std::string, int64_t>{{"body", 1650}, {"blade", 1950}, {"bag", 1350}, {"mind", 1050}}));
  // The cost of owning every node must match the four track sums: 1650 + 1950 + 1350 + 1050 =
  // 6000.
  EXPECT_EQ(Attributes::cost(Attributes::all_ids()), 6000);
  // The ids stand in table order, since the loop pushes them as it meets them. The blade track has
  // two capstones, heavy_2 and skill_uses, and the other tracks have one each.
  EXPECT_EQ(capstones, (std::vector<std::string>{"hp_5", "heavy_2", "skill_uses", "bag_3x3", "memory_all"}));
  // Only potion_6 uses needs_any, so it is the one node in the table that exercises that kind of
  // need.
  EXPECT_EQ(any_of, std::vector<std::string>{"potion_6"});
  // The tutorial names its nodes by id, so renaming or removing a node in the table can leave an
  // id here that no longer exists.
  for (std::string_view id : Attributes::TUTORIAL_NODES) EXPECT_TRUE(Attributes::has_node(id)) << id;
}

TEST(SkillTreeTableTest, RuneFramesFollowTheirOrder) {
  EXPECT_EQ(Attributes::RUNES.front(), "heart");
  // Index 19 is the last of the twenty frames.
  EXPECT_EQ(Attributes::RUNES[19], "vial");
}

// A node's rune is drawn as the frame of its place in the list, so the whole list is pinned.
TEST(SkillTreeTableTest, RunesAreTheTwentyFramesInTheirOrder) {
  const std::vector<std::string_view> runes = {"heart", "hearts", "cross",  "warning", "slash", "crossed", "diamond",
                                               "skull", "lock",   "star",   "stars",   "slot",  "slots",   "moon",
                                               "steps", "eye",    "spiral", "key",     "flask", "vial"};
  EXPECT_EQ(std::vector<std::string_view>(Attributes::RUNES.begin(), Attributes::RUNES.end()), runes);
  EXPECT_EQ(std::vector<std::string_view>(Attributes::TRACKS.begin(), Attributes::TRACKS.end()),
            (std::vector<std::string_view>{"body", "blade", "bag", "mind"}));
}

// Every node as the skill tree's table lists it, in table order: the record form of the whole tree.
struct NodeRow {
  const char* id;
  const char* title;
  int64_t price;
  // Nodes that share a chain value need not be neighbours or need each other directly: potion_4
  // and potion_6 are both in the chain potion, with five nodes listed between them.
  const char* chain;
  const char* rune;
  // The cell counts within its own track, so {0, 0} occurs once in each of the four tracks. Two
  // nodes of one track must not share a cell.
  Point pos;
  // Ids of needed nodes, which may belong to another track: elixir, in the bag track, needs
  // skill_unlock from the blade track.
  std::vector<std::string> needs_all;
  std::vector<std::string> needs_any;
  // Goes into the record under the key "effect", while add keeps its own name. Each node in this
  // table fills exactly one of the two.
  Dict set;
  Dict add;
  const char* desc;
  // The default lets ordinary rows stop at desc; only a capstone row adds a final true.
  bool capstone = false;
};

// Turns each id into an Array element. An empty list gives an empty Array, which is what a record
// holds for a node without needs.
Array texts(const std::vector<std::string>& ids) { return Array(ids.begin(), ids.end()); }

// The tracks are a vector of pairs and not a map, because a map would sort them by name and put
// bag before body, while the comparison needs the table's own order.
std::vector<std::pair<std::string, std::vector<NodeRow>>> expected_tracks() {
  using Ids = std::vector<std::string>;
  // Within the whole list a node stands after every node it needs, across tracks too: skill_unlock
  // comes in blade, before elixir in bag. Number literals matter: 2.1 and 1.0 are reals, while 2
  // is an int. Names in braces in a desc, such as {potion_heal}, must be stats that the same node
  // changes. One heart in the texts goes with 2 points in the values, as in hp_1, which adds 2 to
  // max_hp.
  return {
      {"body",
       {
           {"hp_1", "Vigor", 50, "hp", "heart", {0, 0}, {}, {}, {}, {{"max_hp", 2}}, "+1 heart of max HP."},
           {"potion_4",
            "Strong Brew",
            100,
            "potion",
            "cross",
            {1, 0},
            Ids{"hp_1"},
            {},
            {{"potion_heal", 4}},
            {},
            "A potion heals {potion_heal} HP."},
           {"tell_time",
            "Keen Eye",
            150,
            "tell",
            "warning",
            {2, 1},
            Ids{"potion_4"},
            {},
            {{"tell_time", 2.1}},
            {},
            "You get more time to react to traps."},
           {"hp_2",
            "Hardy",
            200,
            "hp",
            "heart",
            {3, 1},
            Ids{"tell_time"},
            {},
            {},
            {{"start_hp", 2}},
            "Start each run with +1 heart."},
           {"hp_3",
            "Stout",
            150,
            "hp",
            "heart",
            {2, 0},
            Ids{"potion_4"},
            {},
            {},
            {{"max_hp", 2}},
            "+1 heart of max HP."},
           {"tell_fail",
            "Thick Skin",
            200,
            "tell",
            "warning",
            {4, 1},
            Ids{"hp_2"},
            {},
            {{"env_dmg", 2}},
            {},
            "Take only {env_dmg} dmg from environmental hazards"},
           {"hp_4",
            "Hale",
            200,
            "hp",
            "heart",
            {4, 0},
            Ids{"hp_3"},
            {},
            {},
            {{"start_hp", 2}},
            "Start each run with +1 heart."},
           {"potion_6",
            "Deep Brew",
            200,
            "potion",
            "cross",
            {5, 0},
            {},
            Ids{"tell_fail", "hp_4"},
            {{"potion_heal", 6}},
            {},
            "A potion heals {potion_heal} HP."},
           {"hp_5",
            "Undying",
            400,
            "hp",
            "hearts",
            {6, 0},
            Ids{"potion_6"},
            {},
            {},
            {{"start_hp", 2}},
            "Start each run with +1 heart.",
            true},
       }},
      {"blade",
       {
           {"swing_75",
            "Clean Cut",
            50,
            "swing",
            "slash",
            {0, 0},
            {},
            {},
            {{"swing_zone", 0.75}, {"roll_attack", 4}, {"luck_heavy", 2}},
            {},
            "Swings are easier to land, even with QTEs off."},
           {"heavy_1",
            "Heavy Hand",
            100,
            "heavy",
            "diamond",
            {1, 0},
            Ids{"swing_75"},
            {},
            {{"heavy_bonus", 1}},
            {},
            "Heavy blows cut through shields."},
           {"skill_unlock",
            "Overdrive",
            100,
            "skill",
            "lock",
            {1, 1},
            Ids{"swing_75"},
            {},
            {{"skill_unlocked", true}},
            {},
            "Unlocks your skill, Overdrive."},
           {"parry_75",
            "Guard",
            150,
            "parry",
            "crossed",
            {2, 0},
            Ids{"heavy_1"},
            {},
            {{"parry_zone", 0.75}, {"roll_defend", 4}, {"luck_counter", 2}},
            {},
            "Parries are easier, even with QTEs off."},
           {"od_75",
            "Surge",
            150,
            "overdrive",
            "star",
            {2, 1},
            Ids{"skill_unlock"},
            {},
            {{"overdrive_zone", 0.75}},
            {},
            "Overdrive is easier to land."},
           {"swing_100",
            "True Cut",
            200,
            "swing",
            "slash",
            {3, 0},
            Ids{"parry_75"},
            {},
            {{"swing_zone", 1.0}, {"roll_attack", 5}, {"luck_heavy", 3}},
            {},
            "Swings are twice as easy to land, even with QTEs off."},
           {"od_100",
            "Full Surge",
            200,
            "overdrive",
            "star",
            {3, 1},
            Ids{"od_75"},
            {},
            {{"overdrive_zone", 1.0}},
            {},
            "Overdrive is twice as easy to land."},
           {"parry_100",
            "Iron Guard",
            200,
            "parry",
            "crossed",
            {4, 0},
            Ids{"swing_100"},
            {},
            {{"parry_zone", 1.0}, {"roll_defend", 5}, {"luck_counter", 3}},
            {},
            "Parries are twice as easy, even with QTEs off."},
           {"heavy_2",
            "Crusher",
            400,
            "heavy",
            "skull",
            {5, 0},
            Ids{"parry_100"},
            {},
            {{"heavy_bonus", 2}},
            {},
            "Heavy blows smash through shields.",
            true},
           {"skill_uses",
            "Second Wind",
            400,
            "skill_uses",
            "stars",
            {5, 1},
            Ids{"od_100"},
            {},
            {{"skill_uses", 2}},
            {},
            "Use Overdrive twice a floor.",
            true},
       }},
      {"bag",
       {
           {"bag_1x2",
            "Pouch",
            50,
            "bag",
            "slot",
            {0, 0},
            {},
            {},
            {{"bag_slots", 1}, {"bag_stack", 2}},
            {},
            "{bag_slots} slot. Items stack to {bag_stack}."},
           {"elixir",
            "Elixir",
            100,
            "elixir",
            "moon",
            {1, 0},
            Ids{"skill_unlock", "bag_1x2"},
            {},
            {{"elixir_unlocked", true}},
            {},
            "Elixirs turn up in crates and on elites. One refills your skill."},
           {"bag_2x2",
            "Satchel",
            100,
            "bag",
            "slot",
            {1, 1},
            Ids{"bag_1x2"},
            {},
            {{"bag_slots", 2}, {"bag_stack", 2}},
            {},
            "{bag_slots} slots. Items stack to {bag_stack}."},
           {"start_potion",
            "Spare Potion",
            150,
            "start_potion",
            "flask",
            {2, 0},
            Ids{"elixir"},
            {},
            {{"start_potion", true}},
            {},
            "Start each run with a potion in your bag."},
           {"start_key",
            "Spare Key",
            150,
            "start_key",
            "key",
            {2, 1},
            Ids{"bag_2x2"},
            {},
            {{"start_key", true}},
            {},
            "Start each run with a key in your bag."},
           {"start_elixir",
            "Spare Elixir",
            200,
            "start_elixir",
            "vial",
            {3, 0},
            Ids{"start_potion"},
            {},
            {{"start_elixir", true}},
            {},
            "Start each run with an elixir in your bag."},
           {"bag_2x3",
            "Haversack",
            200,
            "bag",
            "slot",
            {3, 1},
            Ids{"start_key"},
            {},
            {{"bag_slots", 2}, {"bag_stack", 3}},
            {},
            "{bag_slots} slots. Items stack to {bag_stack}."},
           {"bag_3x3",
            "Delver's Bag",
            400,
            "bag",
            "slots",
            {4, 0},
            Ids{"bag_2x3", "start_elixir"},
            {},
            {{"bag_slots", 3}, {"bag_stack", 3}},
            {},
            "{bag_slots} slots. Items stack to {bag_stack}.",
            true},
       }},
      {"mind",
       {
           {"trail_8",
            "Chalk Marks",
            50,
            "trail",
            "steps",
            {0, 0},
            {},
            {},
            {{"trail_len", 8}},
            {},
            "Remember more of the map"},
           {"peek_2",
            "Peek",
            100,
            "peek",
            "eye",
            {1, 0},
            Ids{"trail_8"},
            {},
            {{"sight_steps", 2}},
            {},
            "See more of the map with your torch"},
           {"trail_12",
            "Long Trail",
            150,
            "trail",
            "steps",
            {2, 0},
            Ids{"peek_2"},
            {},
            {{"trail_len", 12}},
            {},
            "Remember much more of the map"},
           {"peek_3",
            "Far Sight",
            150,
            "peek",
            "eye",
            {2, 1},
            Ids{"peek_2"},
            {},
            {{"sight_steps", 3}},
            {},
            "See much more of the map with your torch"},
           {"memory_all",
            "Cartographer",
            600,
            "trail",
            "spiral",
            {3, 0},
            Ids{"trail_12", "peek_3"},
            {},
            {{"trail_len", 0}},
            {},
            "Remember everywhere you have been.",
            true},
       }},
  };
}

TEST(SkillTreeTableTest, EveryNodeRecordIsTheOneTheTableListsInOrder) {
  std::vector<Dict> expected;
  for (const auto& [track, rows] : expected_tracks()) {
    for (const NodeRow& row : rows) {
      Dict record{{"id", row.id},       {"track", track},   {"chain", row.chain}, {"price", row.price},
                  {"title", row.title}, {"rune", row.rune}, {"desc", row.desc}};
      // An empty change is left out of the record rather than stored as an empty Dict: hp_1 has no
      // "effect" key, and potion_4 has no "add" key.
      if (!row.set.empty()) record.set("effect", row.set);
      if (!row.add.empty()) record.set("add", row.add);
      // The needs, unlike the changes, are stored even when empty, so each record has both keys.
      record.set("needs_all", texts(row.needs_all));
      record.set("needs_any", texts(row.needs_any));
      record.set("capstone", row.capstone);
      record.set("pos", row.pos);
      expected.push_back(std::move(record));
    }
  }
  // Guards the expected rows themselves: a row lost from the list above is reported here, and not
  // as a mismatch with the table.
  ASSERT_EQ(expected.size(), 32u);
  // Stops the test on a size mismatch, since the loop below reads NODES by the index of expected.
  ASSERT_EQ(Attributes::NODES.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Values keep their types: 2.1, 0.75 and 1.0 are reals, the flags are flags.
    EXPECT_EQ(Attributes::NODES[i].to_dict(), expected[i]) << "node " << i << ", " << expected[i].get_text("id");
  }
}

TEST(SkillTreeTableTest, NodeRecordKeepsTheTableKeyOrder) {
  // This node has an empty needs_all and two ids in needs_any, so the record shows both forms of
  // the needs list. It also has an effect and no add, so "add" must be absent.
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
  // hp_1 is the opposite case, with an add and no effect.
  EXPECT_EQ(Attributes::node("hp_1")->to_dict().get("add"), Value(Dict{{"max_hp", 2}}));
}

// An empty list of problems means that the table passed.
TEST(SkillTreeTableTest, ShippedTablePassesTheCheck) { EXPECT_EQ(Attributes::validate(), Problems{}); }

// The first two body nodes, hp_1 and potion_4 (which needs hp_1), make a sound table to break.
Array sound_table() { return Array{Attributes::NODES[0].to_dict(), Attributes::NODES[1].to_dict()}; }

// One label for each of the four tracks, although the sound table only has body nodes, because the
// check wants a label for every track.
Dict sound_labels() { return Dict{{"body", "Body"}, {"blade", "Blade"}, {"bag", "Bag"}, {"mind", "Mind"}}; }

// Returns a reference into the table, so a change through it edits the table itself. The result of
// if_dict() is used unchecked, so the element at i must exist and be a Dict.
Dict& node_at(Array& table, size_t i) { return *table[i].if_dict(); }

TEST(SkillTreeTableTest, CheckReportsEachFaultOfABrokenTable) {
  // The unbroken table must give no problems, or each row below would carry extra ones. The ASSERT
  // ends the test before that happens.
  ASSERT_EQ(Attributes::validate_table(sound_table(), sound_labels()), Problems{});
  struct Row {
    const char* name;
    // Gets the table and the labels by reference and damages them in place. Most rows touch one
    // field, so the expected problems trace back to that field alone.
    std::function<void(Array&, Dict&)> breakage;
    // The complete list in the order the check reports it, so an extra, missing or reordered
    // problem fails the row.
    Problems problems;
  };
  // Faulty values are quoted in the problem text, and a missing key reads as <null>. One breakage
  // can give several problems: a node that needs itself is also in a cycle, and two nodes that
  // need each other give two cycle problems plus one for the order. The last row adds the number 5
  // as a record; it is reported as if it were a record with no fields, once per missing field.
  const Row rows[] = {
      {"duplicate id",
       [](Array& t, Dict&) {
         Dict copy = node_at(t, 0);
         // The copy moves to a free cell, (0, 5). Left at (0, 0) it would also be reported for
         // sharing a cell with hp_1.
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
         // potion_heal is a known stat and stays in the effect, so only speed is reported, and the
         // desc that names {potion_heal} still fits.
         node_at(t, 1).set("effect", Dict{{"potion_heal", 4}, {"speed", 2}});
       },
       {"potion_4: effect on unknown stat speed"}},
      {"add on an unknown stat",
       [](Array& t, Dict&) {
         // set replaces the old add, so the node still has a change and only the unknown stat is
         // reported.
         node_at(t, 0).set("add", Dict{{"armour", 1}});
       },
       {"hp_1: add on unknown stat armour"}},
      {"add on a flag",
       [](Array& t, Dict&) {
         // skill_unlocked is a known stat, but its baseline is a flag, and an amount can only be
         // added to a number.
         node_at(t, 0).set("add", Dict{{"skill_unlocked", 1}});
       },
       {"hp_1: add on skill_unlocked, not a number"}},
      {"add of a text",
       [](Array& t, Dict&) {
         // Here the stat is a number but the amount is text. The problem reads the same as for a
         // flag, so either side being no number is enough.
         node_at(t, 0).set("add", Dict{{"max_hp", "2"}});
       },
       {"hp_1: add on max_hp, not a number"}},
      {"no change", [](Array& t, Dict&) { node_at(t, 0).erase("add"); }, {"hp_1: no effect or add"}},
      {"changes of a wrong type",
       [](Array& t, Dict&) {
         // An Array in place of a Dict counts as no change at all, even though it is not empty.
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
         // The cell is written as an Array here, while hp_1 has its cell from to_dict(). The check
         // must treat both forms of (0, 0) as the same cell.
         node_at(t, 1).set("pos", Array{0, 0});
       },
       {"hp_1 and potion_4 share the cell body (0, 0)"}},
      {"missing and empty track labels",
       [](Array&, Dict& labels) {
         // A missing label and an empty one give the same problem. Both are reported although no
         // node in this small table belongs to bag or mind.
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
    // Each row gets a fresh table and fresh labels, so no damage carries over to the next row.
    Array table = sound_table();
    Dict labels = sound_labels();
    row.breakage(table, labels);
    // The row's name is printed on failure, because the line number is the same for all rows.
    EXPECT_EQ(Attributes::validate_table(table, labels), row.problems) << row.name;
  }
}

}  // namespace
}  // namespace game
