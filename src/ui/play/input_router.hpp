#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/drag_event.hpp"
#include "platform/input_event.hpp"
#include "platform/node.hpp"
#include "platform/signal.hpp"
#include "platform/touch_event.hpp"
#include "platform/vec2.hpp"
#include "ui/play/card_port.hpp"
#include "ui/play/hud_port.hpp"
#include "ui/play/null_hud.hpp"
#include "ui/play/pause_menu_port.hpp"

namespace game {

// Turns the input no on-screen control took into intents, a kind and an integer argument, for the play
// scene to act on: swipes and taps on the board, the HUD's buttons and picker, the score card's buttons and
// the keys. While a timing challenge is up, presses, releases and arrows go to it instead. It knows nothing
// of the run; what lies under a finger it asks the HUD, the card and the pause menu.
class InputRouter : public Node {
 public:
  // The least distance from the touch start that makes a swipe, for every screen that tells drags apart.
  static constexpr double SWIPE_MIN = 12.0;
  static constexpr std::string_view RADIAL_CLOSE = "radial_close";
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> BUTTON_INTENT = {
      {{"skill", "skill"}, {"use", "item"}, {"switch", "radial"}}};
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CARD_INTENT = {
      {{"restart", "card_restart"}, {"menu", "card_menu"}, {"copy", "copy_card"}}};
  // Scanned in this order.
  static constexpr std::array<std::pair<std::string_view, int32_t>, 4> KEY_DIR = {
      {{"move_up", 0}, {"move_right", 1}, {"move_down", 2}, {"move_left", 3}}};
  // The actions that become an intent of their own, in the order they are tried.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> ACTION_INTENT = {{
      {"skill", "skill"},
      {"item", "item"},
      {"cycle_item", "cycle"},
      {"toggle_memory", "toggle_memory"},
      {"throw", "throw"},
      {"export_replay", "export_replay"},
      {"copy_replay", "copy_replay"},
      {"load_replay", "load_replay"},
      {"restart", "restart"},
  }};

  InputRouter();

  Signal<std::string, int64_t> intent;
  // The finger whose touch became a swipe.
  Signal<int32_t> swiped;

  // Set by the play scene when it starts. Without a HUD the router sees no buttons; a missing card is never
  // shown and a missing pause menu never open.
  HudPort* hud = nullptr;
  CardPort* card = nullptr;
  PauseMenuPort* pause = nullptr;
  // A challenge is up; it wants arrows. Unset, both answer false.
  std::function<bool()> qte_active;
  std::function<bool()> qte_arrows;
  // A driver feeds events through handle alone: the platform's touches and drags are dropped.
  bool scripted = false;
  // Where the last plain tap began; the lab hit-tests its strip with it.
  Vec2 tap_at{-1.0f, -1.0f};

  // Routes one event.
  void handle(InputEvent& event);
  // Lets go of the held button, the tracked finger and the challenge finger; the fingers down stay known.
  void reset_touch();
  // Called right after a challenge came up: the fingers already down are ignored until lifted.
  void qte_opened();
  bool qte_up() const;
  // A first press of the B key, by its printed letter or its place.
  static bool mark_key(const InputEvent& event);

 protected:
  void unhandled_input(InputEvent& event) override;

 private:
  // Touches, drags and mouse buttons; a held key's auto-repeat.
  static bool _is_pointer(const InputEvent& event);
  static bool _is_echo(const InputEvent& event);
  HudPort& _hud() const;
  bool _card_shown() const;
  bool _pause_open() const;
  bool _picker_key(const InputEvent& event) const;
  void _emit(std::string_view kind, int64_t arg = 0);

  void _track(const TouchEvent& touch);
  void _forget_touch();
  void _unpress();
  std::string _hit_at(Vec2 point) const;

  void _board_press(const TouchEvent& touch);
  void _board_release(const TouchEvent& touch);
  void _release_button(const std::string& held, Vec2 at);
  void _fire(std::string_view button);
  void _keys(const InputEvent& event, bool echo);
  std::optional<int32_t> _swipe(const DragEvent& drag);

  bool _skipped(const InputEvent& event);
  void _route_press_release(const InputEvent& event);
  void _route_tell(const InputEvent& event);
  static std::optional<int32_t> _key_dir(const InputEvent& event);

  // The tracked finger: its index (-1 when none), where its touch began, whether it became a swipe, and
  // the button it holds.
  int32_t finger_ = -1;
  Vec2 start_;
  bool fired_ = false;
  std::string held_;
  std::set<int32_t> down_;
  // The finger whose release ends a challenge press.
  int32_t challenge_finger_ = -1;
  // Fingers that were down when the challenge came up.
  std::set<int32_t> skip_;
  mutable NullHud no_hud_;
};

}  // namespace game
