/*
 * Plays a record again. fresh_run builds the run and puts the start settings on it, apply turns
 * one letter into one action, and lab_due performs the respawns noted for a step. rebuild drives
 * them in a fixed order, respawns of a step before its letter, and compares the final state hash
 * with the saved one. Changing that order or an action behind a letter makes existing records
 * diverge.
 */
#include <array>

#include "base/json_readers.hpp"
#include "core/replay/replay.hpp"

namespace game {

namespace {

std::unique_ptr<Run> run_of(const ReplayRecord& record, int64_t seed) {
  const int64_t first_floor = read_int(record.get("first_floor")).value_or(1);
  const StatSet stats = Replay::stats_of(record);
  if (Replay::is_tutorial(record)) {
    std::vector<FloorData> floors = Replay::floors_of(record);
    if (floors.empty()) return nullptr;
    return std::make_unique<Run>(seed, false, std::move(floors), record.get("tutorial").as_text(), first_floor, true,
                                 stats);
  }
  // A missing "rooms" means off and a missing "interiors" means on. The empty floor list marks a
  // run that is not built from stored floors.
  return std::make_unique<Run>(seed, read_bool(record.get("rooms")).value_or(false), std::vector<FloorData>{}, "",
                               first_floor, read_bool(record.get("interiors")).value_or(true), stats,
                               Replay::fight_of(record), Replay::mode_of(record), record.get("adv_boss").as_text());
}

// The letters in the order apply tests them, each with its action.
struct LetterAction {
  std::string_view letters;
  // The number is the letter's place within letters, so '2' in QTE_DIGITS calls act("qte", 2).
  Array (*action)(Run&, int64_t);
};

// The first entry that contains the letter wins, so a letter in two entries would never reach the
// later one. Reordering the letters inside an entry changes the index its action gets.
constexpr std::array<LetterAction, 9> LETTER_ACTIONS = {{
      {MOVE_LETTERS, [](Run& run, int64_t i) { return run.move(i); }},
      {THROW_LETTERS, [](Run& run, int64_t i) { return run.throw_rock(i); }},
      {SWAP_LETTERS, [](Run& run, int64_t i) { return run.swap(i); }},
      {EDIT_LETTER, [](Run& run, int64_t) { return run.replay_edit(); }},
      {Replay::QTE_DIGITS, [](Run& run, int64_t i) { return run.act("qte", i); }},
      {ATTACK_LETTER, [](Run& run, int64_t) { return run.attack(); }},
      {SKILL_LETTER, [](Run& run, int64_t) { return run.skill(); }},
      {ITEM_LETTER, [](Run& run, int64_t) { return run.use_item(); }},
      {CYCLE_LETTER, [](Run& run, int64_t) { return run.cycle_item(); }},
}};

}  // namespace

std::unique_ptr<Run> Replay::fresh_run(const ReplayRecord& record) {
  const std::optional<int64_t> seed = seed_of(record);
  if (!seed) return nullptr;
  std::unique_ptr<Run> run = run_of(record, *seed);
  if (!run) return nullptr;
  run->hero.immortal = read_bool(record.get("immortal")).value_or(false);
  run->hero.infinite_skill = read_bool(record.get("infinite_skill")).value_or(false);
  run->qte_slots = Run::clean_qte_slots(record.get("qte"));
  // An edit letter calls replay_edit with no data of its own, so the plan must be on the run
  // before the first letter.
  run->edit_plan = edits_of(record);
  if (const Dict* lab = read_dict(record.get("lab"))) {
    run->lab = true;
    run->lab_enemy_grade = read_int(lab->get("enemy_grade")).value_or(-1);
  }
  return run;
}

Array Replay::apply(Run& run, std::string_view letter) {
  if (letter.size() == 1) {
    for (const LetterAction& entry : LETTER_ACTIONS) {
      if (const size_t at = entry.letters.find(letter.front()); at != std::string_view::npos) {
        return entry.action(run, static_cast<int64_t>(at));
      }
    }
  }
  // Reached for an unknown letter and for text that is not exactly one character, the empty text
  // included.
  return {Turn::reject(letter, "unknown")};
}

Array Replay::lab_due(Run& run, const ReplayRecord& record, int64_t step) {
  const Dict* lab = read_dict(record.get("lab"));
  if (!run.lab || !lab) return {};
  const Array* respawns = read_array(lab->get("respawns"));
  if (!respawns) return {};
  Array events;
  for (const Value& item : *respawns) {
    const Dict* entry = read_dict(item);
    // An entry without a readable step counts as -1 and so never matches a step from rebuild,
    // which starts at 0. Malformed entries are skipped and the rest still run.
    if (!entry || read_int(entry->get("step")).value_or(-1) != step) continue;
    const Array* at = read_array(entry->get("at"));
    if (!at || at->size() != 2) continue;
    const std::optional<int32_t> x = read_int32((*at)[0]);
    const std::optional<int32_t> y = read_int32((*at)[1]);
    if (!x || !y) continue;
    for (Value& event : run.lab_respawn(read_int32(entry->get("kind")).value_or(0), {*x, *y})) {
      events.push_back(std::move(event));
    }
  }
  return events;
}

Rebuilt Replay::rebuild(const ReplayRecord& record, int64_t upto, Trace* trace) {
  Rebuilt rebuilt{fresh_run(record), std::nullopt};
  if (!rebuilt.run) return rebuilt;
  Run& run = *rebuilt.run;
  // Starts after fresh_run, so the building of the first floor is not in the trace.
  if (trace) run.start_trace(*trace);
  const std::string letters = record.get("inputs").as_text();
  const int64_t total = static_cast<int64_t>(letters.size());
  const int64_t count = upto < 0 ? total : std::min(upto, total);
  for (int64_t i = 0; i < count; ++i) {
    lab_due(run, record, i);
    apply(run, std::string_view(letters).substr(static_cast<size_t>(i), 1));
  }
  // Respawns made after the last letter carry the step equal to the letter count. A partial rerun
  // stops before the respawns of its next step: with upto 5 of 10 letters, steps 0 to 4 are done,
  // and a caller going on must run lab_due for step 5 first.
  if (count == total) lab_due(run, record, total);
  if (trace) run.end_trace();
  // The saved hash describes the state after the last letter, so a shorter rerun has nothing to
  // compare; an upto at or beyond the total counts as full.
  if (count == total) {
    if (const std::optional<int64_t> saved = read_int(record.get("state_hash"))) {
      rebuilt.diverged = static_cast<int64_t>(run.state_hash()) != *saved;
    }
  }
  return rebuilt;
}

}  // namespace game
