// Duel exchanges and tells in one sentence each: the runs of events that make them, their headlines and outcomes.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using namespace log_words;

namespace {

// Finds the row by key and uses the grade as an index into its words. An unknown key, a grade
// outside the row (such as the -1 of a missing grade) or an empty word gives "?".
template <typename Table>
std::string headline(const Table& table, std::string_view key, int64_t grade) {
  for (const auto& [row_key, words] : table) {
    if (row_key != key) continue;
    if (grade < 0 || grade >= static_cast<int64_t>(words.size())) return "?";
    const std::string_view word = words[static_cast<size_t>(grade)];
    return word.empty() ? "?" : std::string(word);
  }
  return "?";
}

template <typename Table>
bool has_row(const Table& table, std::string_view key) {
  return std::any_of(table.begin(), table.end(), [&](const auto& row) { return row.first == key; });
}

bool opened_by_challenge(const ExchangeSegment& segment) { return !segment.qte.empty(); }

// A tell takes the blows of its hazard; any other exchange those of the duel.
bool hit_belongs(const Dict& hit, const ExchangeSegment& segment) {
  const Value& source = hit.get("source");
  if (segment.qte == Duel::QTE_TELL) {
    const std::string text = source.as_text();
    return text == "trap" || text == "fall" || text == "edge";
  }
  // A blow without a source counts as the duel's own.
  return source.is_null() || source.as_text() == "enemy";
}

// Decides whether a finished run of events deserves a sentence. Without a challenge it needs a
// sure or a clash. With one, a tell or a lock is enough alone, while other challenges also need a
// sure, a clash or at least one inside event; a bare qte_result of those is dropped.
bool kept(const ExchangeSegment& segment) {
  const bool settled = segment.has_sure() || segment.has_clash();
  if (!opened_by_challenge(segment)) return settled;
  const bool stands_alone = segment.qte == Duel::QTE_TELL || segment.qte == Duel::QTE_LOCK;
  return stands_alone || settled || !segment.inside.empty();
}

// What the wording of one exchange depends on, handed from event to event by outcome_of. The first
// three fields are set from the segment; inside_part then clears plain on a skill and sets
// countered on a counter, so the order of events matters.
struct Blow {
  std::string sure_band;
  bool lucky = false;
  bool plain = false;
  bool countered = false;
};

std::string hit_part(const Dict& hit, bool plain, const NameOf& name_of) {
  const int64_t damage = int_at(hit, "damage");
  // Damage 5 with lost 0 and no crit reads as stopped by armor. Damage 0 is not absorbed and is
  // told as 0, and a blow that gets partly through is told by its damage, not by what was lost.
  const bool absorbed = damage > 0 && int_at(hit, "lost") == 0 && !flag_at(hit, "crit");
  if (text_at(hit, "target") == "player") return absorbed ? "your armor blocks it" : fmt::format("you take {}", damage);
  if (absorbed) return "blocked by armor";
  const std::string name = name_of(int_at(hit, "id"));
  if (plain) return flag_at(hit, "crit") ? fmt::format("heavy, {} takes {}", name, damage) : fmt::format("you hit {}", damage);
  return fmt::format("{} takes {}", name, damage);
}

std::optional<std::string> inside_part(const Dict& event, Blow& blow, const NameOf& name_of) {
  const std::string kind = text_at(event, "kind");
  // A skill adds no words of its own but changes how the hits after it are told: "{name} takes 6"
  // in place of "you hit 6".
  if (kind == "skill") blow.plain = false;
  if (kind == "counter") {
    // Set before the early return, so a counter left unsaid after a riposte or a lucky result
    // still makes later hits name their target.
    blow.countered = true;
    if (blow.sure_band == "riposte" || blow.lucky) return std::nullopt;
    if (text_at(event, "by") == "player") return "you counter";
    return name_of(int_at(event, "id")) + " counters";
  }
  if (kind == "hit") return hit_part(event, blow.plain && !blow.countered, name_of);
  if (kind == "dodge") {
    // The sure band outranks the plain dodge wording, because the same dodge event also closes
    // blocks and whiffs.
    if (blow.sure_band == "block") return "blocked";
    if (blow.sure_band == "whiff") return "whiffed";
    return text_at(event, "target") == "player" ? "you dodge" : "dodged";
  }
  if (kind == "tell_dodge") return "dodged";
  if (kind == "lock" && text_at(event, "outcome") == "draw") return "no hit";
  if (kind == "kill") return name_of(int_at(event, "id")) + " slain";
  return std::nullopt;
}

std::string outcome_of(const ExchangeSegment& segment, const NameOf& name_of) {
  Blow blow;
  blow.sure_band = text_at(segment.sure, "band");
  blow.lucky = flag_at(segment.sure, "lucky");
  // The sure's actor is used when there is one, and the clash's otherwise.
  const std::string acting = segment.has_sure() ? text_at(segment.sure, "by") : text_at(segment.clash, "by");
  const std::string slot = segment.slot.empty() ? "attack" : segment.slot;
  blow.plain = acting == "player" && slot != "skill" && slot != "boss_skill" && segment.qte != Duel::QTE_LOCK &&
               !blow.lucky;
  std::string outcome;
  // Joins the parts in event order: a player attack with a hit of 7 and then a kill gives "you hit
  // 7, {name} slain". Events without a part add no comma.
  for (const Dict& event : segment.inside) {
    if (const auto part = inside_part(event, blow, name_of)) outcome += (outcome.empty() ? "" : ", ") + *part;
  }
  if (!outcome.empty()) return outcome;
  // Reached when no inside event had anything to say, so the result comes from the bands alone,
  // with "no damage" as the last resort.
  if (blow.sure_band == "block") return "blocked";
  if (blow.sure_band == "whiff" || blow.sure_band == "miss") return "whiffed";
  return text_at(segment.clash, "band") == "dodge" ? "dodged" : "no damage";
}

}  // namespace

// Walks the events once with at most one open segment. A qte_result opens one, a sure or clash
// joins or opens one, INSIDE events extend it, and any other event ends it. The name function is
// needed here because each kept segment gets its finished sentence on closing.
std::vector<ExchangeSegment> LogText::exchange_segments(const Array& events, const NameOf& name_of) {
  std::vector<ExchangeSegment> segments;
  std::optional<ExchangeSegment> current;
  // Ends the open segment, storing it if kept() agrees and dropping it otherwise. The reset
  // matters in both cases, since the segment may just have been moved from.
  const auto close = [&] {
    if (current && kept(*current)) {
      current->text = exchange_sentence(*current, name_of);
      segments.push_back(std::move(*current));
    }
    current.reset();
  };
  for (size_t i = 0; i < events.size(); ++i) {
    const Dict* event = events[i].if_dict();
    const std::string kind = event ? text_at(*event, "kind") : std::string();
    if (kind == "qte_result") {
      close();
      current.emplace();
      current->at = i;
      current->qte = text_at(*event, "qte");
      current->members = {i};
      current->grade = int_at(*event, "grade", -1);
      current->slot = text_at(*event, "slot");
    } else if (kind == "sure" || kind == "clash") {
      // A segment takes one sure or one clash, not both. So qte_result, clash, hit, clash, hit
      // becomes two segments, and the second has no challenge.
      if (!current || current->has_sure() || current->has_clash()) {
        close();
        current.emplace();
      }
      (kind == "sure" ? current->sure : current->clash) = *event;
      current->at = i;
      current->members.push_back(i);
    } else if (listed(INSIDE, kind)) {
      // Without an open segment the event is left to its own words.
      if (!current) continue;
      // A blow from elsewhere, such as a trap during an ordinary exchange, ends the segment and
      // stays out of it.
      if (kind == "hit" && !hit_belongs(*event, *current)) {
        close();
        continue;
      }
      current->inside.push_back(*event);
      current->members.push_back(i);
      // Only outcome kinds move the end index, so the sentence follows the last outcome and not a
      // later side event.
      if (listed(OUTCOMES, kind)) current->at = i;
    } else {
      close();
    }
  }
  // The list may end while a segment is still open.
  close();
  return segments;
}

std::string LogText::exchange_sentence(const ExchangeSegment& segment, const NameOf& name_of) {
  std::string head = grade_head(segment.qte, segment.grade, segment.slot);
  // A lucky sure replaces the challenge's headline; a clash, if present, is still added after it.
  if (flag_at(segment.sure, "lucky")) head = "Lucky " + text_at(segment.sure, "band");
  // With dice 4 and 5, modifier 2, against a sum of 7 without modifier, the text is "Rolled 9+2 v
  // 7", or ", rolled 9+2 v 7" after a headline.
  if (segment.has_clash()) {
    const std::string dice = roll_side(segment.clash.get("a_dice"), small_int(segment.clash.get("a_mod"))) + " v " +
                             roll_side(segment.clash.get("d_dice"), small_int(segment.clash.get("d_mod")));
    head = head.empty() ? "Rolled " + dice : head + ", rolled " + dice;
  }
  const bool perfect_parry = segment.qte == Duel::QTE_PARRY && segment.grade == 3;
  return head + (perfect_parry ? "! " : ": ") + outcome_of(segment, name_of);
}

std::map<size_t, std::string> LogText::exchange_sentences(const Array& events, const NameOf& name_of) {
  std::map<size_t, std::string> sentences;
  for (ExchangeSegment& segment : exchange_segments(events, name_of)) sentences[segment.at] = std::move(segment.text);
  return sentences;
}

std::string LogText::grade_head(std::string_view qte, int64_t grade, std::string_view slot) {
  if (qte.empty()) return {};
  // A slot without its own row in LOCK_HEADS falls through to the general HEADS row for the lock.
  if (qte == Duel::QTE_LOCK && has_row(LOCK_HEADS, slot)) return headline(LOCK_HEADS, slot, grade);
  if (qte == Duel::QTE_TELL) return fmt::format("Tell {}/{}", grade, Duel::TELL_BEATS);
  // Overdrive grade 1 is named after what was weakened, so it depends on the slot; the other
  // grades use the rules' own grade names.
  if (qte == Duel::QTE_OVERDRIVE && grade == 1) {
    return slot == "skill" || slot == "boss_skill" ? "WEAK skill" : "WEAK charge";
  }
  if (qte == Duel::QTE_OVERDRIVE) return grade_word(qte, grade);
  return headline(HEADS, qte, grade);
}

std::string LogText::grade_word(std::string_view qte, int64_t grade) {
  const std::string_view word = Duel::grade_name(qte, grade);
  return word.empty() ? "?" : std::string(word);
}

// Sums the dice and appends the signed modifier: [4, 5] gives "9+2" with 2, "9-1" with -1 and
// plain "9" with 0. Dice that are not a list sum to 0, and a value small_int cannot read counts as
// 0.
std::string LogText::roll_side(const Value& dice, int64_t modifier) {
  modifier = small_int(modifier);
  int64_t sum = 0;
  if (const Array* items = dice.if_array()) {
    for (const Value& die : *items) sum += small_int(die);
  }
  return modifier == 0 ? fmt::format("{}", sum) : fmt::format("{}{:+}", sum, modifier);
}

}  // namespace game
