// What walking and the floor's own events schedule: steps, bumps, falls through cracks, traps, doors into
// interiors, the descent, locked exits and chests.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/rules/run.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

constexpr double BONK_TIME = 0.12;
// Longer than BONK_TIME, so a bump holds the batch until the lean is over; crates and opened
// chests use it as the length of the lean itself.
constexpr double BUMP_HOLD = 0.14;

// An event without a direction yields DIR_NONE.
int32_t dir_of(const GameEvent& event) { return static_cast<int32_t>(event.get_int("dir", DIR_NONE)); }

// The hero leans toward a cell or a direction and back.
void lean(B& b, Point step, float px, double t, double dur) { b.hero.motion(px_along(step, px), b.now + t, dur); }

void bump_shake(B& b) { b._shake(0.0, 0.14, 2.0f); }

void move(B& b, const GameEvent& e, Batch& batch) {
  B::_face(b.hero, dir_of(e));
  b.hero.glide_to(e.get_point("to"), b.now, B::GLIDE);
  Snd::play(b, "player_step");
  b._dust(e.get_point("from"), dir_of(e));
  // Set outright, where the other handlers only raise arrive to a minimum.
  batch.arrive = B::GLIDE;
}

void bonk(B& b, const GameEvent& e, Batch& batch) {
  B::_face(b.hero, dir_of(e));
  lean(b, dir_step(dir_of(e)), 4.0f, 0.0, BONK_TIME);
  bump_shake(b);
  Snd::play(b, "bonk");
  batch.arrive = std::max(batch.arrive, BUMP_HOLD);
}

void fall(B& b, const GameEvent& e, Batch& batch) {
  B::_face(b.hero, dir_of(e));
  Snd::play(b, "player_step");
  b._dust(e.get_point("from"), dir_of(e));
  const auto [drop, climb] = b._drop_through(e.get_point("at"), e.get_point("to"), 0.0);
  // Kept for hole_break, which reads it to open the hole and sound it at the moment of the drop;
  // fall therefore has to be handled before hole_break on the same batch.
  batch.fall_t = drop;
  // The climb time is followed by one more glide, and both t and arrive are held until that has
  // ended.
  const double out = climb + B::GLIDE;
  batch.t = std::max(batch.t, out);
  batch.arrive = std::max(batch.arrive, out);
}

void hole_break(B& b, const GameEvent& e, Batch& batch) {
  b._hole_t[b.maze.idx(e.get_point("at"))] = b.now + batch.fall_t;
  b._sound_at(batch.fall_t, "hole_break");
}

void break_crate(B& b, const GameEvent& e, Batch& batch) {
  B::_face(b.hero, dir_of(e));
  lean(b, dir_step(dir_of(e)), 6.0f, 0.0, BUMP_HOLD);
  // Poof and sound come at 0.05, while the hero's lean of 0.14 is still under way.
  b._fx_at("effects.poof", e.get_point("at"), 0.05);
  b._sound_at(0.05, "crate_break");
  batch.t = std::max(batch.t, 0.2);
}

void enemy_move(B& b, const GameEvent& e, Batch& batch) {
  ActorView& view = b._enemy_view(e.get_int("id"), e.get_text("enemy_kind"), e.get_point("from"));
  B::_face(view, dir_of(e));
  // In this fight an enemy that is still to appear waits before gliding: with appear_t 0.3 ahead
  // of the clock it starts at 0.3, and with appear_t already past it starts at once.
  const double start = b._necro_fight() ? std::max(0.0, view.appear_t - b.now) : 0.0;
  view.glide_to(e.get_point("to"), b.now + start, B::GLIDE);
  if (e.get_bool("visible")) Snd::play(b, "enemy_step");
  batch.arrive = std::max(batch.arrive, B::GLIDE);
}

void enemy_turn(B& b, const GameEvent& e, Batch&) {
  B::_face(b._enemy_view(e.get_int("id"), e.get_text("enemy_kind"), e.get_point("at")), dir_of(e));
}

void trap(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  b._trap_t[b.maze.idx(e.get_point("at"))] = b.now + t;
  b._sound_at(t, "spike_trigger");
  // Added rather than raised to a minimum, so two traps in one batch add 0.24.
  batch.t += 0.12;
}

void rearm(B& b, const GameEvent& e, Batch& batch) {
  const double r = batch.settled();
  // In this fight the rearming still happens at r, but the batch's time is left as it was.
  if (!b._necro_fight()) batch.t = r;
  const Point at = e.get_point("at");
  const int32_t cell = b.maze.idx(at);
  if (e.get_text("what") == "crack") b._rearm_t[cell] = b.now + r;
  // The marks are erased at r and not now, so the sprung trap or open hole stays recorded until
  // the poof. The cell index is captured by value because the step runs after this call has
  // returned.
  b._at(r, [&b, cell] {
    b._trap_t.erase(cell);
    b._hole_t.erase(cell);
  });
  b._fx_at("effects.poof", at, r);
}

void change_level(B& b, const GameEvent&, Batch& batch) {
  const double t = batch.wait();
  b._fade_t0 = b.now + t;
  // The level is swapped halfway through the fade: the fade starts at t and the swap comes at t +
  // FADE / 2.
  b._at(t + B::FADE / 2.0, [&b] { b._swap_level(); });
  batch.t += B::FADE;
}

void descend(B& b, const GameEvent&, Batch& batch) {
  const double t = batch.wait();
  b._sound_at(t, "stairs_unlock");
  const double wipe = b._transition_dur();
  b._close_t0 = b.now + t + 0.05;
  b._at(t + 0.05 + wipe, [&b] { b._swap_floor(); });
  // Covers the wipe, plus 0.6 of its length after the swap. With a wipe of 0.5 it starts at t +
  // 0.05, the floor is swapped at t + 0.55 and the batch grows by 0.85.
  batch.t += 0.05 + wipe + 0.6 * wipe;
}

// Shared by the exits that refuse the hero: a sound and a floating word at the same moment, then
// 0.1 added to the batch.
void refused_exit(B& b, Point at, std::string word, Batch& batch) {
  const double t = batch.wait();
  b._sound_at(t, "denied");
  b._float_text(at, std::move(word), t);
  batch.t += 0.1;
}

void stairs_locked(B& b, const GameEvent& e, Batch& batch) {
  refused_exit(b, e.get_point("at"), b._medallion_look() ? "sealed" : "locked", batch);
}

void trapdoor_sealed(B& b, const GameEvent& e, Batch& batch) {
  // Falls back to the hero's own cell when the event names none.
  refused_exit(b, e.get_point("at", b.hero.cell), "sealed", batch);
}

void chest_open(B& b, const GameEvent& e, Batch& batch) {
  const Point at = e.get_point("at");
  // The facing is worked out from the two cells, as this handler reads no direction from the
  // event.
  const Point toward = sign_step(b.hero.cell, at);
  B::_face(b.hero, facing_of(toward));
  lean(b, toward, 6.0f, 0.0, BUMP_HOLD);
  b._ghost_tile("chest.open", at, 0.25);
  // The same 0.25 as the ghost tile and the poof, so the three must be changed together; the
  // batch's minimum of 0.3 lies just past it.
  b._appear_t[b.maze.idx(at)] = b.now + 0.25;
  b._fx_at("effects.poof", at, 0.25);
  b._sound_at(0.05, "chest_open");
  b._hud_at(0.05, [](HudPort& h) { h.sync_item(false); });
  batch.t = std::max(batch.t, 0.3);
}

void chest_locked(B& b, const GameEvent& e, Batch& batch) {
  const Point at = e.get_point("at");
  const Point toward = sign_step(b.hero.cell, at);
  B::_face(b.hero, facing_of(toward));
  lean(b, toward, 4.0f, 0.0, BONK_TIME);
  bump_shake(b);
  Snd::play(b, "bonk");
  b._float_text(at, "locked", 0.0);
  batch.arrive = std::max(batch.arrive, BUMP_HOLD);
}

// Leaves the batch's time alone, so the word and its sound hold nothing up.
void explored_all(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  b._sound_at(t, "coin_pickup");
  b._screen_word("explored +" + std::to_string(e.get_int("bonus")), t);
}

// Pairs each event kind with its handler; entering and leaving share one. The count must match the
// rows: a larger one would leave empty entries at the end.
constexpr std::array<KindRules, 17> RULES{{
    {"move", move},
    {"bonk", bonk},
    {"fall", fall},
    {"hole_break", hole_break},
    {"break", break_crate},
    {"enemy_move", enemy_move},
    {"enemy_turn", enemy_turn},
    {"trap", trap},
    {"rearm", rearm},
    {"enter", change_level},
    {"leave", change_level},
    {"descend", descend},
    {"stairs_locked", stairs_locked},
    {"trapdoor_sealed", trapdoor_sealed},
    {"chest_open", chest_open},
    {"chest_locked", chest_locked},
    {"explored_all", explored_all},
}};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const KindRules> walk_rules() { return RULES; }

}  // namespace game
