// The turn's records in an attached trace: exchange and duel spans, the scan's choice, enemy grades.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

void Turn::_trace_exchange(Run&, std::string_view) {}
void Turn::_trace_exchange_end(Run&, std::string_view) {}
void Turn::_trace_duel(Run&, const Enemy&, const std::vector<const Enemy*>&) {}
void Turn::_trace_duel_end(Run&, int64_t, std::string_view) {}
void Turn::_trace_grade(Run&, const Enemy&, int64_t) {}

}  // namespace game
