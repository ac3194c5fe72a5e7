#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/packaged_data.hpp"
#include "base/value.hpp"
#include "core/floors/floor_data.hpp"
#include "core/rules/edit_entry.hpp"
#include "core/rules/qte_slots.hpp"
#include "core/rules/run.hpp"

namespace game {

// One run's seed, start settings, input letters and results at saving time, with fixed keys in a fixed order.
using ReplayRecord = Dict;
// The per-run timing record a replay carries unchanged.
using TelemetryRecord = Dict;
// The four ids a run carries: run, device, session and build.
using RunMeta = Dict;

// A full re-run: the run after its last letter, and whether its state hash differs from the one the record
// saved (none for a partial re-run or a record without one).
struct Rebuilt {
  std::unique_ptr<Run> run;
  std::optional<bool> diverged;
};

// Replay records, share codes and re-running a record letter by letter. The letters, the layouts, the
// versions and the code grammar are stored formats: records and codes made today must read back unchanged.
class Replay {
 public:
  // ---- The record. ----

  static constexpr int64_t VERSION = 36;
  static constexpr int64_t TUTORIAL_VERSION = 33;
  static constexpr std::string_view GAME = "murkhaven";
  static constexpr std::string_view LETTERS = "NESWAKUCnesw0123XYZD";
  static constexpr std::array<std::string_view, 4> META_KEYS = {"run_id", "device_id", "session_id", "build_id"};
  static constexpr std::array<std::string_view, 2> GENERATED_MODES = {"endless", "adventure"};
  // Longer letter strings than this come from no real run; they are refused before any work is done on them.
  static constexpr size_t MAX_LETTERS = 1'000'000;

  // The record of the run as it stands. saved_at is the saving time in seconds since 1970 UTC, read by the
  // caller: the rules read no clock.
  static ReplayRecord to_dict(const Run& run, int64_t saved_at, const TelemetryRecord& telemetry = {},
                              const RunMeta& meta = {});
  // "year-month-dayThours:minutes:seconds" in UTC, with no zone and no fraction.
  static std::string saved_at_text(int64_t seconds);
  // The validated record of a JSON text, or an empty dictionary.
  static ReplayRecord parse_text(std::string_view text);
  // The record normalised in place, or an empty dictionary when refused.
  static ReplayRecord _valid(ReplayRecord record);
  static bool is_old(const ReplayRecord& record);
  static bool valid_inputs(std::string_view text);
  static bool is_tutorial(const ReplayRecord& record);
  static std::string mode_of(const ReplayRecord& record);
  static bool is_adventure(const ReplayRecord& record);
  static bool is_fight(const ReplayRecord& record);
  // {"foe", "phase"} when the record's fight passes the fight check, else empty.
  static Dict fight_of(const ReplayRecord& record);
  static StatSet stats_of(const ReplayRecord& record);
  static std::vector<EditEntry> edits_of(const ReplayRecord& record);
  // Each floor read and safety-checked; empty when any one is refused.
  static std::vector<FloorData> floors_of(const ReplayRecord& record);
  static RunMeta meta_of(const ReplayRecord& record);
  // A seed as records hold it: a whole number from 1 to the int64 maximum.
  static std::optional<int64_t> seed_of(const ReplayRecord& record);

  // ---- The share code. ----

  static constexpr std::string_view CODE_PREFIX = "MIF";
  static constexpr std::string_view TUTORIAL_PREFIX = "MIC";
  static constexpr std::array<std::string_view, 17> OLD_PREFIXES = {
      "MHE", "MHG", "MHI", "MHK", "MHM", "MHO", "MHQ", "MHR", "MHT",
      "MHV", "MHW", "MHX", "MHY", "MHZ", "MIB", "MID", "MIE"};
  static constexpr std::array<std::string_view, 13> OLD_TUTORIAL_PREFIXES = {
      "MHA", "MHB", "MHC", "MHD", "MHF", "MHH", "MHJ", "MHL", "MHN", "MHP", "MHS", "MHU", "MIA"};
  // The oldest codes began with "MH" and a format number up to this.
  static constexpr int64_t LAST_NUMBERED_FORMAT = 35;
  static constexpr char STATS_MARK = '_';
  static constexpr char EDIT_MARK = '~';
  static constexpr char SLOTS_MARK = '.';
  static constexpr std::string_view B36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::array<std::string_view, 3> SLOT_ORDER = {"attack", "defend", "skill"};
  static constexpr std::array<std::pair<std::string_view, char>, 7> SLOT_CODES = {
      {{"none", 'n'}, {"strike", 's'}, {"overdrive", 'o'}, {"swing", 'w'}, {"lock", 'l'}, {"parry", 'p'},
       {"random", 'r'}}};
  static constexpr std::array<std::pair<std::string_view, char>, 3> ADV_CODES = {
      {{"halbrand", 'H'}, {"necromancer", 'N'}, {"warden", 'W'}}};
  // The unit of one digit of the stats code; every stat not named here moves in whole steps.
  static constexpr std::array<std::pair<std::string_view, double>, 4> STAT_CODE_SCALE = {
      {{"tell_time", 0.1}, {"swing_zone", 0.05}, {"parry_zone", 0.05}, {"overdrive_zone", 0.05}}};

  // The code of a record; empty for a fight or lab record, a tutorial record without a whole-number "hash"
  // and stats off the digit grid, whose codes could never decode.
  static std::string encode_dict(const ReplayRecord& record);
  // The validated record of a code, or an empty dictionary. Tutorial codes take their floors from data.
  static ReplayRecord decode(std::string_view code, const PackagedData& data);
  static bool is_old_code(std::string_view code, const PackagedData& data);
  static std::string stats_code(const Value& stats);
  static std::optional<StatSet> stats_from_code(std::string_view text);
  static std::string slots_suffix(const Value& slots);
  static std::string edits_code(const std::vector<EditEntry>& edits);
  static int64_t rooms_field(const ReplayRecord& record);
  static std::string floor_field(const ReplayRecord& record);
  // "0" for 0 and below.
  static std::string to_b36(int64_t value);
  // B36 digits only, so callers upper-case first: 0 for the empty text, -1 for any other character and for
  // a number beyond the int64 range.
  static int64_t from_b36(std::string_view text);

  // ---- Re-running. ----

  // The letters that answer a timing challenge with a grade.
  static constexpr std::string_view QTE_DIGITS = "0123";

  // The run at step 0, its first floor built; none for a record whose seed or floors cannot make one.
  static std::unique_ptr<Run> fresh_run(const ReplayRecord& record);
  // The events of the letter's action on the run.
  static Array apply(Run& run, std::string_view letter);
  // Performs the record's lab respawns due at that step and gives their events.
  static Array lab_due(Run& run, const ReplayRecord& record, int64_t step);
  // The run after the first upto letters (all when upto is negative), with the trace attached when given.
  static Rebuilt rebuild(const ReplayRecord& record, int64_t upto = -1, Trace* trace = nullptr);
};

}  // namespace game
