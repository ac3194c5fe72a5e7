// The play scene on a fixed seed, played through the offscreen host's frames with the SDL events a window would
// get, until the hero dies or reaches floor 3. Each challenge is answered by input whose grade does not depend on
// the overlay's random zones, so the letters the run records are the same every time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "base/rng.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "offscreen_host_test.hpp"
#include "platform/scene_tree.hpp"
#include "ui/play/game.hpp"
#include "ui/play/qte_overlay.hpp"

namespace game {
namespace {

constexpr int64_t SEED = 4242;
constexpr double DT = 1.0 / 60.0;
constexpr int64_t FRAMES = 60 * 60 * 20;
constexpr int64_t LOCK_PRESSES = 10;
constexpr int64_t OVERDRIVE_HOLD = 40;
constexpr std::array<SDL_Keycode, 4> DIR_KEYS = {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT};

void push_key(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void tap_key(SDL_Keycode key) {
  push_key(SDL_KEYDOWN, key);
  push_key(SDL_KEYUP, key);
}

// The player: a walk drawn from its own seed while the board is idle, and a fixed answer to each challenge.
class Player {
 public:
  explicit Player(Game& game) : game_(game), choices_(SEED) {}

  void before_frame() {
    const Run& run = *game_.run;
    if (game_.qte_active()) {
      _answer(game_.overlay().challenge());
      return;
    }
    held_ = -1;
    if (game_.busy() || run.qte_pending() || game_._settling) return;
    const int64_t dir = choices_.range(0, 3);
    tap_key(DIR_KEYS[static_cast<size_t>(dir)]);
  }

 private:
  void _answer(const QteOverlay::Challenge& c) {
    if (c.grade >= 0) return;
    if (c.kind == Duel::QTE_LOCK && c.presses < LOCK_PRESSES) tap_key(SDLK_SPACE);
    if (c.kind == Duel::QTE_TELL && c.beats < QteOverlay::TELL_BEATS) {
      tap_key(DIR_KEYS[static_cast<size_t>(c.dirs[static_cast<size_t>(c.beats)])]);
    }
    if (c.kind == Duel::QTE_PARRY && c.radius <= QteOverlay::PARRY_GUARD + QteOverlay::PARRY_GOOD && held_ < 0) {
      tap_key(SDLK_SPACE);
      held_ = 0;
    }
    if (c.kind == Duel::QTE_OVERDRIVE) {
      if (held_ < 0) push_key(SDL_KEYDOWN, SDLK_SPACE);
      if (++held_ == OVERDRIVE_HOLD) push_key(SDL_KEYUP, SDLK_SPACE);
    }
  }

  Game& game_;
  Rng choices_;
  int64_t held_ = -1;
};

using PlayThroughHostTest = testkit::OffscreenHostAt<2>;

TEST_F(PlayThroughHostTest, AFixedSeedPlaysToItsEndAndItsLettersReplay) {
  SceneTree tree;
  NullSettings settings;
  NullProfile profile;
  auto made = std::make_unique<Game>();
  made->start_seed = SEED;
  made->settings = &settings;
  made->profile = &profile;
  Game& game = *made;
  tree.root().add_child(std::move(made));
  Player player(game);
  host().step(tree, 0.0);
  int64_t frames = 0;
  for (; frames < FRAMES && !game.run->over && game.run->depth < 3; ++frames) {
    player.before_frame();
    host().step(tree, DT);
  }
  ASSERT_LT(frames, FRAMES) << "the run neither ended nor reached floor 3; letters " << game.run->inputs;
  const std::string letters = game.run->inputs;
  EXPECT_GT(letters.size(), 10u);

  game::Run fresh(SEED, true, std::vector<FloorData>{}, "", 1, true, StatSet{}, Dict{}, "endless", "");
  game._apply_settings(fresh);
  for (const char letter : letters) {
    const auto [action, arg] = Run::letter_action(std::string(1, letter));
    fresh.act(action, arg);
  }
  EXPECT_EQ(fresh.inputs, letters);
  EXPECT_EQ(fresh.state_hash(), game.run->state_hash());
}

}  // namespace
}  // namespace game
