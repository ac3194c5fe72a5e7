/*
 * Answers what a grade of a timing challenge means: whether it exists, its name and its outcome
 * row. Lookups search the constant tables in the header, and an unlisted kind or a grade out of
 * range gives a neutral answer (false, 0, empty text or ROLLED).
 */
#include "core/rules/duel.hpp"

#include <algorithm>
#include <span>

namespace game {

namespace {

template <typename Table>
auto find_kind(const Table& table, std::string_view kind) {
  return std::find_if(table.begin(), table.end(), [kind](const auto& row) { return row.first == kind; });
}

const KindOutcomes* outcomes_of(std::span<const KindOutcomes> table, std::string_view kind) {
  auto found = std::find_if(table.begin(), table.end(), [kind](const KindOutcomes& rows) { return rows.kind == kind; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

bool Duel::qte_valid(std::string_view kind, int64_t grade) {
  auto row = find_kind(QTE_GRADES, kind);
  return row != QTE_GRADES.end() && grade >= 0 && grade < row->second;
}

int64_t Duel::qte_best(std::string_view kind) {
  auto row = find_kind(QTE_GRADES, kind);
  return row == QTE_GRADES.end() ? 0 : row->second - 1;
}

std::string_view Duel::grade_name(std::string_view kind, int64_t grade) {
  if (!qte_valid(kind, grade)) return {};
  // The check above covers QTE_GRADES only, so GRADE_NAMES must list the same kinds: a missing one
  // would dereference end().
  return find_kind(GRADE_NAMES, kind)->second[static_cast<size_t>(grade)];
}

OutcomeRow Duel::outcome(std::string_view slot, std::string_view kind, int64_t grade) {
  const KindOutcomes* outcomes = nullptr;
  if (slot == "attack") outcomes = outcomes_of(ATTACK_OUTCOMES, kind);
  if (slot == "skill") outcomes = outcomes_of(SKILL_OUTCOMES, kind);
  if (slot == "defend" && kind == QTE_PARRY) outcomes = &PARRY_OUTCOMES;
  // Each kind has four row places, so strike grade 3 passes this test and meets the nameless row
  // handled below.
  if (outcomes == nullptr || grade < 0 || grade >= static_cast<int64_t>(outcomes->rows.size())) return ROLLED;
  const OutcomeRow& row = outcomes->rows[static_cast<size_t>(grade)];
  // A nameless row is past the end of the kind's list.
  return row.name.empty() ? ROLLED : row;
}

bool Duel::no_qte(std::string_view kind, int64_t grade) { return kind.empty() || grade < 0; }

}  // namespace game
