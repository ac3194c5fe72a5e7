/*
 * Turns start settings into a playable run, answers the questions that depend on its mode, and
 * ends a won run. The constructor settles the mode first, since the boss and the depth limit
 * follow from it, and builds the first floor last. Numbers out of range are clamped and unknown
 * names fall back to a default. Both endings set the outcome flags and append their event before
 * closing an attached trace.
 */
#include "core/rules/run.hpp"

#include <algorithm>

#include "base/json_readers.hpp"
#include "core/floors/maze_generator.hpp"
#include "core/rules/events/ending_events.hpp"

namespace game {

namespace {

template <size_t N>
bool is_one_of(std::string_view text, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), text) != names.end();
}

StatSet start_stats_of(const Dict& stats) {
  return stats.empty() ? Attributes::resolve({}) : Attributes::clean_stats(stats);
}

}  // namespace

// Members initialise in declaration order, so stats must stay declared before hero, which is built
// from it.
Run::Run(int64_t seed, bool rooms, std::vector<FloorData> floors, std::string chain_id, int64_t start_floor,
         bool interiors, const Dict& stats_arg, const Dict& fight, std::string_view mode_arg, std::string_view boss)
    : stats(start_stats_of(stats_arg)), hero(stats) {
  const std::string foe = read_text(fight.get("foe")).value_or("");
  // A foe given together with authored floors is ignored, and the run becomes a tutorial.
  if (is_one_of(foe, FIGHT_FOES) && floors.empty()) {
    fight_foe = foe;
    const int64_t phase = read_int(fight.get("phase")).value_or(1);
    fight_phase = foe == "wizard" ? 1 : std::clamp<int64_t>(phase, 1, 3);
  }
  if (is_fight()) {
    mode = "fight";
  } else if (!floors.empty()) {
    mode = "tutorial";
  } else if (mode_arg == "adventure" || mode_arg == "endless") {
    mode = mode_arg;
  }
  rooms_on = rooms;
  interiors_on = interiors;
  start_stats = stats;
  seed_value = MazeGenerator::resolve_seed(seed);
  dice = Rng(seed_value);
  if (is_adventure()) adv_boss = is_one_of(boss, BOSS_FOES) ? std::string(boss) : draw_adv_boss(seed_value);
  tutorial = std::move(floors);
  tutorial_id = std::move(chain_id);
  // total_floors counts the tutorial field, so the floors must be moved in before this clamp.
  if (is_tutorial()) {
    depth = std::clamp<int64_t>(start_floor, 1, total_floors());
  } else if (is_adventure()) {
    depth = std::clamp<int64_t>(start_floor, 1, ADV_FLOORS);
  } else {
    depth = std::clamp<int64_t>(start_floor, 1, MAX_START_FLOOR);
  }
  first_floor = depth;
  build_floor();
}

std::string Run::draw_adv_boss(int64_t seed) {
  // Playable depths start at 1, so 0 keeps this draw apart from the floors' own seeds, and dice is
  // not advanced.
  Rng boss_rng(floor_seed(seed, 0));
  const int64_t index = boss_rng.range(0, static_cast<int64_t>(BOSS_FOES.size()) - 1);
  return std::string(BOSS_FOES[static_cast<size_t>(index)]);
}

QteSlots Run::default_qte_slots() {
  QteSlots slots;
  for (const QteSlotValues& slot : QTE_SLOT_VALUES) slots.set(std::string(slot.slot), slot.values.front());
  return slots;
}

// A value counts only in its own slot: {"attack": "lock"} keeps "swing", since only "skill" allows
// "lock". Other keys are dropped.
QteSlots Run::clean_qte_slots(const Value& value) {
  QteSlots slots = default_qte_slots();
  const Dict* given = value.if_dict();
  if (!given) return slots;
  for (const QteSlotValues& slot : QTE_SLOT_VALUES) {
    const std::optional<std::string> chosen = read_text(given->get(slot.slot));
    if (chosen && std::find(slot.values.begin(), slot.values.end(), *chosen) != slot.values.end()) {
      slots.set(std::string(slot.slot), *chosen);
    }
  }
  return slots;
}

bool Run::qte_slots_custom(const Value& value) { return clean_qte_slots(value) != default_qte_slots(); }

// With ELITE_EVERY at 4, 2 floors stay 2 and 3 become 4. tutorial_has_elite must keep the same
// threshold.
int64_t Run::tutorial_total(int64_t n) { return n >= ELITE_EVERY - 1 ? n + 1 : n; }

bool Run::tutorial_has_elite() const { return static_cast<int64_t>(tutorial.size()) >= ELITE_EVERY - 1; }

int64_t Run::total_floors() const { return tutorial_total(static_cast<int64_t>(tutorial.size())); }

bool Run::on_last_floor() const {
  if (is_adventure()) return depth >= ADV_FLOORS;
  if (is_tutorial()) return depth >= total_floors();
  return false;
}

int64_t Run::foe_depth() const { return is_tutorial() ? 1 : depth; }

// The lab's grade outranks the tutorial's; 5 is capped to 2, and a negative one forces nothing.
int64_t Run::forced_enemy_grade() const {
  if (lab && lab_enemy_grade >= 0) return std::min<int64_t>(lab_enemy_grade, 2);
  if (is_tutorial()) return 0;
  return -1;
}

// Tests the same conditions in the same order as forced_enemy_grade, so that the reason matches
// the grade.
std::string Run::forced_grade_reason() const {
  if (lab && lab_enemy_grade >= 0) return "lab_forced";
  if (is_tutorial()) return "tutorial_forced";
  return "profile";
}

int64_t Run::focus_enemy_id() const {
  if (in_duel()) return duel_enemy_id;
  if (boss && qte_pending() && qte_data.get_text("slot").starts_with(BOSS_SLOT_PREFIX)) return boss->enemy_id;
  return NO_ENEMY;
}

void Run::end_adventure(Array& events) {
  // fsm_mode reads over without cleared as DEAD, so a win needs both.
  over = true;
  cleared = true;
  events.push_back(adventure_won_event(adv_boss));
  if (trace) trace_end("clear");
}

void Run::end_fight(Array& events) {
  over = true;
  cleared = true;
  events.push_back(fight_won_event(fight_foe, fight_phase));
  if (trace) trace_end("clear");
}

}  // namespace game
