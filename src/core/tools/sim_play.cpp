/*
 * Plays whole runs with the bot and adds what happened to a tally. Each turn the bot picks an
 * action, the run performs it, and the events returned are sorted into per-floor counts; the end
 * of the run then settles its outcome. Every run builds its own bot, fallback generator and list
 * of duels, so runs played here share nothing but the tally they are given.
 */
#include <algorithm>
#include <utility>

#include "core/tools/sim_bot.hpp"
#include "core/tools/sim_options.hpp"
#include "core/tools/sim_tally.hpp"

namespace game {

namespace {

// The text under the key; empty when there is none.
std::string_view text_of(const Dict& event, std::string_view key) {
  // A value that is not text also reads as empty. The view points into the event, so it must not
  // outlive it.
  const Value* value = event.find(key);
  const std::string* held = value ? value->if_text() : nullptr;
  return held ? std::string_view(*held) : std::string_view();
}

bool is(const Dict& event, std::string_view key, std::string_view text) { return text_of(event, key) == text; }

// Only the first event is looked at, and an empty list counts as accepted.
bool refused(const Array& events) {
  const Dict* first = events.empty() ? nullptr : events.front().if_dict();
  return first && is(*first, "kind", "rejected");
}

// Returns the counter itself for the caller to add to. Traps, falls and edges share the Tell
// column.
int64_t& damage_by_source(const Dict& hit, SimTally::Floor& floor) {
  if (is(hit, "source", "enemy")) return floor.duel;
  if (is(hit, "source", "trap") || is(hit, "source", "fall") || is(hit, "source", "edge")) return floor.tell;
  return floor.other;
}

}  // namespace

// The floor passed in is the depth after the action, while the events may begin on a higher floor.
// One step back is taken for each descend: at depth 3 with one descend, counting starts on floor 2
// and moves to 3 when that event is reached.
void SimPlay::count(const Array& events, int64_t floor, std::vector<std::pair<int64_t, int64_t>>& duels_seen,
                    SimTally& tally) {
  for (const Value& value : events) {
    const Dict* event = value.if_dict();
    if (event && text_of(*event, "kind") == "descend") --floor;
  }
  for (const Value& value : events) {
    const Dict* event = value.if_dict();
    if (!event) continue;
    SimTally::Floor& counts = tally.floors[SimTally::slot(floor)];
    const std::string_view kind = text_of(*event, "kind");
    if (kind == "hit" && is(*event, "target", "player")) {
      const int64_t lost = event->get_int("lost");
      tally.damage += lost;
      damage_by_source(*event, counts) += lost;
    } else if ((kind == "attack" && is(*event, "by", "player")) || kind == "lock") {
      ++tally.exchanges;
    } else if (kind == "duel_start") {
      const std::pair<int64_t, int64_t> duel = {floor, event->get_int("id")};
      // The floor is part of the key, so a duel resumed on one floor counts once, while the same
      // id on another floor counts anew.
      if (std::find(duels_seen.begin(), duels_seen.end(), duel) == duels_seen.end()) {
        duels_seen.push_back(duel);
        ++counts.dueled;
      }
    } else if (kind == "qte" && is(*event, "qte", "tell")) {
      ++counts.tells;
    } else if (kind == "qte_result" && is(*event, "qte", "tell") && event->get_int("grade") >= 3) {
      ++counts.passed;
    } else if (kind == "descend") {
      floor = event->get_int("depth");
      ++tally.floors[SimTally::slot(floor)].entered;
    }
  }
}

// A refused action is replaced by one random move, whose events are returned even if it is refused
// too. This keeps the bot from repeating a refused choice forever.
Array SimPlay::perform(Run& run, const SimBot::Action& action, Rng& fallback) {
  Array events = run.act(action.name, action.arg);
  if (!refused(events)) return events;
  const int64_t dir = fallback.range(0, 3);
  return run.act("move", dir);
}

InputLetters SimPlay::play(const SimOptions& options, std::string_view mode, int64_t index, SimTally& tally) {
  const int64_t seed = options.run_seed(index);
  SimBot bot(mode, options.tell, options.lock, seed);
  Rng fallback(SimOptions::FALLBACK_SEED_OFFSET + seed);
  Run run(seed, true, {}, "", 1, true, options.stats(), {}, "adventure");
  run.hero.immortal = false;
  run.qte_slots = Run::default_qte_slots();
  if (mode == "off") {
    run.qte_slots.set("attack", "none");
    run.qte_slots.set("defend", "none");
  }
  // The starting floor is counted by hand, since count adds an entry only on a descend.
  ++tally.floors[SimTally::slot(run.depth)].entered;
  std::vector<std::pair<int64_t, int64_t>> duels_seen;
  // The cap limits the bot's turns; a turn with a fallback move still counts as one.
  for (int64_t action = 0; action < options.cap && !run.over; ++action) {
    const Array events = perform(run, bot.next(run), fallback);
    count(events, run.depth, duels_seen, tally);
  }
  ++tally.runs;
  ++tally.final_floors[SimTally::slot(run.depth)];
  // Both ends are included: first floor 1 and final depth 3 make 3 floors.
  tally.floors_played += run.depth - run.first_floor + 1;
  // Cleared is tested before over, so a won run is never also counted as a death.
  if (run.cleared) {
    ++tally.won;
  } else if (run.over) {
    ++tally.died;
    ++tally.deaths[SimTally::slot(run.depth)];
  } else {
    ++tally.timeouts;
  }
  // The run is local and already tallied, so its inputs can be moved out rather than copied.
  return std::move(run.inputs);
}

// Both ends are played; a first above last gives an empty tally.
SimTally SimPlay::play_range(const SimOptions& options, std::string_view mode, int64_t first, int64_t last) {
  SimTally tally;
  for (int64_t index = first; index <= last; ++index) play(options, mode, index, tally);
  return tally;
}

}  // namespace game
