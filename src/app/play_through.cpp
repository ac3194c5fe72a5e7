/*
 * Plays the game scene through key strokes alone, choosing them from the state the scene shows
 * before each frame. The caller takes next_keys, delivers the keys and steps the tree, for as long
 * as more() holds. next_keys looks first for the score card, then for a challenge, and otherwise
 * walks or uses the skill. When the card first shows, the run's letters and hash are saved,
 * because the restart begins another run. replayed then feeds those letters to a fresh Run for
 * comparison.
 */
#include "app/play_through.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "base/error_log.hpp"
#include "base/json_readers.hpp"
#include "core/rules/duel.hpp"
#include "platform/page_query.hpp"
#include "ui/board/board_renderer.hpp"

namespace game {

namespace {

// Indexed by direction, 0 to 3, for both the walk's draws and a tell's arrows, so the order
// matters.
constexpr std::array<Key, 4> DIR_KEYS = {Key::Up, Key::Right, Key::Down, Key::Left};

void tap(Key key, std::vector<KeyStroke>& keys) {
  keys.push_back({key, true});
  keys.push_back({key, false});
}

Key dir_key(int64_t dir) { return DIR_KEYS[static_cast<size_t>(dir)]; }

}  // namespace

std::optional<PlayThrough::Setup> PlayThrough::setup_from_query(std::string_view query) {
  Setup setup;
  const std::optional<int64_t> seed = read_int_text(query_param(query, "seed"));
  // 0 is refused because as a start seed it asks for a drawn one, and the play could not be
  // repeated.
  if (!seed || *seed == 0) {
    ErrorLog::report("a play needs a seed, a whole number other than 0");
    return std::nullopt;
  }
  setup.seed = *seed;
  for (const QteSlotValues& slot : QTE_SLOT_VALUES) {
    const std::string chosen = query_param(query, slot.slot);
    if (chosen.empty()) continue;
    if (std::find(slot.values.begin(), slot.values.end(), chosen) == slot.values.end()) {
      ErrorLog::report(fmt::format("a play's {} slot cannot be {}", slot.slot, chosen));
      return std::nullopt;
    }
    setup.slots.set(std::string(slot.slot), chosen);
  }
  const std::string nodes = query_param(query, "nodes");
  for (size_t start = 0; start < nodes.size();) {
    // Without a further comma the end of the text closes the id. "a,b" gives "a" from 0 to 1, then
    // "b" from 2 to 3, and start becomes 4, which ends the loop. A trailing comma adds no id.
    const size_t comma = std::min(nodes.find(',', start), nodes.size());
    const std::string id = nodes.substr(start, comma - start);
    if (!Attributes::has_node(id)) {
      ErrorLog::report(fmt::format("a play cannot own the node {}: the tree has none of that id", id));
      return std::nullopt;
    }
    setup.owned.push_back(id);
    start = comma + 1;
  }
  return setup;
}

// _added_game uses settings_, profile_ and tree_, so these must stay declared before game_. The
// scene keeps pointers to the first two, and the tree is destroyed before them.
PlayThrough::PlayThrough(const Setup& setup)
    : settings_(setup.slots), game_(_added_game(setup)), choices_(setup.seed), setup_seed_(setup.seed) {}

Game& PlayThrough::_added_game(const Setup& setup) {
  profile_.debug_set_owned(setup.owned);
  auto made = std::make_unique<Game>();
  made->start_seed = setup.seed;
  made->settings = &settings_;
  made->profile = &profile_;
  // Taken before the move empties the pointer; the scene itself stays where it is, owned by the
  // tree.
  Game& game = *made;
  tree_.root().add_child(std::move(made));
  return game;
}

// The Enter press alone is not enough: the card must be gone and the current run not over.
bool PlayThrough::ended() const { return restart_pressed_ && !game_.card->visible() && !game_.run->over; }

void PlayThrough::_at_card(std::vector<KeyStroke>& keys) {
  // An empty card_ means not noted yet, so the snapshot is taken once. From then on letters() and
  // state_hash() answer from it.
  if (card_.empty()) {
    const Dict& shown = game_.card->card();
    card_ = fmt::format("floor {} score {} kills {}", shown.get_int("floor"), shown.get_int("score"),
                        shown.get_int("kills"));
    ended_letters_ = game_.run->inputs;
    ended_hash_ = game_.run->state_hash();
  }
  if (restart_pressed_ || !game_.card->armed()) return;
  tap(Key::Enter, keys);
  restart_pressed_ = true;
}

std::vector<KeyStroke> PlayThrough::next_keys() {
  ++frames_;
  std::vector<KeyStroke> keys;
  if (game_.card->visible()) {
    _at_card(keys);
    return keys;
  }
  if (!game_.qte_active()) {
    // Marks that no challenge is on screen, so the next one counts as new and its first frame
    // becomes 0.
    answering_ = -1;
    if (!_acts()) return keys;
    // A walk is drawn only when the scene takes it, so the letters never depend on how long the board animates.
    if (game_.run->in_duel() && game_.run->refusal("skill").empty()) {
      tap(Key::Space, keys);
    } else {
      tap(dir_key(choices_.range(0, 3)), keys);
    }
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

// Each condition holds the player back while the scene is occupied. A direction drawn then would
// use up the random sequence on a key the run might not record.
bool PlayThrough::_acts() const {
  const Run& run = *game_.run;
  return !run.over && !run.qte_pending() && !game_._settling && !game_.busy() && !game_.board().fading() &&
         !game_.paused && !game_.intro->visible();
}

void PlayThrough::_answer(const QteOverlay::Challenge& c, std::vector<KeyStroke>& keys) {
  // The count is the overlay's own: one tap a frame until it reads 10.
  if (c.kind == Duel::QTE_LOCK && c.presses < LOCK_PRESSES) tap(Key::Space, keys);
  if (c.kind == Duel::QTE_TELL && c.beats < QteOverlay::TELL_BEATS) {
    // The beats already answered index the next arrow, so with 2 done the third is tapped. The
    // test above keeps the index in range.
    tap(dir_key(c.dirs[static_cast<size_t>(c.beats)]), keys);
  }
  // The radius can stay within the guard for several frames; parried_ limits the answer to one
  // press.
  if (c.kind == Duel::QTE_PARRY && !parried_ && c.radius <= QteOverlay::PARRY_GUARD) {
    tap(Key::Space, keys);
    parried_ = true;
  }
  if (c.kind == Duel::QTE_OVERDRIVE && answering_ == 0) keys.push_back({Key::Space, true});
  // Pressed before frame 0 and released before frame 40, so the key is down for 40 frames.
  if (c.kind == Duel::QTE_OVERDRIVE && answering_ == OVERDRIVE_HOLD) keys.push_back({Key::Space, false});
}

PlayThrough::Replayed PlayThrough::replayed() const {
  Run fresh(setup_seed_, true, std::vector<FloorData>{}, "", 1, settings_.is_interiors_on(), profile_.stats(),
            Dict{}, "endless", "");
  // The settings must be in place before the first letter is acted on, as the hash depends on the
  // whole course of the run.
  game_._apply_settings(fresh);
  for (const char letter : letters()) {
    const auto [action, arg] = Run::letter_action(std::string(1, letter));
    fresh.act(action, arg);
  }
  return {fresh.inputs, fresh.state_hash()};
}

}  // namespace game
