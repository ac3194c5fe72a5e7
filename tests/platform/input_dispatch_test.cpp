/*
 * Checks how a scene tree passes one input event through its stages: the input hook, the controls,
 * then the unhandled fallback. Probe nodes arranged like a small play scene write each call into
 * one shared journal and mark the event handled by a rule, so the journal shows the order of the
 * calls and where they stopped. Each case sets the transition and pause state, sends a fresh event
 * through the tree and compares both the journal and the handled flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_event.hpp"
#include "platform/scene_tree.hpp"
#include "platform/touch_event.hpp"

namespace game {
namespace {

// A node that writes each stage's call into a journal and takes the event where its rule says so.
class StageProbe : public Node {
 public:
  using Rule = std::function<bool(const InputEvent& event, const std::string& stage)>;

  StageProbe(std::string name, std::vector<std::string>& journal, Rule takes)
      : Node(std::move(name)), journal_(journal), takes_(std::move(takes)) {}

 protected:
  void input(InputEvent& event) override { visit(event, "input"); }
  void control_input(InputEvent& event) override { visit(event, "controls"); }
  void unhandled_input(InputEvent& event) override { visit(event, "unhandled"); }

 private:
  // The call is written down before the rule is asked, so the node that takes an event is still in
  // the journal, as its last line.
  void visit(InputEvent& event, const std::string& stage) {
    journal_.push_back(name() + " " + stage);
    if (takes_(event, stage)) event.mark_handled();
  }

  std::vector<std::string>& journal_;
  Rule takes_;
};

bool is_touch(const InputEvent& event) { return dynamic_cast<const TouchEvent*>(&event) != nullptr; }

// y grows downwards and the edge itself counts: with 266 a touch at 300 is taken and one at 100 is
// not.
bool is_touch_below(const InputEvent& event, float y) {
  const auto* touch = dynamic_cast<const TouchEvent*>(&event);
  return touch && touch->position.y >= y;
}

// presses is false for a released key, so letting go of a move key is no move here.
bool is_move(const InputEvent& event) {
  for (const char* action : {"move_up", "move_right", "move_down", "move_left"}) {
    if (event.presses(action)) return true;
  }
  return false;
}

// A play scene in small: its all-input hook swallows everything while a transition is held, the HUD's
// buttons are controls along the bottom, the score card is a hidden control, the router takes touches
// and moves that no control took, and the scene's own fallback takes the cancel action.
class InputDispatchTest : public ::testing::Test {
 protected:
  InputDispatchTest() {
    Node& scene =
        tree.root().add<StageProbe>("Game", journal, [this](const InputEvent& event, const std::string& stage) {
          // transition_held is read when the event arrives, not when the node is built, so a case
          // can switch it on the finished tree.
          return (stage == "input" && transition_held) || (stage == "unhandled" && event.presses("ui_cancel"));
        });
    Node& hud = scene.add<StageProbe>("Hud", journal, [](const InputEvent& event, const std::string& stage) {
      return stage == "controls" && is_touch_below(event, 266.0f);
    });
    hud.set_z(1);
    // Always keeps the HUD running in a paused tree, so in the paused case it alone is offered the
    // event.
    hud.set_pause_mode(Node::PauseMode::Always);
    // Its rule would take any touch at the controls stage, ahead of the HUD because of its higher
    // z. Hidden, it is passed over in that stage yet still gets the other two, which is why
    // ALL_THE_WAY has no "Card controls".
    Node& card = scene.add<StageProbe>("Card", journal, [](const InputEvent& event, const std::string& stage) {
      return stage == "controls" && is_touch(event);
    });
    card.set_z(2);
    card.set_visible(false);
    scene.add<StageProbe>("Router", journal, [](const InputEvent& event, const std::string& stage) {
      return stage == "unhandled" && (is_touch(event) || is_move(event));
    });
  }

  // Declared before the tree, so it is built first and destroyed after it: the nodes hold
  // references to it.
  std::vector<std::string> journal;
  bool transition_held = false;
  SceneTree tree;
};

// Topmost first in each stage: the card (z 2), the HUD (z 1), the router, then the scene itself.
const std::vector<std::string> ALL_THE_WAY = {"Card input",    "Hud input",        "Router input",  "Game input",
                                              "Hud controls",  "Router controls",  "Game controls", "Card unhandled",
                                              "Hud unhandled", "Router unhandled", "Game unhandled"};

// Everything up to and including last; a line that is not in the list gives the whole list.
std::vector<std::string> up_to(const std::string& last) {
  std::vector<std::string> lines;
  for (const std::string& line : ALL_THE_WAY) {
    lines.push_back(line);
    if (line == last) break;
  }
  return lines;
}

TEST_F(InputDispatchTest, EachStageRunsOverTheTreeAndAMarkedEventStopsWhereItWasTaken) {
  struct Case {
    const char* what;
    // A factory rather than an event, because a taken event stays marked and each case needs one
    // of its own.
    std::function<std::unique_ptr<InputEvent>()> event;
    bool held;
    bool paused;
    std::vector<std::string> journal;
    bool handled;
  };
  const auto key = [](Key physical) {
    return [physical] { return std::make_unique<KeyEvent>(physical, physical, true, false); };
  };
  const auto touch = [](float y) { return [y] { return std::make_unique<TouchEvent>(0, Vec2{90.0f, y}, true); }; };
  const Case cases[] = {
      {"the cancel key reaches the scene's fallback", key(Key::Escape), false, false, ALL_THE_WAY, true},
      {"a move stops at the router", key(Key::W), false, false, up_to("Router unhandled"), true},
      {"a touch on a HUD button stops at that control", touch(300.0f), false, false, up_to("Hud controls"), true},
      {"a touch on the board passes the hidden card and reaches the router", touch(100.0f), false, false,
       up_to("Router unhandled"), true},
      {"a key no one wants goes all the way, unhandled", key(Key::B), false, false, ALL_THE_WAY, false},
      {"while a transition is held the scene's hook swallows everything", key(Key::Escape), true, false,
       up_to("Game input"), true},
      {"a paused tree offers it to what runs while paused",
       key(Key::Escape),
       false,
       true,
       {"Hud input", "Hud controls", "Hud unhandled"},
       false},
  };
  for (const Case& c : cases) {
    journal.clear();
    transition_held = c.held;
    tree.set_paused(c.paused);
    std::unique_ptr<InputEvent> event = c.event();
    tree.input(*event);
    EXPECT_EQ(journal, c.journal) << c.what;
    EXPECT_EQ(event->handled, c.handled) << c.what;
  }
}

}  // namespace
}  // namespace game
