// Close calls: hits that left the hero standing at half a heart, and draws won against long odds.
#include <string>

#include "base/json_readers.hpp"
#include "core/log/log_metrics.hpp"
#include "core/log/metric_parts.hpp"
#include "core/replay/log_words.hpp"

namespace game::metrics {

using log_words::int_at;
using log_words::real_at;
using log_words::text_at;

namespace {

// Only an "enemy" source needs the span, which enemy_of turns into a foe to name. Any other source
// is looked up in SOURCE_NAMES, with OTHER_SOURCE as the fallback wording.
std::string source_words(const MetricsContext& context, const Dict& hit, int64_t span) {
  const std::string source = text_at(hit, "source");
  if (source == "enemy") return foe_name(context.enemy_of(span));
  return std::string(log_words::words_for(LogMetrics::SOURCE_NAMES, source, LogMetrics::OTHER_SOURCE));
}

bool close_call(const Dict& event) {
  if (text_at(event, "target") != "player") return false;
  const int64_t hp = int_at(event, "hp");
  // The lost >= 1 test keeps out a hit that took nothing from a hero who was already low. The hp
  // range has both ends because a fatal hit is no close call.
  return int_at(event, "lost") >= 1 && !log_words::flag_at(event, "dead") && hp >= 1 && hp <= LogMetrics::CLOSE_HP;
}

Array low_hp(const MetricsContext& context, Array& highlights) {
  Array records;
  context.each_event("hit", [&](const Dict& entry, const Dict& event) {
    if (!close_call(event)) return;
    const int64_t step = int_at(entry, "step");
    // The span comes from the input cue of the step, and is 0 when the step has none; enemy_of
    // then falls back on the boss of the header's fight.
    const int64_t span = context.span_of_step(step);
    const std::string source = text_at(event, "source");
    records.emplace_back(Dict{{"step", step},
                              {"span", span},
                              {"hp", int_at(event, "hp")},
                              {"source", source},
                              {"enemy", source == "enemy" ? context.enemy_of(span) : std::string()}});
    highlights.emplace_back(highlight(step, span, "close_call",
                                      "Down to half a heart after " + source_words(context, event, span) +
                                          ", still standing"));
  });
  return records;
}

std::string capitalised(std::string text) {
  // The check on a to z leaves names such as "Halbrand" as they are and turns "the goblin" into
  // "The goblin" for the start of a sentence.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string rare_sentence(std::string_view label, std::string_view outcome, const std::string& foe,
                          const std::string& odds) {
  // A label without a dot is its own family, since find gives npos and substr then takes the whole
  // text.
  const std::string family(label.substr(0, label.find('.')));
  const std::string what(outcome);
  if (family == "clash1") {
    return "A " + std::string(outcome == "heavy" ? "heavy blow" : "hit") + " on " + foe + " against the odds (" +
           odds + ")";
  }
  if (family == "skill") {
    return "The skill landed a " + std::string(outcome == "heavy" ? "heavy" : "hit") + " on " + foe + " (" + odds + ")";
  }
  if (family == "clash2") {
    if (outcome == "counter") return "Turned " + foe + "'s strike into a counter (" + odds + ")";
    // judge_clash lets clash2 win only by a dodge or a counter, so a win that is not a counter is
    // told as a dodge.
    return "Slipped " + foe + "'s strike (" + odds + ")";
  }
  // judge_enemy_grade counts only "+0" as won, so this reads like "The goblin swung weak (+0,
  // 4%)".
  if (label == "enemy_grade") return capitalised(foe) + " swung weak (" + what + ", " + odds + ")";
  if (label.substr(0, 5) == "drop.") return "A rare " + what + " drop (" + odds + ")";
  return "Beat the odds on " + std::string(label) + ": " + what + " (" + odds + ")";
}

// Rarity is judged by the p recorded on the draw, not by Judged::chance, which for a clash adds up
// two winning bands. A win can thus be rare although winning as such was likely.
Array rare_wins(const MetricsContext& context, const std::vector<Judged>& judged, Array& highlights) {
  Array records;
  for (const Judged& item : judged) {
    const Dict& draw = *item.entry;
    const double p = real_at(draw, "p", -1.0);
    // A missing p reads as -1 and is skipped, so an unknown chance never passes for a tiny one. A
    // p equal to RARE_P still counts as rare.
    if (!item.won || p < 0.0 || p > LogMetrics::RARE_P) continue;
    const int64_t step = int_at(draw, "step");
    const int64_t span = int_at(draw, "span");
    const std::string label = text_at(draw, "label");
    const std::string outcome = text_at(draw, "outcome");
    records.emplace_back(Dict{{"step", step}, {"span", span}, {"label", label}, {"outcome", outcome}, {"p", p}});
    highlights.emplace_back(highlight(step, span, "rare_win",
                                      rare_sentence(label, outcome, foe_name(context.enemy_of(span)), chance_text(p))));
  }
  return records;
}

}  // namespace

// Highlights are appended in call order, low hearts first and rare wins after, each group in log
// order. The Judged items point at their draw entries, so the log must still be alive here.
Dict close_calls(const MetricsContext& context, const std::vector<Judged>& judged, Array& highlights) {
  Array low = low_hp(context, highlights);
  Array rare = rare_wins(context, judged, highlights);
  // Counted before the two arrays are moved into the result, as their sizes cannot be relied on
  // afterwards.
  const auto count = static_cast<int64_t>(low.size() + rare.size());
  return {{"count", count}, {"low_hp", std::move(low)}, {"rare_wins", std::move(rare)}};
}

}  // namespace game::metrics
