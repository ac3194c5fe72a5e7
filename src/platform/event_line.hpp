#pragma once

#include <string>

#include "platform/dropped_file.hpp"
#include "platform/input_event.hpp"
#include "platform/window_notice.hpp"

namespace game {

// One line of text per platform event, the same in both builds: the input probe prints them and the
// host tests compare them.
//   touch 0 press (90.0, 160.0)          drag 1 (35.0, 45.0)          mouse wheel_up press (50.0, 50.0)
//   key echo W physical W actions move_up                             notice focus_lost
//   dropped run.json 12 bytes 1a2b3c4d, notes.txt 0 bytes 811c9dc5
// Positions are in view pixels to a tenth; a dropped text is given by its length and string hash.
std::string event_line(const InputEvent& event);
std::string event_line(WindowNotice notice);
std::string event_line(const DroppedFiles& files);

}  // namespace game
