#include "platform/web/audio_wake.hpp"

#include <emscripten/emscripten.h>

namespace game {
namespace {

// A page flag the first gesture sets; listening in the capture phase sees it before any handler can stop it.
EM_JS(void, listen_for_first_gesture, (), {
  window.deepstairGesture = false;
  const seen = () => { window.deepstairGesture = true; };
  for (const type of ["keydown", "touchstart", "mousedown"]) {
    window.addEventListener(type, seen, {once : true, capture : true});
  }
});

EM_JS(int, page_had_gesture, (), { return window.deepstairGesture ? 1 : 0; });

}  // namespace

AudioWake::AudioWake(WakingAudio& audio) : Node("AudioWake"), audio_(audio) {
  set_pause_mode(PauseMode::Always);
  listen_for_first_gesture();
}

void AudioWake::process(double /*dt*/) {
  if (page_had_gesture() == 0) return;
  audio_.wake();
  queue_free();
}

}  // namespace game
