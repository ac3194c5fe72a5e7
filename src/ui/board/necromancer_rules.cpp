// What the Necromancer's crypt schedules: his raise with the skeletons rising one after another, his escapes,
// his clock on the HUD, the summons that crumble or are culled, and what a slain summon leaves.
#include <array>

#include "core/rules/run.hpp"
#include "ui/board/art.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/rule_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

constexpr double POINTER_PULSE_AFTER = B::NECRO_APPEAR;
constexpr double CRUMBLE_GONE = 0.1;
constexpr double CRUMBLE_BEAT = 0.15;
constexpr double REWARD_BEAT = 0.3;

// His cell as shown, else where the run has him, else the hero's.
Point boss_cell(const B& b, int64_t id) {
  if (const auto view = b.enemies.find(id); view != b.enemies.end()) return view->second.cell;
  const Enemy* body = b.run() != nullptr ? b.run()->enemy_by_id(id) : nullptr;
  return body != nullptr ? body->at : b.hero.cell;
}

void necro_raise(B& b, const GameEvent& e, Batch& batch) {
  const double r = batch.settled();
  const int64_t id = e.get_int("id");
  ActorView& view = b._enemy_view(id, "necromancer", boss_cell(b, id));
  view.play_once("summon", b.now + r, Art::duration(Art::entry("actors.necromancer.summon")));
  b._sound_at(r, "elite_warn");
  batch.rise_t = r + B::NECRO_RISE_AT;
}

void teleport(B& b, const GameEvent& e, Batch& batch) {
  const double d = batch.settled();
  b._necro_teleport(e.get_int("id"), e.get_point("from"), e.get_point("to"), d);
  b._hud_at(d + POINTER_PULSE_AFTER, [](HudPort& h) { h.pulse_boss_pointer(); });
}

void necro_clock(B& b, const GameEvent& e, Batch& batch) {
  b._hud_at(batch.settled(), [left = e.get_int("left")](HudPort& h) { h.set_boss_clock(left); });
}

// A summon falls to dust: when he dies it holds the batch a moment, a cull does not.
void dust_summon(B& b, const GameEvent& e, Batch& batch, bool holds) {
  const double c = batch.settled();
  const int64_t id = e.get_int("id");
  b._fx_at("effects.poof", e.get_point("at"), c);
  remove_view_at(b, id, c + CRUMBLE_GONE);
  set_chase_at(b, id, false, c);
  b._sound_at(c, "crate_break");
  if (holds) batch.t = c + CRUMBLE_BEAT;
}

void summon_crumble(B& b, const GameEvent& e, Batch& batch) { dust_summon(b, e, batch, true); }

void necro_cull(B& b, const GameEvent& e, Batch& batch) { dust_summon(b, e, batch, false); }

void summon_reward(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.wait();
  if (e.get_text("what") == "potion") {
    b._appear_t[b.maze.idx(e.get_point("at"))] = b.now + t;
    return;
  }
  b._drop_pop(e, t);
  batch.dropping = true;
  batch.t += REWARD_BEAT;
}

constexpr std::array<KindRules, 7> RULES{{
    {"necro_raise", necro_raise},
    {"necro_vanish", teleport},
    {"necro_jump", teleport},
    {"necro_clock", necro_clock},
    {"summon_crumble", summon_crumble},
    {"necro_cull", necro_cull},
    {"summon_reward", summon_reward},
}};

}  // namespace

std::span<const KindRules> necromancer_rules() { return RULES; }

// Each raised skeleton rises a step after the one before, counted from his raise, and shows once risen.
void necro_spawn(BoardRenderer& b, const GameEvent& e, Batch& batch) {
  const double s = batch.rise_t >= 0.0 ? batch.rise_t : batch.settled();
  const Point at = e.get_point("at");
  ActorView& view = b._enemy_view(e.get_int("id"), e.get_text("enemy_kind"), at);
  view.appear_t = b.now + s + B::NECRO_RISE_SHOW;
  b._fx_at("effects.necro_summon", at, s);
  b._sound_at(s, "elite_tele");
  batch.rise_t = s + B::NECRO_RISE_STEP;
}

}  // namespace game
