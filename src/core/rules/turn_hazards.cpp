// Hazards: falls, spike traps and their tells, wall-trap volleys and the lab's re-arming.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/bosses/warden.hpp"
#include "core/floors/cracks.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {
namespace {

// Handles what the floor and walls do to the hero. A fall or a Warden's edge stores a tell in
// run.pending_qte and run.qte_data and the action stops there; once graded, _resolve_tell carries
// on the move and _resolve_edge the Warden's fight, unless the damage was deadly. Wall traps ask
// for no answer: _wall_traps_act warns or fires by the parity of run.floor_turn. Deadly hits go
// through _die.
constexpr std::string_view WALL_TRAPS = "wall_traps";

// run.pick answers with an index into these options, so their order is what makes the drawn number
// a direction.
Array dir_options() {
  Array options;
  for (std::string_view name : Turn::DIR_NAMES) options.emplace_back(name);
  return options;
}

// A point as the trace writes cells.
Array cell_pair(Point cell) { return Array{cell.x, cell.y}; }

void add_all(Array& events, const Array& more) { events.insert(events.end(), more.begin(), more.end()); }

// Records the hero's health at the moment of the call, so it has to come after the damage.
void close_tell(Run& run, int64_t grade, bool dodged) {
  if (run.trace) run.trace->close_kind("tell", {{"read", grade}, {"dodged", dodged}, {"hp", run.hero.hp()}});
}

// The Necromancer drives the wall traps of his crypt with a clock of his own.
bool necromancer_fight(const Run& run) { return run.boss && run.boss->foe() == "necromancer"; }

}  // namespace

void Turn::_fall(Run& run, Array& events, Point crack, Point from, int32_t dir) {
  // Worked out before the crack becomes a hole and while the hero still stands at his old cell.
  const Point to = Cracks::landing(run, crack, from, dir);
  events.emplace_back(fall_event(from, crack, to, dir));
  if (Thing* thing = run.thing_at(crack)) thing->kind = Thing::HOLE;
  events.emplace_back(hole_break_event(crack));
  run.hero.at = to;
  run.steps += 1;
  if (run.trace) run.trace_room();
  // The stored stage makes the move go on with the enemies' actions after the grade, and then with
  // whatever lies on the landing cell.
  _pend_tell(run, events, crack, "fall", MOVE_ENEMIES);
}

void Turn::_pend_tell(Run& run, Array& events, Point cell, std::string_view source, int64_t stage) {
  if (run.trace) run.trace->span_open("tell", {{"source", source}, {"at", cell_pair(cell)}});
  const Array options = dir_options();
  std::array<int32_t, Duel::TELL_BEATS> dirs{};
  // Each beat is drawn on its own, so directions may repeat. The same array goes into the stored
  // data and the event, which keeps the two in step.
  for (int32_t& dir : dirs) dir = static_cast<int32_t>(run.pick("tell_dir", options));
  run.refresh_fog();
  run.qte_data = pending_hazard(stage, source, cell, array_of<int32_t>(dirs));
  run.pending_qte = std::string(Duel::QTE_TELL);
  events.emplace_back(tell_qte_event(dirs, cell, source));
}

void Turn::_resolve_tell(Run& run, Array& events, const PendingQte& pending, int64_t grade) {
  const Point at = pending.get_point("at", run.hero.at);
  const std::string source = pending.get_text("source", "trap");
  // There is no partial credit: one beat short of TELL_BEATS takes the full damage.
  if (grade >= Duel::TELL_BEATS) {
    events.emplace_back(tell_dodge_event(at, source));
    close_tell(run, grade, true);
  } else {
    // A fall costs a fixed amount; other sources go by the run's env_dmg stat.
    const int64_t damage = source == "fall" ? Cracks::FALL_DAMAGE : run.stats.get_int("env_dmg");
    const HeroHit harm = Duel::damage_hero(run.hero, damage, false, source, 0);
    add_all(events, harm.events);
    close_tell(run, grade, false);
    if (harm.dead) {
      _die(run, events, source);
      run.refresh_fog();
      return;
    }
  }
  _move_from(run, events, pending.get_int("stage", MOVE_TAIL), pending.get_bool("moved", true));
}

void Turn::_pend_edge(Run& run, Array& events, Warden& warden) {
  const Point cell = warden.edge_at;
  // The cause is moved out and the cell reset, so the same edge is not pended a second time.
  const std::string cause = std::move(warden.edge_cause);
  warden.edge_at = Boss::NO_CELL;
  warden.edge_cause.clear();
  // Taken once, so that the edge event and its challenge carry the same tag.
  const std::string tag = _boss_tag(run);
  GameEvent edge = edge_event(warden.enemy_id, cell, run.hero.at, cause);
  set_boss_keys(edge, tag);
  events.push_back(std::move(edge));
  if (run.trace) run.trace->span_open("tell", {{"source", "edge"}, {"at", cell_pair(cell)}});
  const Array options = dir_options();
  std::array<int32_t, Duel::TELL_BEATS> dirs{};
  for (int32_t& dir : dirs) dir = static_cast<int32_t>(run.pick("tell_dir", options));
  run.qte_data = pending_edge(warden.enemy_id, cell, array_of<int32_t>(dirs), cause);
  run.pending_qte = std::string(Duel::QTE_TELL);
  GameEvent qte = edge_qte_event(warden.enemy_id, dirs, cell, cause);
  set_boss_keys(qte, tag);
  events.push_back(std::move(qte));
}

void Turn::_resolve_edge(Run& run, Array& events, const PendingQte& pending, int64_t grade) {
  Warden* warden = dynamic_cast<Warden*>(run.boss.get());
  if (!warden) return;
  const Point at = pending.get_point("at", run.hero.at);
  // Three results: reaching TELL_BEATS is "clean", exactly one short stays "slow" and costs turns
  // but no health, and anything lower is a "slip" that costs both.
  std::string_view outcome = "slow";
  bool dead = false;
  if (grade >= Duel::TELL_BEATS) {
    outcome = "clean";
    events.emplace_back(tell_dodge_event(at, "edge"));
  } else if (grade < Duel::TELL_BEATS - 1) {
    outcome = "slip";
    const HeroHit harm = Duel::damage_hero(run.hero, Warden::EDGE_DAMAGE, false, "edge", warden->enemy_id);
    add_all(events, harm.events);
    dead = harm.dead;
  }
  const int64_t lost = outcome == "clean" ? 0 : Warden::LOST_TURNS;
  close_tell(run, grade, outcome == "clean");
  GameEvent result = edge_result_event(warden->enemy_id, at, grade, outcome, lost);
  set_boss_keys(result, _boss_tag(run));
  events.push_back(std::move(result));
  if (dead) {
    _die(run, events, "edge");
    run.refresh_fog();
    return;
  }
  // Written even when it is 0, so a clean read leaves no older loss behind, and before
  // _warden_next takes over.
  warden->lost_turns = lost;
  _warden_next(run, events, *warden);
}

// Returns true only when a volley has left the run over. Odd floor turns warn and even ones fire:
// turn 3 shows the lanes, turn 4 shoots.
bool Turn::_wall_traps_act(Run& run, Array& events, bool grace) {
  if (run.over || run.traps.empty() || necromancer_fight(run)) return false;
  const bool in_duel = run.in_duel();
  if (run.floor_turn % 2 != 0) {
    if (in_duel) {
      if (run.trace) run.trace->decide(WALL_TRAPS, "hold", "in_duel");
      return false;
    }
    std::vector<std::vector<Point>> lanes;
    for (const WallTrap& trap : run.traps) lanes.push_back(trap.lane);
    events.emplace_back(lane_warn_event(lanes));
    if (run.trace) run.trace->decide(WALL_TRAPS, "warn", "rest_turn");
    return false;
  }
  // A held volley is dropped, not saved up: if turn 4 is held, turn 5 is a rest turn again and the
  // next fire can come on turn 6. Grace does not silence the warning on odd turns; only a duel
  // does.
  if (grace || in_duel) {
    if (run.trace) run.trace->decide(WALL_TRAPS, "hold", in_duel ? "in_duel" : "duel_grace", Array{"fire"});
    return false;
  }
  if (run.trace) run.trace->decide(WALL_TRAPS, "fire", "fire_turn");
  return fire_wall_traps(run, events);
}

// The loop goes on after a death, so the remaining traps still show their arrows but deal no more
// damage.
bool Turn::fire_wall_traps(Run& run, Array& events) {
  for (const WallTrap& trap : run.traps) {
    events.emplace_back(wall_arrow_event(trap.room, trap.dir, trap.lane));
    // One arrow per trap and volley, however long the hero lasts.
    if (run.over || !trap.in_lane(run.hero.at)) continue;
    const HeroHit harm = Duel::damage_hero(run.hero, WallTrap::DAMAGE, false, "wall_arrow", trap.room);
    add_all(events, harm.events);
    if (harm.dead) _die(run, events, "wall_arrow");
  }
  return run.over;
}

void Turn::rearm_hazards(Run& run, Array& events, bool traps_only) {
  const int32_t hero_cell = run.maze.idx(run.hero.at);
  for (auto& [index, thing] : run.things) {
    // The hero's own cell is left alone, so nothing is armed again beneath him.
    if (index == hero_cell) continue;
    if (thing.kind == Thing::TRAP && thing.sprung) {
      thing.sprung = false;
      events.emplace_back(rearm_event(thing.at, "trap"));
    } else if (!traps_only && thing.kind == Thing::HOLE) {
      thing.kind = Thing::CRACK;
      events.emplace_back(rearm_event(thing.at, "crack"));
    }
  }
}

void Turn::_lab_rearm(Run& run, Array& events) {
  if (run.lab) rearm_hazards(run, events, false);
}

}  // namespace game
