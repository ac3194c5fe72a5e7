// What the bosses' shared events and Halbrand's moves schedule: engaging and releasing the hero, phases, leaps,
// shoves, steps and kiting, his words, and a boss's death with the key he leaves.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ui/board/art.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/rule_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

constexpr double NUDGE_TIME = 0.12;
constexpr float NUDGE = 4.0f;
constexpr float LUNGE = 8.0f;
constexpr double LEAP_LAND = 0.15;
constexpr double LEAP_BEAT = 0.3;
constexpr double SHOVE_START = 0.08;
constexpr double DEATH_BLAST_AFTER = 0.1;
constexpr double CORPSE_BEAT = 0.8;
constexpr double KEY_BEAT = 0.2;

// An event without "dir" reads as DIR_NONE, which boss_engage filters out with is_direction before
// it turns or nudges the hero.
int32_t dir_of(const GameEvent& e) { return static_cast<int32_t>(e.get_int("dir", DIR_NONE)); }

// Turns and nudges the hero, then starts the duel and fills the boss's bar at that same moment.
// Views take absolute times, hence b.now + t, while the _at family is handed the bare t.
void boss_engage(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const int32_t dir = dir_of(e);
  if (is_direction(dir)) {
    B::_face(b.hero, dir);
    b.hero.motion(px_along(dir_step(dir), NUDGE), b.now + t, NUDGE_TIME);
  }
  const int64_t id = e.get_int("id");
  const ActorView* view = b._view_of(id);
  // The boss's cell is copied out now because the duel starts in a scheduled call, by which time
  // the view may have moved or gone. Without a view it is nullopt.
  const std::optional<Point> boss_cell = view != nullptr ? std::optional<Point>(view->cell) : std::nullopt;
  b._at(t, [&b, id, hero_cell = b.hero.cell, boss_cell] { b._start_duel(id, hero_cell, boss_cell); });
  b._hud_at(t, [hp = e.get_int("hp")](HudPort& h) { h.set_boss_hp(hp); });
  // Events that follow are held back until the alert's art has run its length plus ALERT_HOLD.
  batch.t += Art::duration(Art::entry("hud.combat_alert")) + B::ALERT_HOLD;
}

// The zoom-out after the Warden lets go is seen through before his hall moves on.
void boss_release(B& b, const GameEvent&, Batch& batch) {
  const double d = batch.settled();
  // With "death" still to come in the batch, _end_duel gets false and the wait for the zoom is
  // skipped, so the death isn't held up.
  const bool held = batch.comes_later("death");
  b._at(d, [&b, held] { b._end_duel(!held); });
  if (b._boss_kind() == "warden" && !held) {
    batch.t = d + B::ZOOM_TIME + B::WD_ZOOM_HOLD;
    batch.arrive = batch.t;
  }
}

void boss_phase(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  b._hud_at(t, [hp = e.get_int("hp")](HudPort& h) { h.set_boss_hp(hp); });
  b._screen_word("phase " + std::to_string(e.get_int("phase")), t);
  b._sound_at(t, "elite_intro");
  b._shake(t, 0.3, 3.0f);
  batch.t += B::PHASE_BEAT;
}

// The boss vanishes in a poof at `from`; his glide and the second poof both start LEAP_LAND later.
// The batch moves on by 0.3, twice that delay, which leaves a short pause after the landing.
void boss_leap(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point from = e.get_point("from");
  const Point to = e.get_point("to");
  ActorView& view = b._enemy_view(e.get_int("id"), b._boss_kind(), from);
  b._fx_at("effects.poof", from, t);
  b._sound_at(t, "elite_tele");
  view.glide_to(to, b.now + t + LEAP_LAND, JUMP);
  b._fx_at("effects.poof", to, t + LEAP_LAND);
  batch.t += LEAP_BEAT;
  // The max keeps `arrive` from moving back when an earlier event has already set a later time.
  batch.arrive = std::max(batch.arrive, batch.t);
}

// The boss lunges while the hero slides at GLIDE per cell. From (2,3) to (5,3) is 3 cells, so the
// slide starts 0.08 after t and lasts 3 * GLIDE.
void boss_shove(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const int32_t dir = dir_of(e);
  if (ActorView* view = b._view_of(e.get_int("id"))) view->motion(px_along(dir_step(dir), LUNGE), b.now + t, B::GLIDE);
  const Point from = e.get_point("from");
  const auto cells = static_cast<double>(manhattan(from, e.get_point("to")));
  b._sound_at(t, "bonk");
  if (cells > 0) {
    b.hero.glide_to(e.get_point("to"), b.now + t + SHOVE_START, B::GLIDE * cells);
    b._dust(from, dir);
  }
  // With 0 cells there is no slide or dust, but the 0.08 start is still spent, so a blocked bump
  // comes after the lunge has begun.
  batch.t += SHOVE_START + B::GLIDE * cells;
  if (e.get_bool("blocked")) {
    // batch.t already lies past the slide here, so the hero bumps the obstacle after he has
    // stopped.
    b.hero.motion(px_along(dir_step(dir), NUDGE), b.now + batch.t, NUDGE_TIME);
    b._shake(batch.t, 0.14, 2.0f);
    batch.t += NUDGE_TIME;
  }
  batch.arrive = std::max(batch.arrive, batch.t);
}

// A kite or a step: the boss turns by the column he goes to and glides one cell.
void boss_walk(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point from = e.get_point("from");
  const Point to = e.get_point("to");
  ActorView& view = b._enemy_view(e.get_int("id"), b._boss_kind(), from);
  B::_face(view, facing_of(sign_step(from, to)));
  view.glide_to(to, b.now + t, B::GLIDE);
  b._sound_at(t, "enemy_step");
  // Only `arrive` is raised, not batch.t, so this handler adds no pause and later events may
  // overlap the glide.
  batch.arrive = std::max(batch.arrive, t + B::GLIDE);
}

void boss_nock(B& b, const GameEvent& e, Batch& batch) {
  b._float_text(b._enemy_cell(e.get_int("id")), "stands firm", batch.wait());
}

void boss_cornered(B& b, const GameEvent& e, Batch& batch) {
  // The event's own "at" wins; the boss's current cell is the fallback.
  b._float_text(e.get_point("at", b._enemy_cell(e.get_int("id"))), "cornered", batch.wait());
}

// The body leaves as the last frame of the Necromancer's death starts; his death's length, and when that is.
std::pair<double, double> necro_death() {
  const ArtEntry& death = Art::entry("actors.necromancer.death");
  const double length = Art::duration(death);
  // Frames count as equally long: 8 frames over 0.8 give {0.8, 0.7}. The floor of 1 prevents a
  // division by zero, and a single frame gives 0 for the second value.
  const int32_t frames = std::max(1, Art::frames(death));
  return {length, length * (frames - 1) / frames};
}

// After the death's blast: the body goes and the key shows by who fell, or the body stays where it fell.
void boss_remains(B& b, const GameEvent& e, Batch& batch, const ActorView* view) {
  const double t = batch.t;
  const int64_t id = e.get_int("id");
  // (-1,-1) stands for an event that carries no key.
  const Point key = e.get_point("key", {-1, -1});
  const bool has_key = key != Point{-1, -1};
  const std::string kind = view != nullptr ? view->kind : b._boss_kind();
  const auto [length, last_frame] = necro_death();
  // A necromancer with neither key nor view falls through to the plain CORPSE_BEAT. His body goes
  // as the last frame starts, but the key waits for the full length.
  if (kind == "necromancer" && (has_key || view != nullptr)) {
    remove_view_at(b, id, t + last_frame);
    if (has_key) show_key_at(b, key, t + length);
    batch.t += has_key ? length + KEY_BEAT : length;
  } else if (has_key) {
    const double hold = Art::duration(Art::entry("actors." + kind + ".death")) + B::BOSS_CORPSE_HOLD;
    // Removal, poof and key share one moment, so the key takes the body's place without a gap.
    remove_view_at(b, id, t + hold);
    b._fx_at("effects.poof", e.get_point("at"), t + hold);
    show_key_at(b, key, t + hold);
    batch.t += hold + KEY_BEAT;
  } else {
    batch.t += CORPSE_BEAT;
  }
}

// Lays the blast, sound, shake and HUD changes over the death animation from a single t. The view
// may be missing, in which case the effects still play at the event's "at".
void boss_dead(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  ActorView* view = b._view_of(e.get_int("id"));
  if (view != nullptr) view->play_once("death", b.now + t, B::NEVER);
  b._fx_at("effects.enemy_dead", at, t);
  b._fx_at("effects.blast", at, t + DEATH_BLAST_AFTER);
  b._sound_at(t, "elite_death");
  b._hud_at(t, [](HudPort& h) {
    h.set_boss_hp(0);
    h.sync_kills();
  });
  b._at(t, [&b] { b._end_duel(); });
  b._shake(t, 0.5, 4.0f);
  if (b._boss_kind() == "warden") {
    // The Warden's bombs and cracks are cleared at t and not at once, so they stay on the board
    // while earlier events of the batch play out.
    b._at(t, [&b] {
      b._wd_bombs.clear();
      b._wd_cracks.clear();
    });
  }
  if ((view != nullptr ? view->kind : b._boss_kind()) == "necromancer") {
    b._hud_at(t, [](HudPort& h) { h.set_boss_clock(0); });
  }
  // This comes last because boss_remains counts from batch.t and then advances it.
  boss_remains(b, e, batch, view);
}

// "boss_kite" and "boss_step" share one handler. The array's size must follow the list: a surplus
// row doesn't compile, and a missing one leaves an empty entry.
constexpr std::array<KindRules, 10> RULES{{
    {"boss_engage", boss_engage},
    {"boss_release", boss_release},
    {"boss_phase", boss_phase},
    {"boss_leap", boss_leap},
    {"boss_shove", boss_shove},
    {"boss_kite", boss_walk},
    {"boss_step", boss_walk},
    {"boss_nock", boss_nock},
    {"boss_cornered", boss_cornered},
    {"boss_dead", boss_dead},
}};

}  // namespace

// The span stays valid after the return because RULES has static storage.
std::span<const KindRules> boss_rules() { return RULES; }

}  // namespace game
