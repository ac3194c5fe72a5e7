#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/rules/game_event.hpp"

namespace game {

// Why an action was refused: the only texts a "rejected" event's reason holds.
inline constexpr std::array<std::string_view, 24> REFUSAL_REASONS = {
    "no_duel",         "no_qte",   "qte",       "duel",        "over",    "unknown",
    "skill_locked",    "used",     "no_item",   "skill_ready", "key",     "nothing_to_cycle",
    "nothing_to_swap", "too_many", "boss_lock", "necromancer", "bad_dir", "bad_grade",
    "bad_slot",        "no_slot",  "no_change", "no_edit",     "lab",     "busy",
};

// Whether a text is one of the reasons.
constexpr bool is_refusal_reason(std::string_view reason) {
  return std::find(REFUSAL_REASONS.begin(), REFUSAL_REASONS.end(), reason) != REFUSAL_REASONS.end();
}

namespace detail {
// Never defined and never constant: met while a reason is looked up at compile time, it stops the build.
void refusal_reason_not_in_the_list();
}  // namespace detail

// The entry of REFUSAL_REASONS that reads as the text given, found when the program is compiled: a text the
// list lacks, a misspelling on either side, does not compile.
consteval std::string_view listed_reason(std::string_view reason) {
  const auto entry = std::find(REFUSAL_REASONS.begin(), REFUSAL_REASONS.end(), reason);
  if (entry == REFUSAL_REASONS.end()) detail::refusal_reason_not_in_the_list();
  return *entry;
}

// The reasons by name, each taken from REFUSAL_REASONS; every refusal names its reason through these.
struct Refusal {
  // The reasons of the mode table.
  static constexpr std::string_view NO_DUEL = listed_reason("no_duel");
  static constexpr std::string_view NO_QTE = listed_reason("no_qte");
  static constexpr std::string_view QTE = listed_reason("qte");
  static constexpr std::string_view DUEL = listed_reason("duel");
  static constexpr std::string_view OVER = listed_reason("over");
  // An action the door does not know.
  static constexpr std::string_view UNKNOWN = listed_reason("unknown");
  // The actions' own checks.
  static constexpr std::string_view SKILL_LOCKED = listed_reason("skill_locked");
  static constexpr std::string_view USED = listed_reason("used");
  static constexpr std::string_view NO_ITEM = listed_reason("no_item");
  static constexpr std::string_view SKILL_READY = listed_reason("skill_ready");
  static constexpr std::string_view KEY = listed_reason("key");
  static constexpr std::string_view NOTHING_TO_CYCLE = listed_reason("nothing_to_cycle");
  static constexpr std::string_view NOTHING_TO_SWAP = listed_reason("nothing_to_swap");
  static constexpr std::string_view TOO_MANY = listed_reason("too_many");
  // A boss's answer to the skill outside a duel.
  static constexpr std::string_view BOSS_LOCK = listed_reason("boss_lock");
  static constexpr std::string_view NECROMANCER = listed_reason("necromancer");
  // The turn rules' own refusals.
  static constexpr std::string_view BAD_DIR = listed_reason("bad_dir");
  static constexpr std::string_view BAD_GRADE = listed_reason("bad_grade");
  static constexpr std::string_view BAD_SLOT = listed_reason("bad_slot");
  static constexpr std::string_view NO_SLOT = listed_reason("no_slot");
  static constexpr std::string_view NO_CHANGE = listed_reason("no_change");
  static constexpr std::string_view NO_EDIT = listed_reason("no_edit");
  static constexpr std::string_view LAB = listed_reason("lab");
  static constexpr std::string_view BUSY = listed_reason("busy");
};

// The one event of a refused action. The action is the name given to the run's door, or in a re-run the
// letter that is not an action.
inline GameEvent rejected_event(std::string_view action, std::string_view reason) {
  return {{"kind", "rejected"}, {"action", action}, {"reason", reason}};
}

}  // namespace game
