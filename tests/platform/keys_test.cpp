/*
 * Checks the key tables: from the browser's key and code strings to keys, from keys to the named
 * actions of the screens, and from keys to their printed names. Key events are checked on top of
 * these, since one answers whether it presses an action by its physical key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "platform/dom_keys.hpp"
#include "platform/key_event.hpp"
#include "platform/key_map.hpp"

namespace game {
namespace {

TEST(DomKeys, TheBrowsersKeyIsTheLogicalKeyAndItsCodeThePhysicalOne) {
  struct Case {
    std::string_view key, code;
    Key logical, physical;
  };
  const Case cases[] = {
      {"w", "KeyW", Key::W, Key::W},
      {"W", "KeyW", Key::W, Key::W},  // with shift
      {"a", "KeyQ", Key::A, Key::Q},  // a French layout
      {"0", "Digit0", Key::Digit0, Key::Digit0},
      {"9", "Digit9", Key::Digit9, Key::Digit9},
      {"ArrowUp", "ArrowUp", Key::Up, Key::Up},
      {"ArrowLeft", "ArrowLeft", Key::Left, Key::Left},
      {" ", "Space", Key::Space, Key::Space},
      {"Enter", "Enter", Key::Enter, Key::Enter},
      {"Escape", "Escape", Key::Escape, Key::Escape},
      {"é", "Digit2", Key::None, Key::Digit2},  // more than one byte
      {"F5", "F5", Key::None, Key::None},
      {"", "Key", Key::None, Key::None},
      {"!", "KeyAB", Key::None, Key::None},
      {"x", "Keya", Key::X, Key::None},
      {"Unidentified", "Digit", Key::None, Key::None},
  };
  // The two lookups are independent: "a" with code KeyQ gives a logical A and a physical Q, and
  // "x" with code Keya still gives X though the code matches no key.
  for (const Case& c : cases) {
    EXPECT_EQ(key_from_dom_key(c.key), c.logical) << c.key;
    EXPECT_EQ(key_from_dom_code(c.code), c.physical) << c.code;
  }
}

// The set drops the repeats of an action bound to more than one key. The loop names a binding
// whose action is unknown, and the comparison at the end also catches an action left without a
// key.
TEST(KeyMap, BindsEveryNamedActionOfTheScreensAndNoOther) {
  const std::set<std::string_view> actions = {
      "move_up",       "move_right", "move_down",     "move_left",   "skill",       "item",    "cycle_item",
      "toggle_memory", "throw",      "export_replay", "copy_replay", "load_replay", "restart", "ui_accept",
      "ui_cancel",     "ui_up",      "ui_down",       "ui_left",     "ui_right"};
  std::set<std::string_view> bound;
  for (const KeyMap::Binding& binding : KeyMap::bindings()) {
    EXPECT_TRUE(actions.count(binding.action)) << binding.action << " is not an action of the screens";
    EXPECT_NE(binding.key, Key::None) << binding.action;
    bound.insert(binding.action);
  }
  EXPECT_EQ(bound, actions);
}

TEST(KeyMap, ArrowsAndWasdMoveAndTheMarkKeyIsNoAction) {
  struct Case {
    Key key;
    std::string_view action;
  };
  const Case moves[] = {{Key::Up, "move_up"},     {Key::W, "move_up"},      {Key::Right, "move_right"},
                        {Key::D, "move_right"},   {Key::Down, "move_down"}, {Key::S, "move_down"},
                        {Key::Left, "move_left"}, {Key::A, "move_left"}};
  for (const Case& c : moves) EXPECT_TRUE(KeyMap::binds(c.action, c.key)) << key_name(c.key);
  EXPECT_TRUE(KeyMap::actions_of(Key::B).empty());
  EXPECT_TRUE(KeyMap::actions_of(Key::None).empty());
  // The score card's accept rule tells the two apart on the one key that carries both.
  EXPECT_EQ(KeyMap::actions_of(Key::Space), (std::vector<std::string_view>{"skill", "ui_accept"}));
}

TEST(KeyEvent, PressesAndReleasesGoByThePhysicalKeyAndEchoesStillPress) {
  const KeyEvent press(Key::Z, Key::W, true, false);  // a French layout's Z sits where W is
  EXPECT_TRUE(press.presses("move_up"));
  EXPECT_FALSE(press.releases("move_up"));
  EXPECT_FALSE(press.presses("move_left"));
  // The last argument marks an echo, sent again while the key is held; it counts as a press like
  // the first one.
  EXPECT_TRUE(KeyEvent(Key::W, Key::W, true, true).presses("move_up"));
  const KeyEvent release(Key::Escape, Key::Escape, false, false);
  EXPECT_TRUE(release.releases("ui_cancel"));
  EXPECT_FALSE(release.presses("ui_cancel"));
  EXPECT_FALSE(KeyEvent(Key::None, Key::None, true, false).presses("move_up"));
}

TEST(Key, NamesEveryKey) {
  EXPECT_EQ(key_name(Key::A), "A");
  EXPECT_EQ(key_name(Key::Z), "Z");
  EXPECT_EQ(key_name(Key::Digit0), "0");
  EXPECT_EQ(key_name(Key::Digit9), "9");
  EXPECT_EQ(key_name(Key::Space), "Space");
  EXPECT_EQ(key_name(Key::None), "None");
  // The loop needs A to Space to be one unbroken run of the enum with None outside it; a value in
  // the run that has no name of its own fails here and prints its number.
  for (int32_t k = static_cast<int32_t>(Key::A); k <= static_cast<int32_t>(Key::Space); ++k) {
    EXPECT_NE(key_name(static_cast<Key>(k)), "None") << k;
  }
}

}  // namespace
}  // namespace game
