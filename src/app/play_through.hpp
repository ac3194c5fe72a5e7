#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/rng.hpp"
#include "core/rules/attributes.hpp"
#include "core/rules/qte_slots.hpp"
#include "core/rules/run.hpp"
#include "platform/key.hpp"
#include "platform/scene_tree.hpp"
#include "ui/play/game.hpp"
#include "ui/play/qte_overlay.hpp"
#include "ui/state/profile_port.hpp"
#include "ui/state/settings_port.hpp"

namespace game {

// A key pressed (down) or released before a frame.
struct KeyStroke {
  Key key = Key::None;
  bool down = true;
  bool operator==(const KeyStroke&) const = default;
};

// The player of the play scene's end-to-end checks, the same on the desktop and in the browser: a walk drawn
// from its own seed whenever the scene would take a step, the skill whenever a duel allows it, and an answer to
// each challenge whose grade does not depend on the overlay's random zones (a lock by ten presses, a tell by its
// arrows, a parry by a press in the frame where the ring meets the guard, an overdrive by a hold of a fixed number
// of frames, a strike or a swing by no press). Once the hero has died it waits for the score card and restarts
// from it. It says which keys go down and up before each frame; the build's host turns them into its own events.
class PlayThrough {
 public:
  // What a play starts from: the run's seed, the challenge of each slot, and the skill-tree nodes owned.
  struct Setup {
    int64_t seed = 0;
    QteSlots slots = Run::default_qte_slots();
    NodeIds owned;
  };
  // A setup from a query text: "seed" (a whole number other than 0), optionally "attack", "defend" and "skill"
  // (values a slot allows) and "nodes" (skill-tree node ids, comma-separated). None, with the reason in the error
  // log, for anything else.
  static std::optional<Setup> setup_from_query(std::string_view query);

  static constexpr double DT = 1.0 / 60.0;
  static constexpr int64_t MAX_FRAMES = 60 * 60 * 20;
  static constexpr int64_t LOCK_PRESSES = 10;
  static constexpr int64_t OVERDRIVE_HOLD = 40;

  // A scene tree holding a play scene on the setup; the other settings are those of a fresh install.
  explicit PlayThrough(const Setup& setup);

  SceneTree& tree() { return tree_; }
  Game& game() const { return game_; }
  // The keys for the coming frame; counts the frame.
  std::vector<KeyStroke> next_keys();
  // The run ended on its score card, and a restart from the card began a new run.
  bool ended() const;
  // Neither ended nor out of frames.
  bool more() const { return !ended() && frames_ < MAX_FRAMES; }
  int64_t frames() const { return frames_; }
  // The letters and the state hash of the run played, as they stood when its card showed (until then, now).
  const std::string& letters() const { return card_.empty() ? game_.run->inputs : ended_letters_; }
  uint32_t state_hash() const { return card_.empty() ? game_.run->state_hash() : ended_hash_; }
  // The kinds of the challenges answered, in order.
  const std::vector<std::string>& challenges() const { return challenges_; }
  // What the score card showed: "floor %d score %d kills %d"; empty before it showed.
  const std::string& card() const { return card_; }
  // A fresh run of the same seed fed the letters: the letters it recorded and its state hash.
  struct Replayed {
    std::string letters;
    uint32_t state_hash = 0;
  };
  Replayed replayed() const;

 private:
  Game& _added_game(const Setup& setup);
  // The scene would take an action now.
  bool _acts() const;
  void _answer(const QteOverlay::Challenge& c, std::vector<KeyStroke>& keys);
  // Notes the card when it first shows; restarts once it is armed.
  void _at_card(std::vector<KeyStroke>& keys);

  // The settings of a fresh install but for the challenge slots.
  class SlotSettings : public NullSettings {
   public:
    explicit SlotSettings(QteSlots slots) : slots_(std::move(slots)) {}
    QteSlots qte_slots(bool) const override { return slots_; }

   private:
    QteSlots slots_;
  };

  SlotSettings settings_;
  NullProfile profile_;
  SceneTree tree_;
  Game& game_;
  Rng choices_;
  int64_t setup_seed_ = 0;
  // The frame of the challenge on screen, from 0; -1 while none is.
  int64_t answering_ = -1;
  bool parried_ = false;
  int64_t frames_ = 0;
  std::vector<std::string> challenges_;
  std::string card_;
  std::string ended_letters_;
  uint32_t ended_hash_ = 0;
  bool restart_pressed_ = false;
};

}  // namespace game
