// The debug edit of the hero's stats and flags, and its change list.
#include <fmt/format.h>
#include <algorithm>

#include "base/number_forms.hpp"
#include "base/text_form.hpp"
#include "core/rules/events/item_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// Applies a debug edit of the hero's stats and two flags to a running game and answers with one
// event that lists the changes in words. debug_edit cleans the new stats, rejects an edit that
// changes nothing, adjusts life and stats, and writes the flags only after their change lines are
// built. edit_changes cleans both sets and compares them key by key in signature form, so a
// difference too small for that form gives no line.
std::string_view on_off(bool on) { return on ? "on" : "off"; }

// A stat's value as the change list shows it.
std::string edit_form(std::string_view key, const Value& value) {
  if (key.ends_with("_zone")) {
    // Stats compare at three decimals, so the percent rounds from those: 0.575 shows as 58%.
    const int64_t thousandths = nearest_int(value.as_real() * 1000.0).value_or(0);
    return fmt::format("{}%", nearest_int(static_cast<double>(thousandths) / 10.0).value_or(0));
  }
  if (key == "tell_time") return with_decimals(value.as_real(), 1) + "s";
  if (key.starts_with("luck_")) return fmt::format("{}%", value.as_int());
  if (key == "trail_len" && value == Value(0)) return "all";
  if (value.is_bool()) return std::string(on_off(value.as_bool()));
  return text_form(value);
}

// Compared as the state hash sees them: clean, reals at three decimals. A key other than start_hp, which max_hp
// caps, cleans alone as it cleans among the others, so its own piece of the signature decides.
bool differs(std::string_view key, const StatSet& clean_before, const StatSet& clean_after) {
  return Attributes::stat_signature(clean_before.get(key)) != Attributes::stat_signature(clean_after.get(key));
}

}  // namespace

Array Turn::debug_edit(Run& run, const StatSet& stats, bool immortal, bool infinite_skill) {
  if (std::string reason = run.refusal("debug_edit"); !reason.empty()) return {reject("debug_edit", reason)};
  Hero& hero = run.hero;
  const StatSet before = run.stats;
  const StatSet after = Attributes::clean_stats(stats);
  // The flags are checked as well, so an edit that only switches immortal still goes through.
  if (Attributes::signature(after) == Attributes::signature(before) && immortal == hero.immortal &&
      infinite_skill == hero.infinite_skill) {
    return {reject("debug_edit", Refusal::NO_CHANGE)};
  }

  // The larger of the two rises is granted as life, not their sum, and a cut grants nothing:
  // max_hp 10 to 14 with start_hp 8 to 10 gives max(0, 4, 2) = 4.
  const int64_t gain = std::max({int64_t{0}, after.get_int("max_hp") - before.get_int("max_hp"),
                                 after.get_int("start_hp") - before.get_int("start_hp")});
  const int64_t old_hp = hero.hp();
  const int64_t old_max = hero.life.max_hp;
  // The new maximum comes first, so that the added life is measured against it and not against the
  // old one.
  hero.life.set_max(after.get_int("max_hp"));
  hero.life.add_life(gain);
  hero.apply_stats(after);

  std::vector<std::string> changes;
  if (hero.hp() != old_hp || hero.life.max_hp != old_max) {
    changes.push_back(fmt::format("hp {}/{}->{}/{}", old_hp, old_max, hero.hp(), hero.life.max_hp));
  }
  for (std::string& line : edit_changes(before, after)) changes.push_back(std::move(line));
  // Compared while the hero still holds the old flags; assigning them earlier would lose these two
  // lines.
  if (immortal != hero.immortal) changes.push_back(fmt::format("immortal {}", on_off(immortal)));
  if (infinite_skill != hero.infinite_skill) {
    changes.push_back(fmt::format("infinite skill {}", on_off(infinite_skill)));
  }

  hero.immortal = immortal;
  hero.infinite_skill = infinite_skill;
  // Replaced before apply_fog_stats, which is handed no stats and so needs the new set in place.
  run.stats = after;
  run.apply_fog_stats();
  return {debug_edit_event(changes, after, immortal, infinite_skill)};
}

std::vector<std::string> Turn::edit_changes(const StatSet& before, const StatSet& after) {
  const StatSet old_stats = Attributes::clean_stats(before);
  const StatSet new_stats = Attributes::clean_stats(after);
  std::vector<std::string> changes;
  for (std::string_view key : Attributes::STAT_KEYS) {
    auto word = std::find_if(EDIT_WORDS.begin(), EDIT_WORDS.end(), [key](const auto& row) { return row.first == key; });
    // A key without a row in EDIT_WORDS is passed over, even when its value changed.
    if (word == EDIT_WORDS.end() || !differs(key, old_stats, new_stats)) continue;
    changes.push_back(
        fmt::format("{} {}->{}", word->second, edit_form(key, old_stats.get(key)), edit_form(key, new_stats.get(key))));
  }
  const int64_t old_slots = old_stats.get_int("bag_slots");
  const int64_t old_stack = old_stats.get_int("bag_stack");
  const int64_t new_slots = new_stats.get_int("bag_slots");
  const int64_t new_stack = new_stats.get_int("bag_stack");
  // Slots and stack size share one line, so a change of either shows both: going from 3 to 4 slots
  // with stacks of 5 reads "bag 3x5->4x5".
  if (old_slots != new_slots || old_stack != new_stack) {
    changes.push_back(fmt::format("bag {}x{}->{}x{}", old_slots, old_stack, new_slots, new_stack));
  }
  return changes;
}

}  // namespace game
