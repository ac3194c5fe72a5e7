/*
 * Checks the player's profile of coins, owned nodes and seals, both through its static calls and
 * through the text of profile.json. The fixture gives each test its own data folder and a freshly
 * loaded profile, so a test either writes a document and loads it, or makes changes and compares
 * what was stored. Loading cleans a readable document and moves an unreadable one to
 * profile.bad.json with one report. Changes start from the stored document, which is what lets two
 * processes share it.
 */
#include "ui/state/profile.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "saved_state.hpp"

namespace game {
namespace {

using ProfileTest = testkit::SavedState;
using Texts = std::vector<std::string>;

// Complete and already clean, as potion_4 comes with the hp_1 it needs. The tests below damage
// this text by cutting it short or flipping its bits.
constexpr std::string_view VALID = R"({"coins":75,"owned":["hp_1","potion_4"],"seals":["halbrand","warden"]})";

// Cleaning repairs member by member: 12.7 coins become 12, potion_4 goes because hp_1 is not
// owned, and the seals lose the repeat and the unknown name and take their fixed order. None of
// this counts as damage, so nothing is logged.
TEST_F(ProfileTest, a_document_loads_with_its_members_cleaned) {
  folder.write("profile.json", R"({"coins": 12.7, "owned": ["potion_4"], "seals": ["warden", "halbrand", "warden", "x"]})");
  Profile::load_profile(true);
  EXPECT_EQ(Profile::get_coins(), 12);
  EXPECT_EQ(Profile::get_owned(), Texts{});
  EXPECT_EQ(Profile::get_seals(), (Texts{"halbrand", "warden"}));
  EXPECT_TRUE(log.texts().empty());
}

// The seals are added in the opposite order to the one stored, so the document follows the game's
// own order and equal profiles give equal text. hp_1 costs 50, hence 450 coins.
TEST_F(ProfileTest, every_change_round_trips_through_the_document) {
  Profile::debug_set_coins(500);
  ASSERT_TRUE(Profile::buy("hp_1"));
  ASSERT_TRUE(Profile::add_seal("warden"));
  ASSERT_TRUE(Profile::add_seal("halbrand"));
  EXPECT_EQ(stored("profile.json"), R"({"coins":450,"owned":["hp_1"],"seals":["halbrand","warden"]})");
  Profile::load_profile(true);
  EXPECT_EQ(Profile::get_coins(), 450);
  EXPECT_TRUE(Profile::owns("hp_1"));
  EXPECT_EQ(Profile::seal_count(), 2);
  EXPECT_FALSE(Profile::has_all_seals());
}

// The refusals have an order: with 50 coins potion_4 is also too dear, but the missing
// prerequisite is named first. Once hp_1 is owned, 99 coins still fall short and the reason
// becomes the price. A refused purchase leaves the document as it was.
TEST_F(ProfileTest, buying_needs_the_price_the_prerequisites_and_a_node_not_owned) {
  Profile::debug_set_coins(50);
  EXPECT_EQ(Profile::buy_refusal("potion_4"), "needs");
  EXPECT_EQ(Profile::buy_refusal("nothing"), "unknown");
  EXPECT_TRUE(Profile::buy("hp_1"));
  EXPECT_EQ(Profile::get_coins(), 0);
  EXPECT_EQ(Profile::buy_refusal("hp_1"), "owned");
  Profile::add_coins(99);
  EXPECT_EQ(Profile::buy_refusal("potion_4"), "coins");
  const std::string before = stored("profile.json");
  EXPECT_FALSE(Profile::buy("potion_4"));
  EXPECT_EQ(stored("profile.json"), before);
}

// Refunding hp_1 also returns potion_4 and tell_time, which cannot stay without it, for 300
// together. swing_75 does not depend on it and stays, so its price of 50 is what is missing from
// the 1000.
TEST_F(ProfileTest, a_refund_takes_the_dependents_along_at_full_price) {
  Profile::debug_set_coins(1000);
  for (const char* id : {"hp_1", "potion_4", "tell_time", "swing_75"}) ASSERT_TRUE(Profile::buy(id)) << id;
  EXPECT_EQ(Profile::refund_node("hp_1"), 300);
  EXPECT_EQ(Profile::get_owned(), Texts{"swing_75"});
  EXPECT_EQ(Profile::get_coins(), 950);
  // With the document deleted, any write would bring it back. It still reads as empty afterwards,
  // so a refund that returns nothing does not write.
  std::filesystem::remove(folder.path() / "profile.json");
  EXPECT_EQ(Profile::refund_node("hp_1"), 0);
  EXPECT_EQ(stored("profile.json"), "");
}

// The four nodes cost 350. The chain gives back 250 for potion_4 and hp_3, and the whole refund
// the remaining 100 for hp_1 and swing_75, which restores the full 1000. Repeating either refund
// returns 0, so no node is paid back twice.
TEST_F(ProfileTest, a_chain_refund_and_a_whole_refund) {
  Profile::debug_set_coins(1000);
  for (const char* id : {"hp_1", "potion_4", "hp_3", "swing_75"}) ASSERT_TRUE(Profile::buy(id)) << id;
  EXPECT_EQ(Profile::refund_chain("potion"), 250);
  EXPECT_EQ(Profile::get_owned(), (Texts{"hp_1", "swing_75"}));
  EXPECT_EQ(Profile::refund_chain("potion"), 0);
  EXPECT_EQ(Profile::refund_all(), 100);
  EXPECT_EQ(Profile::get_coins(), 1000);
  EXPECT_EQ(Profile::refund_all(), 0);
}

// Coins stop at zero instead of going negative, and the change is still written.
TEST_F(ProfileTest, coins_seals_and_reset) {
  Profile::add_coins(-5);
  EXPECT_EQ(Profile::get_coins(), 0);
  EXPECT_EQ(stored("profile.json"), R"({"coins":0,"owned":[],"seals":[]})");
  EXPECT_FALSE(Profile::add_seal("wizard"));
  // The argument is a bit mask over the three seals: 7 sets them all and 1 leaves just halbrand.
  // With all held, adding necromancer again returns false, as an unknown name does.
  Profile::set_seals(7);
  EXPECT_TRUE(Profile::has_all_seals());
  EXPECT_FALSE(Profile::add_seal("necromancer"));
  Profile::set_seals(1);
  EXPECT_EQ(Profile::get_seals(), Texts{"halbrand"});
  // Setting the nodes directly goes through cleaning too: the repeat and the unknown id are
  // dropped, and hp_1 comes before the node that needs it.
  Profile::debug_set_owned({"potion_4", "hp_1", "hp_1", "odd"});
  EXPECT_EQ(Profile::get_owned(), (Texts{"hp_1", "potion_4"}));
  Profile::reset();
  EXPECT_EQ(stored("profile.json"), R"({"coins":0,"owned":[],"seals":[]})");
}

TEST_F(ProfileTest, stats_come_from_the_owned_nodes_unless_a_check_record_is_set) {
  EXPECT_EQ(Profile::stats(), Attributes::resolve({}));
  Profile::debug_set_coins(50);
  ASSERT_TRUE(Profile::buy("hp_1"));
  EXPECT_EQ(Profile::stats(), Attributes::resolve({"hp_1"}));
  // A record that is not empty replaces the stats of the owned nodes, after being cleaned. The
  // fixture's constructor empties it again for the next test.
  Profile::check_stats = Dict{{"max_hp", Value(int64_t{9})}};
  EXPECT_EQ(Profile::stats(), Attributes::clean_stats(Value(Profile::check_stats)));
}

// The profile in memory holds 10 coins when the file is replaced. Adding 5 gives 45, not 15, and
// the other game's seal survives, so a change reads the document again before applying itself.
TEST_F(ProfileTest, a_change_starts_from_what_another_game_stored_since_the_load) {
  Profile::add_coins(10);
  folder.write("profile.json", R"({"coins":40,"owned":[],"seals":["necromancer"]})");
  Profile::add_coins(5);
  EXPECT_EQ(stored("profile.json"), R"({"coins":45,"owned":[],"seals":["necromancer"]})");
}

// Separate processes are needed because the danger lies between reading the document and writing
// it back: two games that both read 10 would both store 11. The total of 80 holds only if each
// read and write pair excludes the other process.
TEST_F(ProfileTest, two_games_banking_at_once_lose_no_coin) {
  constexpr int BANKS = 40;
  std::vector<pid_t> games;
  for (int game = 0; game < 2; ++game) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it neither continues into the rest of the test nor runs
    // the fixture's destructor on the folder it shares with its parent.
    if (child == 0) {
      for (int bank = 0; bank < BANKS; ++bank) Profile::add_coins(1);
      ::_exit(0);
    }
    games.push_back(child);
  }
  for (const pid_t child : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The parent's copy dates from before the forks, so it is loaded again once both children have
  // ended.
  Profile::load_profile(true);
  EXPECT_EQ(Profile::get_coins(), 2 * BANKS);
}

// Texts that are there but cannot be a profile: each loads the defaults, and is kept aside whole before the
// next write.
std::vector<std::string> hostile_profiles() {
  std::vector<std::string> texts;
  // Cuts start at one character because an empty document counts as missing and is not reported.
  for (size_t cut = 1; cut < VALID.size(); ++cut) texts.emplace_back(VALID.substr(0, cut));
  // The rest are wrong member types, a top level that is not an object, numbers too large for a
  // coin count (1e999 does not even fit a double), nesting 100000 deep, and bytes that are not
  // valid UTF-8.
  texts.insert(texts.end(), {
                                R"({"coins":"50","owned":[],"seals":[]})",
                                R"({"coins":75,"owned":"hp_1","seals":[]})",
                                R"({"coins":75,"owned":[],"seals":{"halbrand":true}})",
                                R"(["coins",75])",
                                R"(75)",
                                R"({"coins":1e300})",
                                R"({"coins":-1e300})",
                                R"({"coins":99999999999999999999999})",
                                R"({"coins":1e999})",
                                std::string(100000, '[') + std::string(100000, ']'),
                                "{\"coins\":75,\"owned\":[\"hp_\xff\xfe\"],\"seals\":[]}",
                                "{\"coins\":75,\"seals\":[\"\xc0\xaf\"]}",
                                "\xef\xbb\xbf\xff",
                            });
  return texts;
}

TEST_F(ProfileTest, a_hostile_document_gives_the_defaults_and_is_kept_aside) {
  for (const std::string& text : hostile_profiles()) {
    folder.write("profile.json", text);
    // Removes the copy left by the previous text, so that the one found below must come from this
    // load.
    std::filesystem::remove(folder.path() / "profile.bad.json");
    ErrorLogCapture reports;
    Profile::load_profile(true);
    const std::string shown = text.substr(0, 60);
    EXPECT_EQ(Profile::get_coins(), 0) << shown;
    EXPECT_EQ(Profile::get_owned(), Texts{}) << shown;
    EXPECT_EQ(Profile::get_seals(), Texts{}) << shown;
    EXPECT_EQ(stored("profile.bad.json"), text) << shown;
    EXPECT_EQ(reports.texts().size(), 1U) << shown;
    // The first write after a failed load starts from the defaults. It must neither replace the
    // copy kept aside nor report the same damage twice.
    Profile::add_coins(3);
    EXPECT_EQ(stored("profile.json"), R"({"coins":3,"owned":[],"seals":[]})") << shown;
    EXPECT_EQ(stored("profile.bad.json"), text) << shown;
    EXPECT_EQ(reports.texts().size(), 1U) << shown;
  }
}

// A flipped bit may leave a readable profile; whatever it leaves, nothing is lost without a copy kept.
TEST_F(ProfileTest, a_flipped_bit_never_loses_the_text_unseen) {
  for (size_t at = 0; at < VALID.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string text(VALID);
      text[at] = static_cast<char>(text[at] ^ (1 << bit));
      folder.write("profile.json", text);
      std::filesystem::remove(folder.path() / "profile.bad.json");
      ErrorLogCapture reports;
      Profile::load_profile(true);
      const bool kept = stored("profile.bad.json") == text;
      EXPECT_EQ(kept, reports.texts().size() == 1U) << at << " " << bit;
      if (kept) {
        EXPECT_EQ(Profile::get_coins(), 0) << at << " " << bit;
        // The damaged file has been moved, not copied, so nothing is left under its own name.
        EXPECT_EQ(stored("profile.json"), "") << at << " " << bit;
      } else {
        // Loading does not write: even when cleaning drops a name the flip has spoiled, the file
        // keeps its exact text.
        EXPECT_EQ(stored("profile.json"), text) << at << " " << bit;
      }
    }
  }
}

// Both are ordinary starting states, not damage, so they give the defaults without a message.
TEST_F(ProfileTest, a_missing_or_empty_document_is_not_reported) {
  Profile::load_profile(true);
  folder.write("profile.json", "");
  Profile::load_profile(true);
  EXPECT_EQ(Profile::get_coins(), 0);
  EXPECT_TRUE(log.texts().empty());
}

}  // namespace
}  // namespace game
