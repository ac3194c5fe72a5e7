/*
 * Plays a stored record again and finds the first place where it gives something else.
 * rerun_difference parses the record, rerun takes a fresh run through its letters and compares the
 * hashes after each, and the final records are compared only when no step has parted. One run
 * carries its state through all the steps, so respawns and letters have to be applied in step
 * order.
 */
#include "corpus_rerun.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/hash.hpp"
#include "base/text_form.hpp"

namespace game::corpus {

namespace {

// Why the letter at the step parts from its stored hashes; empty while it does not.
std::string letter_parting(Run& run, const ReplayRecord& record, std::string_view letter, int64_t step,
                           const CorpusStep& stored) {
  Replay::lab_due(run, record, step);
  // An accepted letter makes the run's inputs longer, so an unchanged length marks a refusal. The
  // report then holds the events in place of hashes.
  const size_t before = run.inputs.size();
  const Array events = Replay::apply(run, letter);
  if (run.inputs.size() == before) return "refused, " + text_form(Value(events));
  const uint32_t state = run.state_hash();
  const uint32_t got = events_hash(events);
  if (state == stored.state && got == stored.events) return "";
  return fmt::format("state {} stored, {} re-run; events {} stored, {} re-run", hex8(stored.state), hex8(state),
                     hex8(stored.events), hex8(got));
}

// The first key whose value the re-run's record does not give, with both values; empty when none differs.
std::string record_difference(ReplayRecord stored, ReplayRecord rerun) {
  // The re-run's record is made with a saving time of 0, so the key is dropped from both sides
  // before they are compared.
  stored.erase("saved_at");
  rerun.erase("saved_at");
  if (stored == rerun) return "";
  for (const auto& [key, value] : stored) {
    if (rerun.get(key) != value) {
      return fmt::format("\"{}\": {} stored, {} re-run", key, text_form(value), text_form(rerun.get(key)));
    }
  }
  // The loop above walks the stored keys only, so a key that just the re-run has is looked for
  // here.
  for (const auto& [key, value] : rerun) {
    if (!stored.contains(key)) return fmt::format("\"{}\": none stored, {} re-run", key, text_form(value));
  }
  return "the order of its keys";
}

}  // namespace

Rerun rerun(const ReplayRecord& record, const std::vector<CorpusStep>& steps) {
  Rerun result{Replay::fresh_run(record), std::nullopt};
  if (!result.run) {
    result.parting = Parting{0, "", "no run from the record"};
    return result;
  }
  const std::string letters = record.get("inputs").as_text();
  // Going on to the longer of the two turns a surplus on either side into a parting: 100 letters
  // with 120 hashes part at index 100 with 20 hashes left.
  const size_t count = std::max(letters.size(), steps.size());
  for (size_t i = 0; i < count; ++i) {
    const auto step = static_cast<int64_t>(i);
    if (i >= letters.size()) {
      result.parting = Parting{step, "", fmt::format("the letters run out with {} hashes left", steps.size() - i)};
      return result;
    }
    const std::string_view letter = std::string_view(letters).substr(i, 1);
    if (i >= steps.size()) {
      result.parting = Parting{step, std::string(letter), "no hashes stored for the letter"};
      return result;
    }
    std::string how = letter_parting(*result.run, record, letter, step, steps[i]);
    if (!how.empty()) {
      result.parting = Parting{step, std::string(letter), std::move(how)};
      return result;
    }
  }
  // Respawns due after the last letter belong to no step of the loop. They have to be done before
  // the run's record is compared with the stored one.
  Replay::lab_due(*result.run, record, static_cast<int64_t>(letters.size()));
  return result;
}

std::optional<std::string> rerun_difference(const CorpusReplay& replay) {
  const ReplayRecord record = Replay::parse_text(replay.record);
  if (record.empty()) return fmt::format("replay {}: the record is refused", replay.number);
  const std::string name = replay_name(replay.number, record);
  const Rerun rerun_of = rerun(record, replay.steps);
  if (!rerun_of.run) return fmt::format("{}: no run from the record", name);
  if (const std::optional<Parting>& parting = rerun_of.parting) {
    // Partings count steps from 0 and reports from 1, so index 40 is printed as step 41.
    const std::string letter = parting->letter.empty() ? "" : " (" + parting->letter + ")";
    return fmt::format("{} step {}{}: {}", name, parting->step + 1, letter, parting->how);
  }
  const std::string difference = record_difference(record, Replay::to_dict(*rerun_of.run, 0));
  if (difference.empty()) return std::nullopt;
  return fmt::format("{}: the re-run's record differs at {}", name, difference);
}

}  // namespace game::corpus
