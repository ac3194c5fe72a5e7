// What a duel schedules at reading pace: its start with the zoom, the enemy's wind-ups with their bang marks, the
// challenges and their results, locks, blows, dodges and its end, which keeps the zoom when more is to come.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ui/board/art.hpp"
#include "ui/board/batch.hpp"
#include "ui/board/board_renderer.hpp"
#include "ui/board/board_steps.hpp"
#include "ui/play/hud_port.hpp"

namespace game {

namespace {

using B = BoardRenderer;

// A drawn lock also starts its spring back this long after the clash.
constexpr double LEAN = 0.16;
constexpr float WINDUP_LEAN = 3.0f;
// The mark outlasts the wind-up's own time by 0.08, so it is still up for a moment after the batch
// has moved on.
constexpr double WINDUP_BANG = B::WINDUP + 0.08;
constexpr double BLOW_BEAT = 0.08;
constexpr float LUNGE = 8.0f;
constexpr double HIT_BEAT = 0.3;
constexpr double DODGE_TIME = 0.2;
constexpr double DODGE_BEAT = 0.3;
constexpr float SIDESTEP = 5.0f;
constexpr float HOP = 6.0f;
constexpr float LOCK_CLASH = 6.0f;
constexpr float LOCK_SPRING = 4.0f;
constexpr double LOCK_BEAT = 0.2;
constexpr double ENEMY_CRIT_BEAT = 0.3;
constexpr double HERO_CRIT_BEAT = 0.12;
constexpr double SKILL_BEAT = 0.1;

// The bang mark over the duel enemy's pips from the delay, in the colour of the event's grade.
void bang(B& b, const GameEvent& e, double t, double hold) {
  // Grades outside 0 to 2 go to the nearest end: 5 shows as 2, -1 as 0.
  const auto grade = static_cast<int32_t>(std::clamp<int64_t>(e.get_int("grade"), 0, 2));
  // b.now is read when the step runs, so the hold counts from that moment and not from the
  // scheduling.
  b._at(t, [&b, hold, grade] {
    b.bang_t0 = b.now;
    b.bang_until = b.now + hold;
    b.bang_grade = grade;
  });
}

// The side that strikes: the hero for "player", else the enemy's view, which may be missing.
ActorView* striker(B& b, const GameEvent& e) {
  return e.get_text("by") == "player" ? &b.hero : b._view_of(e.get_int("id"));
}

// Cells and pips are captured by value because the step runs later; it looks up nothing through
// the view pointer. A missing view still starts the duel, with no enemy cell.
void duel_start(B& b, const GameEvent& e, Batch& batch) {
  batch.wait();
  const int64_t id = e.get_int("id");
  ActorView* view = b._view_of(id);
  // In the necromancer's fight the duel does not start before the enemy has appeared. appear_t is
  // on the renderer's clock and batch.t counts from b.now, hence the subtraction: with now 10,
  // appear_t 10.8 and batch.t 0.5, it starts at 0.8.
  if (view != nullptr && b._necro_fight()) batch.t = std::max(batch.t, view->appear_t - b.now);
  const std::optional<Point> enemy_cell = view != nullptr ? std::optional<Point>(view->cell) : std::nullopt;
  b._at(batch.t, [&b, id, hero_cell = b.hero.cell, enemy_cell, pips = e.get("pips")] {
    b._start_duel(id, hero_cell, enemy_cell, pips);
  });
  // Later events wait for the whole alert animation and its hold.
  batch.t += Art::duration(Art::entry("hud.combat_alert")) + B::ALERT_HOLD;
}

void windup(B& b, const GameEvent& e, Batch& batch) {
  // A said_t of zero or more keeps the wind-up back until B::CLASH_READ after it. Setting it to -1
  // uses it up, so the next wind-up does not wait on the same moment again.
  if (batch.said_t >= 0.0) {
    batch.t = std::max(batch.t, batch.said_t + B::CLASH_READ);
    batch.said_t = -1.0;
  }
  // Without a view only the lean is left out; the mark and the time still pass.
  if (ActorView* view = b._view_of(e.get_int("id"))) {
    view->motion(px_along(cells_between(view->cell, b.hero.cell), WINDUP_LEAN), b.now + batch.t, LEAN);
  }
  bang(b, e, batch.t, WINDUP_BANG);
  batch.t += B::WINDUP;
}

// Adds no time to the batch: the HUD, the mark and the focus all change at the current moment.
void qte(B& b, const GameEvent& e, Batch& batch) {
  const std::string slot = e.get_text("slot");
  if (slot == "skill" || slot == "boss_skill") b._hud_at(batch.t, [](HudPort& h) { h.sync_skill(); });
  const std::string kind = e.get_text("qte");
  if (kind == "parry") bang(b, e, batch.t, B::BANG_HOLD);
  // An event without a slot is looked up as a hazard.
  if (kind == "tell" && B::_tell_dims(e.get_text("slot", "hazard"))) {
    b._at(batch.t, [&b] { b._focus_tell(true); });
  }
}

// The Warden's edge tell read too slowly drops the hero into the hole and back onto the rim.
void edge_fall(B& b, Batch& batch) {
  // The fall is scheduled before its own result event is reached, so that event is looked up
  // ahead. No result, or one without an outcome, counts as clean.
  const GameEvent* result = batch.next_of("edge_result");
  if (result == nullptr || result->get_text("outcome", "clean") == "clean") return;
  const auto [drop, climb] = b._wd_edge_fall(result->get_point("at"), b.hero.cell, batch.settled());
  // Both values are already times within the batch, so batch.t is set and not added to. arrive is
  // only ever raised, to leave room for the glide after the climb.
  batch.t = drop;
  batch.climb_t = climb;
  batch.arrive = std::max(batch.arrive, climb + B::GLIDE);
}

void qte_result(B& b, const GameEvent& e, Batch& batch) {
  // When a duel follows in the same batch the focus is left as it is, so it does not drop just
  // before the duel starts.
  if (!batch.comes_later("duel_start")) b._at(batch.t, [&b] { b._focus_tell(false); });
  if (e.get_text("slot") == "boss_edge") edge_fall(b, batch);
}

void tell_dodge(B& b, const GameEvent&, Batch& batch) {
  b.hero.motion({0.0f, -HOP}, b.now + batch.t, DODGE_TIME);
  b._sound_at(batch.t, "dodge");
  batch.t += DODGE_BEAT;
}

void lock(B& b, const GameEvent& e, Batch& batch) {
  const double t = batch.t;
  const bool draw = e.get_text("outcome") == "draw";
  if (ActorView* view = b._view_of(e.get_int("id"))) {
    // u points from the hero to the enemy, so the opposite signs send the two towards each other
    // and, on a draw, apart again. From t = 1 the clash starts at 1.00, the spring at 1.16, and
    // the batch moves on to 1.20.
    const Point u = cells_between(b.hero.cell, view->cell);
    b.hero.motion(px_along(u, LOCK_CLASH), b.now + t, LEAN);
    view->motion(px_along(u, -LOCK_CLASH), b.now + t, LEAN);
    if (draw) {
      b.hero.motion(px_along(u, -LOCK_SPRING), b.now + t + LEAN, LEAN);
      view->motion(px_along(u, LOCK_SPRING), b.now + t + LEAN, LEAN);
    }
  }
  b._sound_at(t, draw ? "dodge" : "critical_flash");
  b._shake(t, 0.15, 1.0f);
  batch.t += LOCK_BEAT;
}

// An attack or a counter: the striker lunges at the other side when both are shown.
void blow(B& b, const GameEvent& e, Batch& batch) {
  ActorView* from = striker(b, e);
  ActorView* to = e.get_text("by") == "player" ? b._view_of(e.get_int("id")) : &b.hero;
  if (from != nullptr && to != nullptr)
    from->motion(px_along(cells_between(from->cell, to->cell), LUNGE), b.now + batch.t, LEAN);
  // The beat is half of LEAN, so the next event starts while the lunge is still under way. It
  // passes even when one side has no view.
  batch.t += BLOW_BEAT;
}

void crit(B& b, const GameEvent& e, Batch& batch) {
  // The effect sits on the striker's cell, not on the struck side's.
  if (const ActorView* from = striker(b, e)) b._fx_at("effects.critical", from->cell, batch.t);
  b._sound_at(batch.t, "critical_flash");
  batch.t += e.get_text("by") == "enemy" ? ENEMY_CRIT_BEAT : HERO_CRIT_BEAT;
}

void skill(B& b, const GameEvent& e, Batch& batch) {
  // A skill without damage shows no slash, sound or shake, but still refreshes the HUD and takes
  // its beat.
  if (e.get_int("damage") > 0) {
    b._fx_at("effects.big_slash", b._enemy_cell(e.get_int("id")), batch.t);
    b._sound_at(batch.t, "fighter_skill");
    b._shake(batch.t, 0.2, 2.0f);
  }
  b._hud_at(batch.t, [](HudPort& h) { h.sync_skill(); });
  batch.t += SKILL_BEAT;
}

void dodge(B& b, const GameEvent& e, Batch& batch) {
  const bool hero_dodges = e.get_text("target") == "player";
  // When the hero dodges, the enemy is the event's source, or the current duel's enemy if none is
  // given. Otherwise the enemy named by id is the dodger.
  const int64_t enemy = hero_dodges ? e.get_int("source_id", b.duel_id) : e.get_int("id");
  ActorView* dodger = hero_dodges ? &b.hero : b._view_of(enemy);
  if (dodger != nullptr) {
    // The step goes across the line between the two: with the hero at (3, 5) and the enemy at (4,
    // 5) the rows match, so the dodger moves along y.
    const bool same_row = b.hero.cell.y == b._enemy_cell(enemy).y;
    dodger->motion(same_row ? Vec2{0.0f, SIDESTEP} : Vec2{SIDESTEP, 0.0f}, b.now + batch.t, DODGE_TIME);
  }
  b._sound_at(batch.t, "dodge");
  batch.t += DODGE_BEAT;
}

void hit(B& b, const GameEvent& e, Batch& batch) {
  b._hit(e, batch.t);
  batch.t += HIT_BEAT;
}

void duel_end(B& b, const GameEvent&, Batch& batch) {
  // Worked out now, while the batch is at hand; the step takes only the answer with it.
  const bool held = batch.holds("death") || batch.comes_later("duel_start");
  b._at(batch.t, [&b, held] { b._end_duel(!held); });
}

// Attack and counter share one function. The array size must grow with each new row: too many rows
// do not compile, too few leave blank ones at the end.
constexpr std::array<KindRules, 13> RULES{{
    {"duel_start", duel_start},
    {"windup", windup},
    {"qte", qte},
    {"qte_result", qte_result},
    {"tell_dodge", tell_dodge},
    {"lock", lock},
    {"attack", blow},
    {"counter", blow},
    {"crit", crit},
    {"skill", skill},
    {"dodge", dodge},
    {"hit", hit},
    {"duel_end", duel_end},
}};

}  // namespace

std::span<const KindRules> duel_rules() { return RULES; }

}  // namespace game
