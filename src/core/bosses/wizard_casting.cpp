// The Wizard's casting cycle: resting, warning of a fair pattern, blasting it, and the combo that may follow.
#include <fmt/format.h>
#include <algorithm>
#include <span>
#include <string>

#include "base/error_log.hpp"
#include "core/bosses/wizard.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/duel.hpp"
#include "core/rules/events/wizard_events.hpp"
#include "core/rules/fsm.hpp"
#include "core/rules/run.hpp"

namespace game {
namespace {

// Built once, on first use. DEAD has no row, so no move out of it is allowed. COMBO_WARN has no
// way to DORMANT because only an arena wizard casts a combo, and only a room wizard goes dormant.
const Fsm& cadence_checker() {
  static const Fsm checker({Wizard::CADENCE_NAMES.begin(), Wizard::CADENCE_NAMES.end()},
                           {
                               {Wizard::DORMANT, {Wizard::REST, Wizard::DEAD}},
                               {Wizard::REST, {Wizard::WARN, Wizard::DORMANT, Wizard::DEAD}},
                               {Wizard::WARN, {Wizard::REST, Wizard::COMBO_WARN, Wizard::DORMANT, Wizard::DEAD}},
                               {Wizard::COMBO_WARN, {Wizard::REST, Wizard::DEAD}},
                           },
                           Wizard::REST);
  return checker;
}

bool holds(const std::vector<Point>& cells, Point cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

int32_t Wizard::_live_cadence() const {
  if (mode == ROOM && !engaged) return DORMANT;
  if (phase == PHASE_WARN) return combo ? COMBO_WARN : WARN;
  return REST;
}

int32_t Wizard::cadence() const { return hp <= 0 ? DEAD : _live_cadence(); }

void Wizard::_set_phase(int32_t target, std::string_view reason) {
  // Both ways to death set hp to 0 before they come here, so cadence() would already answer DEAD.
  // The live cadence gives the state the wizard is really leaving, and that is what the table must
  // check.
  const int32_t from = target == DEAD ? _live_cadence() : cadence();
  const Fsm& checker = cadence_checker();
  if (!checker.allows(from, target)) {
    ErrorLog::report(fmt::format("Wizard {}: cadence {} -> {} is not allowed ({})", enemy_id, checker.name_of(from),
                                 checker.name_of(target), reason));
  }
  switch (target) {
    case DORMANT:
      engaged = false;
      phase = PHASE_REST;
      break;
    case REST:
      // The combo flag is left as it was; _live_cadence reads it only during a warning, and the
      // next warning sets it afresh.
      phase = PHASE_REST;
      if (mode == ROOM) engaged = true;
      break;
    case WARN:
    case COMBO_WARN:
      phase = PHASE_WARN;
      combo = target == COMBO_WARN;
      break;
    default:
      phase = PHASE_REST;
  }
}

void Wizard::_decide(const Run& run, std::string_view choice, std::string_view reason, Array rejected) const {
  if (!run.trace) return;
  const Enemy* body = enemy(run);
  const std::string actor = body ? body->trace_name() : fmt::format("wizard:{}", enemy_id);
  run.trace->decide(actor, choice, reason, std::move(rejected));
}

// A room wizard first settles whether the hero is inside, which can put it to sleep or wake it.
// Then one count of wait is spent: a warning that runs out blasts, a rest that runs out casts.
bool Wizard::act(Run& run, Array& events) {
  if (run.over) return false;
  const Enemy* body = enemy(run);
  if (!body) return false;
  if (mode == ROOM) {
    if (!hero_inside(run)) {
      if (engaged) {
        // Read before _set_phase, which puts phase back to rest and would lose the answer.
        const bool was_warning = phase == PHASE_WARN;
        _set_phase(DORMANT, "hero_left");
        wait = FIRST_REST;
        cells.clear();
        combo = false;
        events.push_back(elite_calm_event(enemy_id, was_warning));
        _decide(run, "calm", "hero_left");
      }
      return false;
    }
    if (!engaged) {
      // Waking does not end the turn. With wait at FIRST_REST (2), the entering turn brings it to
      // 1, and the first cast comes on the next turn the hero is still inside.
      _set_phase(REST, "hero_entered");
      events.push_back(elite_wake_event(enemy_id, body->at));
      _decide(run, "wake", "hero_entered");
    }
  }
  if (phase == PHASE_WARN) {
    // A warning starts with wait at 2: the next turn brings it to 1 and shows the warning again,
    // the turn after brings it to 0 and blasts.
    if (--wait > 0) {
      events.push_back(elite_warn_event(enemy_id, pattern, cells, wait, combo));
      return false;
    }
    const bool was_combo = combo;
    if (_blast(run, events)) return true;
    // The name passed is a view of the pattern field, which a combo overwrites, so _after_blast
    // must finish with it before it starts the new warning.
    _after_blast(run, events, pattern, was_combo);
    return false;
  }
  if (--wait > 0) return false;
  _cast(run, events);
  return false;
}

bool Wizard::_blast(Run& run, Array& events) {
  // The body may have teleported since the warning, so the cell it stands on now is spared too.
  // The clear after the move makes sure that cells is empty, whatever the move left in it.
  const std::vector<Point> hit = _spared(run, std::move(cells));
  cells.clear();
  events.push_back(elite_blast_event(enemy_id, pattern, hit));
  for (Point cell : hit) {
    const Thing* thing = run.thing_at(cell);
    // Crates are the only things a blast destroys; rubble on a marked cell stays.
    if (!thing || thing->kind != Thing::CRATE) continue;
    run.things.erase(run.maze.idx(cell));
    events.push_back(crate_destroyed_event(cell));
  }
  if (!holds(hit, run.hero.at)) return false;
  HeroHit harm = Duel::damage_hero(run.hero, DAMAGE, false, "elite", enemy_id);
  for (Value& event : harm.events) events.push_back(std::move(event));
  return harm.dead;
}

void Wizard::_after_blast(Run& run, Array& events, std::string_view blasted, bool was_combo) {
  const std::string_view inverse = inverse_of(blasted);
  std::string_view reason = "after_blast";
  Array rejected;
  // For example, an arena wizard at life 2 that blasted "checker" tries "inv_checker", while after
  // "x", which has no pair in INVERSE, it would rest. The was_combo test ends the chain after one
  // inverse, since each half of a pair leads back to the other.
  if (mode == ARENA && !was_combo && hp <= COMBO_HP && !inverse.empty() && !run.is_tutorial()) {
    std::vector<Point> marked = _spared(run, marks(run, inverse));
    if (escapable(run, marked)) {
      const std::string name(inverse);
      _start_warning(run, events, name, std::move(marked), true);
      _decide(run, name, "combo_inverse");
      return;
    }
    reason = "combo_unfair";
    rejected.emplace_back(fmt::format("{}/unfair", inverse));
  }
  _set_phase(REST, reason);
  // One turn of rest: the next act brings wait to 0 and casts.
  wait = REST_TURNS;
  _decide(run, "rest", reason, std::move(rejected));
}

void Wizard::_cast(Run& run, Array& events) {
  const std::span<const std::string_view> table = mode == SUMMON ? std::span<const std::string_view>(SUMMON_PATTERNS)
                                                                 : std::span<const std::string_view>(PATTERN_NAMES);
  const std::vector<Point> unsafe = blast_lanes(run);
  Array options;
  std::vector<std::vector<Point>> marked;
  Array refused;
  for (std::string_view name : table) {
    // After a combo, last holds the inverse, so the pattern that began the combo may be offered
    // again at once.
    if (name == last) {
      refused.emplace_back(fmt::format("{}/last", name));
      continue;
    }
    std::vector<Point> spared = _spared(run, marks(run, name));
    if (!escapable(run, spared, unsafe)) {
      refused.emplace_back(fmt::format("{}/unfair", name));
      continue;
    }
    options.emplace_back(name);
    // options and marked grow together, so the index picked from one finds the cells in the other.
    marked.push_back(std::move(spared));
  }
  if (options.empty()) {
    // Tried again on the next turn.
    wait = 1;
    _decide(run, "rest", "no_fair_pattern", std::move(refused));
    return;
  }
  const size_t chosen = static_cast<size_t>(run.pick("elite_pattern", options));
  const std::string name = options[chosen].as_text();
  _decide(run, name, "random", std::move(refused));
  _start_warning(run, events, name, std::move(marked[chosen]), false);
}

void Wizard::_start_warning(Run&, Array& events, std::string_view name, std::vector<Point> marked, bool as_combo) {
  // This must come before the event, which reads combo. A combo arrives here with phase still on
  // warn, because the table allows WARN to COMBO_WARN but not REST to COMBO_WARN.
  _set_phase(as_combo ? COMBO_WARN : WARN, name);
  wait = WARN_TURNS;
  pattern = name;
  last = name;
  cells = std::move(marked);
  events.push_back(elite_warn_event(enemy_id, pattern, cells, wait, combo));
}

}  // namespace game
