/*
 * Builds an event of each listed form through its builder function and holds the result against
 * the event catalogue. samples() is the shared table: a row names a kind and a form and carries
 * the event bare and full. Four of the five tests walk that table and compare key names and their
 * order, conformance, coverage of the catalogue and the kind of value under each key. They look at
 * names and kinds of value more than at the values, so the last test writes chosen events out as
 * text and compares them whole. A new catalogue form needs a row in samples(), and a new key name
 * needs a place in the groups of value kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text_form.hpp"
#include "core/rules/events/boss_events.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/ending_events.hpp"
#include "core/rules/events/enemy_events.hpp"
#include "core/rules/events/event_catalogue.hpp"
#include "core/rules/events/halbrand_events.hpp"
#include "core/rules/events/hazard_events.hpp"
#include "core/rules/events/hero_events.hpp"
#include "core/rules/events/hit_events.hpp"
#include "core/rules/events/item_events.hpp"
#include "core/rules/events/late_keys.hpp"
#include "core/rules/events/necromancer_events.hpp"
#include "core/rules/events/refusal_events.hpp"
#include "core/rules/events/warden_events.hpp"
#include "core/rules/events/wizard_events.hpp"

namespace game {
namespace {

// One form built by its builder: bare with no optional key given and no late key set, full with all of them.
struct Sample {
  // kind and form are views and own no text. The rows give them string literals, which live as
  // long as the program; a view of a temporary string would dangle.
  std::string_view kind;
  std::string_view form;
  GameEvent bare;
  GameEvent full;

  // For a form without optional or late keys one event serves as both. Members are initialised in
  // the order they are declared, so bare is copied from the parameter before full takes it by
  // move; with the two members declared the other way round, bare would copy a moved-from event.
  Sample(std::string_view kind, std::string_view form, GameEvent event)
      : kind(kind), form(form), bare(event), full(std::move(event)) {}
  // For a form with optional or late keys the row builds the two events separately, and bare must
  // be given none of those keys.
  Sample(std::string_view kind, std::string_view form, GameEvent bare, GameEvent full)
      : kind(kind), form(form), bare(std::move(bare)), full(std::move(full)) {}
};

// Lets a late key be set inside the sample table: the setters change an event through a reference,
// which a temporary in an initialiser list cannot bind to. The event is taken by value, changed by
// set_late and handed back, so one expression yields the full event.
template <typename Late>
GameEvent with(GameEvent event, Late set_late) {
  set_late(event);
  return event;
}

// Makes one row for each kind and form; the form is empty where the kind has a single unnamed one.
// A form with optional or late keys needs the second event, otherwise the full event is the bare
// one and fails the comparison with all keys. The table is built anew on each call, so no test
// sees another's changes.
std::vector<Sample> samples() {
  const Point a{1, 2};
  const Point b{3, 4};
  const std::vector<Point> cells = {{5, 6}, {6, 6}};
  const std::vector<std::vector<Point>> lanes = {cells, {{1, 1}}};
  const std::vector<int32_t> dirs = {0, 3, 1};
  const std::vector<int64_t> ids = {7, 8};
  const std::vector<std::string> names = {"skelly", "goblin"};
  const Value view = Array{Dict{{"full", true}}};
  const Value slot = Dict{{"item", "potion"}, {"uses", 1}};
  const Value record = Dict{{"score", 120}};
  // The numbers agree with each other: lost 1 and armor_lost 1 make up damage 2.
  const HitOutcome hit{.damage = 2, .crit = true, .lost = 1, .armor_lost = 1, .hp = 3, .dead = false};
  // This setter and the next are shared by several rows and passed to with(), which calls them on
  // the finished event.
  const auto visible = [](GameEvent& event) { set_visible(event, true); };
  const auto warden = [](GameEvent& event) { set_enemy_kind(event, "warden"); };
  return {
      {"rejected", "", rejected_event("move", "over")},

      {"move", "", move_event(a, b, 1)},
      {"bonk", "", bonk_event(a, 2, "wall")},
      {"break", "", break_event(a, 0)},
      {"chest_open", "", chest_open_event(a, 1, 2)},
      {"chest_locked", "", chest_locked_event(a, 1)},
      {"trap", "", trap_event(a)},
      {"coin", "", coin_event(a, 3, 10)},
      {"heal", "", heal_event(2, 1, 6)},
      {"armor", "", armor_event(1, 1, 2)},
      {"pickup", "", pickup_event(a, "key", 1, 2)},
      {"bag_full", "", bag_full_event(a, "elixir")},
      {"key", "", key_event(a)},
      {"piece", "", piece_event(a, 1, 3), piece_event(a, 1, 3, "elite")},
      {"stairs_locked", "", stairs_locked_event(a)},
      {"trapdoor_sealed", "", trapdoor_sealed_event(a, 1, 3)},
      {"descend", "", descend_event(4, Point{9, 11}, b)},
      {"enter", "", enter_event(1, 0, b)},
      {"leave", "", leave_event(0, 0, a)},
      {"explored_all", "", explored_all_event(4, 50)},
      {"drop", "", drop_event(a, "coin", 5, "crate")},
      {"spawn", "", spawn_event(9, "goblin", a), spawn_event(9, "skelly", a, "necro")},

      {"item", "", item_event("potion", 2, 6, 0, slot, Dict{}, true)},
      {"cycle", "", cycle_event(slot, slot)},
      {"swap", "", swap_event(a, 1, "potion", 2, "", 0, slot, slot)},
      {"throw", "", throw_event(a, b, 2, -1, "wall")},
      {"debug_edit", "", debug_edit_event(names, record, true, false)},

      {"fall", "", fall_event(a, b, Point{3, 5}, 2)},
      {"hole_break", "", hole_break_event(a)},
      {"qte", "tell", tell_qte_event(dirs, a, "trap")},
      {"tell_dodge", "", tell_dodge_event(a, "fall")},
      {"lane_warn", "", lane_warn_event(lanes), lane_warn_event(lanes, 2)},
      {"wall_arrow", "", wall_arrow_event(3, 1, cells)},
      {"rearm", "", rearm_event(a, "crack")},

      {"enemy_move", "", enemy_move_event(4, "skelly", a, b, 1),
       with(enemy_move_event(4, "archer", a, b, 1, {.chase = true, .diag = true}), visible)},
      {"enemy_turn", "", enemy_turn_event(4, "skelly", a, 3), with(enemy_turn_event(4, "skelly", a, 3), visible)},
      {"chase_start", "", chase_start_event(4, "skelly", a)},
      {"chase_lost", "", chase_lost_event(4, "skelly", a)},
      {"chase_give_up", "", chase_give_up_event(4, "skelly", a)},
      {"archer_alert", "", archer_alert_event(5, a)},
      {"archer_calm", "", archer_calm_event(5)},
      {"shot", "", shot_event(5, a, b, 1)},

      {"duel_start", "", duel_start_event(4, "goblin", b, 1, view)},
      {"qte", "duel", duel_qte_event("parry", 4, "defend"),
       with(duel_qte_event("parry", 4, "defend"), [](GameEvent& event) { set_grade(event, 2); })},
      {"qte_result", "", qte_result_event("strike", 3, "attack")},
      {"windup", "", windup_event(4, false, 1)},
      {"clash", "", clash_event("player", 4, {3, 5}, {2, 2}, 3, 0, 7, "hit")},
      {"sure", "", sure_event("enemy", 4, "", -1, "counter", 1),
       with(sure_event("enemy", 4, "", -1, "counter", 1), [](GameEvent& event) { set_lucky(event); })},
      {"attack", "", attack_event("player", 4, false, true)},
      {"crit", "", crit_event("enemy", 4)},
      {"skill", "", skill_event(4, 2)},
      {"counter", "", counter_event("player", 4)},
      {"dodge", "", dodge_event("enemy", 4), dodge_event("player", 0, 4)},
      {"lock", "", lock_event("draw", 4)},
      {"kill", "", kill_event(4, "goblin", b)},
      {"duel_end", "", duel_end_event(4, "kill")},

      {"hit", "hero", hero_hit_event("arrow", 5, hit, false, view), hero_hit_event("poison", 2, hit, true, view)},
      {"hit", "duel", duel_hit_event(4, hit, view)},
      {"hit", "throw", throw_hit_event(4, hit, view)},
      {"hit", "throw_warden", warden_throw_hit_event(2, 12)},
      {"hit", "boss", boss_hit_event(2, hit)},
      {"hit", "necromancer", necromancer_hit_event(2, hit, "bump")},

      {"bank", "", bank_event(12, "checkpoint", 4, 30)},
      {"death", "", death_event(a, "trap", record)},
      {"tutorial_clear", "", tutorial_clear_event(3, record)},
      {"fight_won", "", fight_won_event("halbrand", 2)},
      {"adventure_won", "", adventure_won_event("warden")},

      {"boss_engage", "", boss_engage_event(2, b, 1, 1, 12), with(boss_engage_event(2, b, 1, 1, 12, true), warden)},
      {"qte", "boss", boss_qte_event("parry", "boss_defend", 2),
       with(boss_qte_event("parry", "boss_defend", 2),
            [&](GameEvent& event) {
              // The two late keys are set in the order the catalogue lists them, enemy_kind and
              // then grade, because the tests compare the order of keys as well as their names.
              warden(event);
              set_grade(event, 1);
            })},
      {"boss_release", "", boss_release_event(2), with(boss_release_event(2), warden)},
      {"boss_phase", "", boss_phase_event(2, {}, 2, 1, 8), boss_phase_event(2, "necromancer", 2, 1, 8)},
      {"boss_dead", "", boss_dead_event(2, {}, b, Point{-1, -1}), boss_dead_event(2, "warden", b, a)},

      {"boss_leap", "halbrand", halbrand_leap_event(2, a, b)},
      {"boss_shove", "halbrand", halbrand_shove_event(2, a, b, 3, true)},
      {"boss_kite", "", boss_kite_event(2, a, b)},
      {"boss_nock", "", boss_nock_event(2)},
      {"boss_cornered", "", boss_cornered_event(2, a)},
      {"volley_warn", "", volley_warn_event(2, Array{}, 2, true)},
      {"volley", "", volley_event(2, Array{}, false)},

      {"boss_step", "", boss_step_event(2, "warden", a, b)},
      {"boss_leap", "warden", warden_leap_event(2, "warden", a, b, "floor")},
      {"boss_shove", "warden", warden_shove_event(2, "warden", a, b, 1, false, true),
       with(warden_shove_event(2, "warden", a, b, 1, false, true),
            [](GameEvent& event) {
              // rim is late and optional, so the bare event conforms without it, while the full
              // one must carry it as its last key.
              set_rim(event, {4, 4});
            })},
      {"bomb_lob", "", bomb_lob_event(2, "warden", a, b, cells, 2)},
      {"bomb_warn", "", bomb_warn_event(2, "warden", b, cells, 1)},
      {"bomb_blast", "", bomb_blast_event(2, "warden", cells, cells, true)},
      {"poison", "", poison_event(2, "warden", a)},
      {"ring_crack", "", ring_crack_event(2, "warden", 0, cells, 3, true)},
      {"ring_fall", "", ring_fall_event(2, "warden", 0, cells, {}),
       with(ring_fall_event(2, "warden", 0, cells, {}), [&](GameEvent& event) { set_hero_slide(event, a, b); })},
      {"pool_rise", "", pool_rise_event(2, "warden", cells)},
      {"crate_spawn", "", crate_spawn_event(a)},
      {"edge", "", edge_event(2, b, a, "shove"), with(edge_event(2, b, a, "shove"), warden)},
      {"qte", "edge", edge_qte_event(2, dirs, b, "fall"), with(edge_qte_event(2, dirs, b, "fall"), warden)},
      {"edge_result", "", edge_result_event(2, b, 1, "slip", 1), with(edge_result_event(2, b, 1, "slip", 1), warden)},
      {"lost_turn", "", lost_turn_event(2, a), with(lost_turn_event(2, a), warden)},

      {"necro_clock", "", necro_clock_event(2, 10, false, true)},
      {"necro_raise", "", necro_raise_event(2, "necromancer", ids, cells, names)},
      {"necro_vanish", "", necro_vanish_event(2, "necromancer", a, b)},
      {"necro_jump", "", necro_jump_event(2, "necromancer", a, b)},
      {"necro_cull", "", necro_cull_event(7, "skelly", a)},
      {"summon_crumble", "", summon_crumble_event(7, "skelly", a)},
      {"summon_reward", "", summon_reward_event(7, "skelly", a, "coin", 3)},

      {"elite_wake", "", elite_wake_event(3, a)},
      {"elite_calm", "", elite_calm_event(3, true)},
      {"elite_warn", "", elite_warn_event(3, "cross", cells, 2, false)},
      {"elite_blast", "", elite_blast_event(3, "cross", cells)},
      {"crate_destroyed", "", crate_destroyed_event(a)},
      {"elite_hit", "", elite_hit_event(3, a, 4, "throw", false, view)},
      {"elite_teleport", "", elite_teleport_event(3, a, b)},
      {"rubble", "", rubble_event(cells)},
      {"rubble_hit", "", rubble_hit_event(a, 2)},
      {"rubble_break", "", rubble_break_event(a)},
      {"elite_dead", "", elite_dead_event(3, a, Point{-1, -1})},
  };
}

// Lists the keys in the order the event iterates over them. The names may be views into the event,
// so the result is for use while the event lives.
std::vector<std::string_view> key_names(const GameEvent& event) {
  std::vector<std::string_view> names;
  for (const auto& [key, value] : event) names.push_back(key);
  return names;
}

// Gives the keys an event of this form should have, in catalogue order. For enemy_move, with_all
// false gives kind, id, enemy_kind, from, to and dir; with_all true adds chase, diag and visible.
std::vector<std::string_view> catalogue_names(const EventForm& form, bool with_all) {
  // The catalogue's keys leave out kind, which leads every event, so it is put in front here.
  std::vector<std::string_view> names = {"kind"};
  for (const EventKey& key : form.keys()) {
    // Without with_all a late key is left out even when every returned event must have it, since a
    // builder's bare result does not carry it yet.
    if (with_all || key.role == KeyRole::required) names.push_back(key.name);
  }
  return names;
}

// Compares whole vectors of names, so a missing key, an extra key and a swapped pair all fail.
TEST(EventBuilders, EveryFormBuildsItsKeysInTheCatalogueOrder) {
  for (const Sample& sample : samples()) {
    // The loop runs the same checks for every row, so the trace is what tells in a failure which
    // kind and form it was.
    SCOPED_TRACE(std::string(sample.kind) + " " + std::string(sample.form));
    const EventForm* form = find_event_form(sample.kind, sample.form);
    // An assertion and not an expectation, because form is dereferenced below.
    ASSERT_NE(form, nullptr) << "a kind the catalogue lacks";
    EXPECT_EQ(sample.bare.get("kind"), Value(sample.kind));
    EXPECT_EQ(sample.full.get("kind"), Value(sample.kind));
    EXPECT_EQ(key_names(sample.bare), catalogue_names(*form, false));
    EXPECT_EQ(key_names(sample.full), catalogue_names(*form, true));
  }
}

// With every optional and late key set a built event is one the run may return; built bare it lacks only the late
// keys that every such event carries.
TEST(EventBuilders, EveryFullSampleConformsAndABareOneLacksOnlyItsLateKeys) {
  for (const Sample& sample : samples()) {
    SCOPED_TRACE(std::string(sample.kind) + " " + std::string(sample.form));
    // The check also covers the reason of a refusal, so the "over" in the rejected sample has to
    // be a reason the catalogue lists.
    EXPECT_EQ(event_problems(sample.full), std::vector<std::string>{});
    const EventForm* form = find_event_form(sample.kind, sample.form);
    ASSERT_NE(form, nullptr);
    // Rebuilds the label event_problems puts before a problem: the kind alone for an unnamed form,
    // as in "enemy_turn", and the form in brackets for a named one, as in "qte (edge)". For a kind
    // with several forms the label thus also shows which form the event was matched with.
    const std::string name = sample.form.empty() ? std::string(sample.kind)
                                                 : std::string(sample.kind) + " (" + std::string(sample.form) + ")";
    std::vector<std::string> late;
    for (const EventKey& key : form->keys()) {
      // Only keys that must be there are collected. The bare enemy_turn event is expected to give
      // "enemy_turn: late key visible missing", while the bare boss qte gives nothing, since both
      // its late keys, enemy_kind and grade, may be absent.
      if (key.role == KeyRole::late) late.push_back(name + ": late key " + std::string(key.name) + " missing");
    }
    // For a form without such a key the list is empty, so its bare event has to conform as it is.
    EXPECT_EQ(event_problems(sample.bare), late);
  }
}

// Ties the table to the catalogue in both directions, so that the other tests leave no form out.
TEST(EventBuilders, EveryCatalogueFormHasExactlyOneBuilderSample) {
  // A multiset keeps duplicates, so a form sampled twice counts 2 and fails; a set would hide the
  // second row. The views stay valid after the samples are gone because they point at literals.
  std::multiset<std::pair<std::string_view, std::string_view>> sampled;
  for (const Sample& sample : samples()) sampled.insert({sample.kind, sample.form});
  for (const EventForm& form : event_forms()) {
    EXPECT_EQ(sampled.count({form.kind, form.form}), 1u) << form.kind << " " << form.form;
  }
  // Once each catalogue form is counted exactly once, a larger total can only come from a sample
  // whose form the catalogue does not have.
  EXPECT_EQ(sampled.size(), event_forms().size());
}

// Splits a text at single spaces into views of that text. An empty text gives no words, and two
// spaces in a row give an empty word between them, so the lists below use one space.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // After the last word find returns npos, which min cuts down to the length. In "at from" the
    // words span 0 to 2 and 3 to 7; start then becomes 8, past the length 7, and the loop ends.
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Counts, amounts, hit points, grades and turns are integers, flags booleans, cells grid points; the payloads of
// the hearts, the bag, the stats and the score card are their owners' and not looked into here.
TEST(EventBuilders, EveryKeyHoldsTheKindOfValueItsNameStandsFor) {
  using K = Value::Kind;
  // Key names grouped by the kind of value they hold. Adjacent literals are joined with nothing
  // between them, so each line but the last of a group ends in a space; without it the last word
  // of one line and the first of the next would become one name.
  const std::pair<K, std::string_view> groups[] = {
      {K::Point, "at from to start size key rim hero_at hero_from hero_to"},
      {K::Int,
       "dir id keys amount gold gained hp added armor uses held needed depth level interior bonus heal took_uses "
       "dropped_uses hit_id room left grade a_mod d_mod margin damage lost armor_lost source_id banked phase ring "
       "read"},
      {K::Bool,
       "skill_ready immortal infinite_skill chase diag visible crit skill lucky pierce dead call hit blocked edge "
       "fired reset cancelled combo"},
      {K::Text,
       "kind action reason item what source took dropped stop qte slot enemy_kind by target band outcome cause foe "
       "boss pattern"},
      {K::Array, "changes dirs lanes lane a_dice d_dice cells bombs ids kinds"},
  };
  std::map<std::string_view, K> kind_of;
  for (const auto& [kind, names] : groups) {
    // A name listed in two groups would silently keep the kind of the later one, so each name
    // belongs in one group, and a meaning that differs by event goes into the exceptions.
    for (std::string_view name : words(names)) kind_of[name] = kind;
  }
  // The few keys whose meaning differs by kind: a bag slot's number, the phase a boss showed before.
  const std::map<std::pair<std::string_view, std::string_view>, K> except = {
      {{"pickup", "slot"}, K::Int}, {{"swap", "slot"}, K::Int}, {{"boss_phase", "from"}, K::Int}};
  const std::set<std::string_view> payloads = {"pips", "life", "hand", "spare", "stats", "score"};
  for (const Sample& sample : samples()) {
    // The full event is enough here, as it holds every key its form can have.
    for (const auto& [key, value] : sample.full) {
      // The payload names stand in none of the groups, so they have to be skipped before the
      // lookup or they would count as unknown keys.
      if (payloads.contains(key)) continue;
      // The exception is looked up by kind and key together and wins over the usual kind: from is
      // a point in most events but an integer in boss_phase.
      const auto differing = except.find({sample.kind, key});
      const auto usual = kind_of.find(key);
      // A key in neither map stops the test. That also makes the next check valid, which reads
      // usual only when no exception was found.
      ASSERT_TRUE(differing != except.end() || usual != kind_of.end()) << sample.kind << " has an unknown key " << key;
      EXPECT_EQ(value.kind(), differing != except.end() ? differing->second : usual->second)
          << sample.kind << " " << key;
    }
  }
}

// Checks whole events, values included, where a builder fills in something its caller does not
// pass or derives one key from another.
TEST(EventBuilders, FixedTextsAndDerivedCellsStandWhereTheyBelong) {
  const HitOutcome hit{.damage = 2, .crit = false, .lost = 2, .armor_lost = 0, .hp = 4, .dead = false};
  const std::vector<int32_t> dirs = {2, 0, 1};
  // Three cells, so the first, the last and the middle one can be told apart. wall_arrow takes
  // from and to from the ends of the lane, (1, 3) and (3, 3); with an empty lane both become (-1,
  // -1).
  const std::vector<Point> lane = {{1, 3}, {2, 3}, {3, 3}};
  // The events with late keys need a name of their own, because the setters take a reference and
  // cannot be called inside the table.
  GameEvent lucky = sure_event("enemy", 6, "", -1, "counter", 1);
  set_lucky(lucky);
  GameEvent warden_defend = boss_qte_event("parry", "boss_defend", 9);
  set_enemy_kind(warden_defend, "warden");
  set_grade(warden_defend, 2);
  // Several rows show fixed values: windup always names "enemy" as by, the trap and edge prompts
  // are both "tell" but go to the slots "hazard" and "boss_edge", and a throw at the warden turns
  // just an id and hit points into a hit of damage 0 with the reason "armour". In the hero's hit
  // the number 9 lands in source_id, while id is 0.
  const struct {
    GameEvent event;
    const char* text;
  } rows[] = {
      {hero_hit_event("poison", 9, hit, true, Array{}),
       R"({"kind": "hit", "target": "player", "id": 0, "source": "poison", "source_id": 9, "damage": 2, "crit": false, )"
       R"("lost": 2, "armor_lost": 0, "hp": 4, "dead": false, "pierce": true, "life": []})"},
      {warden_throw_hit_event(9, 12),
       R"({"kind": "hit", "target": "enemy", "id": 9, "damage": 0, "crit": false, "lost": 0, "armor_lost": 0, )"
       R"("hp": 12, "dead": false, "source": "throw", "reason": "armour"})"},
      {lucky, R"({"kind": "sure", "by": "enemy", "id": 6, "qte": "", "grade": -1, "band": "counter", "damage": 1, )"
              R"("lucky": true})"},
      {warden_defend,
       R"({"kind": "qte", "qte": "parry", "slot": "boss_defend", "id": 9, "enemy_kind": "warden", "grade": 2})"},
      {windup_event(6, true, 2), R"({"kind": "windup", "by": "enemy", "id": 6, "crit": true, "grade": 2})"},
      {dodge_event("player", 0, 6),
       R"({"kind": "dodge", "target": "player", "id": 0, "source": "enemy", "source_id": 6})"},
      {tell_qte_event(dirs, {4, 5}, "trap"),
       R"({"kind": "qte", "qte": "tell", "dirs": [2, 0, 1], "at": (4, 5), "source": "trap", "slot": "hazard"})"},
      {edge_qte_event(9, dirs, {4, 5}, "shove"),
       R"({"kind": "qte", "qte": "tell", "slot": "boss_edge", "id": 9, "dirs": [2, 0, 1], "at": (4, 5), )"
       R"("source": "shove"})"},
      {wall_arrow_event(3, 1, lane),
       R"({"kind": "wall_arrow", "room": 3, "dir": 1, "lane": [(1, 3), (2, 3), (3, 3)], "from": (1, 3), )"
       R"("to": (3, 3)})"},
      {wall_arrow_event(3, 1, {}),
       R"({"kind": "wall_arrow", "room": 3, "dir": 1, "lane": [], "from": (-1, -1), "to": (-1, -1)})"},
  };
  // The comparison is exact, so the order of keys and the spelling count too. The text shows a
  // grid point in round brackets and an array in square ones, so the two cannot be confused.
  for (const auto& row : rows) EXPECT_EQ(text_form(row.event), row.text);
}

}  // namespace
}  // namespace game
