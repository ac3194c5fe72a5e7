/*
 * Puts floor documents through the JSON reader and writer and checks what comes out: the same
 * document, the same content hash, a lenient reading, or a refusal. The refusal and leniency cases
 * start from one small valid floor in which `changed` replaces a single top-level key, so a
 * different outcome can be put down to that key. Refusals are compared word for word, so rewording
 * one in the reader means rewording its row here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.hpp"
#include "core/floors/floor_data.hpp"

namespace {

using game::Dict;
using game::FloorData;
using game::Value;

// Text that is no JSON object records a failure but does not stop the test: the caller goes on
// with an empty Dict, so later failures may only be echoes of this one.
Dict dict_of(std::string_view text) {
  std::optional<Value> parsed = game::parse_json(text);
  EXPECT_TRUE(parsed && parsed->is_dict()) << text;
  return parsed && parsed->is_dict() ? *parsed->if_dict() : Dict{};
}

// Every kind of thing a file may hold and every kind of enemy, in the writer's own key order and form.
constexpr std::string_view EVERY_KIND = R"({"version": 1, "id": "every", "name": "Every kind", "hint": "All of it",
  "size": [6, 3], "origin": {"seed": 9},
  "grid": ["d5577f", "ffffff", "ffffff"],
  "rooms": [[0, 0, 2, 2]], "start": [0, 0], "key": [1, 0], "stairs": [2, 0],
  "things": [{"kind": "trap", "at": [0, 1]}, {"kind": "coin", "at": [1, 1], "value": 7},
             {"kind": "crate", "at": [2, 1]}, {"kind": "potion", "at": [3, 1]}, {"kind": "elixir", "at": [4, 1]},
             {"kind": "rubble", "at": [5, 1], "value": 3}, {"kind": "crack", "at": [0, 2]},
             {"kind": "hole", "at": [1, 2]}, {"kind": "door", "at": [2, 2]}, {"kind": "arrive", "at": [3, 2]},
             {"kind": "chest", "at": [4, 2]}, {"kind": "piece", "at": [5, 2]}],
  "enemies": [{"kind": "goblin", "at": [3, 0], "max_hp": 4, "hearts": "FaH"},
              {"kind": "skelly", "at": [4, 0], "dir": "W", "max_hp": 2, "hearts": "F"},
              {"kind": "archer", "at": [5, 0], "max_hp": 1, "hearts": "H"},
              {"kind": "wizard", "at": [5, 1], "max_hp": 4, "hearts": "FFa"}],
  "traps": [{"room": 0, "dir": "S", "lane": [[0, 0], [0, 1]]}],
  "room_kinds": ["arrow"]})";

// The document has to spell out each field the writer emits, since the result is compared with it
// whole. from_dict takes a door, an arrival and a wizard outside a wizard room here, while the
// read_checked rows further down refuse such entries. It also takes the wall between (3,0) and
// (4,0), which is closed in the first cell's digit and open in the second's.
TEST(FloorFileTest, EveryKindSurvivesDictFloorTextFloor) {
  const Dict written = dict_of(EVERY_KIND);
  const std::optional<FloorData> floor = FloorData::from_dict(written);
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->to_dict(), written);
  const std::optional<FloorData> again = FloorData::parse_text(floor->to_text());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->to_dict(), written);
  EXPECT_EQ(again->content_hash(), floor->content_hash());
  // The three letters of "FaH" make two hearts: F is a full one, the a armours the heart before
  // it, and H is a half heart.
  EXPECT_EQ(again->enemies[0].life.hearts,
            (std::vector<game::Heart>{{.full = true, .armored = true}, {.full = false, .armored = false}}));
  EXPECT_EQ(again->enemies[1].dir, game::DIR_W);
  // The key and stairs are things of the floor, never of its file.
  EXPECT_EQ(again->things.at(1).kind, game::Thing::KEY);
  EXPECT_EQ(again->things.at(2).kind, game::Thing::STAIRS);
  // Indented by tabs, keys in the writer's order.
  EXPECT_TRUE(floor->to_text().starts_with("{\n\t\"version\": 1,\n\t\"id\": \"every\",")) << floor->to_text();
}

// A blank 3 x 3 with a skelly, a coin of 5 and a wall trap; the text its content hash is taken over and that hash,
// worked out apart from the code.
constexpr std::string_view SMALL = R"({"version": 1, "id": "small", "name": "Small", "hint": "A hint",
  "size": [3, 3], "origin": {"by": "hand"}, "grid": ["d57", "...", "..."], "rooms": [],
  "start": [0, 0], "key": [1, 0], "stairs": [2, 0],
  "things": [{"kind": "coin", "at": [2, 1], "value": 5}],
  "enemies": [{"kind": "skelly", "at": [1, 0], "dir": "S", "max_hp": 2, "hearts": "F"}],
  "traps": [{"room": -1, "dir": "E", "lane": [[0, 0], [1, 0]]}]})";
// Keys are in alphabetical order at every level with no space between tokens, and id, name, hint
// and origin are left out. The text of to_text has tabs and the writer's key order, so hashing
// that would give another number.
constexpr std::string_view SMALL_HASHED =
    R"({"enemies":[{"at":[1,0],"dir":"S","hearts":"F","kind":"skelly","max_hp":2}],"grid":["d57","...","..."],)"
    R"("key":[1,0],"rooms":[],"size":[3,3],"stairs":[2,0],"start":[0,0],"things":[{"at":[2,1],"kind":"coin",)"
    R"("value":5}],"traps":[{"dir":"E","lane":[[0,0],[1,0]],"room":-1}],"version":1})";
// Kept as a literal because comparing two results of the same code would not notice a change to
// the hash or to the hashed form.
constexpr uint32_t SMALL_HASH = 2760800061u;

// The literal text is hashed before the floor is, so if only the second check fails, the fault
// lies in how the floor is turned into text and not in fnv32.
TEST(FloorFileTest, ContentHashIsFnvOfTheCompactSortedFormWithoutLabels) {
  std::optional<FloorData> floor = FloorData::from_dict(dict_of(SMALL));
  ASSERT_TRUE(floor);
  EXPECT_EQ(FloorData::fnv32(SMALL_HASHED), SMALL_HASH);
  EXPECT_EQ(floor->content_hash(), SMALL_HASH);

  FloorData relabelled = *floor;
  relabelled.id = "other";
  relabelled.name = "Other";
  relabelled.hint = "";
  relabelled.origin = Dict{{"seed", 4}};
  EXPECT_EQ(relabelled.content_hash(), SMALL_HASH);
  FloorData richer = *floor;
  // Things are filed by cell index, y * width + x, so the coin at (2,1) in a grid 3 wide is at 1 *
  // 3 + 2 = 5.
  richer.things.at(5).value = 6;
  EXPECT_NE(richer.content_hash(), SMALL_HASH);
}

// One replacement of a top-level key: `json` is the new value as JSON text, and `name` and
// `refusal` serve only the checks, so they may stay empty. The members are views, so text built at
// run time must outlive the Change.
struct Change {
  std::string_view name;
  std::string_view key;
  std::string_view json;
  std::string_view refusal;
};

// The base is parsed afresh on each call, so no row sees another's change. The parsed value is
// dereferenced unchecked, so `json` must be valid JSON; "null" is, and sets the key to null
// instead of removing it.
Dict changed(std::string_view base, const Change& change) {
  Dict dict = dict_of(base);
  dict.set(std::string(change.key), *game::parse_json(change.json));
  return dict;
}

TEST(FloorFileTest, HostileDocumentsAreRefusedWithTheirReason) {
  // Some rows break more than one rule, and the one reason given shows which check comes first:
  // with a height of 33 the three grid rows no longer fit either, yet the size is named. The 1e20
  // rows hold a number beyond even a 64-bit integer, which has to be refused before any
  // conversion, since C++ leaves that conversion undefined. A thing without a cell is reported at
  // (-1,-1).
  const std::vector<Change> rows = {
      {"a later version", "version", "2", "its version is not 1"},
      {"no version", "version", "null", "its version is not 1"},
      {"a side of 2", "size", "[2, 3]", "its size is not two numbers from 3 to 32"},
      {"a side of 33", "size", "[3, 33]", "its size is not two numbers from 3 to 32"},
      {"a huge side", "size", "[1e20, 3]", "its size is not two numbers from 3 to 32"},
      {"a size of text", "size", R"("3x3")", "its size is not two numbers from 3 to 32"},
      {"a row too few", "grid", R"(["d57", "..."])", "its grid does not have 3 rows"},
      {"a short row", "grid", R"(["d5", "...", "..."])", "grid row 0 does not have 3 cells"},
      {"a row of numbers", "grid", R"(["d57", 5, "..."])", "grid row 1 does not have 3 cells"},
      {"a character that is no cell", "grid", R"(["d5g", "...", "..."])",
       "grid row 0 holds a character that is no cell"},
      {"a room of three numbers", "rooms", "[[0, 0, 1]]", "room 0 is not four numbers"},
      {"a room past the grid", "rooms", "[[1, 0, 3, 1]]", "room 0 is outside the grid"},
      {"a room without width", "rooms", "[[0, 0, 0, 1]]", "room 0 is outside the grid"},
      {"a room far off", "rooms", "[[-1e20, 0, 2, 1]]", "room 0 is outside the grid"},
      {"a room kind of no name", "room_kinds", R"(["castle"])", "room kind 0 is not a room kind's name"},
      {"the start off the grid", "start", "[3, 0]", "the start cell is off the grid"},
      {"the key far off", "key", "[1e20, 0]", "the key cell is off the grid"},
      {"stairs of text", "stairs", R"("up")", "the stairs cell is off the grid"},
      {"a key thing", "things", R"([{"kind": "key", "at": [1, 0]}])", "thing 0 is not a kind of thing a file may hold"},
      {"a thing of no kind", "things", R"([{"kind": 7, "at": [1, 0]}])",
       "thing 0 is not a kind of thing a file may hold"},
      {"a door thing", "things", R"([{"kind": "door", "at": [2, 1]}])", "the door at (2,1) leads to no interior"},
      {"an arrival thing", "things", R"([{"kind": "arrive", "at": [2, 1]}])",
       "the arrive at (2,1) leads to no interior"},
      {"a thing past the east edge", "things", R"([{"kind": "coin", "at": [3, 0]}])",
       "the coin at (3,0) is off the grid"},
      {"a thing without a cell", "things", R"([{"kind": "coin"}])", "the coin at (-1,-1) is off the grid"},
      {"an enemy of no file kind", "enemies", R"([{"kind": "halbrand", "at": [1, 0], "hearts": "F"}])",
       "enemy 0 is not a kind of enemy a file may hold"},
      {"an enemy off the grid", "enemies", R"([{"kind": "goblin", "at": [9, 9], "hearts": "F"}])",
       "the goblin at (9,9) is off the grid"},
      {"a wizard outside a wizard room", "enemies", R"([{"kind": "wizard", "at": [1, 0], "hearts": "FF"}])",
       "the wizard at (1,0) is outside a wizard room"},
      {"a lane cell off the grid", "traps", R"([{"room": -1, "dir": "E", "lane": [[0, 0], [7, 7]]}])",
       "wall trap 0 has a lane cell off the grid at (7,7)"},
  };
  for (const Change& row : rows) {
    const game::FloorReading reading = FloorData::read_checked(changed(SMALL, row));
    EXPECT_FALSE(reading.floor) << row.name;
    EXPECT_EQ(reading.refusal, row.refusal) << row.name;
  }
  // A half heart before another heart, armour before any heart, no heart, a letter of no heart, more than the full
  // life, a full life of 0.
  for (std::string_view enemy : {R"("max_hp": 4, "hearts": "HF")", R"("max_hp": 4, "hearts": "aF")",
                                 R"("max_hp": 4, "hearts": "")", R"("max_hp": 4, "hearts": "FX")",
                                 R"("max_hp": 2, "hearts": "FF")", R"("max_hp": 0, "hearts": "H")"}) {
    // Each fragment completes the same goblin. A full heart counts 2 and a half heart 1, so "FF"
    // is 4 against a max_hp of 2.
    const std::string json = R"([{"kind": "goblin", "at": [1, 0], )" + std::string(enemy) + "}]";
    // The Change views `json`, which lives until the end of the loop body.
    EXPECT_EQ(FloorData::read_checked(changed(SMALL, {"", "enemies", json, ""})).refusal, "enemy 0 has no sound life")
        << enemy;
  }
}

// Each row names the key to look at after reading and the compact JSON expected for it, in the
// writer's key order and not the sorted order of the hash.
TEST(FloorFileTest, LenientReadings) {
  struct Row {
    std::string_view name;
    Change change;
    std::string_view written_key;
    std::string_view written;
  };
  // Fields left out are filled in on writing: one full heart without max_hp gives 2, and a trap
  // without a room gets -1. Fractions are cut and not rounded down, so -1.7 becomes -1 where
  // rounding down would give -2, and a lane cell of [0.5, -0.5] becomes (0,0), which is still on
  // the grid.
  const std::vector<Row> rows = {
      {"upper-case walls are written back in lower case",
       {"", "grid", R"(["D57", "...", "..."])", ""}, "grid", R"(["d57","...","..."])"},
      {"an enemy facing of no letter reads as north",
       {"", "enemies", R"([{"kind": "skelly", "at": [1, 0], "dir": "X", "hearts": "F"}])", ""}, "enemies",
       R"([{"kind":"skelly","at":[1,0],"dir":"N","max_hp":2,"hearts":"F"}])"},
      {"a goblin's facing is not written",
       {"", "enemies", R"([{"kind": "goblin", "at": [1, 0], "dir": "S", "hearts": "F"}])", ""}, "enemies",
       R"([{"kind":"goblin","at":[1,0],"max_hp":2,"hearts":"F"}])"},
      {"a trap direction of no letter is none",
       {"", "traps", R"([{"dir": "X", "lane": [[0, 0]]}])", ""}, "traps", R"([{"room":-1,"dir":"-","lane":[[0,0]]}])"},
      {"the later of two things on a cell wins",
       {"", "things", R"([{"kind": "coin", "at": [2, 1], "value": 4}, {"kind": "crate", "at": [2, 1]}])", ""},
       "things", R"([{"kind":"crate","at":[2,1]}])"},
      {"a potion stack reads back as one, a coin keeps its value",
       {"", "things", R"([{"kind": "potion", "at": [2, 1], "value": 3}, {"kind": "coin", "at": [2, 2],
         "value": 5}])", ""}, "things", R"([{"kind":"potion","at":[2,1]},{"kind":"coin","at":[2,2],"value":5}])"},
      {"fractions are dropped toward zero",
       {"", "enemies", R"([{"kind": "goblin", "at": [1.9, 0.2], "max_hp": 3.99, "hearts": "F"}])", ""}, "enemies",
       R"([{"kind":"goblin","at":[1,0],"max_hp":3,"hearts":"F"}])"},
      {"negative fractions are dropped toward zero too",
       {"", "traps", R"([{"room": -1.7, "dir": "E", "lane": [[0.5, -0.5]]}])", ""}, "traps",
       R"([{"room":-1,"dir":"E","lane":[[0,0]]}])"},
  };
  // A refused row ends the whole test, because the next step dereferences the floor.
  for (const Row& row : rows) {
    const game::FloorReading reading = FloorData::read_checked(changed(SMALL, row.change));
    ASSERT_TRUE(reading.floor) << row.name << ": " << reading.refusal;
    EXPECT_EQ(game::write_json(reading.floor->to_dict().get(row.written_key)), row.written) << row.name;
  }
}

TEST(FloorFileTest, SidesFromThreeToThirtyTwoAreRead) {
  // Both ways round, so that width and height each meet both limits; the refusal rows cover 2 and
  // 33, just outside them.
  for (const auto& [w, h] : {std::pair{3, 32}, std::pair{32, 3}}) {
    const std::optional<FloorData> floor = FloorData::from_dict(FloorData::blank(w, h).to_dict());
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->maze.size(), (game::Point{w, h}));
  }
}

TEST(FloorFileTest, TextsThatAreNoFloorObject) {
  // Empty and blank text, valid JSON that is no object, and JSON that breaks off halfway.
  for (std::string_view text : {"", "  \n\t", "[1, 2]", "\"floor\"", "{\"version\": 1", "nul"}) {
    EXPECT_FALSE(FloorData::parse_text(text)) << text;
  }
  // Guards against a parser that passes the loop by refusing everything.
  EXPECT_TRUE(FloorData::parse_text(SMALL));
}

TEST(FloorFileTest, MarkersAreFiledOnlyOnTheGrid) {
  FloorData floor = FloorData::blank(3, 3);
  // Setting a marker in the maze leaves `things` as it was until sync_markers runs. The key at
  // (-1,-1) then gets no entry, while the stairs at (1,1) are filed under 1 * 3 + 1 = 4 even
  // though that cell is void in a blank floor.
  floor.maze.key = {-1, -1};
  floor.maze.stairs = {1, 1};
  floor.sync_markers();
  ASSERT_EQ(floor.things.size(), 1u);
  EXPECT_EQ(floor.things.at(4).kind, game::Thing::STAIRS);
  // Where the two markers share a cell, the stairs win.
  floor.maze.key = floor.maze.stairs;
  floor.sync_markers();
  ASSERT_EQ(floor.things.size(), 1u);
  EXPECT_EQ(floor.things.at(4).kind, game::Thing::STAIRS);
}

}  // namespace
