/*
 * Sends each event to the first taker in a fixed order: an open pause menu, a timing challenge,
 * the touches on the board, then the keys. A board touch is followed from press to release: the
 * press settles which button it holds, a long enough drag makes it a swipe, and the release fires
 * the button or a tap. One finger at a time is followed this way, while a separate set records
 * every finger that is down. Results leave through the intent signal, whose handlers may change
 * the HUD or the card, so a release copies and clears its touch state before it emits.
 */
#include "ui/play/input_router.hpp"

#include <cmath>

#include "core/floors/direction.hpp"
#include "platform/key_event.hpp"
#include "platform/mouse_button_event.hpp"
#include "ui/play/hud.hpp"

namespace game {

namespace {

bool is_bubble(std::string_view button) { return button == "floor" || button.starts_with(Hud::SLOT_PREFIX); }

// Returns an empty view when the key has no row, which callers read as no intent.
template <typename Table>
std::string_view lookup(const Table& table, std::string_view key) {
  for (const auto& [from, to] : table) {
    if (from == key) return to;
  }
  return {};
}

}  // namespace

InputRouter::InputRouter() : Node("InputRouter") {}

void InputRouter::unhandled_input(InputEvent& event) {
  if (scripted && (dynamic_cast<TouchEvent*>(&event) || dynamic_cast<DragEvent*>(&event))) return;
  // Taken first: the intent's handler may close the picker before handle returns.
  const bool picker_key = _picker_key(event);
  handle(event);
  // Kept from the scene's fallback, so that cancel closes the picker instead of pausing.
  if (picker_key) event.mark_handled();
}

void InputRouter::handle(InputEvent& event) {
  auto* touch = dynamic_cast<TouchEvent*>(&event);
  // Recorded before any routing, so the set stays right while the pause menu or a challenge takes
  // the events. qte_opened and the challenge code rely on it.
  if (touch && touch->pressed) down_.insert(touch->finger);
  if (touch && !touch->pressed) down_.erase(touch->finger);
  if (_pause_open()) {
    pause->handle(event);
    return;
  }
  if (qte_up()) {
    if (_skipped(event)) return;
    if (qte_arrows && qte_arrows()) {
      _route_tell(event);
    } else {
      _route_press_release(event);
    }
    return;
  }
  if (touch && touch->pressed) {
    _board_press(*touch);
    return;
  }
  if (touch) {
    _board_release(*touch);
    return;
  }
  if (auto* drag = dynamic_cast<DragEvent*>(&event)) {
    // The score card takes no swipes; its buttons fire on release.
    if (_card_shown()) return;
    if (std::optional<int32_t> dir = _swipe(*drag)) _emit("dir", *dir);
    return;
  }
  // Touches and drags have returned by now, so this drops mouse buttons before the key checks.
  if (_is_pointer(event)) return;
  _keys(event, _is_echo(event));
}

void InputRouter::_keys(const InputEvent& event, bool echo) {
  if (_hud().radial_open()) {
    // The picker swallows every key; cancel closes it.
    if (event.presses("ui_cancel") && !echo) _emit(RADIAL_CLOSE);
    return;
  }
  if (echo) return;
  // A key bound to both "ui_accept" and "skill" does not restart here; it goes on to the checks
  // below.
  if (_card_shown() && event.presses("ui_accept") && !event.presses("skill")) {
    _emit("card_restart");
    return;
  }
  if (std::optional<int32_t> dir = _key_dir(event)) {
    _emit("dir", *dir);
    return;
  }
  if (mark_key(event)) {
    _emit("mark");
    return;
  }
  for (const auto& [action, kind] : ACTION_INTENT) {
    if (event.presses(action)) {
      _emit(kind);
      return;
    }
  }
}

// _unpress must run before _forget_touch, because it needs held_ to know which button to let go.
void InputRouter::reset_touch() {
  _unpress();
  _forget_touch();
  challenge_finger_ = -1;
}

void InputRouter::qte_opened() {
  skip_ = down_;
  challenge_finger_ = -1;
  _unpress();
  _forget_touch();
}

bool InputRouter::qte_up() const { return qte_active && qte_active(); }

bool InputRouter::mark_key(const InputEvent& event) {
  auto* key = dynamic_cast<const KeyEvent*>(&event);
  return key && key->pressed && !key->echo && (key->key == Key::B || key->physical == Key::B);
}

bool InputRouter::_is_pointer(const InputEvent& event) {
  return dynamic_cast<const TouchEvent*>(&event) || dynamic_cast<const DragEvent*>(&event) ||
         dynamic_cast<const MouseButtonEvent*>(&event);
}

bool InputRouter::_is_echo(const InputEvent& event) {
  auto* key = dynamic_cast<const KeyEvent*>(&event);
  return key && key->echo;
}

HudPort& InputRouter::_hud() const { return hud ? *hud : no_hud_; }

bool InputRouter::_card_shown() const { return card && card->visible(); }

bool InputRouter::_pause_open() const { return pause && pause->is_open(); }

bool InputRouter::_picker_key(const InputEvent& event) const {
  return _hud().radial_open() && !_is_pointer(event) && !_pause_open() && !qte_up();
}

void InputRouter::_emit(std::string_view kind, int64_t arg) { intent.emit(std::string(kind), arg); }

void InputRouter::_track(const TouchEvent& touch) {
  finger_ = touch.finger;
  start_ = touch.position;
  fired_ = false;
  held_.clear();
}

void InputRouter::_forget_touch() {
  finger_ = -1;
  fired_ = false;
  held_.clear();
}

// Clears only the pressed look; held_ stays for the caller to change. RADIAL_CLOSE is held without
// ever being in the pressed set, hence the find.
void InputRouter::_unpress() {
  if (held_.empty()) return;
  auto& pressed = _hud().pressed();
  if (auto found = pressed.find(held_); found != pressed.end()) pressed.erase(found);
}

std::string InputRouter::_hit_at(Vec2 point) const {
  if (!_hud().radial_open() && Hud::pause_hit(point)) return "pause";
  return _hud().button_at(point);
}

void InputRouter::_board_press(const TouchEvent& touch) {
  // A second finger is ignored until the tracked one lifts.
  if (finger_ >= 0) return;
  _track(touch);
  if (_card_shown()) {
    card->set_held(card->button_at(touch.position));
    return;
  }
  std::string hit = _hit_at(touch.position);
  // With the picker open, a press on nothing or on something that can't be picked is held as a
  // request to close.
  if (_hud().radial_open() && (hit.empty() || !_hud().pickable(hit))) {
    held_ = std::string(RADIAL_CLOSE);
  } else if (!hit.empty()) {
    _hud().pressed().insert(hit);
    held_ = std::move(hit);
  }
}

void InputRouter::_board_release(const TouchEvent& touch) {
  if (touch.finger != finger_) return;
  // Copied first, since _forget_touch wipes these fields.
  const std::string held = held_;
  const Vec2 start = start_;
  const bool fired = fired_;
  _unpress();
  _forget_touch();
  if (_card_shown()) {
    card->set_held({});
    // The button where the touch began, wherever it ends.
    std::string_view kind = lookup(CARD_INTENT, card->button_at(start));
    if (!kind.empty()) _emit(kind);
    return;
  }
  if (!held.empty()) {
    _release_button(held, touch.position);
    return;
  }
  if (fired) return;
  // Set before the emit so that a handler of "tap" can read it.
  tap_at = start;
  _emit("tap");
}

void InputRouter::_release_button(const std::string& held, Vec2 at) {
  if (held == RADIAL_CLOSE) {
    _emit(RADIAL_CLOSE);
    return;
  }
  const std::string hit = _hit_at(at);
  // Pressing slot_1 and lifting over slot_2 closes the picker and picks neither. Other buttons
  // simply do nothing when the finger lifts elsewhere.
  if (is_bubble(held) && (hit != held || !_hud().pickable(held))) {
    _emit(RADIAL_CLOSE);
    return;
  }
  if (hit == held) _fire(held);
}

void InputRouter::_fire(std::string_view button) {
  if (button == "pause") {
    _emit("pause");
  } else if (button == "floor") {
    _emit("swap", 0);
  } else if (std::optional<int64_t> slot = Hud::slot_of(button)) {
    // Without a floor item the only exchange is the hand with slot 1; a higher slot asks for nothing.
    if (_hud().swap_mode()) {
      _emit("swap", *slot);
    } else if (*slot == 1) {
      _emit("cycle");
    }
  } else if (std::string_view kind = lookup(BUTTON_INTENT, button); !kind.empty()) {
    _emit(kind);
  }
}

std::optional<int32_t> InputRouter::_swipe(const DragEvent& drag) {
  if (drag.finger != finger_ || held_ == RADIAL_CLOSE || fired_) return std::nullopt;
  const double dx = static_cast<double>(drag.position.x) - static_cast<double>(start_.x);
  const double dy = static_cast<double>(drag.position.y) - static_cast<double>(start_.y);
  // A move of (9, 8) is about 12.04 long and counts; (8, 8) is about 11.3 and does not.
  if (std::sqrt(dx * dx + dy * dy) < SWIPE_MIN) return std::nullopt;
  if (is_bubble(held_)) {
    // A drag off a bubble closes the picker when the finger lifts.
    _unpress();
    held_ = std::string(RADIAL_CLOSE);
    return std::nullopt;
  }
  // Allows one swipe per touch and stops the release from becoming a tap. Clearing held_ below
  // keeps the button under the start from firing.
  fired_ = true;
  _unpress();
  held_.clear();
  swiped.emit(drag.finger);
  // An exact diagonal counts as vertical: (10, 10) gives DIR_S.
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0 ? DIR_E : DIR_W;
  return dy > 0.0 ? DIR_S : DIR_N;
}

std::optional<int32_t> InputRouter::_key_dir(const InputEvent& event) {
  for (const auto& [action, dir] : KEY_DIR) {
    if (event.presses(action)) return dir;
  }
  return std::nullopt;
}

}  // namespace game
