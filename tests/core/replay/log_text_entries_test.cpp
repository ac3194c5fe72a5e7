/*
 * Checks how LogText words one trace entry at a time. Small helpers run a real Trace to make
 * nearly all the entries, so the expected texts rest on what the trace writes. The table pairs an
 * entry with the cues, the line and the category it must give, and the test lets a NameMemory
 * learn the earlier entries and then the entry itself before it asks for text. Afterwards it
 * checks that the needed kinds were covered. A second test pins the titles of spans.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/replay/log_text.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/events/duel_events.hpp"
#include "core/rules/events/hero_events.hpp"

namespace game {
namespace {

// A new trace for each call makes the span number 1 with parent 0, which is why the expected texts
// can say "span #1 ... open in #0" whatever row they stand in.
TraceEntry opened(std::string_view kind, Dict attrs) {
  Trace trace;
  trace.span_open(kind, std::move(attrs));
  return trace.entries.back();
}

// The id that span_open returns goes straight into span_close, so back() is the closing entry. Its
// raw text holds the close attributes alone: a tell opened with source=trap closes as
// "dodged=false hp=5 read=2".
TraceEntry closed(std::string_view kind, Dict attrs, const Dict& close) {
  Trace trace;
  trace.span_close(trace.span_open(kind, std::move(attrs)), close);
  return trace.entries.back();
}

template <typename Write>
TraceEntry written(Write write) {
  Trace trace;
  // The step has to be set before the write, because input entries show it: the key E reads "input
  // #4 'E' move E".
  trace.set_step(4);
  write(trace);
  // Only the last entry is kept, so a writer that adds several would have just its final one
  // checked.
  return trace.entries.back();
}

// A threshold of -1 and a p of -1.0 stand for none: clash1.a1 then reads plain "3/6", while drop
// with threshold 3 and p 0.4 reads "2 in 0..9, needed ≤3 → coin (40%)". A p of 0.34645 shows as
// 34.6%.
TraceEntry drawn(std::string_view label, int64_t value, int64_t lo, int64_t hi, int64_t threshold, double p,
                 std::string_view outcome) {
  return written([&](Trace& t) { t.draw(label, value, lo, hi, threshold, p, outcome); });
}

// The rejected list is moved on into the trace. Without one the raw text has no "rejected" part,
// as in the turn:W row.
TraceEntry decided(std::string_view actor, std::string_view choice, std::string_view reason, Array rejected = {}) {
  return written([&](Trace& t) { t.decide(actor, choice, reason, std::move(rejected)); });
}

// The run attributes that the other modes start from. The raw text sorts the keys by name and
// doesn't keep this order, so first_floor leads and tutorial ends it.
const Dict ENDLESS{{"seed", 7},    {"rooms", true},      {"mode", "endless"},
                   {"tutorial", ""}, {"first_floor", 1}, {"qte_slots", Dict{{"attack", "swing"}}}};

// One entry, as the trace writes it, with what the memory learned from the entries before it.
struct Row {
  std::string_view type;
  std::string_view kind;  // the span or cue kind, empty for other types
  TraceEntry entry;
  // The whole list is compared, so order counts. Where a span row lists both, the worded cues at
  // level 0 or 1 come first and the raw dump at level 2 last.
  std::vector<std::string> cues;  // "<level> <kind> <text>"
  // Sums up the cues: it takes the lowest level among them and joins the worded texts with "; ",
  // leaving the raw dump out unless there is nothing else. Floor 4 has cues at 0, 0 and 2 and
  // gives level 0 with "Floor 4: the elite floor; Halbrand waits below"; an opened exchange has
  // just its dump, so that is the line, at level 2. A duel die merges its two cues instead:
  // "clash1.d2: 5/6 → hit (34.6%)".
  LogLine line;
  // Depends on the content too: events with a move and a coin count as move, while a duel start
  // beside a move makes the entry combat.
  std::string_view category;
  // Learnt before the row's own entry. The default lets rows without a past leave it out.
  std::vector<TraceEntry> before = {};
};

// The last row has a made-up type: it must give an empty line at level 2 in category event rather
// than fail. The room rows show what is worded and what isn't: rect {2, 2, 4, 3} gives "4x3" from
// its last two numbers, and the raw dump leaves the room's kind out.
std::vector<Row> rows() {
  Dict fight = ENDLESS;
  fight.set("mode", "fight");
  // The foe appears under its display name, Marrogh for warden, and phase 2 adds "(from phase 2)".
  fight.set("fight", Dict{{"foe", "warden"}, {"phase", 2}});
  Dict adventure = ENDLESS;
  adventure.set("mode", "adventure");
  // The boss is set, yet the opening line doesn't name it: it reads "A new adventure: floor 3,
  // seed 7", with the 3 taken from first_floor.
  adventure.set("adv_boss", "necromancer");
  adventure.set("first_floor", 3);
  Dict tutorial = ENDLESS;
  tutorial.set("mode", "tutorial");
  tutorial.set("tutorial", "basics");
  const Dict exchange{{"action", "attack"}, {"id", 2001}, {"enemy_kind", "goblin"}, {"hero_hp", 6}, {"enemy_hp", 2}};
  // Used twice, as a row of its own and as the past of the closing row. Both helpers start a new
  // trace, so both entries belong to span 1.
  const TraceEntry exchange_open = opened("exchange", exchange);
  // The close holds no enemy_kind, so the goblin's name has to come from memory. With
  // exchange_open learnt first the line says "Goblin at 1 HP"; the same entry without a past says
  // "Enemy at 1 HP". The HP figures are those of the close, 4 and 1, not the 6 and 2 of the
  // opening.
  TraceEntry exchange_close = closed("exchange", exchange, {{"end", "kill"}, {"hero_hp", 4}, {"enemy_hp", 1}});
  // The floor cue's line draws on these: active becomes "81 cells", traps becomes "wall traps",
  // and the boss kind adds Marrogh before the layout hash.
  const Dict floor_facts{{"depth", 8},  {"seed", 991},    {"w", 9},     {"h", 9},       {"active", 81},
                         {"rooms", 0},  {"enemies", 1},   {"things", 0}, {"traps", 0},  {"elite", false},
                         {"authored", false}, {"layout_hash", "0a1b2c3d"}, {"boss", true}, {"boss_kind", "warden"}};
  // Starts with a space so that it can follow "open in #0". The fight row can't share it, because
  // its fight key sorts in before first_floor.
  const std::string run_keys = " first_floor=1 mode=endless qte_slots={attack: swing} rooms=true seed=7 tutorial=";
  return {
      {"span_open", "run", opened("run", ENDLESS),
       {"0 run A new endless run: floor 1, seed 7", "2 run span #1 run open in #0" + run_keys},
       {0, "A new endless run: floor 1, seed 7"}, "system"},
      {"span_open", "run", opened("run", fight),
       {"0 run A new fight: Marrogh (from phase 2), seed 7",
        "2 run span #1 run open in #0 fight={foe: warden, phase: 2} first_floor=1 mode=fight qte_slots={attack: swing} "
        "rooms=true seed=7 tutorial="},
       {0, "A new fight: Marrogh (from phase 2), seed 7"}, "system"},
      {"span_open", "run", opened("run", adventure), {}, {0, "A new adventure: floor 3, seed 7"}, "system"},
      {"span_open", "run", opened("run", tutorial), {}, {0, "A new tutorial: floor 1, seed 7"}, "system"},
      {"span_open", "floor", opened("floor", {{"depth", 8}, {"elite", false}, {"authored", false}, {"boss", true},
                                               {"boss_kind", "warden"}}),
       {"0 floor Floor 8: Marrogh's floor",
        "2 floor span #1 floor open in #0 authored=false boss=true boss_kind=warden depth=8 elite=false"},
       {0, "Floor 8: Marrogh's floor"}, "system"},
      {"span_open", "floor",
       opened("floor", {{"depth", 4}, {"elite", true}, {"authored", false}, {"boss_ahead", "halbrand"}}),
       {"0 floor Floor 4: the elite floor", "0 floor Halbrand waits below",
        "2 floor span #1 floor open in #0 authored=false boss_ahead=halbrand depth=4 elite=true"},
       {0, "Floor 4: the elite floor; Halbrand waits below"}, "system"},
      {"span_open", "room",
       opened("room", {{"room", 3}, {"kind", "normal"}, {"large", false}, {"rect", Array{2, 2, 4, 3}}, {"at", Array{3, 3}}}),
       {"1 room Room 3 (4x3)", "2 room span #1 room open in #0 at=[3, 3] large=false rect=[2, 2, 4, 3] room=3"},
       {1, "Room 3 (4x3)"}, "system"},
      {"span_open", "room", opened("room", {{"room", 1}, {"kind", "wizard"}}),
       {"0 room You enter the wizard's room", "2 room span #1 room open in #0 room=1"},
       {0, "You enter the wizard's room"}, "system"},
      {"span_open", "duel",
       opened("duel", {{"id", 2001}, {"enemy_kind", "goblin"}, {"at", Array{2, 1}}, {"dir", 1}, {"enemy_hp", 2},
                       {"hero_hp", 6}}),
       {"1 duel Duel: Goblin #2001 at 2 HP, you at 6 HP",
        "2 duel span #1 duel open in #0 at=[2, 1] dir=1 enemy_hp=2 enemy_kind=goblin hero_hp=6 id=2001"},
       {1, "Duel: Goblin #2001 at 2 HP, you at 6 HP"}, "combat"},
      {"span_open", "exchange", exchange_open,
       {"2 exchange span #1 exchange open in #0 action=attack enemy_hp=2 enemy_kind=goblin hero_hp=6 id=2001"},
       {2, "span #1 exchange open in #0 action=attack enemy_hp=2 enemy_kind=goblin hero_hp=6 id=2001"}, "combat"},
      {"span_open", "tell", opened("tell", {{"source", "fall"}, {"at", Array{1, 1}}}),
       {"2 tell span #1 tell open in #0 at=[1, 1] source=fall"}, {2, "span #1 tell open in #0 at=[1, 1] source=fall"},
       "qte"},
      {"span_close", "run", closed("run", ENDLESS, {{"end", "open"}, {"depth", 3}, {"turn", 120}, {"score", 210}}),
       {"0 run_end The replay stops here; the run goes on", "1 run_end Replay end: floor 3, turn 120, score 210",
        "2 run_end span #1 run close depth=3 end=open score=210 turn=120"},
       {0, "The replay stops here; the run goes on; Replay end: floor 3, turn 120, score 210"}, "system"},
      {"span_close", "run", closed("run", ENDLESS, {{"end", "death"}, {"depth", 3}, {"turn", 120}, {"score", 210}}),
       {"1 run_end Run over: floor 3, turn 120, score 210",
        "2 run_end span #1 run close depth=3 end=death score=210 turn=120"},
       {1, "Run over: floor 3, turn 120, score 210"}, "system"},
      {"span_close", "run", closed("run", ENDLESS, {{"end", "clear"}, {"depth", 6}, {"turn", 300}, {"score", 900}}),
       {}, {1, "Run cleared: floor 6, turn 300, score 900"}, "system"},
      {"span_close", "exchange", exchange_close,
       {"1 exchange_end After the exchange: you at 4 HP, Goblin at 1 HP",
        "2 exchange_end span #1 exchange close end=kill enemy_hp=1 hero_hp=4"},
       {1, "After the exchange: you at 4 HP, Goblin at 1 HP"}, "combat", {exchange_open}},
      {"span_close", "exchange", exchange_close, {}, {1, "After the exchange: you at 4 HP, Enemy at 1 HP"}, "combat"},
      {"span_close", "tell", closed("tell", {{"source", "trap"}}, {{"read", 2}, {"dodged", false}, {"hp", 5}}),
       {"1 tell_end Tell read 2/3, hit, you at 5 HP", "2 tell_end span #1 tell close dodged=false hp=5 read=2"},
       {1, "Tell read 2/3, hit, you at 5 HP"}, "qte"},
      // Closed with the run: no close attributes.
      {"span_close", "tell", closed("tell", {{"source", "trap"}}, {}),
       {"1 tell_end Tell read 0/3, hit, you at 0 HP", "2 tell_end span #1 tell close"},
       {1, "Tell read 0/3, hit, you at 0 HP"}, "qte"},
      {"span_close", "duel", closed("duel", {{"id", 2001}}, {{"reason", "kill"}, {"id", 2001}}),
       {"2 duel_end span #1 duel close id=2001 reason=kill"}, {2, "span #1 duel close id=2001 reason=kill"}, "combat"},
      {"cue", "input", written([](Trace& t) { t.input(Trace::ROLLS, "E", "move", 1); }), {"2 input input #4 'E' move E"},
       {2, "input #4 'E' move E"}, "input"},
      {"cue", "input", written([](Trace& t) { t.input(Trace::PLAIN, "2", "qte", 2); }), {"2 input input #4 '2' qte 2"},
       {2, "input #4 '2' qte 2"}, "input"},
      {"cue", "floor", written([&](Trace& t) { t.cue(Trace::RAW, "floor", floor_facts); }),
       {"2 floor floor 8 built: seed 991, 9x9, 81 cells, 0 rooms, 1 enemies, 0 things, 0 wall traps, Marrogh, layout "
        "0a1b2c3d"},
       {2, "floor 8 built: seed 991, 9x9, 81 cells, 0 rooms, 1 enemies, 0 things, 0 wall traps, Marrogh, layout 0a1b2c3d"},
       "system"},
      {"cue", "note", written([](Trace& t) { t.cue(Trace::PLAIN, "note", {{"text", "A quiet floor"}}); }),
       {"0 note A quiet floor"}, {0, "A quiet floor"}, "event"},
      {"cue", "tick", written([](Trace& t) { t.cue(Trace::ROLLS, "tick", {{"n", 2.0}, {"p", 0.5}}); }),
       {"2 tick tick n=2 p=0.5"}, {2, "tick n=2 p=0.5"}, "event"},
      {"draw", "", drawn("clash1.a1", 3, 1, 6, -1, -1.0, ""), {"2 draw clash1.a1: 3/6"}, {2, "clash1.a1: 3/6"}, "roll"},
      {"draw", "", drawn("clash1.d2", 5, 1, 6, -1, 0.34645, "hit"),
       {"2 draw clash1.d2: 5/6", "1 draw clash1 → hit (34.6%)"}, {1, "clash1.d2: 5/6 → hit (34.6%)"}, "roll"},
      {"draw", "", drawn("drop", 2, 0, 9, 3, 0.4, "coin"), {"1 draw drop: 2 in 0..9, needed ≤3 → coin (40%)"},
       {1, "drop: 2 in 0..9, needed ≤3 → coin (40%)"}, "roll"},
      {"draw", "", drawn("summon_reward", 52, 0, 99, -1, -1.0, ""), {"1 draw summon_reward: 52 in 0..99 → potion (5%)"},
       {1, "summon_reward: 52 in 0..99 → potion (5%)"}, "roll"},
      {"decide", "", decided("goblin:2001", "turn:W", "dead_end"), {"2 decide decide goblin:2001 → turn:W (dead_end)"},
       {2, "decide goblin:2001 → turn:W (dead_end)"}, "ai"},
      {"decide", "", decided("scan", "goblin:2003", "first", {"skelly:2004"}),
       {"1 decide Duel target: Goblin #2003 (first in N, E, S, W order); passed over Skelly #2004",
        "2 decide decide scan → goblin:2003 (first); rejected skelly:2004"},
       {1, "Duel target: Goblin #2003 (first in N, E, S, W order); passed over Skelly #2004"}, "ai"},
      {"decide", "", decided("goblin:2001", "grade:+2", "profile", {"grade:+1", "grade:+3"}),
       {"1 decide Goblin #2001 strikes at +2 (its attack profile), not +1, +3",
        "2 decide decide goblin:2001 → grade:+2 (profile); rejected grade:+1, grade:+3"},
       {1, "Goblin #2001 strikes at +2 (its attack profile), not +1, +3"}, "ai"},
      {"decide", "", decided("wizard:2009", "cross", "random", {"ring/unfair"}),
       {"1 decide Wizard #2009 picks cross at random; ruled out ring (unfair)",
        "2 decide decide wizard:2009 → cross (random); rejected ring/unfair"},
       {1, "Wizard #2009 picks cross at random; ruled out ring (unfair)"}, "ai"},
      {"events", "", written([](Trace& t) { t.events({move_event({1, 1}, {2, 1}, 1), coin_event({2, 1}, 1, 4)}); }),
       {"1 move You step E to (2, 1)", "1 coin +1 gold, 4 in all"}, {1, "You step E to (2, 1); +1 gold, 4 in all"}, "move"},
      {"events", "",
       written([](Trace& t) { t.events({duel_start_event(2001, "goblin", {2, 1}, 1, Array{}), move_event({1, 1}, {1, 1}, 1)}); }),
       {"0 duel_start A Goblin to the E: duel!", "1 move You step E to (1, 1)"},
       {0, "A Goblin to the E: duel!; You step E to (1, 1)"}, "combat"},
      {"hash", "", written([](Trace& t) { t.state_hash(0x0a1b2c3d); }), {"2 hash hash 0a1b2c3d"}, {2, "hash 0a1b2c3d"},
       "system"},
      {"mystery", "", {{"type", "mystery"}}, {}, {2, ""}, "event"},
  };
}

// Flattens a cue to one string, so a single vector compare covers level, kind, text and order, and
// a failure prints them readably.
std::vector<std::string> lines_of(const std::vector<NarrationCue>& cues) {
  std::vector<std::string> lines;
  for (const NarrationCue& cue : cues) lines.push_back(std::to_string(cue.level) + " " + cue.kind + " " + cue.text);
  return lines;
}

// Every entry type the trace writes, with every span kind, has a row; each row gives its cues (an empty list in a
// row means only its line is checked), its line and its category.
TEST(LogTextEntries, EveryEntryKindGivesItsCuesLineAndCategory) {
  // Holds views, not strings, and is read after the loop has destroyed the rows. That works
  // because type and kind point at string literals; a row that took them from a temporary string
  // would leave the views dangling.
  std::set<std::pair<std::string_view, std::string_view>> covered;
  for (const Row& row : rows()) {
    // The line's text is part of the message because rows share a type and kind, such as the three
    // run closes, and the pair alone wouldn't tell them apart.
    SCOPED_TRACE(std::string(row.type) + " " + std::string(row.kind) + ": " + row.line.text);
    covered.insert({row.type, row.kind});
    // A new memory for each row keeps names from leaking: the exchange close without a past must
    // read "Enemy", although the row before it learnt the goblin.
    NameMemory names;
    for (const TraceEntry& earlier : row.before) LogText::learn(earlier, names);
    // The entry itself is learnt before any text is asked for, so the memory also holds what this
    // entry introduces.
    LogText::learn(row.entry, names);
    if (!row.cues.empty()) {
      EXPECT_EQ(lines_of(LogText::cues_for(row.entry, names)), row.cues);
    }
    EXPECT_EQ(LogText::line_of(row.entry, names), row.line);
    EXPECT_EQ(LogText::category(row.entry), row.category);
  }
  for (std::string_view type : {"span_open", "span_close"}) {
    for (std::string_view kind : {"run", "floor", "room", "duel", "exchange", "tell"}) {
      // The table has no row that closes a floor or a room. Two types by six kinds make 12 pairs,
      // less these two leaves 10 that must be there.
      if (type == "span_close" && (kind == "floor" || kind == "room")) continue;
      EXPECT_TRUE(covered.contains({type, kind})) << "no row for " << type << " " << kind;
    }
  }
  // The pairs outside the spans that must have a row. The note, tick and mystery rows are extra:
  // losing one wouldn't fail this check.
  for (const auto& kind : std::vector<std::pair<std::string_view, std::string_view>>{
           {"cue", "input"}, {"cue", "floor"}, {"draw", ""}, {"decide", ""}, {"events", ""}, {"hash", ""}}) {
    EXPECT_TRUE(covered.contains(kind)) << "no row for " << kind.first << " " << kind.second;
  }
}

TEST(LogTextEntries, SpanTitles) {
  Dict fight = ENDLESS;
  // The mode stays endless here, so the fight dictionary alone turns the title into "Fight vs the
  // Wizard".
  fight.set("fight", Dict{{"foe", "wizard"}, {"phase", 1}});
  Dict adventure = ENDLESS;
  adventure.set("mode", "adventure");
  adventure.set("adv_boss", "warden");
  Dict old_tutorial = adventure;
  // Set on top of mode and adv_boss, this key wins: the title is "Tutorial caves" and not
  // "Adventure vs Marrogh".
  old_tutorial.set("adventure", "caves");
  // The sparse rows pin the fallbacks: a boss floor with no boss_kind is titled Halbrand, a room
  // without a kind goes by its number, boss_phase has its own name spelled out as "Boss Phase",
  // and an empty span is just "Span".
  const std::pair<TraceSpan, const char*> rows[] = {
      {{{"kind", "run"}, {"attrs", ENDLESS}}, "Run, seed 7"},
      {{{"kind", "run"}, {"attrs", fight}}, "Fight vs the Wizard, seed 7"},
      {{{"kind", "run"}, {"attrs", adventure}}, "Adventure vs Marrogh, seed 7"},
      {{{"kind", "run"}, {"attrs", old_tutorial}}, "Tutorial caves, seed 7"},
      {{{"kind", "floor"}, {"attrs", Dict{{"depth", 4}, {"elite", true}}}}, "Floor 4 (elite)"},
      {{{"kind", "floor"}, {"attrs", Dict{{"depth", 8}, {"boss", true}}}}, "Floor 8 (Halbrand)"},
      {{{"kind", "floor"}, {"attrs", Dict{{"depth", 2}}}}, "Floor 2"},
      {{{"kind", "room"}, {"attrs", Dict{{"room", 5}}}}, "Room 5"},
      {{{"kind", "room"}, {"attrs", Dict{{"room", 5}, {"kind", "arrow"}}}}, "Arrow room"},
      {{{"kind", "duel"}, {"attrs", Dict{{"enemy_kind", "skelly"}}}}, "Duel vs Skelly"},
      {{{"kind", "exchange"}, {"attrs", Dict{{"action", "skill"}, {"enemy_kind", "halbrand"}}}}, "Skill vs Halbrand"},
      {{{"kind", "tell"}, {"attrs", Dict{{"source", "edge"}}}}, "Tell: the edge"},
      {{{"kind", "tell"}, {"attrs", Dict{{"source", "trap"}}}}, "Tell: spike trap"},
      {{{"kind", "boss_phase"}}, "Boss Phase"},
      {{}, "Span"},
  };
  for (const auto& [span, title] : rows) EXPECT_EQ(LogText::span_title(span), title);
}

}  // namespace
}  // namespace game
