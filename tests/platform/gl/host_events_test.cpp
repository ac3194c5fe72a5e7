// The shared event table (tests/platform/host_events.txt), each input sent as the SDL events a window
// would get, through the offscreen host's event loop. The browser's check sends the same table as DOM
// events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/error_log.hpp"
#include "offscreen_host_test.hpp"
#include "platform/dropped_file.hpp"
#include "platform/event_recorder.hpp"
#include "platform/host.hpp"
#include "platform/letter_box.hpp"
#include "temp_folder.hpp"

namespace game {
namespace {

constexpr float SURFACE_W = LetterBox::VIEW_W * 2;
constexpr float SURFACE_H = LetterBox::VIEW_H * 2;

// The whole line is kept to name the row when it fails; expected holds one recorder line, or none
// where the input should cause no event.
struct Row {
  std::string text;
  std::vector<std::string> input;
  std::vector<std::string> expected;
};

// Blank lines and lines starting with # are skipped. Each other line is split at its arrow:
// "mouse_up 10 20 => -" gives the input words mouse_up, 10 and 20 and nothing expected. A file
// that cannot be opened gives no rows.
std::vector<Row> read_table() {
  std::ifstream file(GAME_HOST_EVENTS);
  std::vector<Row> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.starts_with('#')) continue;
    const size_t arrow = line.find(" => ");
    Row row{line, {}, {}};
    std::istringstream words(line.substr(0, arrow));
    for (std::string word; words >> word;) row.input.push_back(word);
    const std::string expected = line.substr(arrow + 4);
    if (expected != "-") row.expected.push_back(expected);
    rows.push_back(std::move(row));
  }
  return rows;
}

// SDL's names of the keys that the table names as the page does.
std::string sdl_name(const std::string& page_name) {
  const std::array<std::pair<std::string, std::string>, 5> renamed = {
      {{"ArrowUp", "Up"}, {"ArrowRight", "Right"}, {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"Enter", "Return"}}};
  for (const auto& [page, sdl] : renamed) {
    if (page_name == page) return sdl;
  }
  // KeyW becomes W and Digit1 becomes 1. The length check wants exactly one character after the
  // prefix, so names such as Escape fall through and are returned as they are.
  for (const std::string prefix : {"Key", "Digit"}) {
    if (page_name.starts_with(prefix) && page_name.size() == prefix.size() + 1) return page_name.substr(prefix.size());
  }
  return page_name;
}

// A failed assertion returns from this function alone, so the test goes on. SDL copies the event
// into its queue, so a local one will do.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void push_button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.button = {type, 0, 0, 0, button, type == SDL_MOUSEBUTTONDOWN ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                  1,    0, x, y};
  push(event);
}

void push_finger(Uint32 type, int id, int x, int y) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = id;
  // SDL gives finger positions as fractions of the window, so the divisor must match the scale
  // HostEventsTest opens at: with a view 180 wide, x 90 becomes 90 / 360 = 0.25.
  event.tfinger.x = static_cast<float>(x) / SURFACE_W;
  event.tfinger.y = static_cast<float>(y) / SURFACE_H;
  event.tfinger.pressure = 1.0f;
  push(event);
}

// The code becomes the scancode and the key the keysym, so a row can make them differ as another
// keyboard layout would. A repeat is an ordinary key down with its flag set.
void push_key(Uint32 type, bool repeat, const std::string& code, const std::string& key) {
  SDL_Event event{};
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = SDL_GetScancodeFromName(sdl_name(code).c_str());
  event.key.keysym.sym = SDL_GetKeyFromName(sdl_name(key).c_str());
  push(event);
}

void push_window(SDL_WindowEventID change) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = change;
  push(event);
}

void push_drop(Uint32 type, const std::filesystem::path& path = {}) {
  SDL_Event event{};
  event.drop.type = type;
  // Whoever takes a drop event from the queue frees its file with SDL_free, so the path must be a
  // copy from SDL's allocator. The begin and complete events carry no file.
  if (type == SDL_DROPFILE) event.drop.file = SDL_strdup(path.c_str());
  push(event);
}

// The SDL events of one input of the table; files to drop are written into the folder first.
void send(const std::vector<std::string>& input, const testkit::TempFolder& folder) {
  const std::string& kind = input[0];
  // Word 0 is the kind, so arguments count from 1; a touch has its finger's id there and its
  // position in words 2 and 3.
  const auto number = [&](size_t i) { return std::stoi(input[i]); };
  if (kind == "mouse_down") push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, number(1), number(2));
  if (kind == "mouse_up") push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, number(1), number(2));
  if (kind == "right_down") push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, number(1), number(2));
  if (kind == "right_up") push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, number(1), number(2));
  if (kind == "middle_down") push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, number(1), number(2));
  if (kind == "middle_up") push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, number(1), number(2));
  if (kind == "mouse_drag" || kind == "mouse_move") {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.state = kind == "mouse_drag" ? SDL_BUTTON_LMASK : 0;
    event.motion.x = number(1);
    event.motion.y = number(2);
    push(event);
  }
  if (kind == "wheel_up" || kind == "wheel_down") {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = kind == "wheel_up" ? 1 : -1;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = number(1);
    event.wheel.mouseY = number(2);
    push(event);
  }
  if (kind == "touch_start") push_finger(SDL_FINGERDOWN, number(1), number(2), number(3));
  if (kind == "touch_move") push_finger(SDL_FINGERMOTION, number(1), number(2), number(3));
  if (kind == "touch_end") push_finger(SDL_FINGERUP, number(1), number(2), number(3));
  if (kind == "key_down") push_key(SDL_KEYDOWN, false, input[1], input[2]);
  if (kind == "key_repeat") push_key(SDL_KEYDOWN, true, input[1], input[2]);
  if (kind == "key_up") push_key(SDL_KEYUP, false, input[1], input[2]);
  if (kind == "focus_lost") push_window(SDL_WINDOWEVENT_FOCUS_LOST);
  if (kind == "focus_gained") push_window(SDL_WINDOWEVENT_FOCUS_GAINED);
  if (kind == "hide") push_window(SDL_WINDOWEVENT_MINIMIZED);
  if (kind == "show") push_window(SDL_WINDOWEVENT_RESTORED);
  if (kind == "drop" || kind == "drop_big") {
    push_drop(SDL_DROPBEGIN);
    // drop takes pairs of file name and text, so it steps by two; drop_big takes names alone and
    // fills each file one byte past the limit. The row was split at spaces, so neither names nor
    // texts can hold one.
    for (size_t i = 1; i < input.size(); i += kind == "drop" ? 2 : 1) {
      const std::string text = kind == "drop" ? input[i + 1] : std::string(DroppedFile::MAX_BYTES + 1, 'x');
      folder.write(input[i], text);
      push_drop(SDL_DROPFILE, folder.path() / input[i]);
    }
    push_drop(SDL_DROPCOMPLETE);
  }
}

// The table's surface: the view at scale 2.
using HostEventsTest = testkit::OffscreenHostAt<2>;

// One host and one tree serve the whole table and nothing but lines is reset between rows, so the
// order of the rows matters. Each row gets its own frame, which ties the recorded lines to the
// input just sent.
TEST_F(HostEventsTest, SdlEventsBecomeThePlatformEventsOfTheSharedTable) {
  SceneTree tree;
  std::vector<std::string> lines;
  tree.root().add<EventRecorder>([&](const std::string& line) { lines.push_back(line); });
  // What the window says about itself as it opens is not part of the table.
  host().step(tree, 0.0);
  lines.clear();
  const testkit::TempFolder folder;
  const ErrorLogCapture log;
  const std::vector<Row> rows = read_table();
  ASSERT_FALSE(rows.empty()) << "no event table at " << GAME_HOST_EVENTS;
  for (const Row& row : rows) {
    send(row.input, folder);
    host().step(tree, 0.0);
    EXPECT_EQ(lines, row.expected) << row.text;
    lines.clear();
  }
  // The log is captured over the whole table, so the rows together must cause this one message and
  // no other.
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{"Host: the dropped file huge.json is not read: it is larger than 4 MiB"}));
}

}  // namespace
}  // namespace game
