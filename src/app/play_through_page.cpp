// The play scene on the setup of the page's query (play_through_page.html?seed=4242&attack=strike, read as the
// desktop test reads its fixture), played by the end-to-end player, for the browser's check. The page's driver reads
// play_keys, sends those keys as DOM events, and calls step, frame by frame. Once the run has ended on its card and
// been restarted, step prints the run's letters, its state hash, its card and that of a fresh run fed the letters to
// the console, and answers 0.
#include <emscripten/emscripten.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/play_through.hpp"
#include "base/error_log.hpp"
#include "base/hash.hpp"
#include "platform/host.hpp"

namespace {

using namespace game;

// Kept for the page's calls after main has returned.
std::unique_ptr<Host> host;
std::unique_ptr<PlayThrough> play;
std::string keys_text;

void print(const std::string& line) { std::cout << line << std::endl; }

void report_end() {
  const PlayThrough::Replayed replayed = play->replayed();
  print(fmt::format("frames {}", play->frames()));
  print("letters " + play->letters());
  print("state_hash " + hex8(play->state_hash()));
  print("card " + play->card());
  print(std::string("restarted ") + (play->ended() ? "yes" : "no"));
  print(fmt::format("challenges {}", fmt::join(play->challenges(), " ")));
  print("replayed_letters " + replayed.letters);
  print("replayed_hash " + hex8(replayed.state_hash));
}

}  // namespace

// "Up+ Up-": the keys of the coming frame, each pressed (+) or released (-), in order.
extern "C" EMSCRIPTEN_KEEPALIVE const char* play_keys() {
  keys_text.clear();
  if (play == nullptr) return keys_text.c_str();
  for (const KeyStroke& stroke : play->next_keys()) {
    if (!keys_text.empty()) keys_text += ' ';
    keys_text += fmt::format("{}{}", key_name(stroke.key), stroke.down ? '+' : '-');
  }
  return keys_text.c_str();
}

// One frame; 1 while the run goes on, 0 once it has ended (or never started).
extern "C" EMSCRIPTEN_KEEPALIVE int step() {
  if (play == nullptr || host == nullptr) return 0;
  host->step(play->tree(), PlayThrough::DT);
  if (play->more()) return 1;
  report_end();
  return 0;
}

int main() {
  ErrorLog::set_title("play_through");
  const std::optional<PlayThrough::Setup> setup =
      PlayThrough::setup_from_query(emscripten_run_script_string("window.location.search"));
  if (!setup) return 1;
  host = Host::open({"play through", false, 0});
  if (host == nullptr) return 1;
  play = std::make_unique<PlayThrough>(*setup);
  print("ready");
  return 0;
}
