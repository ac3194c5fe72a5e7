// What the Wizard schedules: his waking, the cells he marks, his blasts and the crates and rubble they leave, his
// hurts, his teleports and his death with the key he leaves.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/bosses/wizard.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/rule_steps.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

// The beats are how long a step holds the batch. The other times are offsets or lengths within a
// step, and the floats are distances.
constexpr double WAKE_BEAT = 0.15;
constexpr double BLAST_BEAT = 0.15;
constexpr double HURT_FLASH = 0.15;
constexpr double HURT_BEAT = 0.3;
constexpr float LUNGE = 8.0f;
constexpr double TELEPORT_LAND = 0.15;
constexpr double TELEPORT_BEAT = 0.3;
constexpr double DEATH_BLAST_AFTER = 0.1;
constexpr double KEY_AFTER = 0.4;
constexpr double DEATH_BEAT = 0.6;
constexpr double RUBBLE_SHOWS = 0.2;
constexpr double RUBBLE_BEAT = 0.25;
constexpr float RUBBLE_LEAN = 6.0f;
constexpr double RUBBLE_LEAN_TIME = 0.14;
constexpr double RUBBLE_BREAK_AT = 0.05;
constexpr double RUBBLE_BREAK_BEAT = 0.2;

// Marks the cells without lengthening the batch. The fast warning is for the last turn or less,
// and the sound is kept for a count still at WARN_TURNS or above, so the later countdown is
// silent.
void elite_warn(B& b, const GameEvent& e, Batch& batch) {
  const double v = batch.settled();
  const int64_t left = e.get_int("left");
  b._warn_t0 = b.now + v;
  b._warn_fast = left <= 1;
  b._warn_add(B::_cells_of(e.get("cells")));
  if (left >= Wizard::WARN_TURNS) b._sound_at(v, "elite_warn");
}

// The view is fetched, facing the hero, before the alert and the sound are due, and the batch is
// then held for WAKE_BEAT.
void elite_wake(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  ActorView& view = b._enemy_view(e.get_int("id"), "wizard", at);
  b._alert_icon(at, t);
  b._face_hero(view);
  b._sound_at(t, "elite_intro");
  batch.t += WAKE_BEAT;
}

void elite_blast(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  // The held cells are released at the same moment as the blast effects start, so the two must
  // share t.
  b._at(t, [&b] { b._blast_hold.clear(); });
  for (const Point cell : B::_cells_of(e.get("cells"))) b._fx_at("effects.blast", cell, t);
  b._sound_at(t, "elite_blast");
  b._shake(t, 0.25, 3.0f);
  batch.t += BLAST_BEAT;
}

// Neither waits nor adds time, so crates destroyed one after another in a batch go at the same
// moment.
void crate_destroyed(B& b, const GameEvent& e, Batch& batch) {
  const Point at = e.get_point("at");
  b._ghost_crate(at, batch.t);
  b._fx_at("effects.poof", at, batch.t);
}

void elite_hit(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const int64_t id = e.get_int("id");
  const Point at = e.get_point("at");
  // The returned view is not kept. The delayed step looks it up again by id, because the view may
  // be gone when that step runs.
  b._enemy_view(id, "wizard", at);
  // Only a bump moves the hero toward the Wizard; other kinds of hit leave him where he stands.
  if (e.get_text("by") == "bump") b.hero.motion(px_along(sign_step(b.hero.cell, at), LUNGE), b.now + t, B::GLIDE);
  // The pips are worked out now, while the event is at hand, and put on the view when the hit
  // lands.
  b._at(t, [&b, id, pips = b._pips_for(id, e.get("pips"))] {
    if (ActorView* view = b._view_of(id)) {
      // Here b.now is read when the step runs, so the flash lasts its full 0.15 from the hit and t
      // must not be added again.
      view->flash_until = b.now + HURT_FLASH;
      view->pips = pips;
    }
  });
  b._slash(at, t);
  b._sound_at(t, "elite_hurt");
  b._shake(t, 0.2, 3.0f);
  batch.t += HURT_BEAT;
}

// He goes at once, whether or not the hero has finished his step.
void elite_teleport(B& b, const GameEvent& e, Batch& batch) {
  // The start is batch.t itself, not a wait. With t = 1.0 he vanishes in a poof at 1.0, his jump
  // and the second poof start at 1.15, and the batch moves to 1.3.
  const double t = batch.t;
  const Point from = e.get_point("from");
  const Point to = e.get_point("to");
  ActorView& view = b._enemy_view(e.get_int("id"), "wizard", from);
  b._fx_at("effects.poof", from, t);
  b._sound_at(t, "elite_tele");
  view.glide_to(to, b.now + t + TELEPORT_LAND, JUMP);
  b._fx_at("effects.poof", to, t + TELEPORT_LAND);
  batch.t += TELEPORT_BEAT;
}

void elite_dead(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  b._fx_at("effects.enemy_dead", at, t);
  b._fx_at("effects.blast", at, t + DEATH_BLAST_AFTER);
  remove_view_at(b, e.get_int("id"), t + DEATH_BLAST_AFTER);
  b._sound_at(t, "elite_death");
  b._hud_at(t, [](HudPort& h) { h.sync_kills(); });
  b._shake(t, 0.5, 4.0f);
  // A key cell of {-1, -1} stands for no key, and it is also the default when the event has none.
  if (const Point key = e.get_point("key", {-1, -1}); key != Point{-1, -1}) show_key_at(b, key, t + KEY_AFTER);
  batch.t += DEATH_BEAT;
}

// The rubble shows 0.2 after the rockfall starts, just before the 0.25 beat ends. One sound serves
// all the cells; with no cells there is no sound, but the beat still passes.
void rubble(B& b, const GameEvent& e, Batch& batch) {
  const std::vector<Point> cells = B::_cells_of(e.get("cells"));
  for (const Point cell : cells) {
    b._appear_t[b.maze.idx(cell)] = b.now + batch.t + RUBBLE_SHOWS;
    b._fx_at("effects.rockfall", cell, batch.t);
  }
  if (!cells.empty()) b._sound_at(batch.t, "bonk");
  batch.t += RUBBLE_BEAT;
}

// The hero turns to the rubble and leans into it.
void lean_at_rubble(B& b, Point at) {
  // The lean starts at b.now, with no batch offset, so it answers the player's move at once.
  const Point toward = sign_step(b.hero.cell, at);
  B::_face(b.hero, facing_of(toward));
  b.hero.motion(px_along(toward, RUBBLE_LEAN), b.now, RUBBLE_LEAN_TIME);
}

// Shake, sound and lean all happen now, whatever the batch holds. The batch is only stretched to
// cover the lean: 0 becomes 0.14, while 0.5 stays 0.5.
void rubble_hit(B& b, const GameEvent& e, Batch& batch) {
  lean_at_rubble(b, e.get_point("at"));
  b._shake(0.0, 0.14, 2.0f);
  Snd::play(b, "bonk");
  batch.t = std::max(batch.t, RUBBLE_LEAN_TIME);
}

void rubble_break(B& b, const GameEvent& e, Batch& batch) {
  const Point at = e.get_point("at");
  lean_at_rubble(b, at);
  // The effect and the sound come 0.05 after the start, while the hero is still leaning; the
  // offset counts from now, not from batch.t.
  b._fx_at("effects.rockfall", at, RUBBLE_BREAK_AT);
  b._sound_at(RUBBLE_BREAK_AT, "crate_break");
  batch.t = std::max(batch.t, RUBBLE_BREAK_BEAT);
}

// Each row ties an event kind to its step. The size must equal the number of rows, as a larger one
// would leave entries with no handler.
constexpr std::array<KindRules, 10> RULES{{
    {"elite_warn", elite_warn},
    {"elite_wake", elite_wake},
    {"elite_blast", elite_blast},
    {"crate_destroyed", crate_destroyed},
    {"elite_hit", elite_hit},
    {"elite_teleport", elite_teleport},
    {"elite_dead", elite_dead},
    {"rubble", rubble},
    {"rubble_hit", rubble_hit},
    {"rubble_break", rubble_break},
}};

}  // namespace

// The table is constant and lives as long as the program, so the span stays valid.
std::span<const KindRules> wizard_rules() { return RULES; }

}  // namespace game
