#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/rules/events/refusal_events.hpp"
#include "core/rules/fsm.hpp"

namespace game {

// The run's situation as far as refusing actions goes; worked out on demand, never stored.
struct Mode {
  static constexpr int32_t EXPLORE = 0;
  static constexpr int32_t TELL = 1;  // a hazard tell waits for its grade
  static constexpr int32_t DUEL = 2;
  static constexpr int32_t DUEL_QTE = 3;  // any other timing challenge waits for its grade
  static constexpr int32_t DEAD = 4;
  static constexpr int32_t CLEARED = 5;
  static constexpr std::array<std::string_view, 6> NAMES = {"EXPLORE", "TELL", "DUEL", "DUEL_QTE", "DEAD", "CLEARED"};
};

// For each action, the reason it is refused in each mode (in Mode order), empty where the mode allows it. An
// action missing from the table is refused as "unknown" in every mode. Every reason comes from REFUSAL_REASONS.
struct RejectRow {
  static constexpr std::string_view ALLOWED{};
  std::string_view action;
  std::array<std::string_view, 6> reasons;
};
inline constexpr std::array<RejectRow, 9> REJECT_REASONS = {{
    {"move", {RejectRow::ALLOWED, Refusal::QTE, Refusal::DUEL, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"throw", {RejectRow::ALLOWED, Refusal::QTE, Refusal::DUEL, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"item", {RejectRow::ALLOWED, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"cycle", {RejectRow::ALLOWED, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"attack", {Refusal::NO_DUEL, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"skill", {Refusal::NO_DUEL, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"qte", {Refusal::NO_QTE, RejectRow::ALLOWED, Refusal::NO_QTE, RejectRow::ALLOWED, Refusal::OVER, Refusal::OVER}},
    {"swap", {RejectRow::ALLOWED, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
    {"debug_edit", {RejectRow::ALLOWED, Refusal::QTE, RejectRow::ALLOWED, Refusal::QTE, Refusal::OVER, Refusal::OVER}},
}};

// The changes of mode a run may make, for the state-machine checker; nothing refuses a change on its account.
inline const Fsm::Table MODE_TRANSITIONS = {
    {Mode::EXPLORE, {Mode::TELL, Mode::DUEL, Mode::DUEL_QTE, Mode::DEAD, Mode::CLEARED}},
    {Mode::TELL, {Mode::EXPLORE, Mode::DUEL, Mode::DEAD, Mode::CLEARED}},
    {Mode::DUEL, {Mode::DUEL_QTE, Mode::EXPLORE, Mode::DEAD}},
    {Mode::DUEL_QTE, {Mode::DUEL, Mode::EXPLORE, Mode::DEAD, Mode::CLEARED}},
    {Mode::DEAD, {}},
    {Mode::CLEARED, {}},
};

}  // namespace game
