/*
 * Holds the layout of every event kind and checks finished events against it. FORMS is the single
 * table behind all the functions: EventForm::keys splits a row's layout into keys with roles,
 * form_problems compares one event with one row, and event_problems tries each row of the event's
 * kind and reports against the closest. Problems come back as texts, and an empty list means the
 * event fits. A new event, or a new key in an existing one, needs its row here or the check
 * reports it.
 */
#include "core/rules/events/event_catalogue.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/rules/events/refusal_events.hpp"

namespace game {
namespace {

// Each row is a kind, a form name and a layout. The layout lists the keys after "kind" in the
// order they must appear; brackets mark a key that may be absent, and keys behind the bar are set
// late, after the event was first built. A kind with several shapes, such as "qte" or "hit", has
// one row for each, told apart by the form name.
constexpr EventForm FORMS[] = {
    // Refusal.
    {"rejected", "", "action reason"},

    // Hero steps, floor objects, stairs and levels.
    {"move", "", "from to dir"},
    {"bonk", "", "at dir reason"},
    {"break", "", "at dir"},
    {"chest_open", "", "at dir keys"},
    {"chest_locked", "", "at dir"},
    {"trap", "", "at"},
    {"coin", "", "at amount gold"},
    {"heal", "", "amount gained hp"},
    {"armor", "", "amount added armor"},
    {"pickup", "", "at item slot uses"},
    {"bag_full", "", "at item"},
    {"key", "", "at"},
    {"piece", "", "at held needed [source]"},
    {"stairs_locked", "", "at"},
    {"trapdoor_sealed", "", "at held needed"},
    {"descend", "", "depth size start"},
    {"enter", "", "level interior at"},
    {"leave", "", "level interior at"},
    {"explored_all", "", "depth bonus"},
    {"drop", "", "at what amount source"},
    {"spawn", "", "id enemy_kind at [source]"},

    // Items, throws and edits.
    {"item", "", "item heal hp uses hand spare skill_ready"},
    {"cycle", "", "hand spare"},
    {"swap", "", "at slot took took_uses dropped dropped_uses hand spare"},
    {"throw", "", "from to dir hit_id stop"},
    {"debug_edit", "", "changes stats immortal infinite_skill"},

    // Hazards and tells.
    {"fall", "", "from at to dir"},
    {"hole_break", "", "at"},
    {"qte", "tell", "qte dirs at source slot"},
    {"tell_dodge", "", "at source"},
    {"lane_warn", "", "lanes [left]"},
    {"wall_arrow", "", "room dir lane from to"},
    {"rearm", "", "at what"},

    // Enemies on the floor.
    {"enemy_move", "", "id enemy_kind from to dir [chase] [diag] | visible"},
    {"enemy_turn", "", "id enemy_kind at dir | visible"},
    {"chase_start", "", "id enemy_kind at"},
    {"chase_lost", "", "id enemy_kind at"},
    {"chase_give_up", "", "id enemy_kind at"},
    {"archer_alert", "", "id at"},
    {"archer_calm", "", "id"},
    {"shot", "", "id from to dir"},

    // Duels.
    {"duel_start", "", "id enemy_kind at dir pips"},
    {"qte", "duel", "qte id slot | [grade]"},
    {"qte_result", "", "qte grade slot"},
    {"windup", "", "by id crit grade"},
    {"clash", "", "by id a_dice d_dice a_mod d_mod margin band"},
    {"sure", "", "by id qte grade band damage | [lucky]"},
    {"attack", "", "by id crit skill"},
    {"crit", "", "by id"},
    {"skill", "", "id damage"},
    {"counter", "", "by id"},
    {"dodge", "", "target id [source] [source_id]"},
    {"lock", "", "outcome id"},
    {"kill", "", "id enemy_kind at"},
    {"duel_end", "", "id reason"},

    // The blows: every form carries the blow and what it did.
    {"hit", "hero", "target id source source_id damage crit lost armor_lost hp dead [pierce] life"},
    {"hit", "duel", "target id damage crit lost armor_lost hp dead pips"},
    {"hit", "throw", "target id damage crit lost armor_lost hp dead source pips"},
    {"hit", "throw_warden", "target id damage crit lost armor_lost hp dead source reason"},
    {"hit", "boss", "target id damage crit lost armor_lost hp dead"},
    {"hit", "necromancer", "target id damage crit lost armor_lost hp dead source"},

    // Run endings and banking.
    {"bank", "", "amount reason depth banked"},
    {"death", "", "at cause score"},
    {"tutorial_clear", "", "depth score"},
    {"fight_won", "", "foe phase"},
    {"adventure_won", "", "boss"},

    // Bosses, shared.
    {"boss_engage", "", "id at dir phase hp [skill] | [enemy_kind]"},
    {"qte", "boss", "qte slot id | [enemy_kind] [grade]"},
    {"boss_release", "", "id | [enemy_kind]"},
    {"boss_phase", "", "id [enemy_kind] phase from hp"},
    {"boss_dead", "", "id [enemy_kind] at key"},

    // Halbrand.
    {"boss_leap", "halbrand", "id from to"},
    {"boss_shove", "halbrand", "id from to dir blocked"},
    {"boss_kite", "", "id from to"},
    {"boss_nock", "", "id"},
    {"boss_cornered", "", "id at"},
    {"volley_warn", "", "id lanes left call"},
    {"volley", "", "id lanes hit"},

    // The Warden.
    {"boss_step", "", "id enemy_kind from to"},
    {"boss_leap", "warden", "id enemy_kind from to reason"},
    {"boss_shove", "warden", "id enemy_kind from to dir blocked edge | [rim]"},
    {"bomb_lob", "", "id enemy_kind from at cells left"},
    {"bomb_warn", "", "id enemy_kind at cells left"},
    {"bomb_blast", "", "id enemy_kind bombs cells hit"},
    {"poison", "", "id enemy_kind at"},
    {"ring_crack", "", "id enemy_kind ring cells left call"},
    {"ring_fall", "", "id enemy_kind ring cells bombs | [hero_from] [hero_to]"},
    {"pool_rise", "", "id enemy_kind cells"},
    {"crate_spawn", "", "at"},
    {"edge", "", "id at hero_at cause | enemy_kind"},
    {"qte", "edge", "qte slot id dirs at source | enemy_kind"},
    {"edge_result", "", "id at read outcome lost | enemy_kind"},
    {"lost_turn", "", "id at | enemy_kind"},

    // The Necromancer.
    {"necro_clock", "", "id left fired reset"},
    {"necro_raise", "", "id enemy_kind ids cells kinds"},
    {"necro_vanish", "", "id enemy_kind from to"},
    {"necro_jump", "", "id enemy_kind from to"},
    {"necro_cull", "", "id enemy_kind at"},
    {"summon_crumble", "", "id enemy_kind at"},
    {"summon_reward", "", "id enemy_kind at what amount"},

    // The Wizard.
    {"elite_wake", "", "id at"},
    {"elite_calm", "", "id cancelled"},
    {"elite_warn", "", "id pattern cells left combo"},
    {"elite_blast", "", "id pattern cells"},
    {"crate_destroyed", "", "at"},
    {"elite_hit", "", "id at hp by dead pips"},
    {"elite_teleport", "", "id from to"},
    {"rubble", "", "cells"},
    {"rubble_hit", "", "at left"},
    {"rubble_break", "", "at"},
    {"elite_dead", "", "id at key"},
};

}  // namespace

// Splits the layout at single spaces. "qte id slot | [grade]" gives three required keys and then
// grade as optional_late. Two spaces in a row would produce a required key with an empty name.
std::vector<EventKey> EventForm::keys() const {
  std::vector<EventKey> keys;
  bool late = false;
  std::string_view rest = layout;
  while (!rest.empty()) {
    // For the last word find returns npos, which min turns into the length of the rest.
    const size_t end = std::min(rest.find(' '), rest.size());
    std::string_view word = rest.substr(0, end);
    // Skips the space as well; the min keeps the last word, which has no space behind it, from
    // removing more than is left.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (word == "|") {
      // The bar is no key itself, and it makes all the words after it late.
      late = true;
      continue;
    }
    // A bare "[]" is too short to count as optional, so the name inside the brackets is never
    // empty.
    const bool optional = word.size() > 2 && word.front() == '[' && word.back() == ']';
    if (optional) word = word.substr(1, word.size() - 2);
    if (late) {
      keys.push_back({word, optional ? KeyRole::optional_late : KeyRole::late});
    } else {
      keys.push_back({word, optional ? KeyRole::optional : KeyRole::required});
    }
  }
  return keys;
}

std::span<const EventForm> event_forms() { return FORMS; }

// Both names must match exactly, so a kind whose rows all have form names, such as "hit", is not
// found with an empty form. The result points into the static table, or is null when no row
// matches.
const EventForm* find_event_form(std::string_view kind, std::string_view form) {
  for (const EventForm& entry : FORMS) {
    if (entry.kind == kind && entry.form == form) return &entry;
  }
  return nullptr;
}

// Lists unknown and misplaced keys in the event's order, then missing keys in the layout's order.
// The event's kind is not compared with the form's; the caller picks a matching row.
std::vector<std::string> form_problems(const Dict& event, const EventForm& form) {
  const std::vector<EventKey> keys = form.keys();
  std::vector<std::string> problems;
  // Where each key of the event stands in the form, "kind" at 0; the present keys must stand in rising order.
  size_t last = 0;
  // Counts every entry, unknown ones included, so only the very first entry can pass as the
  // leading "kind".
  size_t seen = 0;
  for (const Dict::Entry& entry : event) {
    const std::string& name = entry.first;
    const bool first = seen++ == 0;
    size_t at = 0;
    if (name != "kind") {
      auto key = std::find_if(keys.begin(), keys.end(), [&](const EventKey& k) { return k.name == name; });
      if (key == keys.end()) {
        problems.push_back(fmt::format("key {} is not in the catalogue", name));
        // An unknown key has no place in the layout, so it leaves last alone and does not upset
        // the order check of the keys after it.
        continue;
      }
      // Shifted by one because place 0 belongs to "kind".
      at = static_cast<size_t>(key - keys.begin()) + 1;
    }
    // With the layout "at dir", an event holding kind, dir, at meets dir at place 2 and then at at
    // place 1, which is not above 2 and is reported.
    if (first ? at != 0 : at <= last) problems.push_back(fmt::format("key {} out of order", name));
    // Keeps the highest place so far, so a misplaced key does not lower the bar for those behind
    // it.
    last = std::max(last, at);
  }
  for (const EventKey& key : keys) {
    // A late key without brackets is required too, so an event checked before its late keys are
    // set is reported as lacking them.
    if (!key.may_be_absent() && !event.contains(key.name)) {
      problems.push_back(fmt::format("{}key {} missing", key.is_late() ? "late " : "", key.name));
    }
  }
  return problems;
}

// Checks the basic shape first and returns at once if that fails, since the form comparison needs
// a record with a text kind in front.
std::vector<std::string> event_problems(const Value& value) {
  const Dict* event = value.if_dict();
  if (!event) return {"not a record"};
  const std::string* kind = event->get("kind").if_text();
  if (!kind) return {"no kind"};
  // The kind was found above, so the record has at least one entry and begin() can be read.
  if (event->begin()->first != "kind") return {fmt::format("{}: kind is not the first key", *kind)};

  std::vector<std::string> nearest;
  const EventForm* nearest_form = nullptr;
  // Starts at the maximum so that the first row of the right kind is taken, however many problems
  // it has.
  size_t fewest = std::numeric_limits<size_t>::max();
  for (const EventForm& form : FORMS) {
    if (form.kind != *kind) continue;
    std::vector<std::string> problems = form_problems(*event, form);
    // A tie keeps the earlier row of the table. An event that fits the "duel" form of "hit" has no
    // problems there but four against "hero": source, source_id and life are missing and pips is
    // unknown.
    if (problems.size() < fewest) {
      fewest = problems.size();
      nearest = std::move(problems);
      nearest_form = &form;
    }
  }
  // Reached only when no row has this kind, because any row that has it would have been taken as
  // the nearest.
  if (!nearest_form) return {fmt::format("unknown kind {}", *kind)};

  // The form name is added only where the row has one, as in "hit (duel)", to show which shape the
  // event was measured against.
  const std::string name = nearest_form->form.empty() ? *kind : fmt::format("{} ({})", *kind, nearest_form->form);
  std::vector<std::string> problems;
  for (const std::string& problem : nearest) problems.push_back(fmt::format("{}: {}", name, problem));
  // A refusal also has its reason's value checked, which the layout cannot express.
  if (*kind == "rejected") {
    const std::string* reason = event->get("reason").if_text();
    if (reason && !is_refusal_reason(*reason)) {
      problems.push_back(fmt::format("{}: reason {} is not a refusal reason", name, *reason));
    } else if (!reason && event->contains("reason")) {
      problems.push_back(fmt::format("{}: reason is not a text", name));
    }
  }
  return problems;
}

}  // namespace game
