/*
 * Formats platform events, window notices and file drops as single lines of text. The overload for
 * input events finds the concrete type by trying casts in turn and hands the fields to small
 * helpers, so positions and press states read alike in each kind of line.
 */
#include "platform/event_line.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

#include "base/hash.hpp"
#include "platform/drag_event.hpp"
#include "platform/key_event.hpp"
#include "platform/key_map.hpp"
#include "platform/mouse_button_event.hpp"
#include "platform/touch_event.hpp"

namespace game {

namespace {

// Both tables are indexed by the enum's value, so their order must follow the enum's and a new
// enum value needs a name here.
constexpr std::array<std::string_view, 4> BUTTON_NAMES = {"right", "middle", "wheel_up", "wheel_down"};
constexpr std::array<std::string_view, 4> NOTICE_NAMES = {"focus_lost", "focus_gained", "app_paused", "app_resumed"};

std::string point(Vec2 position) { return fmt::format("({:.1f}, {:.1f})", position.x, position.y); }

std::string_view press(bool pressed) { return pressed ? "press" : "release"; }

std::string key_line(const KeyEvent& key) {
  // Actions are looked up by the physical key, not by the logical one printed first.
  const std::vector<std::string_view> actions = KeyMap::actions_of(key.physical);
  // An echo prints "echo" in place of its press state, and a key without actions prints "-", so
  // the last field is never blank.
  return fmt::format("key {} {} physical {} actions {}", key.echo ? "echo" : press(key.pressed), key_name(key.key),
                     key_name(key.physical), actions.empty() ? "-" : fmt::format("{}", fmt::join(actions, " ")));
}

}  // namespace

std::string event_line(const InputEvent& event) {
  if (const auto* touch = dynamic_cast<const TouchEvent*>(&event)) {
    return fmt::format("touch {} {} {}", touch->finger, press(touch->pressed), point(touch->position));
  }
  if (const auto* drag = dynamic_cast<const DragEvent*>(&event)) {
    return fmt::format("drag {} {}", drag->finger, point(drag->position));
  }
  if (const auto* mouse = dynamic_cast<const MouseButtonEvent*>(&event)) {
    return fmt::format("mouse {} {} {}", BUTTON_NAMES[static_cast<size_t>(mouse->button)], press(mouse->pressed),
                       point(mouse->position));
  }
  if (const auto* key = dynamic_cast<const KeyEvent*>(&event)) return key_line(*key);
  // An event of no type tried above still gives a line.
  return "input";
}

std::string event_line(WindowNotice notice) {
  return fmt::format("notice {}", NOTICE_NAMES[static_cast<size_t>(notice)]);
}

std::string event_line(const DroppedFiles& files) {
  std::vector<std::string> each;
  for (const DroppedFile& file : files) {
    // Size and hash stand for the text, so the line stays short and free of line breaks from the
    // content.
    each.push_back(fmt::format("{} {} bytes {}", file.name, file.text.size(), hex8(string_hash(file.text))));
  }
  return each.empty() ? "dropped nothing" : fmt::format("dropped {}", fmt::join(each, ", "));
}

}  // namespace game
