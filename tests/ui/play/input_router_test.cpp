/*
 * Feeds touches and keys to an InputRouter and compares the intents it emits, each written as its
 * kind and argument, such as "dir 1" or "tap 0". The same touch means different things depending
 * on what is up: the plain board with its buttons, the item picker, the score card, the pause menu
 * or a challenge. Most tests go through RouterFixture, whose take() hands over the intents
 * gathered since the last call, so each check covers only the steps just before it. Tests about
 * event order or platform input put a router into a scene tree instead. Touch state carries over
 * from one event to the next, so the order of down, drag and up matters throughout.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/mouse_button_event.hpp"
#include "platform/scene_tree.hpp"
#include "router_fixture.hpp"

namespace game {
namespace {

using Intents = std::vector<std::string>;
using testkit::RouterFixture;

// A board point away from every button.
constexpr float X = 90.0f;
constexpr float Y = 150.0f;

// A drag offset from the starting point and the intents expected from the whole touch.
struct SwipeCase {
  float dx, dy;
  Intents intents;
};

TEST(InputRouter, ADragOfTwelvePixelsIsASwipeAndTiesGoUpOrDown) {
  // Directions are 0 up, 1 right, 2 down and 3 left. The straight-line length decides between
  // swipe and tap: (9, 9) is about 12.7 px and swipes, (8, 8) is about 11.3 and stays a tap. Equal
  // parts count as vertical, while 30 against 29 is already sideways.
  for (const SwipeCase& c : std::vector<SwipeCase>{
           {12.0f, 0.0f, {"swiped 0", "dir 1"}},
           {-12.0f, 0.0f, {"swiped 0", "dir 3"}},
           {0.0f, 12.0f, {"swiped 0", "dir 2"}},
           {0.0f, -12.0f, {"swiped 0", "dir 0"}},
           {9.0f, 9.0f, {"swiped 0", "dir 2"}},
           {-9.0f, -9.0f, {"swiped 0", "dir 0"}},
           {9.0f, -9.0f, {"swiped 0", "dir 0"}},
           {30.0f, 29.0f, {"swiped 0", "dir 1"}},
           {11.9f, 0.0f, {"tap 0"}},
           {8.0f, 8.0f, {"tap 0"}},
       }) {
    // A fresh router for each row, so no finger or swipe state leaks into the next.
    RouterFixture f;
    f.down(0, X, Y);
    f.drag(0, X + c.dx, Y + c.dy);
    f.up(0, X + c.dx, Y + c.dy);
    EXPECT_EQ(f.take(), c.intents) << c.dx << ", " << c.dy;
  }
}

TEST(InputRouter, ATouchSwipesOnceAndATapRemembersWhereItBegan) {
  RouterFixture f;
  f.down(0, X, Y);
  f.drag(0, X + 20, Y);
  // The swipe has already fired, so the turn downwards, the way back and the release add nothing.
  f.drag(0, X + 20, Y + 60);
  f.drag(0, X - 40, Y);
  f.up(0, X - 40, Y);
  EXPECT_EQ(f.take(), (Intents{"swiped 0", "dir 1"}));
  // The touch that swiped leaves tap_at at (-1, -1), which is not a point on the view.
  EXPECT_EQ(f.router.tap_at, (Vec2{-1, -1}));
  f.down(0, 40, 100);
  f.drag(0, 45, 104);
  // The release is about 10.6 px from the start, short of a swipe. tap_at keeps the starting point
  // (40, 100) and not the place of release.
  f.up(0, 47, 108);
  EXPECT_EQ(f.take(), (Intents{"tap 0"}));
  EXPECT_EQ(f.router.tap_at, (Vec2{40, 100}));
}

TEST(InputRouter, ASecondFingerWhileOneIsTrackedGivesNothing) {
  RouterFixture f;
  f.down(0, X, Y);
  f.down(1, X, Y + 50);
  // A 40 px drag would be a swipe from the tracked finger; from the second one it is ignored, and
  // finger 0 can still finish as a tap.
  f.drag(1, X + 40, Y + 50);
  f.up(1, X + 40, Y + 50);
  EXPECT_TRUE(f.take().empty());
  f.up(0, X, Y);
  EXPECT_EQ(f.take(), (Intents{"tap 0"}));
  // The second finger's own touch counts once the first is gone.
  f.down(1, X, Y);
  f.drag(1, X, Y - 12);
  EXPECT_EQ(f.take(), (Intents{"swiped 1", "dir 0"}));
}

TEST(InputRouter, AButtonFiresWhenReleasedOnItselfAndASwipeOffItIsADirection) {
  RouterFixture f;
  // The pause button is not in this table, yet the rows below expect it to answer in its corner.
  f.hud.buttons.at = {{"skill", Hud::SKILL_RECT}, {"use", Hud::USE_RECT}, {"switch", Hud::SWITCH_RECT}};
  struct Case {
    Vec2 press, release;
    Intents intents;
  };
  // A button fires when press and release fall on it, also after 11 px of movement, which is short
  // of a swipe. The last row goes from the skill to the use button without a drag event between,
  // so there is neither a swipe nor a button and nothing comes out.
  for (const Case& c : std::vector<Case>{{{20, 300}, {25, 305}, {"skill 0"}},
                                         {{150, 300}, {150, 300}, {"item 0"}},
                                         {{135, 275}, {136, 276}, {"radial 0"}},
                                         {{160, 12}, {160, 12}, {"pause 0"}},
                                         {{152, 5}, {170, 25}, {"pause 0"}},
                                         {{20, 300}, {20, 311}, {"skill 0"}},
                                         {{20, 300}, {150, 300}, {}}}) {
    f.down(0, c.press.x, c.press.y);
    // Exactly one button is shown as pressed while the finger is down, and none after it lifts,
    // whether or not it fired.
    EXPECT_EQ(f.hud.pressed().size(), 1u);
    f.up(0, c.release.x, c.release.y);
    EXPECT_EQ(f.take(), c.intents) << c.press.x << ", " << c.press.y;
    EXPECT_TRUE(f.hud.pressed().empty());
  }
  // Pressed on the skill button, then swiped: the button lets go and the board gets the swipe.
  f.down(0, 20, 300);
  EXPECT_EQ(f.hud.pressed(), (std::set<std::string, std::less<>>{"skill"}));
  // Exactly 12 px up, the shortest swipe. The release back on the button must not fire the skill
  // as well.
  f.drag(0, 20, 288);
  EXPECT_TRUE(f.hud.pressed().empty());
  f.up(0, 20, 300);
  EXPECT_EQ(f.take(), (Intents{"swiped 0", "dir 0"}));
}

// A router with the picker already open over five buttons. The floor bubble is laid out but not
// pickable until a test adds its name.
struct PickerFixture : RouterFixture {
  PickerFixture() {
    hud.buttons.at = {{"floor", {40, 200, 20, 20}},
                      {"slot_0", {70, 200, 20, 20}},
                      {"slot_1", {100, 200, 20, 20}},
                      {"slot_2", {130, 200, 20, 20}},
                      {"switch", Hud::SWITCH_RECT}};
    hud.pickable_names = {"slot_0", "slot_1", "slot_2"};
    hud.set_radial_open(true);
  }
  // The middle of a bubble.
  static Vec2 on(float left) { return {left + 10, 210}; }
};

TEST(InputRouter, ThePickerClosesOnATouchThatEndsOffAPickableBubble) {
  struct Case {
    Vec2 press;
    std::vector<Vec2> drags;
    Vec2 release;
    bool floor_offered;
    Intents intents;
  };
  const Vec2 board{X, Y};
  // A pick needs the press and the release on the same pickable bubble with no swipe between:
  // going from slot 1 to slot 2 and back closes the picker. Without a floor item slot 1 cycles and
  // slot 2 emits nothing; with one, slot 2 gives "swap 2" and the floor bubble "swap 0". Every
  // other touch closes the picker, swipes and the switch button included, and no direction reaches
  // the board.
  for (const Case& c : std::vector<Case>{
           {board, {}, board, false, {"radial_close 0"}},
           {board, {{X + 60, Y}, {X + 60, Y + 60}}, {X + 60, Y + 60}, false, {"radial_close 0"}},
           {PickerFixture::on(100), {}, PickerFixture::on(130), false, {"radial_close 0"}},
           {PickerFixture::on(100), {PickerFixture::on(130)}, PickerFixture::on(100), false, {"radial_close 0"}},
           {PickerFixture::on(100), {}, PickerFixture::on(100), false, {"cycle 0"}},
           {PickerFixture::on(130), {}, PickerFixture::on(130), false, {}},
           {PickerFixture::on(130), {}, PickerFixture::on(130), true, {"swap 2"}},
           {PickerFixture::on(40), {}, PickerFixture::on(40), true, {"swap 0"}},
           {PickerFixture::on(40), {}, PickerFixture::on(40), false, {"radial_close 0"}},
           {{135, 275}, {}, {135, 275}, false, {"radial_close 0"}},
       }) {
    PickerFixture f;
    f.hud.offers_floor = c.floor_offered;
    // The floor item takes two settings: the HUD offers it, and its bubble becomes pickable.
    if (c.floor_offered) f.hud.pickable_names.insert("floor");
    f.down(0, c.press.x, c.press.y);
    for (Vec2 at : c.drags) f.drag(0, at.x, at.y);
    f.up(0, c.release.x, c.release.y);
    EXPECT_EQ(f.take(), c.intents) << c.press.x << " to " << c.release.x;
    EXPECT_TRUE(f.hud.pressed().empty());
  }
}

TEST(InputRouter, ThePickerSwallowsKeysAndCancelClosesItBeforeThePauseHandlingSeesIt) {
  SceneTree tree;
  PickerFixture f;
  // Stands in for the scene and counts the cancel presses that get past the router.
  struct Spy : Node {
    int cancels = 0;
    void unhandled_input(InputEvent& event) override { cancels += event.presses("ui_cancel") ? 1 : 0; }
  };
  Spy& scene = tree.root().add<Spy>();
  // The router is the scene's child, so it sees unhandled input first.
  InputRouter& router = static_cast<InputRouter&>(scene.add_child(std::make_unique<InputRouter>()));
  router.hud = &f.hud;
  Intents got;
  // As the scene does, the picker closes inside the router's call.
  router.intent.connect([&](std::string kind, int64_t arg) {
    got.push_back(fmt::format("{} {}", kind, arg));
    if (kind == "radial_close") f.hud.set_radial_open(false);
  });
  // These keys would otherwise move, use an item, mark or fire the skill. With the picker open
  // they are marked handled and emit nothing, which the empty list below confirms.
  for (Key k : {Key::W, Key::Right, Key::E, Key::B, Key::Space}) {
    KeyEvent event(k, k, true, false);
    tree.input(event);
    EXPECT_TRUE(event.handled) << key_name(k);
  }
  // A held Escape repeats as echo events, and an echo must not close the picker.
  KeyEvent echo(Key::Escape, Key::Escape, true, true);
  tree.input(echo);
  EXPECT_TRUE(got.empty());
  KeyEvent cancel(Key::Escape, Key::Escape, true, false);
  tree.input(cancel);
  EXPECT_EQ(got, (Intents{"radial_close 0"}));
  EXPECT_TRUE(cancel.handled);
  // The router handled the event, so the scene did not see the same key press and could not open
  // the pause on top of closing the picker.
  EXPECT_EQ(scene.cancels, 0);
  // Closed, the cancel key goes on to the scene.
  KeyEvent again(Key::Escape, Key::Escape, true, false);
  tree.input(again);
  EXPECT_FALSE(again.handled);
  EXPECT_EQ(scene.cancels, 1);
}

TEST(InputRouter, TheScoreCardActsOnTheButtonWhereTheTouchBegan) {
  RouterFixture f;
  // The card's buttons sit apart from the HUD's, and show_card makes the card take the touches.
  f.card.buttons.at = {{"restart", {60, 220, 60, 16}}, {"menu", {20, 250, 40, 14}}, {"copy", {120, 250, 40, 14}}};
  f.card.show_card({{"score", 10}});
  struct Case {
    Vec2 press, release;
    Intents intents;
  };
  // Only the place of the press counts here: from the menu button to the open board still gives
  // "card_menu", and from the board to the menu button gives nothing. This differs from the HUD
  // buttons, which also need the release on themselves.
  for (const Case& c : std::vector<Case>{{{30, 255}, {X, Y}, {"card_menu 0"}},
                                         {{70, 225}, {70, 225}, {"card_restart 0"}},
                                         {{130, 255}, {131, 256}, {"copy_card 0"}},
                                         {{X, Y}, {30, 255}, {}},
                                         {{X, Y}, {X, Y}, {}}}) {
    f.down(0, c.press.x, c.press.y);
    EXPECT_EQ(f.card.held(), f.card.buttons.under(c.press));
    // 40 px would be a swipe on the board; with the card up it changes nothing.
    f.drag(0, c.press.x + 40, c.press.y);
    f.up(0, c.release.x, c.release.y);
    EXPECT_EQ(f.take(), c.intents) << c.press.x << ", " << c.press.y;
    EXPECT_EQ(f.card.held(), "");
  }
  // Enter restarts only because the card is up. Space and B keep their usual meaning.
  f.key(Key::Enter);
  f.key(Key::Space);
  f.key(Key::B);
  EXPECT_EQ(f.take(), (Intents{"card_restart 0", "skill 0", "mark 0"}));
}

TEST(InputRouter, KeysBecomeIntentsOnTheirFirstPressOnly) {
  struct Case {
    Key key;
    std::string intent;
  };
  for (const Case& c : std::vector<Case>{{Key::W, "dir 0"},
                                         {Key::Up, "dir 0"},
                                         {Key::D, "dir 1"},
                                         {Key::Down, "dir 2"},
                                         {Key::A, "dir 3"},
                                         {Key::Space, "skill 0"},
                                         {Key::E, "item 0"},
                                         {Key::Q, "cycle 0"},
                                         {Key::M, "toggle_memory 0"},
                                         {Key::T, "throw 0"},
                                         {Key::P, "export_replay 0"},
                                         {Key::C, "copy_replay 0"},
                                         {Key::L, "load_replay 0"},
                                         {Key::R, "restart 0"},
                                         {Key::B, "mark 0"}}) {
    RouterFixture f;
    // A press, a repeat and a release of the same key must produce a single intent, from the
    // press.
    f.key(c.key);
    f.key(c.key, true, true);
    f.key(c.key, false);
    EXPECT_EQ(f.take(), (Intents{c.intent})) << key_name(c.key);
  }
  RouterFixture f;
  // On the plain board neither Enter nor Escape emits an intent, and neither does the mouse wheel
  // below.
  f.key(Key::Enter);
  f.key(Key::Escape);
  // The event's two key codes differ, B first and N second, and the router still takes it as the B
  // key.
  KeyEvent printed_b(Key::B, Key::N, true, false);
  f.router.handle(printed_b);
  MouseButtonEvent wheel(MouseButton::WheelUp, {X, Y}, true);
  f.router.handle(wheel);
  EXPECT_EQ(f.take(), (Intents{"mark 0"}));
}

TEST(InputRouter, AnOpenPauseMenuTakesEverythingWhileTheFingersDownStayCounted) {
  RouterFixture f;
  f.pause.open = true;
  f.down(0, X, Y);
  f.key(Key::W);
  f.drag(0, X + 30, Y);
  // The finger, the key and the drag all went to the menu and none became an intent.
  EXPECT_EQ(f.pause.handled, 3);
  EXPECT_TRUE(f.take().empty());
  f.pause.open = false;
  f.qte = true;
  // The finger went down while the menu was open, but the router has kept count of it. Opening a
  // challenge therefore ignores that finger until it lifts; otherwise its release would count as
  // an answer.
  f.router.qte_opened();
  // Still down from before: skipped until lifted.
  f.up(0, X, Y);
  EXPECT_TRUE(f.take().empty());
  f.down(0, X, Y);
  EXPECT_EQ(f.take(), (Intents{"qte_press 0"}));
}

TEST(InputRouter, AChallengeTakesPressesFromEachFingerAndOneReleaseFromTheFirst) {
  struct Step {
    bool press;
    int32_t finger;
  };
  struct Case {
    std::vector<Step> steps;
    Intents intents;
  };
  // Every finger that goes down gives a press, but of two fingers held together only one gives a
  // release. In the last row finger 3 lifts without having gone down and is ignored. Finger 1 then
  // presses with nothing else down, so its release counts again.
  for (const Case& c : std::vector<Case>{
           {{{true, 0}, {true, 1}, {false, 0}, {false, 1}}, {"qte_press 0", "qte_press 0", "qte_release 0"}},
           {{{true, 0}, {true, 1}, {false, 1}, {false, 0}}, {"qte_press 0", "qte_press 0", "qte_release 0"}},
           {{{true, 0}, {false, 0}, {false, 3}, {true, 1}, {false, 1}},
            {"qte_press 0", "qte_release 0", "qte_press 0", "qte_release 0"}},
       }) {
    RouterFixture f;
    f.qte = true;
    f.router.qte_opened();
    for (const Step& s : c.steps) s.press ? f.down(s.finger, X, Y) : f.up(s.finger, X, Y);
    EXPECT_EQ(f.take(), c.intents) << c.steps.size();
  }
}

TEST(InputRouter, AFingerDownWhenTheChallengeOpenedGivesNothingUntilLifted) {
  RouterFixture f;
  f.hud.buttons.at = {{"skill", Hud::SKILL_RECT}};
  f.down(0, 20, 300);
  f.drag(0, 20, 250);
  EXPECT_EQ(f.take(), (Intents{"swiped 0", "dir 0"}));
  // A second finger rests on the skill button when the challenge opens, while finger 0 is still
  // down from its swipe.
  f.down(1, 20, 300);
  f.qte = true;
  f.router.qte_opened();
  // Opening the challenge lets go of the button, so lifting the finger later cannot fire the
  // skill.
  EXPECT_TRUE(f.hud.pressed().empty());
  f.drag(0, 20, 150);
  f.up(0, 20, 150);
  f.up(1, 20, 300);
  EXPECT_TRUE(f.take().empty());
  // Lifted and put down again, finger 0 counts as new. The drag gives no swipe, since this
  // challenge takes only presses and releases from touches.
  f.down(0, X, Y);
  f.drag(0, X + 40, Y);
  f.up(0, X + 40, Y);
  EXPECT_EQ(f.take(), (Intents{"qte_press 0", "qte_release 0"}));
}

TEST(InputRouter, ChallengeKeysPressAndReleaseAndDirectionsAreArrows) {
  RouterFixture f;
  f.qte = true;
  f.key(Key::Space);
  f.key(Key::Space, true, true);
  f.key(Key::Space, false);
  // Enter works like Space here, and each release is reported too. Repeats add nothing, direction
  // keys come out as arrows instead of moves, and E is dropped.
  f.key(Key::Enter);
  f.key(Key::Enter, false);
  f.key(Key::Left);
  f.key(Key::Left, true, true);
  f.key(Key::E);
  EXPECT_EQ(f.take(), (Intents{"qte_press 0", "qte_release 0", "qte_press 0", "qte_release 0", "qte_arrow 3"}));
}

TEST(InputRouter, ATellReadsOneArrowPerTouchAndFromDirectionKeys) {
  RouterFixture f;
  f.qte = true;
  // Makes the challenge read directions, so touches give arrows instead of presses and releases.
  f.arrows = true;
  f.down(0, X, Y);
  f.down(1, X, Y);
  f.drag(1, X + 40, Y);
  // 11 px is short of a swipe; the next drag to 30 px down gives arrow 2. The turn sideways after
  // it is ignored because this touch has already answered, and finger 1 does not count while
  // finger 0 is tracked.
  f.drag(0, X, Y + 11);
  f.drag(0, X, Y + 30);
  f.drag(0, X + 60, Y + 30);
  f.up(0, X + 60, Y + 30);
  EXPECT_EQ(f.take(), (Intents{"swiped 0", "qte_arrow 2"}));
  f.down(0, X, Y);
  f.drag(0, X - 12, Y);
  // Space and Enter mean nothing while a direction is asked for; W answers once and its repeat is
  // ignored.
  f.key(Key::Space);
  f.key(Key::Enter);
  f.key(Key::W);
  f.key(Key::W, true, true);
  EXPECT_EQ(f.take(), (Intents{"swiped 0", "qte_arrow 3", "qte_arrow 0"}));
}

TEST(InputRouter, ResetTouchLetsGoOfTheButtonAndTheChallengeFinger) {
  RouterFixture f;
  f.hud.buttons.at = {{"skill", Hud::SKILL_RECT}};
  f.down(0, 20, 300);
  f.router.reset_touch();
  EXPECT_TRUE(f.hud.pressed().empty());
  // The finger is forgotten, so its release gives neither the skill nor a tap.
  f.up(0, 20, 300);
  EXPECT_TRUE(f.take().empty());

  f.qte = true;
  f.router.qte_opened();
  f.down(0, X, Y);
  // Forgets the finger that pressed, so the release below finds no owner and only the press is
  // reported.
  f.router.reset_touch();
  f.up(0, X, Y);
  EXPECT_EQ(f.take(), (Intents{"qte_press 0"}));
}

TEST(InputRouter, AScriptedRouterDropsThePlatformsTouchesButNotADriversOrAnyKey) {
  SceneTree tree;
  InputRouter& router = tree.root().add<InputRouter>();
  // With this set, touches that arrive through the tree are dropped, while a driver can still pass
  // them straight to handle().
  router.scripted = true;
  Intents got;
  router.intent.connect([&](std::string kind, int64_t arg) { got.push_back(fmt::format("{} {}", kind, arg)); });
  TouchEvent press(0, {X, Y}, true);
  TouchEvent release(0, {X, Y}, false);
  tree.input(press);
  tree.input(release);
  EXPECT_TRUE(got.empty());
  KeyEvent key(Key::D, Key::D, true, false);
  tree.input(key);
  // The same two events that were dropped above now count as a tap, because they bypass the tree.
  // The key before them went through the tree and still arrived.
  router.handle(press);
  router.handle(release);
  EXPECT_EQ(got, (Intents{"dir 1", "tap 0"}));
}

TEST(InputRouter, WithoutHudCardOrPauseMenuTheBoardStillPlays) {
  // The router stands alone, with no tree and no HUD, card or pause menu set. Those links must
  // therefore be optional on every path used here.
  InputRouter router;
  Intents got;
  router.intent.connect([&](std::string kind, int64_t arg) { got.push_back(fmt::format("{} {}", kind, arg)); });
  TouchEvent press(0, {160, 12}, true);
  TouchEvent release(0, {160, 12}, false);
  router.handle(press);
  router.handle(release);
  KeyEvent enter(Key::Enter, Key::Enter, true, false);
  router.handle(enter);
  // The touch lies in the pause button's corner, which answers even without a HUD. Enter has no
  // card to restart and emits nothing.
  EXPECT_EQ(got, (Intents{"pause 0"}));
  EXPECT_FALSE(router.qte_up());
}

}  // namespace
}  // namespace game
