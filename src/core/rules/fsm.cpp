/*
 * Checks moves between numbered states against a table of allowed targets and writes that table
 * out as a graph. A state number is an index into the name list, and a number outside it is
 * unknown. can(), go() and bad_moves() all decide through allows(): the first two ask about the
 * held state, the last about a list of states the caller took. Of these methods only go() changes
 * the held state.
 */
#include "core/rules/fsm.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "base/error_log.hpp"

namespace game {

namespace {

// Backslash escapes as in C string literals, for the texts a DOT line quotes.
std::string dot_escaped(std::string_view text) {
  // One pass over the source, so a backslash added here is not escaped again.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

Fsm::Fsm(std::vector<std::string> state_names, Table allowed, int32_t start)
    : names(std::move(state_names)), table(std::move(allowed)), state(start) {
  // Faults are only reported, so a table with one bad target still serves its good moves.
  for (const Row& row : table) {
    if (!_known(row.state)) {
      // A row of an unknown state can never be consulted, so its targets are not checked.
      ErrorLog::report(fmt::format("Fsm: table has unknown state {}", row.state));
      continue;
    }
    for (int32_t target : row.targets) {
      if (!_known(target)) ErrorLog::report(fmt::format("Fsm: {} -> unknown state {}", name_of(row.state), target));
    }
  }
  // An unknown start is kept; allows() then refuses every move from it, so go() cannot leave it.
  if (!_known(start)) ErrorLog::report(fmt::format("Fsm: unknown start state {}", start));
}

std::string Fsm::name_of(int32_t s) const { return _known(s) ? names[static_cast<size_t>(s)] : fmt::format("?{}", s); }

bool Fsm::allows(int32_t from, int32_t to) const {
  // Comes before the equality test, so an unknown state may not even stay: with 3 names, allows(3,
  // 3) is false.
  if (!_known(from) || !_known(to)) return false;
  if (from == to) return true;
  const Row* row = _row(from);
  return row && std::find(row->targets.begin(), row->targets.end(), to) != row->targets.end();
}

bool Fsm::can(int32_t to) const { return allows(state, to); }

bool Fsm::go(int32_t to, std::string_view reason) {
  if (!can(to)) {
    std::string because = reason.empty() ? std::string() : fmt::format(" ({})", reason);
    ErrorLog::report(fmt::format("Fsm: {} -> {} is not allowed{}", name_of(state), name_of(to), because));
    return false;
  }
  state = to;
  return true;
}

std::vector<std::string> Fsm::bad_moves(const std::vector<int32_t>& states) const {
  std::vector<std::string> bad;
  // Pairs each state with the one before it, so fewer than two states give no texts. The step
  // number is the index of the later state.
  for (size_t i = 1; i < states.size(); ++i) {
    if (!allows(states[i - 1], states[i])) {
      bad.push_back(fmt::format("step {}: {} -> {} is not allowed", i, name_of(states[i - 1]), name_of(states[i])));
    }
  }
  return bad;
}

std::string Fsm::to_dot(std::string_view title) const {
  std::string dot = fmt::format("digraph \"{}\" {{\n\trankdir=LR;\n", dot_escaped(title));
  // The index makes the node id and the name is only a label, so two states of the same name stay
  // apart.
  for (size_t s = 0; s < names.size(); ++s) {
    dot += fmt::format("\ts{} [label=\"{}\"];\n", s, dot_escaped(names[s]));
  }
  for (size_t s = 0; s < names.size(); ++s) {
    const Row* row = _row(static_cast<int32_t>(s));
    if (!row) continue;
    for (int32_t target : row->targets) {
      // allows() drops unknown targets here, for which DOT would otherwise create nodes of its
      // own.
      if (target != row->state && allows(row->state, target)) dot += fmt::format("\ts{} -> s{};\n", s, target);
    }
  }
  return dot + "}\n";
}

bool Fsm::_known(int32_t s) const { return s >= 0 && static_cast<size_t>(s) < names.size(); }

const Fsm::Row* Fsm::_row(int32_t s) const {
  auto found = std::find_if(table.begin(), table.end(), [s](const Row& row) { return row.state == s; });
  // The pointer leads into table and holds only while the table is unchanged.
  return found == table.end() ? nullptr : &*found;
}

}  // namespace game
