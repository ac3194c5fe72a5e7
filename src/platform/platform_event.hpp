#pragma once

#include <variant>

#include "platform/drag_event.hpp"
#include "platform/dropped_file.hpp"
#include "platform/key_event.hpp"
#include "platform/mouse_button_event.hpp"
#include "platform/scene_tree.hpp"
#include "platform/touch_event.hpp"
#include "platform/window_notice.hpp"

namespace game {

// Everything a host turns the window's or the page's events into.
using PlatformEvent = std::variant<TouchEvent, DragEvent, MouseButtonEvent, KeyEvent, WindowNotice, DroppedFiles>;

// Input events go through the tree's input stages, notices and drops to its signals.
void deliver(SceneTree& tree, PlatformEvent& event);

}  // namespace game
