/*
 * Checks the wording of game events by giving LogText the events of one action and comparing the
 * cues that come back. A table holds, for a kind and form, the events, nearly all made with the
 * game's own builders, and the expected cues. The test runs each list twice, once wrapped as a
 * stored trace entry and once live with a memory that has learnt from it, and both must give the
 * same cues. At the end it walks the event catalogue, so a form without a row fails.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/replay/log_text.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/bag_slot.hpp"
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

// The number shows in the more detailed texts, as in "Goblin #2001 moves E", so changing it means
// changing the expected cues too.
constexpr int64_t GOBLIN = 2001;
// Not in the fixture memory: a duel hit that gives just this id reads "An Enemy takes 1", while a
// chase event brings its own kind and reads "Skelly #2002".
constexpr int64_t SKELLY = 2002;
// Also unknown to the fixture memory. An engage event without an enemy_kind still says "You close
// with Halbrand", but the boss hit with this id says "An Enemy takes 1".
constexpr int64_t HALBRAND = 100;
// Worded as Marrogh. Some rows pass the kind to the builder, others add it with set_enemy_kind,
// and the thrown rock's hit relies on the memory.
constexpr int64_t WARDEN = 200;
// Worded as Zerie, even by necro_clock_event, which is given the id and no kind.
constexpr int64_t ZERIE = 300;
// The elite's texts say "the Wizard" without a number, unlike the summoned one, which reads
// "Wizard #2102".
constexpr int64_t WIZARD = 400;

// The ids the fixture memory holds before any row: the duel's goblin and the Warden, whose thrown-at hit names no
// kind of its own.
NameMemory fixture_names() {
  // Built anew on each call, so what one row teaches a memory can't reach the next row.
  NameMemory names;
  // Gives a name to events that carry an id alone: a throw at 2001 "hits Goblin", a throw at 9999
  // "hits an enemy".
  names.ids[GOBLIN] = "goblin";
  names.ids[WARDEN] = "warden";
  return names;
}

// Builds an event and sets a further field on it in one expression, so that it fits inside a table
// row. The event comes in by value, so the setter works on this function's own object, which is
// then returned. The duel's parry, for instance, is built first and then given grade 2, which its
// text shows as "Goblin winds up a +2".
template <typename Late>
GameEvent with(GameEvent event, Late set_late) {
  set_late(event);
  return event;
}

// One row: the form it stands for, the events of one action (the form's event among them) and the cues, each
// "<level> <kind> <text>".
struct Row {
  // Together with form, the pair that is looked up for the catalogue check. It names the event the
  // row stands for, even when the list holds others around it, as the clash row does.
  std::string_view kind;
  // Tells apart events that share a kind but differ in shape: hit has hero, duel, throw,
  // throw_warden, boss and necromancer, and qte has tell, duel, boss and edge. Where a kind has a
  // single form this is empty.
  std::string_view form;
  // One action as a whole, because neighbours change the words. A rearm alone reads "Lab: the trap
  // at (1, 2) is back", but after a necromancer's jump and a summon's reward the same event reads
  // "The spikes at (1, 2) re-arm". A boss's heart is Halbrand's when the drop stands alone and
  // Marrogh's after the Warden's death. Adding an event to a row, or moving one, can therefore
  // change the cues of the others.
  Array events;
  // Level 0 is the headline, 1 the detail and 2 the least important, such as an enemy's step that
  // is unseen. Events that get no wording fall back to a dump at level 2, with the fields sorted
  // by name: "attack by=enemy crit=false id=2001 skill=false". A qte_result does either: alone it
  // reads "Overdrive graded WEAK" at level 1, but before a sure hit, whose own text tells the
  // grade, it is a dump.
  std::vector<std::string> cues;
};

// Many rows repeat one event with other arguments to reach its variants, and their cues simply
// follow one another. Others hold a chain that ends in a summary. In the clash row the dice 3+4 =
// 7 against 2+3 = 5 give margin +2, and the row closes with "Rolled 7 v 5: you take 1". The hit in
// that chain has no level 0 cue of its own, though the same hit outside an exchange has "You are
// hit: you take 1".
std::vector<Row> rows() {
  // From here to b is a diagonal, so a compass letter in the text can't be read off the two
  // points. It follows the dir argument, where 0 is N, 1 is E, 2 is S and 3 is W: a throw from a
  // to b with 3 reads W.
  const Point a{1, 2};
  // Shows as "(3, 4)" where a text names a place. The boss_kite row uses points of its own, since
  // that event takes no dir: (4, 4) to (4, 2) is N, and the diagonal step to (5, 5) has no letter
  // and shows "?".
  const Point b{3, 4};
  // Two cells, for the texts that count: rubble falls "on 2 cells". A bomb_blast counts its first
  // list, so these two give "2 bombs go off", while a list with a alone gives "A bomb goes off".
  const std::vector<Point> cells = {{5, 6}, {6, 6}};
  // One lane of two cells and one of a single cell: the text counts lanes, so it says 2 and not 3.
  // With no turn count the warning says "they fire next turn", with 3 it says "in 3 turns".
  const std::vector<std::vector<Point>> lanes = {cells, {{1, 1}}};
  // Reads N, W, E. The Tell and the edge QTE spell the letters in the order given, which is the
  // order to press, so they must not come out sorted.
  const std::vector<int32_t> dirs = {0, 3, 1};
  // A bag slot as an event stores it. In a cycle the first slot is the one now in hand: potion
  // then empty reads "a potion in hand", without the count of 2, and the other way round it reads
  // "nothing in hand".
  const Value potion = BagSlot{"potion", 2}.to_dict();
  // Both swap events get the same potion and empty slots and still read differently, because their
  // words come from the kinds and counts: 2 potions for 1 elixir is "You swap", a key for nothing
  // is "You pick up a key".
  const Value empty = BagSlot{}.to_dict();
  // The death and tutorial endings take just the score from the card and close with "Score 120".
  // An unknown cause of death drops the cause and keeps the score: "You died. Score 120".
  const Value card = Dict{{"score", 120}};
  // No armor is lost here, so the text has no armor part. The one blow serves both sides: "You
  // lose 1, 1 HP left" for the hero, "Goblin loses 1, 1 HP left" for the enemy.
  const HitOutcome blow{.damage = 1, .lost = 1, .hp = 1};
  // HP and armor are told apart: "You lose 2 (armor -1), 3 HP left". The headline goes by lost and
  // not by damage, as the trap hit in the same row shows: damage 1 with nothing lost reads "your
  // armor blocks it".
  const HitOutcome heavy{.damage = 2, .crit = true, .lost = 2, .armor_lost = 1, .hp = 3};
  // A lane is named by the side it comes from, opposite to its dir. From (0, 3) heading E it is
  // "row 3 from the W", numbered by y; from (4, 0) heading S it is "column 4 from the N", numbered
  // by x. The empty list in the other warning reads "no lanes".
  const Array halbrand_lanes = {Dict{{"from", Array{0, 3}}, {"dir", 1}}, Dict{{"from", Array{4, 0}}, {"dir", 2}}};
  // Three ids for the three kinds below, in the same order: 2102 is the wizard here and in the
  // summon_crumble row.
  const std::vector<int64_t> raised = {2101, 2102, 2103};
  // The kinds are counted and not listed in turn, so the wizard in the middle doesn't split the
  // skellies: the text is "2 skellies and a wizard".
  const std::vector<std::string> raised_kinds = {"skelly", "wizard", "skelly"};
  return {
      {"rejected", "", {rejected_event("move", Refusal::BAD_DIR)}, {"2 rejected rejected action=move reason=bad_dir"}},
      {"move", "", {move_event({2, 3}, {3, 3}, 1)}, {"1 move You step E to (3, 3)"}},
      {"bonk", "", {bonk_event(a, 0, "wall")}, {"1 bonk You bump into a wall (N)"}},
      {"break", "", {break_event(a, 2)}, {"0 break You smash a crate"}},
      {"chest_open", "", {chest_open_event(a, 1, 2)}, {"0 chest_open You unlock a chest", "1 chest_open A key spent, 2 left"}},
      {"chest_locked", "", {chest_locked_event(a, 1)}, {"0 chest_locked The chest is locked: find a key"}},
      {"trap", "", {trap_event(a)}, {"0 trap Spike trap!"}},
      {"coin", "", {coin_event(a, 3, 10)}, {"1 coin +3 gold, 10 in all"}},
      {"heal", "", {heal_event(2, 2, 6)}, {"1 heal Healed 2, you at 6 HP"}},
      {"armor", "", {armor_event(2, 2, 3)}, {"1 armor +2 armor, 3 in all"}},
      {"pickup", "", {pickup_event(a, "potion", 0, 1)}, {"0 pickup You pick up a potion"}},
      {"bag_full", "", {bag_full_event(a, "elixir")}, {"0 bag_full Your bag is full: the elixir stays"}},
      {"key", "", {key_event(a)}, {"0 key You find the key"}},
      {"piece", "", {piece_event(a, 1, 3), piece_event(a, 2, 3, "elite")},
       {"0 piece You find a medallion piece: 1 of 3", "0 piece The Wizard drops a medallion piece: 2 of 3"}},
      {"stairs_locked", "", {stairs_locked_event(a)}, {"0 stairs_locked The stairs are locked: find the key"}},
      {"trapdoor_sealed", "", {trapdoor_sealed_event(a, 1, 3)},
       {"0 trapdoor_sealed The stairs are sealed: medallion 1 of 3"}},
      {"descend", "", {descend_event(2, {15, 21}, a)}, {"1 descend Down the stairs to floor 2 (15x21)"}},
      {"enter", "", {enter_event(1, 0, a)}, {"0 enter You go through the door", "1 enter Interior 1 (level 1), in at (1, 2)"}},
      {"leave", "", {leave_event(0, 1, b)},
       {"0 leave You step back out into the maze", "1 leave Out of interior 2, at its door (3, 4)"}},
      {"explored_all", "", {explored_all_event(3, 20)}, {"0 explored_all Floor 3 fully explored: +20"}},
      {"drop", "",
       {drop_event(a, "coin", 5, "crate"), drop_event(a, "goblin", 1, "crate"), drop_event(a, "elixir", 1, "elite"),
        drop_event(a, "health", 1, "boss"), drop_event(a, "key", 1, "chest"), drop_event(a, "armor", 1, "enemy")},
       {"0 drop The crate held 5 coins", "0 drop A goblin was hiding in the crate!", "0 drop The Wizard left an elixir",
        "0 drop Halbrand left a heart", "0 drop The chest held a key", "0 drop It dropped armor"}},
      {"spawn", "",
       {spawn_event(2005, "goblin", b), spawn_event(2006, "archer", b, "lab"), spawn_event(2101, "skelly", b, "necro")},
       {"0 spawn A Goblin jumps out!", "1 spawn Lab: a fresh Archer appears", "1 spawn Skelly #2101 rises at (3, 4)"}},
      {"item", "",
       {item_event("potion", 2, 6, 0, empty, empty, false), item_event("elixir", 0, 6, 0, empty, empty, true)},
       {"0 item You drink a potion: 6 HP", "0 item You drink an elixir: the skill is ready"}},
      {"cycle", "", {cycle_event(potion, empty), cycle_event(empty, potion)},
       {"1 cycle You swap items: a potion in hand", "1 cycle You swap items: nothing in hand"}},
      {"swap", "", {swap_event(a, 0, "potion", 2, "elixir", 1, potion, empty), swap_event(a, 1, "key", 1, "", 0, potion, empty)},
       {"0 swap You swap: 2 potions in, an elixir left on the floor", "0 swap You pick up a key"}},
      {"throw", "",
       {throw_event(a, b, 2, GOBLIN, "enemy"), throw_event(a, b, 0, 9999, "enemy"), throw_event(a, b, 1, -1, "crate"),
        throw_event(a, b, 3, -1, "wall"), throw_event(a, b, 0, -1, "fog")},
       {"0 throw You throw a rock S: it hits Goblin", "0 throw You throw a rock N: it hits an enemy",
        "0 throw You throw a rock E: it hits a crate", "0 throw You throw a rock W: it hits a wall",
        "0 throw You throw a rock N: it flies into the dark"}},
      {"debug_edit", "",
       {debug_edit_event(std::vector<std::string>{"hp 6 → 8", "potion 2 → 3"}, Dict{}, false, false),
        debug_edit_event(std::vector<std::string>{}, Dict{}, true, false)},
       {"0 debug_edit debug: hp 6 → 8, potion 2 → 3", "0 debug_edit debug: no change"}},
      {"fall", "", {fall_event(a, b, {5, 5}, 2)},
       {"0 fall The floor gives way: you fall through!", "1 fall Fell through (3, 4), landed on (5, 5)"}},
      {"hole_break", "", {hole_break_event(b)}, {"1 hole_break The crack at (3, 4) is now a hole"}},
      {"qte", "tell", {tell_qte_event(dirs, a, "trap")}, {"1 qte Read the Tell: N W E"}},
      {"tell_dodge", "", {qte_result_event("tell", 3, "hazard"), tell_dodge_event(a, "trap")},
       {"2 qte_result qte_result grade=3 qte=tell slot=hazard", "2 tell_dodge tell_dodge at=[1, 2] source=trap",
        "0 tell Tell 3/3: dodged"}},
      {"lane_warn", "", {lane_warn_event(lanes), lane_warn_event(lanes, 3)},
       {"1 lane_warn Wall traps arm 2 lanes: they fire next turn", "1 lane_warn Wall traps arm 2 lanes: they fire in 3 turns"}},
      {"wall_arrow", "", {wall_arrow_event(3, 1, cells)}, {"1 wall_arrow A wall trap fires E"}},
      {"rearm", "", {rearm_event(a, "trap")}, {"1 rearm Lab: the trap at (1, 2) is back"}},
      {"enemy_move", "",
       {with(enemy_move_event(GOBLIN, "goblin", a, b, 1), [](GameEvent& e) { set_visible(e, true); }),
        with(enemy_move_event(SKELLY, "skelly", a, b, 2, {.chase = true}), [](GameEvent& e) { set_visible(e, false); })},
       {"1 enemy_move Goblin #2001 moves E", "2 enemy_move Skelly #2002 chases S (unseen)"}},
      {"enemy_turn", "", {with(enemy_turn_event(SKELLY, "skelly", a, 3), [](GameEvent& e) { set_visible(e, false); })},
       {"2 enemy_turn Skelly #2002 turns W (unseen)"}},
      {"chase_start", "", {chase_start_event(SKELLY, "skelly", a)},
       {"0 chase_start The Skelly gives chase", "1 chase_start Skelly #2002 chases you from (1, 2) (you are within 4 steps)"}},
      {"chase_lost", "", {chase_lost_event(SKELLY, "skelly", a)},
       {"0 chase_lost The Skelly loses you", "1 chase_lost Skelly #2002 lost you at (1, 2): it patrols"}},
      {"chase_give_up", "", {chase_give_up_event(SKELLY, "skelly", a)},
       {"0 chase_give_up The Skelly gives up the chase",
        "1 chase_give_up Skelly #2002 gives up at (1, 2) after 5 steps: it patrols"}},
      {"archer_alert", "", {archer_alert_event(2003, a)}, {"0 archer_alert An archer spots you"}},
      {"archer_calm", "", {archer_calm_event(2003)}, {"1 archer_calm The archer loses sight of you"}},
      {"shot", "", {shot_event(2003, a, b, 2)}, {"1 shot The archer shoots S"}},
      {"duel_start", "", {duel_start_event(GOBLIN, "goblin", a, 1, Array{})}, {"0 duel_start A Goblin to the E: duel!"}},
      {"qte", "duel",
       {duel_qte_event("swing", GOBLIN, "attack"),
        with(duel_qte_event("parry", GOBLIN, "defend"), [](GameEvent& e) { set_grade(e, 2); })},
       {"1 qte Swing QTE for the attack", "1 qte Parry: Goblin winds up a +2"}},
      {"qte_result", "", {qte_result_event("overdrive", 1, "skill")}, {"1 qte_result Overdrive graded WEAK"}},
      {"windup", "", {windup_event(GOBLIN, true, 2)}, {"1 windup Goblin winds up a +2 strike, a heavy"}},
      {"clash", "", {windup_event(GOBLIN, false, 1), clash_event("enemy", GOBLIN, {3, 4}, {2, 3}, 0, 0, 2, "hit"),
                     attack_event("enemy", GOBLIN, false, false), hero_hit_event("enemy", GOBLIN, blow, false, Array{})},
       {"1 windup Goblin winds up a +1 strike", "1 clash Dice: Goblin 3+4 = 7 v you 2+3 = 5, margin +2 → hit",
        "2 attack attack by=enemy crit=false id=2001 skill=false", "1 hit You lose 1, 1 HP left",
        "0 exchange Rolled 7 v 5: you take 1"}},
      {"sure", "",
       {qte_result_event("swing", 2, "attack"), sure_event("player", GOBLIN, "swing", 2, "hit", 1),
        attack_event("player", GOBLIN, false, false), duel_hit_event(GOBLIN, blow, Array{})},
       {"2 qte_result qte_result grade=2 qte=swing slot=attack", "1 sure No dice: GOOD swing makes it a sure hit, 1 damage",
        "2 attack attack by=player crit=false id=2001 skill=false", "1 hit Goblin loses 1, 1 HP left",
        "0 exchange GOOD swing: you hit 1"}},
      {"attack", "", {attack_event("player", GOBLIN, true, false)}, {"2 attack attack by=player crit=true id=2001 skill=false"}},
      {"crit", "", {crit_event("player", GOBLIN)}, {"2 crit crit by=player id=2001"}},
      {"skill", "", {skill_event(GOBLIN, 2)}, {"1 skill The skill deals 2"}},
      {"counter", "", {counter_event("player", GOBLIN), counter_event("enemy", GOBLIN)},
       {"1 counter You counters", "1 counter Goblin counters"}},
      {"dodge", "", {dodge_event("player", 0, GOBLIN), dodge_event("enemy", GOBLIN)},
       {"1 dodge You dodges", "1 dodge Goblin dodges"}},
      {"lock", "", {lock_event("draw", GOBLIN), lock_event("win", GOBLIN), lock_event("lose", GOBLIN)},
       {"0 lock Blade Lock: drawn", "0 lock Blade Lock: won", "0 lock Blade Lock: lost"}},
      {"kill", "", {kill_event(GOBLIN, "goblin", a)}, {"0 kill Goblin slain"}},
      {"duel_end", "", {duel_end_event(GOBLIN, "kill")}, {"1 duel_end The duel ends (kill)"}},
      {"hit", "hero",
       {hero_hit_event("arrow", 2003, heavy, false, Array{}),
        hero_hit_event("trap", 0, {.damage = 1, .hp = 6}, false, Array{}),
        hero_hit_event("enemy", GOBLIN, blow, false, Array{})},
       {"0 hit An arrow hits you: you take 2", "1 hit You lose 2 (armor -1), 3 HP left",
        "0 hit The spikes hit you: your armor blocks it", "1 hit You lose 0, 6 HP left", "0 hit You are hit: you take 1",
        "1 hit You lose 1, 1 HP left"}},
      {"hit", "duel", {duel_hit_event(SKELLY, blow, Array{})}, {"0 hit An Enemy takes 1", "1 hit Enemy loses 1, 1 HP left"}},
      {"hit", "throw", {throw_hit_event(GOBLIN, blow, Array{})},
       {"0 hit Your rock hits Goblin for 1", "1 hit Goblin loses 1, 1 HP left"}},
      {"hit", "throw_warden", {warden_throw_hit_event(WARDEN, 12)},
       {"0 hit Your rock clangs off Marrogh's armour", "1 hit Marrogh loses 0, 12 HP left"}},
      {"hit", "boss", {boss_hit_event(HALBRAND, blow)}, {"0 hit An Enemy takes 1", "1 hit Enemy loses 1, 1 HP left"}},
      {"hit", "necromancer", {necro_clock_event(ZERIE, 3, false, true), necromancer_hit_event(ZERIE, blow, "bump")},
       {"1 necro_clock The hit restarts his clock: Zerie raises in 3 turns", "0 hit You hit Zerie for 1",
        "1 hit Zerie loses 1, 1 HP left"}},
      {"bank", "", {bank_event(12, "checkpoint", 4, 30), bank_event(5, "death", 6, 35)},
       {"0 bank Banked 12 coins (a checkpoint)", "1 bank 30 banked this run", "0 bank Banked 5 coins (half, on death)",
        "1 bank 35 banked this run"}},
      {"death", "", {death_event(a, "bomb", card), death_event(a, "mystery", card)},
       {"0 death You died to Marrogh's bomb. Score 120", "0 death You died. Score 120"}},
      {"tutorial_clear", "", {tutorial_clear_event(3, card)}, {"0 tutorial_clear Tutorial cleared! Score 120"}},
      // Older runs cleared a chain under this name; no builder makes it any more.
      {"adventure_clear", "", {GameEvent{{"kind", "adventure_clear"}, {"depth", 3}, {"score", 95}}},
       {"0 adventure_clear Tutorial cleared! Score 95"}},
      {"fight_won", "", {fight_won_event("warden", 2), fight_won_event("wizard", 1)},
       {"0 fight_won Fight won: Marrogh (from phase 2) is beaten", "0 fight_won Fight won: the Wizard is beaten"}},
      {"adventure_won", "", {adventure_won_event("necromancer")}, {"0 adventure_won Adventure cleared! Zerie is beaten"}},
      {"boss_engage", "",
       {boss_engage_event(HALBRAND, a, 1, 2, 10),
        with(boss_engage_event(WARDEN, a, 1, 1, 12, true), [](GameEvent& e) { set_enemy_kind(e, "warden"); })},
       {"0 boss_engage You close with Halbrand", "1 boss_engage Exchange: Halbrand at 10 HP, phase 2",
        "0 boss_engage You turn your skill on Marrogh", "1 boss_engage Exchange: Marrogh at 12 HP, phase 1"}},
      {"qte", "boss",
       {boss_qte_event("strike", "boss_attack", HALBRAND),
        with(boss_qte_event("parry", "boss_defend", HALBRAND), [](GameEvent& e) { set_grade(e, 3); }),
        with(boss_qte_event("lock", "boss_lock", HALBRAND), [](GameEvent& e) { set_grade(e, 1); }),
        boss_qte_event("overdrive", "boss_skill", HALBRAND)},
       {"1 qte Attack Halbrand: Strike QTE", "1 qte Parry: Halbrand winds up a +3",
        "1 qte The final Blade Lock: Halbrand bears down with a +1", "1 qte Skill on Halbrand: Overdrive QTE"}},
      {"boss_release", "", {boss_release_event(HALBRAND)}, {"1 boss_release The exchange with Halbrand ends"}},
      {"boss_phase", "",
       {boss_phase_event(HALBRAND, {}, 2, 1, 8), boss_phase_event(WARDEN, "warden", 3, 2, 6),
        boss_phase_event(ZERIE, "necromancer", 2, 1, 9)},
       {"0 boss_phase Phase 2: Halbrand shifts his guard and gives ground", "1 boss_phase Halbrand at 8 HP: phase 1 to 2",
        "0 boss_phase Phase 3: the floor cracks up to the core, blades only from here",
        "1 boss_phase Marrogh at 6 HP: phase 2 to 3", "0 boss_phase Phase 2: Zerie's skellies strike harder",
        "1 boss_phase Zerie at 9 HP: phase 1 to 2"}},
      {"boss_dead", "", {boss_dead_event(WARDEN, "warden", a, b), drop_event(b, "health", 1, "boss")},
       {"0 boss_dead Marrogh falls! He drops the medallion", "0 drop Marrogh left a heart"}},
      {"boss_leap", "halbrand", {halbrand_leap_event(HALBRAND, a, b)},
       {"0 boss_leap Halbrand leaps away", "1 boss_leap Halbrand leaps from (1, 2) to (3, 4)"}},
      {"boss_shove", "halbrand", {halbrand_shove_event(HALBRAND, a, {1, 3}, 2, true), halbrand_shove_event(HALBRAND, a, a, 2, true)},
       {"0 boss_shove Halbrand shoves you back into the wall", "1 boss_shove Shoved S from (1, 2) to (1, 3), stopped short",
        "0 boss_shove Halbrand shoves, you hold your ground", "1 boss_shove Shoved S from (1, 2) to (1, 2), stopped short"}},
      {"boss_kite", "", {boss_kite_event(HALBRAND, {4, 4}, {4, 2}), boss_kite_event(HALBRAND, {4, 4}, {5, 5})},
       {"1 boss_kite Halbrand steps back N to (4, 2)", "1 boss_kite Halbrand steps back ? to (5, 5)"}},
      {"boss_nock", "", {boss_nock_event(HALBRAND)}, {"1 boss_nock Halbrand stands; his archers nock"}},
      {"boss_cornered", "", {boss_cornered_event(HALBRAND, a)},
       {"0 boss_cornered Halbrand is cornered", "1 boss_cornered No step takes Halbrand farther: he holds (1, 2)"}},
      {"volley_warn", "", {volley_warn_event(HALBRAND, halbrand_lanes, 2, true), volley_warn_event(HALBRAND, Array{}, 1, false)},
       {"0 volley_warn Halbrand calls a volley: 2 lanes",
        "1 volley_warn The archers draw, they loose in 2 turns: row 3 from the W, column 4 from the N",
        "1 volley_warn The archers hold their aim, they loose in 1 turn: no lanes"}},
      {"volley", "", {volley_event(HALBRAND, halbrand_lanes, false), volley_event(HALBRAND, halbrand_lanes, true)},
       {"0 volley The archers loose: you're clear", "1 volley The volley flies down row 3 from the W, column 4 from the N",
        "1 volley The archers loose 2 lanes: you stand in one"}},
      {"boss_step", "", {boss_step_event(WARDEN, "warden", a, b)}, {"1 boss_step Marrogh steps to (3, 4)"}},
      {"boss_leap", "warden", {warden_leap_event(WARDEN, "warden", a, b, "floor"), warden_leap_event(WARDEN, "warden", a, b, "hurt")},
       {"0 boss_leap Marrogh hops clear of the falling floor", "1 boss_leap Marrogh leaps from (1, 2) to (3, 4)",
        "0 boss_leap Marrogh leaps away", "1 boss_leap Marrogh leaps from (1, 2) to (3, 4)"}},
      {"boss_shove", "warden",
       {with(warden_shove_event(WARDEN, "warden", a, {1, 4}, 2, false, true), [](GameEvent& e) { set_rim(e, {1, 5}); }),
        warden_shove_event(WARDEN, "warden", a, {1, 4}, 2, false, false)},
       {"0 boss_shove Marrogh shoves you to the edge", "1 boss_shove Shoved S from (1, 2) to (1, 4), at the rim",
        "0 boss_shove Marrogh shoves you back", "1 boss_shove Shoved S from (1, 2) to (1, 4)"}},
      {"bomb_lob", "", {bomb_lob_event(WARDEN, "warden", a, b, cells, 2)},
       {"0 bomb_lob Marrogh lobs a bomb near you: it goes off in 2 turns", "1 bomb_lob The bomb lands on (3, 4)"}},
      {"bomb_warn", "", {bomb_warn_event(WARDEN, "warden", b, cells, 1)}, {"1 bomb_warn The bomb at (3, 4) goes off in 1 turn"}},
      {"bomb_blast", "", {bomb_blast_event(WARDEN, "warden", cells, cells, false), bomb_blast_event(WARDEN, "warden", {&a, 1}, cells, true)},
       {"0 bomb_blast 2 bombs go off: you're clear", "1 bomb_blast A bomb goes off around you"}},
      {"poison", "", {poison_event(WARDEN, "warden", a)}, {"1 poison You stand in the swamp at (1, 2)"}},
      {"ring_crack", "", {ring_crack_event(WARDEN, "warden", 0, cells, 3, true), ring_crack_event(WARDEN, "warden", 1, cells, 1, false)},
       {"0 ring_crack The outer ring cracks: it falls in 3 turns", "1 ring_crack The cracked inner ring holds: it falls in 1 turn"}},
      {"ring_fall", "", {with(ring_fall_event(WARDEN, "warden", 0, cells, {}), [&](GameEvent& e) { set_hero_slide(e, a, b); })},
       {"0 ring_fall The outer ring falls away", "0 ring_fall The floor gives way under you"}},
      {"pool_rise", "", {pool_rise_event(WARDEN, "warden", cells)}, {"0 pool_rise A new pool of poison seeps up through the floor"}},
      {"crate_spawn", "", {crate_spawn_event(a)}, {"1 crate_spawn A crate appears at (1, 2)"}},
      {"edge", "", {with(edge_event(WARDEN, b, a, "shove"), [](GameEvent& e) { set_enemy_kind(e, "warden"); })},
       {"0 edge Catch the edge!"}},
      {"qte", "edge", {with(edge_qte_event(WARDEN, dirs, b, "shove"), [](GameEvent& e) { set_enemy_kind(e, "warden"); })},
       {"1 qte Catch the edge: N W E"}},
      {"edge_result", "",
       {with(edge_result_event(WARDEN, b, 3, "clean", 0), [](GameEvent& e) { set_enemy_kind(e, "warden"); }),
        with(edge_result_event(WARDEN, b, 1, "slow", 1), [](GameEvent& e) { set_enemy_kind(e, "warden"); }),
        with(edge_result_event(WARDEN, b, 0, "slip", 1), [](GameEvent& e) { set_enemy_kind(e, "warden"); })},
       {"0 edge_result You swing yourself back up", "0 edge_result You haul yourself up, slowly: you lose a turn",
        "0 edge_result You slip and scrape down the rim: you lose a turn"}},
      {"lost_turn", "", {with(lost_turn_event(WARDEN, a), [](GameEvent& e) { set_enemy_kind(e, "warden"); })},
       {"0 lost_turn You climb back onto the floor"}},
      {"necro_clock", "", {necro_clock_event(ZERIE, 1, false, false), necro_clock_event(ZERIE, 4, true, false)},
       {"1 necro_clock Zerie raises in 1 turn", "1 necro_clock His clock starts again: Zerie raises in 4 turns"}},
      {"necro_raise", "", {necro_raise_event(ZERIE, "necromancer", raised, cells, raised_kinds)},
       {"0 necro_raise Zerie raises the dead: 2 skellies and a wizard"}},
      {"necro_vanish", "", {necro_vanish_event(ZERIE, "necromancer", a, b)},
       {"0 necro_vanish Zerie vanishes", "1 necro_vanish Zerie vanishes from (1, 2) and appears at (3, 4)"}},
      {"necro_jump", "", {necro_jump_event(ZERIE, "necromancer", a, b)},
       {"0 necro_jump Zerie blinks away", "1 necro_jump Zerie jumps a knight's move from (1, 2) to (3, 4)"}},
      {"necro_cull", "", {necro_cull_event(2101, "skelly", a)},
       {"0 necro_cull The farthest Skelly crumbles to dust",
        "1 necro_cull Skelly #2101 crumbles at (1, 2), farthest from you: room for the wizard"}},
      {"summon_crumble", "", {summon_crumble_event(2102, "wizard", a)},
       {"0 summon_crumble The Wizard crumbles to dust", "1 summon_crumble Wizard #2102 crumbles at (1, 2)"}},
      {"summon_reward", "",
       {necro_jump_event(ZERIE, "necromancer", a, b), summon_reward_event(2101, "skelly", a, "coin", 3),
        rearm_event(a, "trap")},
       {"0 necro_jump Zerie blinks away", "1 necro_jump Zerie jumps a knight's move from (1, 2) to (3, 4)",
        "0 summon_reward The Skelly left 3 coins", "1 rearm The spikes at (1, 2) re-arm"}},
      {"elite_wake", "", {elite_wake_event(WIZARD, a)}, {"0 elite_wake The Wizard wakes"}},
      {"elite_calm", "", {elite_calm_event(WIZARD, true), elite_calm_event(WIZARD, false)},
       {"1 elite_calm The Wizard calms, its spell fizzles", "1 elite_calm The Wizard calms"}},
      {"elite_warn", "", {elite_warn_event(WIZARD, "cross", cells, 2, true)},
       {"1 elite_warn The Wizard marks a cross on 2 cells: it blows in 2, a combo"}},
      {"elite_blast", "", {elite_blast_event(WIZARD, "cross", cells)}, {"1 elite_blast The Wizard's cross blasts"}},
      {"crate_destroyed", "", {crate_destroyed_event(a)}, {"1 crate_destroyed The blast smashes a crate"}},
      {"elite_hit", "", {elite_hit_event(WIZARD, a, 2, "bump", false, Array{})}, {"0 elite_hit You hit the Wizard: 2 HP left"}},
      {"elite_teleport", "", {elite_teleport_event(WIZARD, a, b)}, {"0 elite_teleport The Wizard teleports"}},
      {"rubble", "", {rubble_event(cells)}, {"1 rubble Rubble falls on 2 cells"}},
      {"rubble_hit", "", {rubble_hit_event(a, 2)}, {"1 rubble_hit You chip the rubble: 2 left"}},
      {"rubble_break", "", {rubble_break_event(a)}, {"1 rubble_break The rubble breaks"}},
      {"elite_dead", "", {elite_dead_event(WIZARD, a, b), elite_dead_event(WIZARD, a, {-1, -1})},
       {"0 elite_dead The Wizard is defeated: it drops the key", "0 elite_dead The Wizard is defeated"}},
  };
}

// Joins level, kind and text the way the table writes them, so that one compare checks the number,
// order and content of the cues.
std::vector<std::string> lines_of(const std::vector<NarrationCue>& cues) {
  std::vector<std::string> lines;
  for (const NarrationCue& cue : cues) lines.push_back(std::to_string(cue.level) + " " + cue.kind + " " + cue.text);
  return lines;
}

// Makes the kind of entry a trace holds: json_safe turns the events into their stored form, and
// the type marks the entry as a list of events. The live list skips this step, so a field that is
// read in just one of the two forms shows up as a difference between the two checks.
TraceEntry events_entry(const Array& events) { return {{"type", "events"}, {"events", Trace::json_safe(events)}}; }

// Every form of the catalogue has a row, and each row's events, live or as a trace holds them, give its cues.
TEST(LogTextEvents, EveryCatalogueFormIsWordedAsItsRowSays) {
  const std::vector<Row> table = rows();
  // A set, so two rows for one pair count once. It shows that a form has a row, not that the row
  // reaches all the variants of its wording.
  std::set<std::pair<std::string_view, std::string_view>> covered;
  for (const Row& row : table) {
    // Puts kind and form into each failure message, since the compares below look the same for all
    // rows.
    SCOPED_TRACE(std::string(row.kind) + " " + std::string(row.form));
    covered.insert({row.kind, row.form});
    // The stored form, with the fixture's names and no call to learn before it: the action's
    // events and those two names have to be enough for the wording.
    EXPECT_EQ(lines_of(LogText::cues_for(events_entry(row.events), fixture_names())), row.cues);
    // A fresh memory for the live pass, so it starts from the same two names as the first check.
    NameMemory names = fixture_names();
    // Learning the action first must not change its words. The duel hit on 2002, for one, must
    // still say "An Enemy" afterwards, because that event gives no kind to learn.
    LogText::learn(events_entry(row.events), names);
    // Takes the live events directly, without an entry around them, and is held to the same cues
    // as the stored form.
    EXPECT_EQ(lines_of(LogText::event_cues(row.events, names)), row.cues);
  }
  // Works in one direction: a form added to the catalogue fails here until the table has a row for
  // it, while a row whose pair the catalogue doesn't list passes this check unnoticed.
  for (const EventForm& form : event_forms()) {
    EXPECT_TRUE(covered.contains({form.kind, form.form})) << "no row for " << form.kind << " " << form.form;
  }
}

}  // namespace
}  // namespace game
