#include "app/play_through.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/rules/duel.hpp"
#include "core/rules/run.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

constexpr std::array<Key, 4> DIR_KEYS = {Key::Up, Key::Right, Key::Down, Key::Left};

Game& added_game(SceneTree& tree, int64_t seed, SettingsPort& settings, ProfilePort& profile) {
  auto made = std::make_unique<Game>();
  made->start_seed = seed;
  made->settings = &settings;
  made->profile = &profile;
  Game& game = *made;
  tree.root().add_child(std::move(made));
  return game;
}

void tap(Key key, std::vector<KeyStroke>& keys) {
  keys.push_back({key, true});
  keys.push_back({key, false});
}

Key dir_key(int64_t dir) { return DIR_KEYS[static_cast<size_t>(dir)]; }

}  // namespace

PlayThrough::PlayThrough(int64_t seed) : game_(added_game(tree_, seed, settings_, profile_)), choices_(seed) {}

bool PlayThrough::ended() const { return game_.run->over || game_.run->depth >= LAST_DEPTH; }

std::vector<KeyStroke> PlayThrough::next_keys() {
  ++frames_;
  std::vector<KeyStroke> keys;
  if (!game_.qte_active()) {
    answering_ = -1;
    // A walk is drawn only when the scene takes it, so the letters never depend on how long the board animates.
    if (_walks()) tap(dir_key(choices_.range(0, 3)), keys);
    return keys;
  }
  const QteOverlay::Challenge& c = game_.overlay().challenge();
  if (answering_ < 0) {
    challenges_.push_back(c.kind);
    parried_ = false;
  }
  ++answering_;
  if (c.grade < 0) _answer(c, keys);
  return keys;
}

bool PlayThrough::_walks() const {
  const Run& run = *game_.run;
  return !run.over && !run.qte_pending() && !game_._settling && !game_.busy() && !game_.board().fading() &&
         !game_.paused && !game_.intro->visible();
}

void PlayThrough::_answer(const QteOverlay::Challenge& c, std::vector<KeyStroke>& keys) {
  if (c.kind == Duel::QTE_LOCK && c.presses < LOCK_PRESSES) tap(Key::Space, keys);
  if (c.kind == Duel::QTE_TELL && c.beats < QteOverlay::TELL_BEATS) {
    tap(dir_key(c.dirs[static_cast<size_t>(c.beats)]), keys);
  }
  if (c.kind == Duel::QTE_PARRY && !parried_ && c.radius <= QteOverlay::PARRY_GUARD + QteOverlay::PARRY_GOOD) {
    tap(Key::Space, keys);
    parried_ = true;
  }
  if (c.kind == Duel::QTE_OVERDRIVE && answering_ == 0) keys.push_back({Key::Space, true});
  if (c.kind == Duel::QTE_OVERDRIVE && answering_ == OVERDRIVE_HOLD) keys.push_back({Key::Space, false});
}

PlayThrough::Replayed PlayThrough::replayed() const {
  const Run& played = *game_.run;
  Run fresh(played.seed_value, true, std::vector<FloorData>{}, "", 1, settings_.is_interiors_on(), profile_.stats(),
            Dict{}, "endless", "");
  game_._apply_settings(fresh);
  for (const char letter : played.inputs) {
    const auto [action, arg] = Run::letter_action(std::string(1, letter));
    fresh.act(action, arg);
  }
  return {fresh.inputs, fresh.state_hash()};
}

}  // namespace game
