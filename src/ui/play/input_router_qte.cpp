#include "ui/play/input_router.hpp"

namespace game {

// A finger that was on the glass when the challenge came up (typically the swipe that started it) neither
// presses nor releases until it is lifted and put down again.
bool InputRouter::_skipped(const InputEvent& event) {
  if (auto* touch = dynamic_cast<const TouchEvent*>(&event)) {
    if (!skip_.contains(touch->finger)) return false;
    if (!touch->pressed) skip_.erase(touch->finger);
    return true;
  }
  auto* drag = dynamic_cast<const DragEvent*>(&event);
  return drag && skip_.contains(drag->finger);
}

void InputRouter::_route_press_release(const InputEvent& event) {
  if (auto* touch = dynamic_cast<const TouchEvent*>(&event)) {
    if (!touch->pressed && touch->finger == finger_) {
      _unpress();
      _forget_touch();
    }
    if (touch->pressed) {
      if (challenge_finger_ < 0 || !down_.contains(challenge_finger_)) challenge_finger_ = touch->finger;
      _emit("qte_press");
      return;
    }
    // Once the challenge finger is forgotten, other fingers' releases say nothing until a press sets one.
    if (challenge_finger_ >= 0 && (touch->finger == challenge_finger_ || !down_.contains(challenge_finger_))) {
      challenge_finger_ = -1;
      _emit("qte_release");
    }
    return;
  }
  if (_is_pointer(event) || _is_echo(event)) return;
  if (event.presses("skill") || event.presses("ui_accept")) {
    _emit("qte_press");
    return;
  }
  if (event.releases("skill") || event.releases("ui_accept")) {
    _emit("qte_release");
    return;
  }
  if (std::optional<int32_t> dir = _key_dir(event)) _emit("qte_arrow", *dir);
}

void InputRouter::_route_tell(const InputEvent& event) {
  if (auto* touch = dynamic_cast<const TouchEvent*>(&event)) {
    if (touch->pressed && finger_ < 0) _track(*touch);
    if (!touch->pressed && touch->finger == finger_) {
      _unpress();
      _forget_touch();
    }
    return;
  }
  if (auto* drag = dynamic_cast<const DragEvent*>(&event)) {
    if (std::optional<int32_t> dir = _swipe(*drag)) _emit("qte_arrow", *dir);
    return;
  }
  if (_is_pointer(event) || _is_echo(event)) return;
  if (std::optional<int32_t> dir = _key_dir(event)) _emit("qte_arrow", *dir);
}

}  // namespace game
