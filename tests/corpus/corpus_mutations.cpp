/*
 * Tests the golden replays' own power to notice a change: each replay's letters are altered in up
 * to three ways and run again against the stored steps. mutations_of draws the alterations, missed
 * re-runs each one and judges where it parts from the hashes, and missed_mutations gathers those
 * that were not caught in the right place.
 */
#include "corpus_mutations.hpp"

#include <fmt/format.h>

#include <optional>

#include "base/rng.hpp"
#include "core/rules/input_letters.hpp"
#include "corpus_rerun.hpp"

namespace game::corpus {

namespace {

std::optional<Mutation> turned(Rng& rng, std::string_view letters) {
  std::vector<size_t> moves;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (MOVE_LETTERS.find(letters[i]) != std::string_view::npos) moves.push_back(i);
  }
  if (moves.empty()) return std::nullopt;
  // Both ends of the range are included, hence the - 1. The list of moves must not be empty, which
  // the return above ensures.
  const size_t at = moves[static_cast<size_t>(rng.range(0, std::ssize(moves) - 1))];
  // A turn of 1 to 3 among four directions cannot come back to the same letter: from index 3, a
  // turn of 2 gives (3 + 2) % 4 = 1.
  const int64_t turn = rng.range(1, 3);
  const size_t from = MOVE_LETTERS.find(letters[at]);
  const char to = MOVE_LETTERS[(from + static_cast<size_t>(turn)) % MOVE_LETTERS.size()];
  std::string changed(letters);
  changed[at] = to;
  return Mutation{fmt::format("{} turned to {} at step {}", letters[at], to, at + 1), changed, static_cast<int64_t>(at),
                  true};
}

Mutation removed(Rng& rng, std::string_view letters) {
  // Letters must not be empty here, or the range would end at -1. Removing the first of two equal
  // letters leaves the same letter at that step, so the parting may come later.
  const auto at = static_cast<size_t>(rng.range(0, std::ssize(letters) - 1));
  std::string changed(letters);
  changed.erase(at, 1);
  return {fmt::format("{} removed at step {}", letters[at], at + 1), changed, static_cast<int64_t>(at), false};
}

Mutation inserted(Rng& rng, std::string_view letters) {
  // The upper end is the length itself, so the letter can also go after the last one.
  const auto at = static_cast<size_t>(rng.range(0, std::ssize(letters)));
  const char letter = Replay::LETTERS[static_cast<size_t>(rng.range(0, std::ssize(Replay::LETTERS) - 1))];
  std::string changed(letters);
  changed.insert(at, 1, letter);
  return {fmt::format("{} inserted at step {}", letter, at + 1), changed, static_cast<int64_t>(at), false};
}

// Why the re-run does not catch the mutation where it should; empty when it does.
std::string missed(const ReplayRecord& record, const std::vector<CorpusStep>& steps, const Mutation& mutation) {
  // Only the inputs of a copy change, and the re-run is held against the steps of the unchanged
  // replay.
  ReplayRecord changed = record;
  changed.set("inputs", mutation.letters);
  const std::optional<Parting> parting = rerun(changed, steps).parting;
  if (!parting) return mutation.what + ": the re-run retraces every hash";
  const bool caught = mutation.exactly ? parting->step == mutation.step : parting->step >= mutation.step;
  if (caught) return "";
  return fmt::format("{}: the re-run parts at step {}: {}", mutation.what, parting->step + 1, parting->how);
}

}  // namespace

std::vector<Mutation> mutations_of(int64_t number, std::string_view letters) {
  std::vector<Mutation> mutations;
  if (letters.empty()) return mutations;
  // Seeding with the replay's number gives the same mutations on every run. The three share one
  // generator, so changing the order of the calls changes what is drawn.
  Rng rng(number);
  if (std::optional<Mutation> turn = turned(rng, letters)) mutations.push_back(std::move(*turn));
  mutations.push_back(removed(rng, letters));
  mutations.push_back(inserted(rng, letters));
  return mutations;
}

std::vector<std::string> missed_mutations(const CorpusReplay& replay) {
  std::vector<std::string> misses;
  const ReplayRecord record = Replay::parse_text(replay.record);
  if (record.empty()) return misses;
  for (const Mutation& mutation : mutations_of(replay.number, record.get("inputs").as_text())) {
    std::string miss = missed(record, replay.steps, mutation);
    // An empty text means the mutation was caught, so only the others are reported under the
    // replay's name.
    if (!miss.empty()) misses.push_back(replay_name(replay.number, record) + ": " + std::move(miss));
  }
  return misses;
}

}  // namespace game::corpus
