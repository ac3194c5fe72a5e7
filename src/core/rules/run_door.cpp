// The action door: refusals, finishing an event list, recording letters, debug edits and lab respawns.
#include <algorithm>

#include "core/floors/fog.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/mode.hpp"
#include "core/rules/run.hpp"

namespace game {

namespace {

// The letter at index i of the alphabet, or none for an index outside it.
std::string letter_of(std::string_view letters, int64_t i) {
  if (i < 0 || i >= static_cast<int64_t>(letters.size())) return "";
  return std::string(1, letters[static_cast<size_t>(i)]);
}

// The events that split a list between the level left and the level reached.
bool is_floor_change(const Value& event) {
  const std::string_view kind = event_kind(event);
  return kind == "descend" || kind == "enter" || kind == "leave";
}

}  // namespace

// The refusal is worked out before the entry runs, so a refused action never reaches the turn
// rules. The entry may still return a rejection of its own; either way the list passes through
// _finish, and callers record only afterwards.
template <typename Entry>
Array Run::_enter(std::string_view action, Entry entry) {
  const std::string reason = refusal(action);
  Array events = reason.empty() ? entry() : Array{rejected_event(action, reason)};
  _finish(events);
  return events;
}

// "debug_edit" has a row in the refusal table but no branch here, so by this path it is refused as
// unknown.
Array Run::act(std::string_view action, int64_t arg) {
  if (action == "qte") return resolve_qte(arg);
  if (action == "move") return move(arg);
  if (action == "attack") return attack();
  if (action == "skill") return skill();
  if (action == "item") return use_item();
  if (action == "cycle") return cycle_item();
  if (action == "swap") return swap(arg);
  if (action == "throw") return throw_rock(arg);
  Array events{rejected_event(action, Refusal::UNKNOWN)};
  _finish(events);
  return events;
}

Array Run::move(int64_t dir) {
  Array events = _enter("move", [&] { return turn_rules.move(*this, dir); });
  _record(letter_of(MOVE_LETTERS, dir), events);
  return events;
}

Array Run::attack() {
  Array events = _enter("attack", [&] { return turn_rules.attack(*this); });
  _record(ATTACK_LETTER, events);
  return events;
}

Array Run::skill() {
  Array events = _enter("skill", [&] { return turn_rules.skill(*this); });
  _record(SKILL_LETTER, events);
  return events;
}

Array Run::use_item() {
  Array events = _enter("item", [&] { return turn_rules.use_item(*this); });
  _record(ITEM_LETTER, events);
  return events;
}

Array Run::cycle_item() {
  Array events = _enter("cycle", [&] { return turn_rules.cycle_item(*this); });
  _record(CYCLE_LETTER, events);
  return events;
}

Array Run::swap(int64_t slot) {
  Array events = _enter("swap", [&] { return turn_rules.swap(*this, slot); });
  _record(letter_of(SWAP_LETTERS, slot), events);
  return events;
}

Array Run::throw_rock(int64_t dir) {
  Array events = _enter("throw", [&] { return turn_rules.throw_rock(*this, dir); });
  // A throw turns the hero its way, so the facing after it is the direction thrown, also for -1.
  _record(letter_of(THROW_LETTERS, hero.facing), events);
  return events;
}

// The grade is also the index of its digit: grade 2 is recorded as "2", which letter_action reads
// back as "qte" with 2.
Array Run::resolve_qte(int64_t grade) {
  Array events = _enter("qte", [&] { return turn_rules.resolve_qte(*this, grade); });
  _record(letter_of("0123456789", grade), events);
  return events;
}

Array Run::debug_edit(const Dict& new_stats, bool immortal, bool infinite_skill) {
  // Taken before the edit, which may change both flags; start_flags needs the values from before
  // the first accepted edit.
  const StartFlags before{hero.immortal, hero.infinite_skill};
  Array events =
      _enter("debug_edit", [&] { return turn_rules.debug_edit(*this, new_stats, immortal, infinite_skill); });
  if (_accepted(events)) {
    if (!edit_from) edit_from = before;
    // Must come before _record: after 12 letters the edit is stored at 12 and its own letter
    // becomes the 13th. replay_edit finds it by the same count, taken before that letter is added.
    // The stats stored are the run's after the edit, not the argument.
    edits.push_back(EditEntry{static_cast<int64_t>(inputs.size()), stats, hero.immortal, hero.infinite_skill});
  }
  _record(EDIT_LETTER, events);
  return events;
}

Array Run::replay_edit() {
  const int64_t letters = static_cast<int64_t>(inputs.size());
  auto due = std::find_if(edit_plan.begin(), edit_plan.end(), [&](const EditEntry& e) { return e.at == letters; });
  if (due == edit_plan.end()) {
    Array events{rejected_event("debug_edit", Refusal::NO_EDIT)};
    _finish(events);
    return events;
  }
  // A copy: the edit may be applied while the plan is replaced.
  const EditEntry edit = *due;
  return debug_edit(edit.stats, edit.immortal, edit.infinite_skill);
}

// Skips the mode table and adds no letter. The respawn is placed in the recording by the count of
// letters before it, so several may share one count.
Array Run::lab_respawn(int32_t kind, Point cell) {
  Array events = turn_rules.lab_respawn(*this, kind, cell);
  _finish(events);
  if (_accepted(events)) lab_respawns.push_back(LabRespawn{static_cast<int64_t>(inputs.size()), kind, cell});
  return events;
}

// The order matters because the states overlap: a hazard tell is also a pending challenge, and a
// duel stays set while its challenge waits. Testing in_duel first would hide DUEL_QTE.
int32_t Run::fsm_mode() const {
  if (over) return cleared ? Mode::CLEARED : Mode::DEAD;
  if (hazard_tell()) return Mode::TELL;
  if (qte_pending()) return Mode::DUEL_QTE;
  if (in_duel()) return Mode::DUEL;
  return Mode::EXPLORE;
}

// A tell with a boss slot such as "boss_edge" does not count, so fsm_mode gives DUEL_QTE for it.
bool Run::hazard_tell() const {
  return pending_qte == "tell" && !qte_data.get_text("slot").starts_with(BOSS_SLOT_PREFIX);
}

// The mode table speaks first, then the action's own conditions. The mode number indexes the row
// directly, so the reasons must stay in Mode order.
std::string Run::refusal(std::string_view action) const {
  auto row = std::find_if(REJECT_REASONS.begin(), REJECT_REASONS.end(),
                          [&](const RejectRow& r) { return r.action == action; });
  if (row == REJECT_REASONS.end()) return std::string(Refusal::UNKNOWN);
  std::string reason(row->reasons[static_cast<size_t>(fsm_mode())]);
  // Outside a duel the boss may still allow the skill. An empty answer from it falls through to
  // _own_refusal, so the skill must also be unlocked and ready; without a boss the reason stays
  // NO_DUEL.
  if (action == "skill" && reason == Refusal::NO_DUEL) reason = boss_skill_refusal();
  if (!reason.empty()) return reason;
  return _own_refusal(action);
}

std::string Run::_own_refusal(std::string_view action) const {
  const bool skill_open = hero.skill_unlocked || hero.infinite_skill;
  if (action == "skill") {
    if (!skill_open) return std::string(Refusal::SKILL_LOCKED);
    if (!hero.skill_ready()) return std::string(Refusal::USED);
  } else if (action == "item") {
    const BagSlot hand = hero.in_hand();
    if (Hero::slot_empty(hand)) return std::string(Refusal::NO_ITEM);
    // An elixir needs an open skill that is not ready; the locked case is tested first and so
    // gives the reason when both apply.
    if (hand.item == Hero::ITEM_ELIXIR && !skill_open) return std::string(Refusal::SKILL_LOCKED);
    if (hand.item == Hero::ITEM_ELIXIR && hero.skill_ready()) return std::string(Refusal::SKILL_READY);
    if (hand.item == Hero::ITEM_KEY) return std::string(Refusal::KEY);
  } else if (action == "cycle") {
    const std::optional<BagSlot> spare = hero.spare();
    if (!spare || Hero::slot_empty(*spare)) return std::string(Refusal::NOTHING_TO_CYCLE);
  } else if (action == "swap") {
    const std::optional<FloorItem> underfoot = floor_item();
    if (!underfoot) return std::string(Refusal::NOTHING_TO_SWAP);
    // With a bag_stack of 3, an item with 4 uses is refused and one with 3 passes.
    if (underfoot->uses > hero.bag_stack) return std::string(Refusal::TOO_MANY);
  }
  return "";
}

std::string Run::boss_skill_refusal() const {
  return boss ? boss->skill_refusal(*this) : std::string(Refusal::NO_DUEL);
}

// Counting also waits while a hazard tell is pending; a later list that passes this test brings it
// up to date. An empty list is not a refusal, so it counts too.
void Run::_finish(Array& events) {
  _mark_visible(events);
  // A refused action changes nothing, not even the count.
  if (!over && !hazard_tell() && !_refused(events)) _count_exploration(&events);
}

void Run::_mark_visible(Array& events) const {
  auto change = std::find_if(events.begin(), events.end(), is_floor_change);
  for (auto event = events.begin(); event != events.end(); ++event) {
    Dict* record = event->if_dict();
    if (!record) continue;
    const std::string_view kind = record->get_text_view("kind");
    if (kind != "enemy_move" && kind != "enemy_turn") continue;
    // Before a change of floor it happened on the level the hero has just left.
    bool seen = false;
    // The fog is already that of the level reached. In enemy_move, descend, enemy_turn, the first
    // is marked unseen and the last is tested against the fog. Without a floor change, change is
    // the end and no event lies past it, hence the second test.
    if (event > change || change == events.end()) {
      seen = kind == "enemy_move" ? fog.is_visible(record->get_point("from")) || fog.is_visible(record->get_point("to"))
                                  : fog.is_visible(record->get_point("at"));
    }
    set_visible(*record, seen);
  }
}

// Only the first event decides, so a rejection must lead its list. An empty list is neither
// refused nor accepted.
bool Run::_refused(const Array& events) {
  if (events.empty()) return false;
  return event_kind(events.front()) == "rejected";
}

bool Run::_accepted(const Array& events) { return !events.empty() && !_refused(events); }

// The letter is kept with or without a trace. The trace gets the action decoded from the letter,
// so a throw given as -1 is logged with its real direction. The state hash is taken after the
// letter is appended.
void Run::_record(std::string_view letter, const Array& events) {
  if (letter.empty() || !_accepted(events)) return;
  inputs += letter;
  if (!trace) return;
  const auto [action, arg] = letter_action(letter);
  trace->input(action == "move" ? Trace::ROLLS : Trace::PLAIN, letter, action, arg);
  trace->events(events);
  trace->state_hash(state_hash());
  trace->set_step(static_cast<int64_t>(inputs.size()));
}

// The inverse of the letters that the door records: an index in an alphabet becomes the argument
// again. The first match wins, so no character may stand for two actions.
std::pair<std::string, int64_t> Run::letter_action(std::string_view letter) {
  if (letter.size() != 1) return {"", 0};
  const char c = letter.front();
  if (size_t at = MOVE_LETTERS.find(c); at != std::string_view::npos) return {"move", static_cast<int64_t>(at)};
  if (size_t at = THROW_LETTERS.find(c); at != std::string_view::npos) return {"throw", static_cast<int64_t>(at)};
  if (size_t at = SWAP_LETTERS.find(c); at != std::string_view::npos) return {"swap", static_cast<int64_t>(at)};
  if (c >= '0' && c <= '9') return {"qte", c - '0'};
  if (letter == EDIT_LETTER) return {"debug_edit", 0};
  if (letter == ATTACK_LETTER) return {"attack", 0};
  if (letter == SKILL_LETTER) return {"skill", 0};
  if (letter == ITEM_LETTER) return {"item", 0};
  if (letter == CYCLE_LETTER) return {"cycle", 0};
  return {"", 0};
}

// Without an accepted edit, the hero's present flags are returned.
StartFlags Run::start_flags() const { return edit_from.value_or(StartFlags{hero.immortal, hero.infinite_skill}); }

}  // namespace game
