// Duel exchanges: the hero's strikes and skills, the enemy's answer, timing challenges and kills.
#include "core/rules/run.hpp"
#include "core/rules/turn.hpp"

namespace game {

Array Turn::attack(Run&) { return {}; }
Array Turn::skill(Run&) { return {}; }
Array Turn::resolve_qte(Run&, int64_t) { return {}; }
Resume Turn::resume_point(std::string_view, std::string_view) { return Resume::NONE; }
void Turn::_pend(Run&, Array&, std::string_view, std::string_view, int64_t) {}
void Turn::_clash1(Run&, Array&, std::string_view, int64_t) {}
void Turn::_defend(Run&, Array&) {}
void Turn::_clash2(Run&, Array&, int64_t, int64_t) {}
void Turn::_blade_lock(Run&, Array&, int64_t) {}
void Turn::_skill_clash(Run&, Array&, std::string_view, int64_t) {}
void Turn::_finish_exchange(Run&, Array&) {}
void Turn::_tail(Run&, Array&) {}
void Turn::_kill_and_rescan(Run&, Array&) {}
void Turn::_kill(Run&, Array&, int64_t, bool) {}

}  // namespace game
