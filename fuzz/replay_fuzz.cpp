// Play from a header and letters: the run's rules hold after every letter, a refused letter leaves the state as it
// was, and playing the recorded letters again, with the recorded edits as the plan, retraces every state hash.
//
// The input, little-endian, every field reading as zeros past its end:
//   8 bytes   the seed (0, which asks for a fresh seed, plays as 1)
//   1 byte    the mode, modulo 3: endless, adventure, a fight
//   1 byte    bit 0 rooms, bit 1 interiors, bit 2 the bought-out stats as the base the entries change
//   1 byte    the adventure's boss (an index into BOSS_FOES; past its end a drawn one), or the fight's foe (its
//             value modulo 4 into FIGHT_FOES) and phase (1 + its value / 4, the run holding it to 1..3)
//   2 bytes   the start floor
//   1 byte    the number of stat entries, modulo 24; each is a key byte (modulo 23, into STAT_KEYS) and a made value
//   1 byte    the number of edits, modulo 5; each is a flags byte (bit 0 immortal, bit 1 infinite skill) and stat
//             entries as above, applied over the stats of the moment
//   the rest  letters, at most MAX_LETTERS: a byte of the alphabet is that letter, any other byte the alphabet's
//             letter at its value modulo the alphabet's length; the n-th "D" asks for edit n modulo the number of
//             edits (with none it is refused)
#include <fmt/format.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_log.hpp"
#include "core/replay/replay.hpp"
#include "core/rules/run.hpp"
#include "require.hpp"
#include "value_maker.hpp"

namespace {

using game::Attributes;
using game::Dict;
using game::Run;
using game::fuzz::ByteReader;
using game::fuzz::fail;

// Enough for floors, duels and edits, few enough that each input plays in milliseconds.
constexpr size_t MAX_LETTERS = 200;
constexpr std::string_view ALPHABET = "NESWneswXYZAKUCD0123456789";

struct Edit {
  Dict entries;
  bool immortal = false;
  bool infinite_skill = false;
};

struct Start {
  int64_t seed = 1;
  std::string mode;
  bool rooms = false;
  bool interiors = false;
  Dict stats;
  Dict fight;
  std::string boss;
  int64_t floor = 1;
  std::vector<Edit> edits;
  std::string letters;
};

Dict read_entries(ByteReader& in) {
  Dict entries;
  const uint8_t count = in.byte() % 24;
  for (uint8_t i = 0; i < count; ++i) {
    const std::string_view key = Attributes::STAT_KEYS[in.byte() % Attributes::STAT_KEYS.size()];
    entries.set(std::string(key), game::fuzz::make_value(in, {}));
  }
  return entries;
}

Start read_start(ByteReader& in) {
  Start start;
  start.seed = in.int64();
  if (start.seed == 0) start.seed = 1;
  const uint8_t mode = in.byte() % 3;
  const uint8_t flags = in.byte();
  const uint8_t foe = in.byte();
  start.mode = mode == 1 ? "adventure" : "endless";
  if (mode == 1 && foe < Run::BOSS_FOES.size()) start.boss = Run::BOSS_FOES[foe];
  if (mode == 2) {
    start.fight = {{"foe", Run::FIGHT_FOES[foe % Run::FIGHT_FOES.size()]}, {"phase", 1 + foe / 4}};
  }
  start.rooms = (flags & 1) != 0;
  start.interiors = (flags & 2) != 0;
  start.floor = in.number<uint16_t>();
  start.stats = (flags & 4) != 0 ? Attributes::max_stats() : Dict{};
  for (const auto& [key, value] : read_entries(in)) start.stats.set(key, value);
  const uint8_t edits = in.byte() % 5;
  for (uint8_t i = 0; i < edits; ++i) {
    Edit& edit = start.edits.emplace_back();
    const uint8_t edit_flags = in.byte();
    edit.immortal = (edit_flags & 1) != 0;
    edit.infinite_skill = (edit_flags & 2) != 0;
    edit.entries = read_entries(in);
  }
  for (char c : in.rest().substr(0, MAX_LETTERS)) {
    const auto byte = static_cast<unsigned char>(c);
    start.letters += ALPHABET.find(c) != std::string_view::npos ? c : ALPHABET[byte % ALPHABET.size()];
  }
  return start;
}

std::unique_ptr<Run> started(const Start& s) {
  return std::make_unique<Run>(s.seed, s.rooms, std::vector<game::FloorData>{}, "", s.floor, s.interiors, s.stats,
                               s.fight, s.mode, s.boss);
}

// Plays a letter live: a digit as the grade of its value, so that grades past the replay alphabet meet the rules'
// own refusal; a "D" as a debug edit of the input's; any other letter as a replay plays it.
game::Array play_letter(Run& run, char letter, const Start& start, size_t& edits_asked) {
  const std::string_view text(&letter, 1);
  if (letter >= '0' && letter <= '9') return run.resolve_qte(letter - '0');
  if (text != game::EDIT_LETTER) return game::Replay::apply(run, text);
  if (start.edits.empty()) return run.replay_edit();
  const Edit& edit = start.edits[edits_asked++ % start.edits.size()];
  Dict stats = run.stats;
  for (const auto& [key, value] : edit.entries) stats.set(key, value);
  return run.debug_edit(stats, edit.immortal, edit.infinite_skill);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Stand-in floors report themselves; thousands of runs a second would bury the fuzzer's own output.
  const game::ErrorLogCapture quiet;
  ByteReader in(data, size);
  const Start start = read_start(in);

  const std::unique_ptr<Run> played = started(start);
  Run& run = *played;
  std::vector<uint32_t> hashes;
  uint32_t hash = run.state_hash();
  size_t edits_asked = 0;
  for (size_t i = 0; i < start.letters.size() && !run.over; ++i) {
    const size_t recorded = run.inputs.size();
    play_letter(run, start.letters[i], start, edits_asked);
    const std::vector<std::string> broken = run.invariants();
    if (!broken.empty()) fail(fmt::format("after letter {} ({}): {}", i, run.inputs, broken.front()));
    const uint32_t after = run.state_hash();
    if (run.inputs.size() == recorded) {
      if (after != hash) fail(fmt::format("refused letter {} changed the state", i));
      continue;
    }
    if (run.inputs.size() != recorded + 1) fail(fmt::format("letter {} recorded {}", i, run.inputs));
    hashes.push_back(after);
    hash = after;
  }

  const std::unique_ptr<Run> replayed = started(start);
  Run& again = *replayed;
  again.edit_plan = run.edits;
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    game::Replay::apply(again, std::string_view(run.inputs).substr(i, 1));
    if (again.state_hash() != hashes[i]) fail(fmt::format("replayed letter {} of {} differs", i, run.inputs));
  }
  if (again.inputs != run.inputs) fail(fmt::format("the replay recorded {} for {}", again.inputs, run.inputs));
  if (again.edits != run.edits) fail("the replay recorded other edits");
  return 0;
}
