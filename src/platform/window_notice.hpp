#pragma once

namespace game {

// What the window system tells the game besides input: the window lost or regained the keyboard focus;
// the application was sent away (minimised, its page hidden) or came back.
enum class WindowNotice { FocusLost, FocusGained, AppPaused, AppResumed };

}  // namespace game
