/*
 * Tests a key event against a named action by its physical key; echo is ignored, so repeats marked
 * pressed count.
 */
#include "platform/key_event.hpp"

#include "platform/key_map.hpp"

namespace game {

bool KeyEvent::presses(std::string_view action) const { return pressed && KeyMap::binds(action, physical); }

bool KeyEvent::releases(std::string_view action) const { return !pressed && KeyMap::binds(action, physical); }

}  // namespace game
