// Luck: each judged draw counts its outcome (1 won, 0 lost) less its chance of winning.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/json_readers.hpp"
#include "base/number_forms.hpp"
#include "core/log/log_metrics.hpp"
#include "core/log/metric_parts.hpp"
#include "core/replay/log_words.hpp"
#include "core/rules/duel.hpp"

namespace game::metrics {

using log_words::dict_at;
using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

using Mods = std::pair<int64_t, int64_t>;

// Two dice a side never differ by more than this, so a larger modifier cannot change a band.
constexpr int64_t MOD_LIMIT = 100;

// The name is the part of a draw label before the first dot, and the outcome of the draw is
// compared with the two bands.
struct ClashFamily {
  std::string_view name;
  // The bands in which the hero wins.
  std::array<std::string_view, 2> wins;
};
constexpr std::array<ClashFamily, 3> CLASH_FAMILIES = {{
    {"clash1", {Duel::BAND_HEAVY, Duel::BAND_HIT}},
    {"skill", {Duel::BAND_HEAVY, Duel::BAND_HIT}},
    {"clash2", {Duel::BAND_DODGE, Duel::BAND_COUNTER}},
}};

// substr cuts at the end of a short text, which then simply compares unequal, so no length check
// is needed here.
bool begins(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool ends(std::string_view text, std::string_view suffix) {
  // The length check must come first: the sizes are unsigned, and the subtraction would wrap round
  // for a text shorter than the suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

const ClashFamily* clash_family(std::string_view label) {
  for (const ClashFamily& family : CLASH_FAMILIES) {
    // The dot must follow the name directly, so "clash10.d2" is not taken for clash1. The size
    // test before it keeps the index inside the label.
    if (begins(label, family.name) && label.size() > family.name.size() && label[family.name.size()] == '.') {
      return &family;
    }
  }
  return nullptr;
}

// The number after "+" of a grade text, none for any other text.
std::optional<int64_t> grade_of(std::string_view text) {
  // "+2" gives 2, while "2" gives none because the sign is required.
  if (!begins(text, "+")) return std::nullopt;
  return read_int_text(text.substr(1));
}

// The modifiers of every clash event of each step, in order.
std::map<int64_t, std::deque<Mods>> clash_queues(const MetricsContext& context) {
  // One step can hold several clashes, so each step has a queue. judged_draws takes one pair from
  // the front for each clash draw it judges, which pairs them up only while both keep log order.
  std::map<int64_t, std::deque<Mods>> queues;
  context.each_event("clash", [&](const Dict& entry, const Dict& event) {
    const int64_t a_mod = std::clamp<int64_t>(int_at(event, "a_mod"), -MOD_LIMIT, MOD_LIMIT);
    const int64_t d_mod = std::clamp<int64_t>(int_at(event, "d_mod"), -MOD_LIMIT, MOD_LIMIT);
    queues[int_at(entry, "step")].emplace_back(a_mod, d_mod);
  });
  return queues;
}

std::optional<Judged> judge_clash(const Dict& draw, const ClashFamily& family, std::optional<Mods> mods,
                                  int64_t grade) {
  // Without a clash event to go by, a clash2 draw takes the latest known grade as the first
  // modifier, and the other families are judged as an even match.
  if (!mods) mods = family.name == "clash2" ? Mods{std::clamp<int64_t>(grade, -MOD_LIMIT, MOD_LIMIT), 0} : Mods{0, 0};
  const Dict odds = Duel::band_odds(mods->first, mods->second);
  const std::string outcome = text_at(draw, "outcome");
  Judged judged{&draw, false, 0.0};
  for (std::string_view band : family.wins) {
    // The chance of winning is the sum over both winning bands: with odds of 0.2 and 0.3 it is
    // 0.5, whichever of the two came up.
    judged.chance += odds.get_real(band);
    if (outcome == band) judged.won = true;
  }
  return judged;
}

std::optional<Judged> judge_enemy_grade(const Dict& draw, const MetricsContext& context) {
  const int64_t span = int_at(draw, "span");
  const std::string kind = context.enemy_of(span);
  const auto known = std::find(LogMetrics::ENEMY_KINDS.begin(), LogMetrics::ENEMY_KINDS.end(), kind);
  // The position in ENEMY_KINDS is the number profile_for expects, so the order of that list
  // matters. A kind that is not listed is passed as -1.
  const int32_t number =
      known == LogMetrics::ENEMY_KINDS.end() ? -1 : static_cast<int32_t>(known - LogMetrics::ENEMY_KINDS.begin());
  const AtkProfile weights = Enemy::profile_for(number, context.foe_depth(span));
  const std::optional<int64_t> grade = grade_of(text_at(draw, "outcome"));
  const double p = real_at(draw, "p", -1.0);
  // The grade comes from log text, so it is checked against the table size before it indexes the
  // weights.
  if (grade && *grade >= 0 && *grade < static_cast<int64_t>(weights.size())) {
    const auto g = static_cast<size_t>(*grade);
    // The recorded p shows which weights the draw was made with. If the graded weight is 20, the
    // foe's own is 35 and p is 0.20, only the graded table fits, and the draw is not judged. Where
    // both tables agree on the weight, the foe's own weights are used.
    const bool graded_weight = std::fabs(p - static_cast<double>(Enemy::ATK_PROFILE_GRADED[g]) / 100.0) <= 0.001;
    const bool own_weight = std::fabs(p - static_cast<double>(weights[g]) / 100.0) < 0.001;
    if (graded_weight && !own_weight) return std::nullopt;
  }
  // With no weight on grade 0 the draw could not be won. Judging it would add nothing to the score
  // but would raise the count.
  if (weights[0] == 0) return std::nullopt;
  return Judged{&draw, text_at(draw, "outcome") == "+0", static_cast<double>(weights[0]) / 100.0};
}

// Health and armor share a single chance for an enemy drop. For a crate, coin and goblin are the
// losing outcomes. Drops under any other label are not judged.
std::optional<Judged> judge_drop(const Dict& draw, std::string_view label) {
  const std::string outcome = text_at(draw, "outcome");
  if (label == "drop.enemy") {
    return Judged{&draw, outcome == "health" || outcome == "armor", (Duel::HEART_DROP_MAX + 2) / 16.0};
  }
  if (label == "drop.crate") return Judged{&draw, outcome != "coin" && outcome != "goblin", LogMetrics::CRATE_ITEM_P};
  return std::nullopt;
}

// Handles the labels that no other judge takes. Both a threshold and a p are needed, and a draw
// lacking either is left out of luck. A value equal to the threshold wins, so 30 against 30 is
// won.
std::optional<Judged> judge_threshold(const Dict& draw) {
  const std::optional<int64_t> threshold = read_int(draw.get("threshold"));
  const std::optional<double> p = read_real(draw.get("p"));
  if (!threshold || *threshold < 0 || !p || *p < 0.0) return std::nullopt;
  return Judged{&draw, int_at(draw, "value") <= *threshold, *p};
}

// The part of a label that luck is counted under.
std::string luck_label(std::string_view label) {
  // "drop.enemy" and "drop.crate" stay separate rows, while "clash1.d2" is counted under "clash1".
  if (begins(label, "drop")) return std::string(label);
  return std::string(label.substr(0, label.find('.')));
}

}  // namespace

// A single pass in log order, because earlier entries decide how later ones are judged: grade
// carries the latest enemy grade forward, and the queues are used up draw by draw. The results
// point into the log's entries.
std::vector<Judged> judged_draws(const MetricsContext& context) {
  std::map<int64_t, std::deque<Mods>> queues = clash_queues(context);
  std::vector<Judged> judged;
  // Index in judged of the enemy_grade verdict that a following grade decision may still cancel.
  std::optional<size_t> last_grade;
  int64_t grade = 0;
  for (const Value& item : context.entries()) {
    const Dict* entry = read_dict(item);
    if (!entry) continue;
    const std::string type = text_at(*entry, "type");
    if (type == "decide") {
      const std::string choice = text_at(*entry, "choice");
      if (!begins(choice, "grade:+")) continue;
      // Cutting six characters drops "grade:" and keeps the sign, so "grade:+2" becomes "+2" and
      // then 2. An unreadable number leaves the former grade in force.
      grade = grade_of(std::string_view(choice).substr(6)).value_or(grade);
      if (ends(text_at(*entry, "reason"), "_forced") && last_grade) {
        // A forced decision replaces the drawn grade, so the draw no longer counts as luck.
        // Erasing moves later verdicts down by one, which makes the stored index stale.
        judged.erase(judged.begin() + static_cast<std::ptrdiff_t>(*last_grade));
      }
      // Cleared after an unforced decision too, so that a later forced one cannot remove a draw
      // that was already settled.
      last_grade.reset();
      continue;
    }
    if (type != "draw") continue;
    const std::string label = text_at(*entry, "label");
    std::optional<Judged> verdict;
    if (const ClashFamily* family = clash_family(label)) {
      // Only the ".d2" draw of a clash is judged, which gives one verdict and takes one modifier
      // pair. The others are skipped here so that they do not reach judge_threshold.
      if (label.substr(family->name.size()) != ".d2") continue;
      std::deque<Mods>& queue = queues[int_at(*entry, "step")];
      std::optional<Mods> mods;
      if (!queue.empty()) {
        mods = queue.front();
        queue.pop_front();
      }
      verdict = judge_clash(*entry, *family, mods, grade);
    } else if (label == "enemy_grade") {
      verdict = judge_enemy_grade(*entry, context);
      // The grade is taken over even if the draw was not judged, since a later clash2 without a
      // clash event still needs it.
      grade = grade_of(text_at(*entry, "outcome")).value_or(grade);
      // The verdict is appended at the end of the loop body, so the present size is the index it
      // will get.
      if (verdict) last_grade = judged.size();
    } else if (begins(label, "drop.")) {
      verdict = judge_drop(*entry, label);
    } else {
      verdict = judge_threshold(*entry);
    }
    if (verdict) judged.push_back(*verdict);
  }
  return judged;
}

Dict luck(const std::vector<Judged>& judged) {
  double score = 0.0;
  // A vector with a linear search keeps the labels in the order they first occur.
  std::vector<std::pair<std::string, std::pair<double, int64_t>>> by_label;
  for (const Judged& item : judged) {
    // At a chance of 0.3 a win adds 0.7 and a loss takes away 0.3, so a run that goes exactly by
    // the odds ends near 0.
    const double d = (item.won ? 1.0 : 0.0) - item.chance;
    score += d;
    const std::string label = luck_label(text_at(*item.entry, "label"));
    auto found = std::find_if(by_label.begin(), by_label.end(), [&](const auto& row) { return row.first == label; });
    if (found == by_label.end()) found = by_label.insert(by_label.end(), {label, {0.0, 0}});
    found->second.first += d;
    found->second.second += 1;
  }
  Dict labels;
  for (const auto& [label, sums] : by_label) {
    // Sums are snapped only when they are complete, so rounding does not build up draw by draw.
    // The label scores may therefore miss the total score by a little.
    labels.set(label, Dict{{"score", snap_to(sums.first, 1000)}, {"count", sums.second}});
  }
  return {{"score", snap_to(score, 1000)},
          {"count", static_cast<int64_t>(judged.size())},
          {"by_label", std::move(labels)}};
}

}  // namespace game::metrics
