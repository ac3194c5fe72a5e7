// The cues of draws and of decisions.
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using namespace log_words;

namespace {

// The faces of a summon's reward draw, in the order the draw splits 0 to 99.
constexpr std::array<std::pair<std::string_view, int64_t>, 4> SUMMON_REWARDS = {{
    {"health", Necromancer::REWARD_HEART},
    {"armor", Necromancer::REWARD_SHIELD},
    {"potion", Necromancer::REWARD_POTION},
    {"coin", Necromancer::REWARD_COINS},
}};

// Marks a decision's choice as a strike grade; decide_words tests for it and without_grade_prefix
// removes it.
constexpr std::string_view GRADE_PREFIX = "grade:";

// A range that starts at 1 reads like a die, 4 of 1 to 6 as "4/6". Any other start needs both
// ends: 37 of 0 to 99 reads "37 in 0..99".
std::string range_text(const Dict& draw) {
  const int64_t value = int_at(draw, "value");
  const int64_t lo = int_at(draw, "lo");
  const int64_t hi = int_at(draw, "hi");
  return lo == 1 ? fmt::format("{}/{}", value, hi) : fmt::format("{} in {}..{}", value, lo, hi);
}

// A negative p means that no probability is known, as with the -1.0 the callers use as default.
// The result is then empty, and otherwise begins with a blank, so it can be appended without a
// test.
std::string odds_text(double p) { return p < 0 ? std::string() : " (" + LogText::pct(p) + ")"; }

// Matches the end of the label, so the part before the dot may be any clash name.
bool is_clash_die(std::string_view label) {
  return std::any_of(LogText::CLASH_DICE.begin(), LogText::CLASH_DICE.end(),
                     [&](std::string_view ending) { return label.ends_with(ending); });
}

std::vector<std::string> texts_of(const Array& items) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const Value& item : items) texts.push_back(LogText::plain_form(item));
  return texts;
}

// The separator goes in once out has text, so empty parts at the front leave no stray separator.
std::string joined(const std::vector<std::string>& parts, std::string_view between = ", ") {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

// "grade:2" becomes "2", and text without the prefix is returned whole. The result is a view into
// choice, so the string behind it must outlive the use; decide_words copies it where it stores it
// in a list.
std::string_view without_grade_prefix(std::string_view choice) {
  return choice.starts_with(GRADE_PREFIX) ? choice.substr(GRADE_PREFIX.size()) : choice;
}

// A rejected Wizard pattern "a/b" reads "a (b)".
std::string ruled_out(const std::vector<std::string>& rejected) {
  // Splits at the first slash only: "a/b/c" reads "a (b/c)", and text without a slash stays as it
  // is.
  std::vector<std::string> parts;
  for (const std::string& text : rejected) {
    const size_t slash = text.find('/');
    parts.push_back(slash == std::string::npos ? text : text.substr(0, slash) + " (" + text.substr(slash + 1) + ")");
  }
  return joined(parts);
}

// Covers the two forced reasons; whatever else is recorded counts as the enemy's own attack
// profile.
std::string_view forced_words(std::string_view reason) {
  if (reason == "lab_forced") return "forced by the lab";
  if (reason == "tutorial_forced") return "set by the Tutorial";
  return "its attack profile";
}

std::string wizard_words(std::string_view who, std::string_view choice, std::string_view reason,
                         const std::vector<std::string>& rejected) {
  // Carries its own leading "; ", so the sentences below can append it even when nothing was
  // rejected.
  const std::string rest = rejected.empty() ? std::string() : "; ruled out " + ruled_out(rejected);
  // A reason that WIZARD_WHY does not list is shown as its raw key.
  const auto why = [](std::string_view key) { return words_for(LogText::WIZARD_WHY, key, key); };
  if (choice == "wake") return fmt::format("{} wakes ({})", who, why("hero_entered"));
  if (choice == "calm") return fmt::format("{} calms ({})", who, why("hero_left"));
  if (choice == "rest") return fmt::format("{} rests ({}){}", who, why(reason), rest);
  if (reason == "combo_inverse") return fmt::format("{} follows with {} (its combo's inverse)", who, choice);
  return fmt::format("{} picks {} at random{}", who, choice, rest);
}

// The readable sentence of a decision, or empty text when there is none; decide_cues then adds
// just the technical line. The order of the tests matters: fixed actors first, then the choice,
// then the reason, and the Wizard's wording last.
std::string decide_words(const Dict& decision) {
  const std::string actor = text_at(decision, "actor");
  const std::string choice = text_at(decision, "choice");
  const std::string reason = text_at(decision, "reason");
  const std::vector<std::string> rejected = texts_of(array_at(decision, "rejected"));
  const std::string who = actor_tag(actor);
  // For a scan, the choice and the rejected texts are themselves actors, so they go through
  // actor_tag like the actor does.
  if (actor == "scan") {
    std::string words = fmt::format("Duel target: {} ({})", actor_tag(choice), words_for(LogText::SCAN_WHY, reason, reason));
    std::vector<std::string> passed;
    for (const std::string& text : rejected) passed.push_back(actor_tag(text));
    if (!passed.empty()) words += "; passed over " + joined(passed);
    return words;
  }
  if (actor == "crate") return "The crate gives coins, not a goblin (the room already has a melee enemy)";
  if (actor == "wall_traps") return {};
  // With choice "grade:2" and "grade:1" rejected, the sentence says that the enemy strikes at 2
  // and ends in ", not 1".
  if (choice.starts_with(GRADE_PREFIX)) {
    std::string words = fmt::format("{} strikes at {} ({})", who, without_grade_prefix(choice), forced_words(reason));
    std::vector<std::string> others;
    for (const std::string& text : rejected) others.emplace_back(without_grade_prefix(text));
    if (!others.empty()) words += ", not " + joined(others);
    return words;
  }
  if (choice == "no_strike") return fmt::format("{} can't strike back (not a melee enemy)", who);
  if (reason == "descent_cap") {
    return fmt::format("{} leaves no reward (only the first {} summons on the floor do)", who,
                       Necromancer::DESCENT_REWARDS);
  }
  // Compares the part before the colon, so "wizard:5" matches. Without a colon find returns npos
  // and substr keeps the whole actor.
  if (std::string_view(actor).substr(0, actor.find(':')) != "wizard") return {};
  return wizard_words(who, choice, reason, rejected);
}

}  // namespace

// An ordinary draw gives one cue at the ROLLS level. A clash die goes to RAW, which keeps the
// single dice out of the mechanics, and a ROLLS cue follows only for a die whose record carries
// the outcome.
std::vector<NarrationCue> LogText::draw_cues(const TraceEntry& draw) {
  const std::string label = text_at(draw, "label");
  if (!is_clash_die(label)) return {cue(Trace::ROLLS, "draw", draw_text(draw))};
  std::vector<NarrationCue> cues{cue(Trace::RAW, "draw", fmt::format("{}: {}", label, range_text(draw)))};
  const std::string outcome = text_at(draw, "outcome");
  if (!outcome.empty()) {
    // The result belongs to the whole clash, so the die's ending is cut: "x.a1" is shown as "x". A
    // dot is certain here, because is_clash_die matched an ending that starts with one.
    say(cues, Trace::ROLLS, "draw",
        fmt::format("{} → {}{}", label.substr(0, label.find('.')), outcome, odds_text(real_at(draw, "p", -1.0))));
  }
  return cues;
}

std::string LogText::draw_text(const TraceEntry& draw) {
  const std::string label = text_at(draw, "label");
  std::string text = fmt::format("{}: {}", label, range_text(draw));
  // -1 stands for a missing threshold, so a recorded threshold of 0 is still shown.
  const int64_t threshold = int_at(draw, "threshold", -1);
  if (threshold >= 0) text += fmt::format(", needed ≤{}", threshold);
  std::string outcome = text_at(draw, "outcome");
  double p = real_at(draw, "p", -1.0);
  // A summon's reward draw may come without an outcome; face and chance are then worked out from
  // the value. A recorded outcome takes precedence and keeps its recorded p.
  if (outcome.empty() && label == "summon_reward") {
    const auto [face, share] = summon_reward_face(int_at(draw, "value"));
    outcome = face;
    p = share;
  }
  if (!outcome.empty()) text += " → " + outcome;
  return text + odds_text(p);
}

std::pair<std::string_view, double> LogText::summon_reward_face(int64_t value) {
  // The chance is taken against the sum of the weights, so the shares add up to 1 whatever the
  // constants are.
  const int64_t total = std::accumulate(SUMMON_REWARDS.begin(), SUMMON_REWARDS.end(), int64_t{0},
                                        [](int64_t sum, const auto& face) { return sum + face.second; });
  // Past the last boundary, the last face.
  int64_t below = 0;
  // below grows to the upper bound of the current face. With weights 40, 30, 20 and 10, for
  // example, value 45 passes 40 but not 70 and lands on the second face with 0.3; value 40 lands
  // there too. The size test must stay before the addition, since it stops the walk on the last
  // face.
  size_t face = 0;
  while (face + 1 < SUMMON_REWARDS.size() && value >= (below += SUMMON_REWARDS[face].second)) ++face;
  return {SUMMON_REWARDS[face].first, static_cast<double>(SUMMON_REWARDS[face].second) / static_cast<double>(total)};
}

std::vector<NarrationCue> LogText::decide_cues(const TraceEntry& decision) {
  std::vector<NarrationCue> cues;
  std::string words = decide_words(decision);
  // An empty sentence is dropped here, but the technical line is added in any case, so a decision
  // always leaves a trace at RAW.
  if (!words.empty()) say(cues, Trace::ROLLS, "decide", std::move(words));
  say(cues, Trace::RAW, "decide", decide_text(decision));
  return cues;
}

std::string LogText::decide_text(const TraceEntry& decision) {
  std::string text = fmt::format("decide {} → {} ({})", text_at(decision, "actor"), text_at(decision, "choice"),
                                 text_at(decision, "reason"));
  // Rejected texts stay raw here, with prefixes and slashes, unlike in decide_words.
  const std::vector<std::string> rejected = texts_of(array_at(decision, "rejected"));
  if (!rejected.empty()) text += "; rejected " + joined(rejected);
  return text;
}

}  // namespace game
