/*
 * Fills, times and draws a message box over the board. show_floor and show_prompt set the texts
 * and pass through _show, which notes the time on the box's own clock; process advances that clock
 * and draw lays the texts out. An empty title is what tells draw to use the prompt layout.
 */
#include "ui/play/floor_intro.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/plain_text.hpp"
#include "platform/canvas.hpp"
#include "ui/board/art.hpp"
#include "ui/play/game.hpp"
#include "ui/play/transition.hpp"

namespace game {

namespace {

// The centre is that of BOX, 10 + 160 / 2. With a title the hint starts at 90 + 14 + 14 = 118, so
// its sixth line is at 163 and stays above the closing text at 176.
constexpr float CENTRE_X = 90.0f;
constexpr float TEXT_TOP = 90.0f;
constexpr float TITLE_STEP = 14.0f;
constexpr float PROMPT_STEP = 4.0f;
constexpr float LINE_STEP = 9.0f;
constexpr float CLOSE_Y = 176.0f;

}  // namespace

FloorIntro::FloorIntro() : Node("FloorIntro") {
  set_pause_mode(PauseMode::Always);
  set_visible(false);
}

void FloorIntro::show_floor(std::string_view name, std::string_view hint, int64_t floor, int64_t floors) {
  // A floor without a name uses its number as the title, so the title is not left empty.
  title = name.empty() ? fmt::format("FLOOR {}", floor) : upper_case(name);
  sub = fmt::format("FLOOR {} / {}", floor, floors);
  lines = wrap_text(hint, TEXT_W);
  close_text = "TAP TO START";
  _show();
}

void FloorIntro::show_prompt(std::string_view text) {
  title.clear();
  sub.clear();
  lines = wrap_text(text, TEXT_W);
  close_text = "TAP TO GO ON";
  _show();
}

// Showing the box again while it is open restarts the delay, so new text also gets its time to be
// read.
void FloorIntro::_show() {
  shown_at_ = clock_;
  set_visible(true);
}

void FloorIntro::hide() { set_visible(false); }

bool FloorIntro::ready_to_close() const { return visible() && clock_ - shown_at_ >= ARM_DELAY; }

std::vector<std::string> FloorIntro::wrap_text(std::string_view text, int32_t width) {
  text = trimmed(text);
  std::vector<std::string> wrapped;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    // With no space left, find gives npos and min cuts it to the end of the text. Repeated spaces
    // give empty words, which are skipped.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The empty-line test lets in a word wider than the width; without it, an empty line would be
    // pushed ahead of that word.
    if (line.empty() || Art::text_width("font_sm", joined) <= width) {
      line = joined;
    } else {
      wrapped.push_back(std::exchange(line, std::string(word)));
    }
  }
  if (!line.empty()) wrapped.push_back(line);
  // Lines beyond the limit are dropped without a mark, so a long hint loses its end.
  if (wrapped.size() > MAX_LINES) wrapped.resize(MAX_LINES);
  return wrapped;
}

void FloorIntro::process(double dt) {
  clock_ += dt;
  // Arming starts over once the transition has opened.
  if (visible() && Transition::busy()) shown_at_ = clock_;
}

bool FloorIntro::_close_text_lit() const {
  // Doubling the time gives half-second phases, lit on even ones. The text is first lit at 0.3,
  // goes dark from 0.5 to 1.0 and is lit again until 1.5.
  return ready_to_close() && static_cast<int64_t>((clock_ - shown_at_) * 2.0) % 2 == 0;
}

void FloorIntro::draw(Canvas& canvas) {
  const RectF board = Game::BOARD_RECT;
  canvas.fill_rect(board, Art::INK.with_alpha(DIM_ALPHA));
  Art::draw_plate(canvas, BOX, false, true);
  float y = TEXT_TOP;
  if (!title.empty()) {
    Art::text_centered(canvas, "font_lg", title, CENTRE_X, y);
    y += TITLE_STEP;
    Art::text_centered(canvas, "font_sm_off", sub, CENTRE_X, y);
    y += TITLE_STEP;
  } else {
    y += PROMPT_STEP;
  }
  for (const std::string& line : lines) {
    Art::text_centered(canvas, "font_sm", line, CENTRE_X, y);
    y += LINE_STEP;
  }
  if (_close_text_lit()) Art::text_centered(canvas, "font_sm", close_text, CENTRE_X, CLOSE_Y);
}

}  // namespace game
