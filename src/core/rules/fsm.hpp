#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A checker for state machines declared as tables. It drives nothing: users keep their own state (or let the
// checker hold one) and ask it whether a change is allowed. Faults are reported to the error log, never refused.
class Fsm {
 public:
  // The states one state may change to. A state without a row may change only to itself.
  struct Row {
    int32_t state = 0;
    std::vector<int32_t> targets;
  };
  using Table = std::vector<Row>;

  // Checks the table at once and reports each unknown state, in table order, then a bad start.
  Fsm(std::vector<std::string> state_names, Table allowed, int32_t start = 0);

  // The state's name, or "?" and its number for a state outside the list.
  std::string name_of(int32_t state) const;
  // Staying is always allowed; either state unknown is never allowed.
  bool allows(int32_t from, int32_t to) const;
  bool can(int32_t to) const;
  // Changes state when allowed; otherwise reports the refused change (with the reason, when given) and stays.
  bool go(int32_t to, std::string_view reason = {});
  // One text per neighbouring pair of the taken states that the table refuses.
  std::vector<std::string> bad_moves(const std::vector<int32_t>& states) const;
  // The table as a Graphviz DOT graph, one line per state and per allowed change to another state.
  std::string to_dot(std::string_view title) const;

  std::vector<std::string> names;
  Table table;
  int32_t state = 0;

 private:
  bool _known(int32_t state) const;
  // The first row of the state, or none.
  const Row* _row(int32_t state) const;
};

}  // namespace game
