// What appearing and falling enemies, chases and archers schedule, and the end of a run and a debug edit.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/board/rule_steps.hpp"
#include "ui/board/snd.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

// Seconds from the start of the poof until the new enemy itself is drawn.
constexpr double SHOW_AFTER_POOF = 0.08;
constexpr double ARROW_RELEASE = 0.04;
constexpr double DEATH_FADE_AFTER = 0.5;

void spawn(B& b, const GameEvent& e, Batch& batch) {
  if (e.get_text("source") == "necro") return necro_spawn(b, e, batch);
  const double t = batch.wait();
  const Point at = e.get_point("at");
  ActorView& view = b._enemy_view(e.get_int("id"), e.get_text("enemy_kind"), at);
  // The view compares against the board's clock, so b.now is added; the _fx_at and _sound_at calls
  // take the batch's time t as it is.
  view.appear_t = b.now + t + SHOW_AFTER_POOF;
  b._fx_at("effects.poof", at, t);
  b._sound_at(t, "chest_open");
  batch.t += 0.3;
}

void chase_start(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const int64_t id = e.get_int("id");
  ActorView& view = b._enemy_view(id, e.get_text("enemy_kind", "skelly"), e.get_point("at"));
  b._alert_icon(view.cell, t, id);
  b._face_hero(view);
  set_chase_at(b, id, true, t);
}

void chase_end(B& b, const GameEvent& e, Batch& batch) {
  const double d = batch.settled();
  const int64_t id = e.get_int("id");
  // The id goes along only while b.enemies still holds that enemy; otherwise -1 is passed.
  b._float_text(e.get_point("at"), "?", d, "font_black", b.enemies.contains(id) ? id : -1);
  set_chase_at(b, id, false, d);
}

void archer_alert(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point at = e.get_point("at");
  ActorView& view = b._enemy_view(e.get_int("id"), "archer", at);
  b._alert_icon(at, t);
  b._face_hero(view);
  b._sound_at(t, "meter_draw");
  batch.t += 0.15;
}

void shot(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  const Point from = e.get_point("from");
  const Point to = e.get_point("to");
  const auto dir = static_cast<int32_t>(e.get_int("dir", DIR_NONE));
  ActorView& view = b._enemy_view(e.get_int("id"), "archer", from);
  B::_face(view, dir);
  view.motion(px_along(dir_step(dir), 3.0f), b.now + t, 0.12);
  b._sound_at(t, "meter_release");
  // The longer of the two axis distances: from (2, 5) to (6, 5) is 4 cells, and a diagonal step
  // counts as one. The flight then lasts 4 * ARROW_CELL_TIME.
  const int32_t cells = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  const double flight = B::ARROW_CELL_TIME * cells;
  b._arrow_shot(cell_px(from), cell_px(to), t + ARROW_RELEASE, flight, dir);
  // Moves the batch on to the moment the arrow lands, so that what is scheduled from there does
  // not run ahead of it.
  batch.t += ARROW_RELEASE + flight;
}

// A plain enemy falls: its view goes just after the blow, the poof follows.
void kill(B& b, const GameEvent& e, Batch& batch) {
  // Starts from batch.t as it stands, without wait(). With batch.t = 1.0 the view goes at 1.06,
  // the poof starts at 1.15 and the batch continues from 1.35.
  const double t = batch.t;
  const int64_t id = e.get_int("id");
  const Point at = e.get_point("at");
  b._fx_at("effects.enemy_dead", at, t);
  b._fx_at("effects.poof", at, t + 0.15);
  remove_view_at(b, id, t + 0.06);
  set_chase_at(b, id, false, t);
  b._sound_at(t, "enemy_death");
  b._hud_at(t, [](HudPort& h) { h.sync_kills(); });
  batch.t += 0.35;
}

void death(B& b, const GameEvent&, Batch& batch) {
  const double t = batch.wait();
  // The scheduled calls hold the board by reference, so it must outlive them.
  b._at(t, [&b] { b._die(); });
  b._death_t0 = b.now + t + DEATH_FADE_AFTER;
  b._at(t + B::DEATH_BEAT, [&b] { b.died_shown.emit(); });
  batch.t += B::DEATH_BEAT;
}

void fight_won(B& b, const GameEvent&, Batch& batch) {
  b._screen_word("victory", batch.wait());
  batch.t += 0.4;
}

void debug_edit(B& b, const GameEvent& e, Batch& batch) {
  b._hud_at(batch.t, [](HudPort& h) { h.sync_all(); });
  const Array* changes = e.get("changes").if_array();
  // Changes that are missing or no array count as an empty list; the toast is requested either
  // way.
  b._toast(B::edit_toast(changes != nullptr ? *changes : Array{}), batch.t);
}

// The size is written out: a new row needs it raised, or the table does not compile. Both ways a
// chase can end share one handler.
constexpr std::array<KindRules, 10> RULES{{
    {"spawn", spawn},
    {"chase_start", chase_start},
    {"chase_lost", chase_end},
    {"chase_give_up", chase_end},
    {"archer_alert", archer_alert},
    {"shot", shot},
    {"kill", kill},
    {"death", death},
    {"fight_won", fight_won},
    {"debug_edit", debug_edit},
}};

}  // namespace

// The span points into a table of static lifetime, so callers may keep it.
std::span<const KindRules> arrival_rules() { return RULES; }

}  // namespace game
