/*
 * Writes a run into a record and answers simple questions about records. to_dict sets the keys in
 * stages: the tutorial or regular layout, the start stats and edits, the regular extras, then the
 * optional tail. That sequence is the stored key order, so moving a call or a set changes the
 * format. Optional keys are left out at their default, and the readers fill in the same default.
 * The time is worked out by plain arithmetic, without a clock or time zone.
 */
#include <cstdio>

#include "base/json_readers.hpp"
#include "core/floors/tutorial.hpp"
#include "core/replay/replay.hpp"

namespace game {

namespace {

Array edits_array(const std::vector<EditEntry>& edits) {
  Array list;
  for (const EditEntry& edit : edits) list.emplace_back(edit.to_dict());
  return list;
}

Array floors_array(const std::vector<FloorData>& floors) {
  Array list;
  for (const FloorData& floor : floors) list.emplace_back(floor.to_dict());
  return list;
}

// The counterpart of fresh_run, which reads the grade, and of lab_due, which replays the respawns.
Dict lab_dict(const Run& run) {
  Array respawns;
  for (const LabRespawn& respawn : run.lab_respawns) respawns.emplace_back(respawn.to_dict());
  return {{"enemy_grade", run.lab_enemy_grade}, {"respawns", std::move(respawns)}};
}

// The letters and where they led, the same in both layouts.
void add_results(const Run& run, ReplayRecord& record) {
  record.set("inputs", run.inputs);
  record.set("floor", run.depth);
  record.set("turns", run.turn);
  record.set("score", run.score());
  record.set("over", run.over);
}

void add_tutorial_layout(const Run& run, const std::string& saved_at, ReplayRecord& record) {
  record.set("version", Replay::TUTORIAL_VERSION);
  record.set("game", Replay::GAME);
  record.set("mode", "tutorial");
  record.set("tutorial", run.tutorial_id);
  // The record carries both the floors and their hash. A rerun builds from the floors, while the
  // share code keeps just the hash.
  record.set("hash", Tutorial::chain_hash(run.tutorial));
  record.set("seed", run.seed_value);
  record.set("first_floor", run.first_floor);
  add_results(run, record);
  record.set("cleared", run.cleared);
  record.set("state_hash", run.state_hash());
  record.set("saved_at", saved_at);
  record.set("floors", floors_array(run.tutorial));
}

void add_regular_layout(const Run& run, const std::string& saved_at, ReplayRecord& record) {
  record.set("version", Replay::VERSION);
  record.set("game", Replay::GAME);
  record.set("mode", run.is_adventure() ? "adventure" : "endless");
  record.set("seed", run.seed_value);
  record.set("rooms", run.rooms_on);
  record.set("first_floor", run.first_floor);
  add_results(run, record);
  record.set("state_hash", run.state_hash());
  record.set("saved_at", saved_at);
}

void add_regular_extras(const Run& run, ReplayRecord& record) {
  if (run.is_adventure()) {
    record.set("adv_boss", run.adv_boss);
    record.set("cleared", run.cleared);
  }
  if (!run.interiors_on) record.set("interiors", false);
  // The key's presence alone marks a fight record: is_fight tests for it, and encode_dict gives
  // such a record no code.
  if (run.is_fight()) record.set("fight", Dict{{"foe", run.fight_foe}, {"phase", run.fight_phase}});
}

void add_tail(const Run& run, const TelemetryRecord& telemetry, const RunMeta& meta, ReplayRecord& record) {
  // These are the flags at the start, because fresh_run sets them before the first letter; later
  // changes are held in the edits.
  const StartFlags flags = run.start_flags();
  if (flags.immortal) record.set("immortal", true);
  if (flags.infinite_skill) record.set("infinite_skill", true);
  if (Run::qte_slots_custom(run.qte_slots)) record.set("qte", Run::clean_qte_slots(run.qte_slots));
  if (!telemetry.empty()) record.set("telemetry", telemetry);
  // meta_of filters what the caller passed, so other keys or ids that are not text never reach the
  // record.
  for (const auto& [key, value] : Replay::meta_of(meta)) record.set(key, value);
  if (run.lab) record.set("lab", lab_dict(run));
}

// Days since 1970-01-01 to a civil date, by eras of 400 years.
struct CivilDate {
  int64_t year;
  int64_t month;
  int64_t day;
};

// Counts years from 1 March, which puts the leap day at the end of the year. Day 0 becomes 719468:
// era 4, year 369 of the era, day 306 of that year, month index 10, hence 1 January 1970.
CivilDate civil_from_days(int64_t days) {
  days += 719468;
  // Rounds down for negative days too, where plain division would round towards zero; day_of_era
  // thus stays within 0 to 146096.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  const int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // From March on, each run of five months has 153 days, so this line and the next find month and
  // day without a table.
  const int64_t month_index = (5 * day_of_year + 2) / 153;
  const int64_t day = day_of_year - (153 * month_index + 2) / 5 + 1;
  const int64_t month = month_index < 10 ? month_index + 3 : month_index - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

ReplayRecord Replay::to_dict(const Run& run, int64_t saved_at, const TelemetryRecord& telemetry,
                             const RunMeta& meta) {
  ReplayRecord record;
  const std::string saved_text = saved_at_text(saved_at);
  if (run.is_tutorial()) {
    add_tutorial_layout(run, saved_text, record);
  } else {
    add_regular_layout(run, saved_text, record);
  }
  // The stats at the start, not the current ones: the rerun begins from them and reaches later
  // values through the letters and edits.
  record.set("stats", run.start_stats);
  record.set("edits", edits_array(run.edits));
  if (!run.is_tutorial()) add_regular_extras(run, record);
  add_tail(run, telemetry, meta, record);
  return record;
}

std::string Replay::saved_at_text(int64_t seconds) {
  constexpr int64_t DAY = 86400;
  // Rounds down, so that second -1 falls on day -1 with 86399 seconds gone, giving
  // 1969-12-31T23:59:59.
  const int64_t days = (seconds >= 0 ? seconds : seconds - (DAY - 1)) / DAY;
  const int64_t in_day = seconds - days * DAY;
  const CivilDate date = civil_from_days(days);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", static_cast<long long>(date.year),
                static_cast<long long>(date.month), static_cast<long long>(date.day),
                static_cast<long long>(in_day / 3600), static_cast<long long>(in_day / 60 % 60),
                static_cast<long long>(in_day % 60));
  return text;
}

RunMeta Replay::meta_of(const ReplayRecord& record) {
  RunMeta meta;
  for (std::string_view key : META_KEYS) {
    if (const Value* value = record.find(key); value && value->is_text()) meta.set(std::string(key), *value);
  }
  return meta;
}

// The version alone decides; the "mode" key is not looked at, and a missing version reads as 0.
bool Replay::is_tutorial(const ReplayRecord& record) {
  return read_int(record.get("version")).value_or(0) == TUTORIAL_VERSION;
}

std::string Replay::mode_of(const ReplayRecord& record) {
  if (is_tutorial(record)) return "tutorial";
  return record.get("mode") == Value("adventure") ? "adventure" : "endless";
}

bool Replay::is_adventure(const ReplayRecord& record) { return mode_of(record) == "adventure"; }

bool Replay::is_fight(const ReplayRecord& record) { return record.contains("fight"); }

}  // namespace game
