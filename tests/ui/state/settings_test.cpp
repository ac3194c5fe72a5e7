/*
 * Checks the settings: saved options in settings.json, debug switches taken from URL parameters,
 * the challenge kind of each slot, and the server address. All of it is static state, which the
 * fixture resets before and after each test. URL parameters are set through Web::test_params
 * before the first question is asked, because that question reads them once and keeps the result.
 * What is saved is compared as document text, and reset_process stands in for a restart that must
 * read it back.
 */
#include "ui/state/settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user_arguments.hpp"
#include "saved_state.hpp"

namespace game {
namespace {

using SettingsTest = testkit::SavedState;

// Builds the expected record with all three slots, so that a comparison also fails on a missing or
// additional slot.
Dict slots(std::string_view attack, std::string_view defend, std::string_view skill) {
  return Dict{{"attack", Value(std::string(attack))}, {"defend", Value(std::string(defend))}, {"skill", Value(std::string(skill))}};
}

// Turning the combat option off empties attack and defend but leaves skill. Choices count only in
// debug: strike is ignored in the first case and survives the option being off in the fifth. The
// default swing is not treated as a choice, so it gives none there. Forcing brings back the
// defaults yet keeps a debug choice, and an unknown choice reads as swing.
TEST_F(SettingsTest, new_run_challenges_follow_the_combat_option_debug_choices_and_force) {
  struct Case {
    bool combat;
    bool debug;
    std::string_view attack_choice;
    bool force_on;
    Dict expected;
  };
  const std::vector<Case> cases = {
      {true, false, "strike", false, slots("swing", "parry", "overdrive")},
      {false, false, "swing", false, slots("none", "none", "overdrive")},
      {false, false, "swing", true, slots("swing", "parry", "overdrive")},
      {false, true, "swing", false, slots("none", "none", "overdrive")},
      {false, true, "strike", false, slots("strike", "none", "overdrive")},
      {true, true, "bogus", false, slots("swing", "parry", "overdrive")},
      {false, true, "overdrive", true, slots("overdrive", "parry", "overdrive")},
  };
  for (const Case& c : cases) {
    // The settings carry over from case to case, so each case sets all of them.
    Settings::set_combat_qte(c.combat);
    Settings::debug_build = c.debug;
    Settings::set_qte_slot("attack", c.attack_choice);
    EXPECT_EQ(Settings::qte_slots(c.force_on), c.expected)
        << "combat " << c.combat << ", debug " << c.debug << ", choice " << c.attack_choice << ", force " << c.force_on;
  }
}

// No debug parameter is given: naming one of its switches is enough to turn debug on.
TEST_F(SettingsTest, url_parameters_turn_on_debug_and_its_switches_once) {
  Web::test_params() = {{"immortal", "1"}, {"skill", "inf"}, {"interiors", "0"}, {"qte_defend", "none"}};
  EXPECT_TRUE(Settings::debug_param());
  EXPECT_TRUE(Settings::debug_enabled());
  EXPECT_TRUE(Settings::is_immortal());
  EXPECT_TRUE(Settings::is_infinite_skill());
  EXPECT_FALSE(Settings::is_interiors_on());
  EXPECT_EQ(Settings::qte_defend, "none");
  EXPECT_TRUE(Settings::tainted());
  // A plain read does nothing the second time, so a switch changed during play is not overwritten
  // by the URL. Passing true reads the parameters again.
  Settings::immortal = false;
  Settings::read_params();
  EXPECT_FALSE(Settings::immortal);
  Settings::read_params(true);
  EXPECT_TRUE(Settings::immortal);
}

TEST_F(SettingsTest, an_unknown_challenge_parameter_neither_enables_debug_nor_changes_the_choice) {
  Web::test_params() = {{"qte_attack", "bogus"}};
  EXPECT_EQ(Settings::qte_param("attack"), "");
  EXPECT_FALSE(Settings::debug_enabled());
  EXPECT_EQ(Settings::qte_attack, "swing");
}

// The demo wins over the debug parameter, a debug build and a switch set directly. Interiors,
// which the URL turns off, read as on, so each answer is the one of an ordinary game.
TEST_F(SettingsTest, the_demo_turns_debug_and_every_cheat_off) {
  Web::test_params() = {{"demo", "1"}, {"debug", "1"}, {"immortal", "1"}, {"interiors", "0"}};
  Settings::debug_build = true;
  Settings::reveal = true;
  EXPECT_TRUE(Settings::is_demo());
  EXPECT_FALSE(Settings::debug_enabled());
  EXPECT_FALSE(Settings::is_immortal());
  EXPECT_FALSE(Settings::is_revealed());
  EXPECT_TRUE(Settings::is_interiors_on());
  EXPECT_FALSE(Settings::tainted());
}

TEST_F(SettingsTest, tainted_asks_for_a_cheat_or_a_custom_choice_not_the_combat_option) {
  Settings::debug_build = true;
  Settings::set_combat_qte(false);
  EXPECT_FALSE(Settings::tainted());
  Settings::set_qte_slot("skill", "lock");
  EXPECT_TRUE(Settings::tainted());
  // Back at the default, the slot no longer taints the game, so the last check depends on reveal
  // alone.
  Settings::set_qte_slot("skill", "overdrive");
  Settings::reveal = true;
  EXPECT_TRUE(Settings::tainted());
}

// The first call consumes the link, so returning to the caller later does not open the lab again.
TEST_F(SettingsTest, the_lab_link_is_taken_once_with_debug) {
  Web::test_params() = {{"lab", "1"}};
  EXPECT_TRUE(Settings::take_lab_link());
  EXPECT_FALSE(Settings::take_lab_link());
}

// One step from swing gives none, and two steps back pass swing and wrap to overdrive. A value
// outside the list has no position, and cycling from it lands on parry. An unknown slot name
// changes nothing.
TEST_F(SettingsTest, a_slot_cycles_through_its_values_both_ways) {
  Settings::cycle_qte_slot("attack");
  EXPECT_EQ(Settings::qte_attack, "none");
  Settings::cycle_qte_slot("attack", -2);
  EXPECT_EQ(Settings::qte_attack, "overdrive");
  Settings::set_qte_slot("defend", "odd");
  Settings::cycle_qte_slot("defend");
  EXPECT_EQ(Settings::qte_defend, "parry");
  Settings::set_qte_slot("other", "none");
  EXPECT_EQ(Settings::qte_setting(), slots("overdrive", "parry", "overdrive"));
}

// The unknown box place left is stored as above, and writing it keeps the combat option saved just
// before.
TEST_F(SettingsTest, the_saved_options_round_trip_and_a_setter_keeps_the_other) {
  EXPECT_EQ(Settings::qte_box_mode(), "above");
  EXPECT_TRUE(Settings::is_combat_qte());
  Settings::set_combat_qte(false);
  Settings::set_qte_box("left");
  EXPECT_EQ(stored("settings.json"), R"({"qte_box":"above","combat_qte":false})");
  Settings::cycle_qte_box();
  // Drops the values in memory, so the next answers have to come from the document.
  Settings::reset_process();
  EXPECT_EQ(Settings::qte_box_mode(), "hero");
  EXPECT_FALSE(Settings::is_combat_qte());
  Settings::cycle_qte_box();
  EXPECT_EQ(stored("settings.json"), R"({"qte_box":"above","combat_qte":false})");
  EXPECT_TRUE(log.texts().empty());
}

// The document is valid JSON but its values are unusable. It is set aside as a whole, so the
// player's text is not lost when the defaults are next saved.
TEST_F(SettingsTest, unusable_options_read_as_defaults_and_the_document_is_kept_aside) {
  folder.write("settings.json", R"({"qte_box": "left", "combat_qte": "no"})");
  EXPECT_EQ(Settings::qte_box_mode(), "above");
  EXPECT_TRUE(Settings::is_combat_qte());
  EXPECT_EQ(stored("settings.bad.json"), R"({"qte_box": "left", "combat_qte": "no"})");
  EXPECT_EQ(log.texts(), std::vector<std::string>{"settings.json could not be read; it is kept as settings.bad.json and the defaults are used"});
}

TEST_F(SettingsTest, every_cut_of_a_document_reads_as_the_defaults_and_is_kept_aside) {
  const std::string whole = R"({"qte_box":"hero","combat_qte":false})";
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    const std::string text = whole.substr(0, cut);
    folder.write("settings.json", text);
    // Without this the options of the previous cut would still be in memory and the new text would
    // not be read.
    Settings::reset_process();
    EXPECT_EQ(Settings::qte_box_mode(), "above") << text;
    EXPECT_TRUE(Settings::is_combat_qte()) << text;
    EXPECT_EQ(stored("settings.bad.json"), text);
    // Saving over the defaults must leave the copy alone. The next cut then replaces that copy, as
    // it is not removed in between.
    Settings::set_combat_qte(true);
    EXPECT_EQ(stored("settings.bad.json"), text);
  }
  // Cuts run from 1 to one less than the full length, and each is reported exactly once.
  EXPECT_EQ(log.texts().size(), whole.size() - 1);
}

TEST_F(SettingsTest, other_keys_are_ignored_and_vanish_at_the_next_write) {
  folder.write("settings.json", R"({"qte_box": "hero", "volume": 3})");
  EXPECT_EQ(Settings::qte_box_mode(), "hero");
  Settings::set_combat_qte(true);
  EXPECT_EQ(stored("settings.json"), R"({"qte_box":"hero","combat_qte":true})");
  EXPECT_TRUE(log.texts().empty());
}

// Each source is added on top of the last: the project's address, then the first --server=
// argument, then the one set for the process. Spaces around an address are trimmed.
TEST_F(SettingsTest, the_server_address_comes_from_the_first_source_that_names_one) {
  EXPECT_EQ(Settings::server_url(), "");
  Settings::project_server = "  https://config.example  ";
  EXPECT_EQ(Settings::server_url(), "https://config.example");
  set_user_arguments({"--offscreen", "--server=  http://arg.example ", "--server=http://second.example"});
  EXPECT_EQ(Settings::server_url(), "http://arg.example");
  Settings::server = "http://process.example";
  EXPECT_EQ(Settings::server_url(), "http://process.example");
  // The arguments belong to the process, so they are cleared for later tests. A --server without a
  // value, with or without the equals sign, names no address.
  set_user_arguments({});
  EXPECT_EQ(Settings::server_arg({"--server", "--server="}), "");
}

}  // namespace
}  // namespace game
