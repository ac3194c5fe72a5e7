#pragma once

#include <fmt/format.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/drag_event.hpp"
#include "platform/key_event.hpp"
#include "platform/touch_event.hpp"
#include "ui/play/hud.hpp"
#include "ui/play/input_router.hpp"
#include "ui/play/null_hud.hpp"

namespace game::testkit {

// Named rectangles under the fingers.
struct Buttons {
  std::map<std::string, RectF> at;
  // The map is walked in order of name, so where rectangles overlap the alphabetically first name
  // wins. A point outside them all gives an empty string.
  std::string under(Vec2 point) const {
    for (const auto& [name, rect] : at) {
      if (Hud::contains(rect, point)) return name;
    }
    return {};
  }
};

class FakeHud : public NullHud {
 public:
  std::string button_at(Vec2 point) const override { return buttons.under(point); }
  // A name counts just while the radial is open, even if the test has listed it.
  bool pickable(std::string_view name) const override { return radial_open() && pickable_names.contains(name); }
  bool swap_mode() const override { return offers_floor; }

  Buttons buttons;
  // The transparent std::less<> lets contains take a string_view without building a string.
  std::set<std::string, std::less<>> pickable_names;
  bool offers_floor = false;
};

class FakeCard : public NullCard {
 public:
  std::string button_at(Vec2 point) const override { return visible() ? buttons.under(point) : std::string(); }
  Buttons buttons;
};

class FakePause : public NullPauseMenu {
 public:
  bool is_open() const override { return open; }
  // Counts the event instead of acting on it, so a test can tell that the router passed it on.
  void handle(InputEvent&) override { ++handled; }
  bool open = false;
  int handled = 0;
};

// A router wired to fakes, writing down what it emits as "kind arg" and "swiped finger".
struct RouterFixture {
  // The callbacks read the flags at each call, so a test can flip qte or arrows midway. They and
  // the router point into this object, which must therefore stay where it was built.
  RouterFixture() {
    router.hud = &hud;
    router.card = &card;
    router.pause = &pause;
    router.qte_active = [this] { return qte; };
    router.qte_arrows = [this] { return arrows; };
    router.intent.connect([this](std::string kind, int64_t arg) { got.push_back(fmt::format("{} {}", kind, arg)); });
    router.swiped.connect([this](int32_t finger) { got.push_back(fmt::format("swiped {}", finger)); });
  }

  void down(int32_t finger, float x, float y) {
    TouchEvent event(finger, {x, y}, true);
    router.handle(event);
  }
  void up(int32_t finger, float x, float y) {
    TouchEvent event(finger, {x, y}, false);
    router.handle(event);
  }
  void drag(int32_t finger, float x, float y) {
    DragEvent event(finger, {x, y});
    router.handle(event);
  }
  void key(Key k, bool pressed = true, bool echo = false) {
    KeyEvent event(k, k, pressed, echo);
    router.handle(event);
  }
  // Hands over the record and leaves it empty, so each check sees just what came since the last
  // take.
  std::vector<std::string> take() { return std::exchange(got, {}); }

  FakeHud hud;
  FakeCard card;
  FakePause pause;
  // Declared after the fakes it points to, so it is destroyed before them.
  InputRouter router;
  bool qte = false;
  bool arrows = false;
  std::vector<std::string> got;
};

}  // namespace game::testkit
