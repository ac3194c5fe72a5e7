#pragma once

#include <string_view>

#include "platform/key.hpp"

namespace game {

// The game's key of a browser keyboard event's "key" (logical: "a", "A", "7", "ArrowUp", " ") and of
// its "code" (physical: "KeyA", "Digit7", "ArrowUp", "Space"); None for others.
Key key_from_dom_key(std::string_view key);
Key key_from_dom_code(std::string_view code);

}  // namespace game
