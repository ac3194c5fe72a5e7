// The sentences of the Wizard and of the three bosses.
#include <fmt/format.h>

#include <cstdlib>

#include "core/replay/event_words.hpp"
#include "core/replay/log_words.hpp"
#include "core/rules/turn.hpp"

namespace game::log_words {

namespace {

using Cues = std::vector<NarrationCue>;

constexpr std::string_view HALBRAND = words_for(LogText::NAMES, LogText::BOSS_KIND, {});
const std::string_view ZERIE = Necromancer::SHORT;
const std::string_view MARROGH = Warden::SHORT;

// Looks the name up by kind, so it tells all three bosses apart, while foe_name below knows only
// two names. Use this one where the event may come from the Necromancer.
std::string boss_name(const Dict& event, const NameMemory& names) {
  return LogText::enemy_name(boss_of(event, names));
}

// Marrogh for the Warden, Halbrand for any other boss.
std::string foe_name(const Dict& event, const NameMemory& names) {
  return std::string(boss_of(event, names) == LogText::WARDEN_KIND ? MARROGH : HALBRAND);
}

std::string cell(const Dict& event, std::string_view key) { return cell_text(event.get(key)); }

size_t count_of(const Dict& event, std::string_view key) { return array_at(event, key).size(); }

// The side the arrows come from, by the row or column of each lane.
std::string lane_words(const Dict& event) {
  std::string words;
  for (const Value& item : array_at(event, "lanes")) {
    const Dict* lane = item.if_dict();
    if (!lane) continue;
    // The default -1 fails the range test below, so a lane without a direction gets "?" as its
    // side.
    const int64_t dir = int_at(*lane, "dir", -1);
    const Point from = cell_of(lane->get("from"));
    // Directions 1 and 3 run along x, as in straight_dir below, so such a lane is a row and is
    // named by its y; the others are columns and are named by their x.
    const bool across = dir == 1 || dir == 3;
    // The arrows fly along dir, so they come from the opposite side, two steps round the four
    // directions: 1 gives 3 and 3 gives 1. A lane with dir 1 that starts at (0, 4) reads "row 4
    // from the" plus the word for direction 3.
    const std::string_view side = dir >= 0 && dir <= 3 ? dir_word(Value((dir + 2) % 4)) : "?";
    if (!words.empty()) words += ", ";
    words += fmt::format("{} {} from the {}", across ? "row" : "column", across ? from.y : from.x, side);
  }
  return words.empty() ? "no lanes" : words;
}

std::string plural_noun(const std::string& word) {
  // Turns "skelly" into "skellies" and "enemy" into "enemies"; "wizard" takes the plain s. The
  // rule looks at the last letter only, so a new kind that ends in a vowel and y would need a case
  // of its own.
  if (!word.empty() && word.back() == 'y') return word.substr(0, word.size() - 1) + "ies";
  return word + "s";
}

// The kinds raised, counted in the order they first rise: a wizard and 2 skellies.
std::string summons_words(const Array& kinds) {
  // A vector searched in turn, not a map, because the sentence must keep the order in which the
  // kinds first appear. The lists are walked once per item, which suits the few kinds of one
  // summons.
  std::vector<std::pair<std::string, int64_t>> counts;
  for (const Value& item : kinds) {
    // An item with empty text still counts as a raised enemy, so the numbers in the sentence add
    // up to the length of the list.
    const std::string kind = item.as_text().empty() ? "enemy" : item.as_text();
    auto counted = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind; });
    if (counted == counts.end()) {
      counts.emplace_back(kind, 1);
    } else {
      ++counted->second;
    }
  }
  if (counts.empty()) return "nothing";
  std::string words;
  for (size_t i = 0; i < counts.size(); ++i) {
    const auto& [kind, count] = counts[i];
    // The last entry is joined by "and", the ones between by a comma. With three kinds, i = 1 adds
    // ", " and i = 2 adds " and ": a wizard, 2 skellies and 3 archers.
    if (i > 0) words += i + 1 == counts.size() ? " and " : ", ";
    words += count == 1 ? fmt::format("{} {}", article(kind), kind) : fmt::format("{} {}", count, plural_noun(kind));
  }
  return words;
}

// The direction of a step along one row or column.
std::string_view straight_dir(Point from, Point to) {
  // Must come first: equal cells also share their x and would otherwise pass for a step in
  // direction 2.
  if (from == to) return "?";
  // y grows in direction 2 and x in direction 1, so a step from (4, 2) to (4, 1) is direction 0. A
  // step that changes both coordinates falls through to "?".
  if (from.x == to.x) return Turn::DIR_NAMES[to.y < from.y ? 0 : 2];
  if (from.y == to.y) return Turn::DIR_NAMES[to.x > from.x ? 1 : 3];
  return "?";
}

// What each boss's phases 2 and 3 bring; "{}" is his name.
struct PhaseWords {
  std::string_view boss;
  std::string_view second;
  std::string_view third;
};
// Looked up by the kind that boss_of returns, so each value it can return needs a row here. A
// sentence may leave out the "{}", as the Warden's do, because the format call ignores an argument
// that is not used.
constexpr std::array<PhaseWords, 3> PHASE_WORDS = {{
    {"necromancer", "Phase 2: {}'s skellies strike harder", "Phase 3: {} raises a wizard"},
    {"warden", "Phase 2: the outer ring of the hall cracks",
     "Phase 3: the floor cracks up to the core, blades only from here"},
    {"halbrand", "Phase 2: {} shifts his guard and gives ground",
     "Phase 3: {} locks blades, one lock decides each exchange"},
}};

// Gives two cues for one event: the story at level 0, worded by boss, and the bare numbers at
// level 1. The other functions and rows here split their sentences between the two levels in the
// same way.
void phase_words(const Dict& event, const NameMemory& names, Cues& cues) {
  const std::string_view boss = boss_of(event, names);
  const std::string name = LogText::enemy_name(boss);
  const int64_t phase = int_at(event, "phase");
  // The result is dereferenced without a test against end(), which holds only while boss_of
  // returns nothing but kinds listed in PHASE_WORDS.
  const PhaseWords& words =
      *std::find_if(PHASE_WORDS.begin(), PHASE_WORDS.end(), [&](const PhaseWords& w) { return w.boss == boss; });
  if (phase == 2 || phase == 3) {
    // The sentence is picked from the table at run time, so it needs fmt::runtime; a plain format
    // string must be known when compiling. Its only placeholder takes the boss's name.
    say(cues, 0, "boss_phase", fmt::format(fmt::runtime(phase == 2 ? words.second : words.third), name));
  } else {
    say(cues, 0, "boss_phase", fmt::format("{}: phase {}", name, phase));
  }
  say(cues, 1, "boss_phase",
      fmt::format("{} at {} HP: phase {} to {}", name, int_at(event, "hp"), int_at(event, "from"), phase));
}

void shove_words(const Dict& event, const NameMemory& names, Cues& cues) {
  const bool warden = boss_of(event, names) == LogText::WARDEN_KIND;
  const std::string name = foe_name(event, names);
  const Point from = cell_of(event.get("from"));
  const Point to = cell_of(event.get("to"));
  // Judged by the two cells, not by a flag: the hero moved if they differ at all.
  const bool moved = manhattan(from, to) > 0;
  const bool blocked = flag_at(event, "blocked");
  // The rim matters only in the Warden's fight, so an "edge" flag on another boss's shove changes
  // nothing.
  const bool edge = warden && flag_at(event, "edge");
  std::string story = name + (moved ? " shoves you back" : " shoves, you hold your ground");
  // The edge replaces the whole story and so outranks a wall. The wall is added only after a real
  // move: a blocked shove from (3, 3) to (3, 3) stays "you hold your ground", though the detail
  // line below still ends in "stopped short".
  if (edge) {
    story = name + " shoves you to the edge";
  } else if (moved && blocked) {
    story += " into the wall";
  }
  say(cues, 0, "boss_shove", std::move(story));
  say(cues, 1, "boss_shove",
      fmt::format("Shoved {} from {} to {}{}", dir_word(event.get("dir")), cell(event, "from"), cell(event, "to"),
                  edge ? ", at the rim" : blocked ? ", stopped short" : ""));
}

std::string turns(int64_t left) { return fmt::format("{} turn{}", left, plural(left)); }

// Ring 0 is the outer one; any other number reads as the inner ring.
std::string ring_words(const Dict& event) { return int_at(event, "ring") == 0 ? "outer ring" : "inner ring"; }

// Pairs each event kind with the function that words it. The lambdas capture nothing, which lets
// them convert to the plain function pointer EventWords, so a sentence can draw only on the event,
// the remembered names and constants. Each row passes its own kind again to say, and the two
// strings must be kept equal when a row is copied or renamed.
const EventWording WORDS[] = {
    // The Wizard.
    {"elite_wake", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "elite_wake", "The Wizard wakes"); }},
    {"elite_calm",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "elite_calm", std::string("The Wizard calms") + (flag_at(e, "cancelled") ? ", its spell fizzles" : ""));
     }},
    {"elite_warn",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "elite_warn",
           fmt::format("The Wizard marks a {} on {} cells: it blows in {}{}", text_at(e, "pattern"), count_of(e, "cells"),
                       int_at(e, "left"), flag_at(e, "combo") ? ", a combo" : ""));
     }},
    {"elite_blast",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "elite_blast", fmt::format("The Wizard's {} blasts", text_at(e, "pattern")));
     }},
    {"crate_destroyed",
     [](const Dict&, const NameMemory&, Cues& c) { say(c, 1, "crate_destroyed", "The blast smashes a crate"); }},
    {"elite_hit",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "elite_hit", fmt::format("You hit the Wizard: {} HP left", int_at(e, "hp")));
     }},
    {"elite_teleport", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "elite_teleport", "The Wizard teleports"); }},
    {"rubble",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "rubble", fmt::format("Rubble falls on {} cells", count_of(e, "cells")));
     }},
    {"rubble_hit",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "rubble_hit", fmt::format("You chip the rubble: {} left", int_at(e, "left")));
     }},
    {"rubble_break", [](const Dict&, const NameMemory&, Cues& c) { say(c, 1, "rubble_break", "The rubble breaks"); }},
    {"crate_spawn",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "crate_spawn", fmt::format("A crate appears at {}", cell(e, "at")));
     }},
    {"elite_dead",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // A negative x means that there is no key cell, so the sentence then leaves the drop out.
       // The boss_dead row uses the same test for the medallion.
       const bool key = cell_of(e.get("key")).x >= 0;
       say(c, 0, "elite_dead", std::string("The Wizard is defeated") + (key ? ": it drops the key" : ""));
     }},

    // The bosses, shared.
    {"boss_engage",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       const std::string foe = foe_name(e, n);
       say(c, 0, "boss_engage", (flag_at(e, "skill") ? "You turn your skill on " : "You close with ") + foe);
       // The phase falls back to 1 when the event does not carry one, so the opening exchange
       // still reads as phase 1.
       say(c, 1, "boss_engage",
           fmt::format("Exchange: {} at {} HP, phase {}", foe, int_at(e, "hp"), int_at(e, "phase", 1)));
     }},
    {"boss_phase", phase_words},
    {"boss_dead",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       const bool key = cell_of(e.get("key")).x >= 0;
       // Takes boss_name and not foe_name, because this event can be about any of the three bosses
       // and foe_name would call the Necromancer Halbrand.
       say(c, 0, "boss_dead", boss_name(e, n) + (key ? " falls! He drops the medallion" : " falls!"));
     }},
    {"boss_leap",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       const bool warden = boss_of(e, n) == LogText::WARDEN_KIND;
       const std::string name = foe_name(e, n);
       // The reason "floor" counts only for the Warden, whose hall is the one that falls; a leap
       // by another boss reads "leaps away" whatever its reason.
       const bool floor = warden && text_at(e, "reason") == "floor";
       say(c, 0, "boss_leap", name + (floor ? " hops clear of the falling floor" : " leaps away"));
       say(c, 1, "boss_leap", fmt::format("{} leaps from {} to {}", name, cell(e, "from"), cell(e, "to")));
     }},
    {"boss_shove", shove_words},
    {"boss_release",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       say(c, 1, "boss_release", fmt::format("The exchange with {} ends", foe_name(e, n)));
     }},

    // Halbrand.
    {"boss_kite",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The direction is worked out from the two cells: a step from (5, 2) to (5, 3) gets the
       // name of direction 2, and one that is not along a row or column gets "?".
       say(c, 1, "boss_kite",
           fmt::format("{} steps back {} to {}", HALBRAND,
                       straight_dir(cell_of(e.get("from")), cell_of(e.get("to"))), cell(e, "to")));
     }},
    {"boss_nock",
     [](const Dict&, const NameMemory&, Cues& c) { say(c, 1, "boss_nock", fmt::format("{} stands; his archers nock", HALBRAND)); }},
    {"boss_cornered",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "boss_cornered", fmt::format("{} is cornered", HALBRAND));
       say(c, 1, "boss_cornered", fmt::format("No step takes {} farther: he holds {}", HALBRAND, cell(e, "at")));
     }},
    {"volley_warn",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // Built once because both detail sentences end with it, the first warning and the later
       // reminders.
       const std::string timing = fmt::format("they loose in {}: {}", turns(int_at(e, "left")), lane_words(e));
       // Only the event with "call" announces the volley in the story. The ones without it count
       // down the same volley and stay at level 1, so the story does not repeat itself each turn.
       // Returning the void call to say ends the function here.
       if (!flag_at(e, "call")) return say(c, 1, "volley_warn", "The archers hold their aim, " + timing);
       const size_t lanes = count_of(e, "lanes");
       say(c, 0, "volley_warn", fmt::format("{} calls a volley: {} lane{}", HALBRAND, lanes, plural(lanes)));
       say(c, 1, "volley_warn", "The archers draw, " + timing);
     }},
    {"volley",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const size_t lanes = count_of(e, "lanes");
       // A volley that hits gets a detail line only, since the damage is worded by the "hit"
       // sentences of the fight table, which have an opening for the source "volley". Only a miss
       // is told in the story from here.
       if (flag_at(e, "hit")) {
         return say(c, 1, "volley", fmt::format("The archers loose {} lane{}: you stand in one", lanes, plural(lanes)));
       }
       say(c, 0, "volley", "The archers loose: you're clear");
       say(c, 1, "volley", "The volley flies down " + lane_words(e));
     }},

    // The Necromancer.
    {"necro_vanish",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "necro_vanish", fmt::format("{} vanishes", ZERIE));
       say(c, 1, "necro_vanish",
           fmt::format("{} vanishes from {} and appears at {}", ZERIE, cell(e, "from"), cell(e, "to")));
     }},
    {"necro_clock",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const std::string clock = fmt::format("{} raises in {}", ZERIE, turns(int_at(e, "left")));
       // "reset" is tested before "fired", so an event with both flags reads as a restart by the
       // hit. With neither flag the sentence is the bare countdown.
       if (flag_at(e, "reset")) return say(c, 1, "necro_clock", "The hit restarts his clock: " + clock);
       if (flag_at(e, "fired")) return say(c, 1, "necro_clock", "His clock starts again: " + clock);
       say(c, 1, "necro_clock", clock);
     }},
    {"necro_raise",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The kinds "skelly", "wizard", "skelly" read "2 skellies and a wizard".
       say(c, 0, "necro_raise", fmt::format("{} raises the dead: {}", ZERIE, summons_words(array_at(e, "kinds"))));
     }},
    {"necro_jump",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "necro_jump", fmt::format("{} blinks away", ZERIE));
       say(c, 1, "necro_jump",
           fmt::format("{} jumps a knight's move from {} to {}", ZERIE, cell(e, "from"), cell(e, "to")));
     }},
    {"summon_crumble",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The raw kind is kept in a variable because it is needed twice: enemy_name turns it into
       // the story's name, and tag joins it with the id to mark the one enemy in the detail line.
       const std::string kind = text_at(e, "enemy_kind");
       say(c, 0, "summon_crumble", fmt::format("The {} crumbles to dust", LogText::enemy_name(kind)));
       say(c, 1, "summon_crumble",
           fmt::format("{} crumbles at {}", LogText::tag(kind, int_at(e, "id")), cell(e, "at")));
     }},
    {"necro_cull",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The kind defaults to "skelly" here, unlike in summon_crumble, so an event that names no
       // kind still gives a full sentence.
       const std::string kind = text_at(e, "enemy_kind", "skelly");
       say(c, 0, "necro_cull", fmt::format("The farthest {} crumbles to dust", LogText::enemy_name(kind)));
       say(c, 1, "necro_cull",
           fmt::format("{} crumbles at {}, farthest from you: room for the wizard", LogText::tag(kind, int_at(e, "id")),
                       cell(e, "at")));
     }},
    {"summon_reward",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "summon_reward",
           fmt::format("The {} left {}", LogText::enemy_name(text_at(e, "enemy_kind")),
                       drop_words(text_at(e, "what"), int_at(e, "amount"))));
     }},

    // The Warden.
    {"bomb_lob",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "bomb_lob", fmt::format("{} lobs a bomb near you: it goes off in {}", MARROGH, turns(int_at(e, "left"))));
       say(c, 1, "bomb_lob", fmt::format("The bomb lands on {}", cell(e, "at")));
     }},
    {"bomb_warn",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "bomb_warn", fmt::format("The bomb at {} goes off in {}", cell(e, "at"), turns(int_at(e, "left"))));
     }},
    {"bomb_blast",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const size_t bombs = count_of(e, "bombs");
       // The verb belongs to the lead because it changes with the count: "A bomb goes", "3 bombs
       // go". A count of 0 also takes the singular.
       const std::string lead = bombs <= 1 ? std::string("A bomb goes") : fmt::format("{} bombs go", bombs);
       // A blast gives one cue, never both: the detail line when it hits the hero, the story line
       // when it misses. The "hit" sentences have an opening for the source "bomb".
       if (flag_at(e, "hit")) return say(c, 1, "bomb_blast", lead + " off around you");
       say(c, 0, "bomb_blast", lead + " off: you're clear");
     }},
    {"poison",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "poison", fmt::format("You stand in the swamp at {}", cell(e, "at")));
     }},
    {"ring_crack",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const std::string falls = "it falls in " + turns(int_at(e, "left"));
       // The first crack, marked by "call", goes to the story. The later events of the same ring
       // only count the turns down at level 1.
       if (flag_at(e, "call")) return say(c, 0, "ring_crack", fmt::format("The {} cracks: {}", ring_words(e), falls));
       say(c, 1, "ring_crack", fmt::format("The cracked {} holds: {}", ring_words(e), falls));
     }},
    {"ring_fall",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "ring_fall", fmt::format("The {} falls away", ring_words(e)));
       // Only the presence of "hero_to" counts, its value is not read. It adds a second story line
       // after the fall of the ring, so the order of the two calls is the order of the telling.
       if (e.contains("hero_to")) say(c, 0, "ring_fall", "The floor gives way under you");
     }},
    {"pool_rise",
     [](const Dict&, const NameMemory&, Cues& c) {
       say(c, 0, "pool_rise", "A new pool of poison seeps up through the floor");
     }},
    {"boss_step",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "boss_step", fmt::format("{} steps to {}", MARROGH, cell(e, "to")));
     }},
    {"edge", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "edge", "Catch the edge!"); }},
    {"edge_result",
     [](const Dict& e, const NameMemory&, Cues& c) {
       const std::string outcome = text_at(e, "outcome");
       if (outcome == "clean") return say(c, 0, "edge_result", "You swing yourself back up");
       if (outcome == "slow") return say(c, 0, "edge_result", "You haul yourself up, slowly: you lose a turn");
       // Any outcome but "clean" and "slow", an empty one included, is told as a slip.
       say(c, 0, "edge_result", "You slip and scrape down the rim: you lose a turn");
     }},
    {"lost_turn", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "lost_turn", "You climb back onto the floor"); }},
};

}  // namespace

// The array lives as long as the program, so the span may be kept by the caller.
std::span<const EventWording> boss_event_words() { return WORDS; }

// The kind written in the event wins; only when it is not text is the boss looked up by the
// event's id in the remembered names. Any kind but the Warden's and the Necromancer's ends as
// BOSS_KIND, so the result is always one of three values, on which the lookup in phase_words
// depends.
std::string_view boss_of(const Dict& event, const NameMemory& names) {
  const Value& kind = event.get("enemy_kind");
  const std::string boss = kind.is_text() ? kind.as_text() : names.kind_of(int_at(event, "id"));
  // Returns the constant and not boss, which is a local string: a view of it would dangle once the
  // function returns.
  if (boss == LogText::WARDEN_KIND) return LogText::WARDEN_KIND;
  if (boss == LogText::NECRO_KIND) return LogText::NECRO_KIND;
  return LogText::BOSS_KIND;
}

}  // namespace game::log_words
