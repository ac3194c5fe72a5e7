// The turn's records in an attached trace: exchange and duel spans, the scan's choice, enemy grades.
#include <string>

#include "core/floors/maze.hpp"
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

namespace {

// Grade 2 becomes "grade:+2"; the chosen grade and the rejected ones share this form, so they can
// be compared in the trace.
std::string grade_choice(int64_t grade) { return "grade:+" + std::to_string(grade); }

// "only" for a lone candidate; "moved_in" when the chosen one stepped up past one that stood; else "first".
std::string_view scan_reason(const Enemy& chosen, const std::vector<const Enemy*>& candidates) {
  if (candidates.size() == 1) return "only";
  if (!chosen.moved_this_turn) return "first";
  // The chosen one moved, so its step decided the scan if some other candidate stood still. When
  // all of them moved, neighbour order decided and the answer is "first".
  for (const Enemy* other : candidates) {
    if (other != &chosen && !other->moved_this_turn) return "moved_in";
  }
  return "first";
}

}  // namespace

// Uses run.trace without a null check, so the caller tests it first, as the scan does. With no
// duel enemy the kind is empty and the health 0.
void Turn::_trace_exchange(Run& run, std::string_view action) {
  const Enemy* enemy = run.duel_enemy();
  run.trace->span_open("exchange", Dict{{"action", action},
                                        {"id", run.duel_enemy_id},
                                        {"enemy_kind", enemy ? enemy->kind_name() : std::string_view{}},
                                        {"hero_hp", run.hero.hp()},
                                        {"enemy_hp", enemy ? enemy->life.current() : 0}});
}

void Turn::_trace_exchange_end(Run& run, std::string_view end) {
  Dict attrs{{"end", end}, {"hero_hp", run.hero.hp()}};
  // With no duel enemy left to look up, enemy_hp is left out rather than written as 0.
  if (const Enemy* enemy = run.duel_enemy()) attrs.set("enemy_hp", enemy->life.current());
  run.trace->close_kind("exchange", attrs);
}

void Turn::_trace_duel(Run& run, const Enemy& chosen, const std::vector<const Enemy*>& candidates) {
  const int32_t dir = Maze::dir_between(run.hero.at, chosen.at);
  // A negative direction must not reach the cast, where it would become a huge index; it gives an
  // empty letter instead.
  const std::string_view letter = dir >= 0 ? DIR_NAMES[static_cast<size_t>(dir)] : std::string_view{};
  run.trace->span_open("duel", Dict{{"id", chosen.id},
                                    {"enemy_kind", chosen.kind_name()},
                                    {"at", Array{chosen.at.x, chosen.at.y}},
                                    {"dir", letter},
                                    {"enemy_hp", chosen.life.current()},
                                    {"hero_hp", run.hero.hp()}});
  Array rejected;
  for (const Enemy* other : candidates) {
    // Compares addresses, so chosen must be the very object the candidates point to; a copy would
    // be listed among its own rejected rivals.
    if (other != &chosen) rejected.emplace_back(other->trace_name());
  }
  run.trace->decide("scan", chosen.trace_name(), scan_reason(chosen, candidates), std::move(rejected));
}

// Closes the exchange before the duel, giving both the same reason. The id comes from the caller,
// not from run.duel_enemy_id.
void Turn::_trace_duel_end(Run& run, int64_t enemy_id, std::string_view reason) {
  _trace_exchange_end(run, reason);
  run.trace->close_kind("duel", Dict{{"reason", reason}, {"id", enemy_id}});
}

void Turn::_trace_grade(Run& run, const Enemy& enemy, int64_t grade, std::string_view reason) {
  const AtkProfile profile = enemy.atk_profile();
  Array rejected;
  for (int64_t g = 0; g < static_cast<int64_t>(profile.size()); ++g) {
    // Only grades with a positive entry count as passed over: with a profile of 3, 0, 1 and grade
    // 0 chosen, just "grade:+2" is rejected.
    if (g != grade && profile[static_cast<size_t>(g)] > 0) rejected.emplace_back(grade_choice(g));
  }
  run.trace->decide(enemy.trace_name(), grade_choice(grade), reason, std::move(rejected));
}

}  // namespace game
