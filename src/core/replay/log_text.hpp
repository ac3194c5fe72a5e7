#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.hpp"
#include "core/bosses/necromancer.hpp"
#include "core/bosses/warden.hpp"
#include "core/replay/trace.hpp"
#include "core/rules/duel.hpp"

namespace game {

// One short text of the narration at a detail level of the trace (0 the story, 1 the mechanics, 2 the
// technical line); kind is the entry's or event's kind, or one of the narration's own.
struct NarrationCue {
  int32_t level = Trace::RAW;
  std::string kind;
  std::string text;

  Dict to_dict() const { return {{"level", level}, {"kind", kind}, {"text", text}}; }
  friend bool operator==(const NarrationCue&, const NarrationCue&) = default;
};

// The one-line form of an entry.
struct LogLine {
  int32_t level = Trace::RAW;
  std::string text;

  friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Which enemy kind each id belongs to, carried by its reader along a trace in entry order.
struct NameMemory {
  std::map<int64_t, std::string> ids;
  // The enemy kind of each duel or exchange span, by span id.
  std::map<int64_t, std::string> spans;
  // Within the narration of one events entry: the display name of the boss that fell.
  std::string loot_boss;

  // The kind held for the id, empty when none.
  std::string kind_of(int64_t id) const;
  bool holds_kind(std::string_view kind) const;
};

// A run of events that one sentence words: a duel exchange or a tell, found in one action's events.
struct ExchangeSegment {
  // The index of the event after which the sentence stands.
  size_t at = 0;
  std::string text;
  // The timing-challenge kind that opened it; empty when dice or a sure outcome did.
  std::string qte;
  std::vector<size_t> members;

  // What the sentence is made of, gathered while the segment is built.
  int64_t grade = -1;
  std::string slot;
  Dict sure;
  Dict clash;
  std::vector<Dict> inside;

  bool has_sure() const { return !sure.empty(); }
  bool has_clash() const { return !clash.empty(); }
};

// The display name of an enemy by its id.
using NameOf = std::function<std::string(int64_t)>;

// The English narration of a run's trace: the cues of each entry at the three detail levels, the one-line form
// of an entry, its category, span titles and the sentences of events and duel exchanges. Static operations and
// tables only; the name memory is the caller's.
class LogText {
 public:
  // Display names of enemy kinds; the bosses go by their short names.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> NAMES = {{
      {"goblin", "Goblin"},
      {"skelly", "Skelly"},
      {"wizard", "Wizard"},
      {"archer", "Archer"},
      {"halbrand", "Halbrand"},
      {"necromancer", Necromancer::SHORT},
      {"warden", Warden::SHORT},
  }};
  static constexpr std::string_view BOSS_KIND = "halbrand";
  static constexpr std::string_view NECRO_KIND = "necromancer";
  static constexpr std::string_view WARDEN_KIND = "warden";

  // Event kinds that name a boss by their id.
  static constexpr std::array<std::string_view, 11> BOSS_EVENTS = {
      "boss_engage", "boss_phase",    "boss_dead",   "boss_leap", "boss_shove", "boss_release",
      "boss_kite",   "boss_nock",     "boss_cornered", "volley_warn", "volley",
  };
  static constexpr std::array<std::string_view, 1> NECRO_EVENTS = {"necro_clock"};

  static constexpr std::array<std::string_view, 8> CATEGORIES = {"input", "move", "combat", "roll",
                                                                 "ai",    "qte",  "event",  "system"};
  static constexpr std::array<std::string_view, 25> COMBAT_EVENTS = {
      "duel_start", "duel_end",     "attack",       "windup",     "crit",       "skill",         "clash",
      "sure",       "counter",      "dodge",        "hit",        "kill",       "lock",          "death",
      "boss_engage", "boss_release", "boss_leap",   "boss_shove", "boss_phase", "boss_dead",     "necro_vanish",
      "summon_crumble", "necro_cull", "bomb_blast", "poison",
  };
  static constexpr std::array<std::string_view, 3> QTE_EVENTS = {"qte", "qte_result", "tell_dodge"};
  static constexpr std::array<std::string_view, 2> MOVE_EVENTS = {"move", "bonk"};

  // The label endings of the four dice of a clash.
  static constexpr std::array<std::string_view, 4> CLASH_DICE = {".a1", ".a2", ".d1", ".d2"};
  // Event keys that only the board reads, left out of the technical line.
  static constexpr std::array<std::string_view, 2> VIEW_KEYS = {"pips", "life"};

  // Why the duel scan chose its target.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SCAN_WHY = {{
      {"only", "the only one in reach"},
      {"moved_in", "it stepped in"},
      {"first", "first in N, E, S, W order"},
  }};
  // Why the Wizard woke, calmed or rested.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> WIZARD_WHY = {{
      {"hero_entered", "you entered its room"},
      {"hero_left", "you left its room"},
      {"after_blast", "after a blast"},
      {"combo_unfair", "its combo would be unfair"},
      {"no_fair_pattern", "no fair pattern"},
  }};

  // How each death cause ends "You died".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> DEATH_WORDS = {{
      {"enemy", "in a duel"},
      {"trap", "to a spike trap"},
      {"arrow", "to an archer's arrow"},
      {"wall_arrow", "to a wall trap"},
      {"elite", "to the Wizard's blast"},
      {"fall", "in a fall"},
      {"volley", "to Halbrand's archers"},
      {"bomb", "to Marrogh's bomb"},
      {"poison", "in the swamp"},
      {"edge", "off the edge"},
  }};
  // What a drop of one of these things reads as.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> DROP_WORDS = {{
      {"health", "a heart"},
      {"armor", "armor"},
      {"potion", "a potion"},
      {"elixir", "an elixir"},
      {"goblin", "a goblin"},
      {"key", "a key"},
  }};

  // Kinds that may belong to an exchange segment, those that move its sentence to themselves, and those whose
  // own story a segment covers.
  static constexpr std::array<std::string_view, 15> INSIDE = {
      "attack", "windup", "crit", "skill",      "counter", "dodge", "hit",       "kill",
      "lock",   "tell_dodge", "drop", "coin", "heal",    "armor", "boss_phase",
  };
  static constexpr std::array<std::string_view, 6> OUTCOMES = {"counter", "dodge", "hit", "kill", "lock", "tell_dodge"};
  static constexpr std::array<std::string_view, 12> WORDED = {
      "qte_result", "sure", "clash", "attack", "crit", "skill", "counter", "dodge", "hit", "kill", "lock", "tell_dodge",
  };

  // The word of each grade of each timing-challenge kind, shared with the challenge overlay.
  static constexpr const auto& GRADE_WORDS = Duel::GRADE_NAMES;
  // The headline of a graded exchange, by challenge kind.
  static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 4>>, 4> HEADS = {{
      {"strike", {"MISSED strike", "GOOD strike", "PERFECT strike"}},
      {"swing", {"TERRIBLE swing", "BAD swing", "GOOD swing", "PERFECT swing"}},
      {"parry", {"FLINCH", "LATE parry", "GOOD parry", "PERFECT parry"}},
      {"lock", {"LOCK lost", "LOCK drawn", "LOCK won"}},
  }};
  // The headline of a boss's final blade lock, by challenge slot.
  static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 3>>, 1> LOCK_HEADS = {{
      {"boss_lock", {"FINAL LOCK lost", "FINAL LOCK drawn", "FINAL LOCK won"}},
  }};

  // ---- Entries ----

  // The cues of one trace entry, in order. It learns from the entry on a copy of names, so its own ids are named
  // even for a caller that did not learn it first.
  static std::vector<NarrationCue> cues_for(const TraceEntry& entry, const NameMemory& names = {});
  // Adds what the entry tells about enemy ids to names.
  static void learn(const TraceEntry& entry, NameMemory& names);
  // The story and the mechanics of an entry in one line; its technical texts only when it has nothing else.
  static LogLine line_of(const TraceEntry& entry, const NameMemory& names = {});
  // One of CATEGORIES.
  static std::string_view category(const TraceEntry& entry);
  static NarrationCue cue(int32_t level, std::string_view kind, std::string text);

  // ---- Spans and runs ----

  // The title of a span record or a span entry.
  static std::string span_title(const Dict& span);
  // The foe of a fight record ("foe", "phase").
  static std::string fight_words(const Value& fight);
  // The display name of an enemy kind: its NAMES entry, an unlisted kind title-cased, "Enemy" for no kind.
  static std::string enemy_name(std::string_view kind);
  static bool is_tutorial_run(const Dict& run_attrs);
  // The tutorial chain of a run, empty when none; older records keep it under "adventure".
  static std::string tutorial_id_of(const Dict& run_attrs);
  // The display name of a floor's boss, empty on a floor without one.
  static std::string floor_boss_name(const Dict& floor_attrs);

  // ---- Draws and decisions ----

  static std::vector<NarrationCue> draw_cues(const TraceEntry& draw);
  static std::string draw_text(const TraceEntry& draw);
  // The reward of a summon's draw of 0 to 99, with its chance.
  static std::pair<std::string_view, double> summon_reward_face(int64_t value);
  static std::vector<NarrationCue> decide_cues(const TraceEntry& decision);
  static std::string decide_text(const TraceEntry& decision);
  // A probability as a percentage to the nearer tenth, halves up, whole numbers without a decimal.
  static std::string pct(double p);

  // ---- Events ----

  // The cues of one action's events; names already holds what the entry taught.
  static std::vector<NarrationCue> event_cues(const Array& events, const NameMemory& names);

  // ---- Exchanges ----

  // Each exchange's sentence by the index of the event it stands after.
  static std::map<size_t, std::string> exchange_sentences(const Array& events, const NameOf& name_of);
  static std::vector<ExchangeSegment> exchange_segments(const Array& events, const NameOf& name_of);
  static std::string exchange_sentence(const ExchangeSegment& segment, const NameOf& name_of);
  // The headline of a graded exchange; "?" for a grade or kind without one.
  static std::string grade_head(std::string_view qte, int64_t grade, std::string_view slot);
  // The word of a grade; "?" for a grade or kind without one.
  static std::string grade_word(std::string_view qte, int64_t grade);
  // The sum of one side's two dice, then its modifier with the sign when it has one: 7, 7+1, 6-2.
  static std::string roll_side(const Value& dice, int64_t modifier);

  // ---- Wording shared by all narration ----

  // Underscores become blanks, a capital inside a word starts a new word, and every word is capitalised.
  static std::string title_case(std::string_view text);
  // The display name, " #" and the id: Goblin #2003.
  static std::string tag(std::string_view kind, int64_t id);
  // The plain form of a value in the technical line: whole reals as integers, points and arrays in brackets.
  static std::string plain_form(const Value& value);
  // The keys but "kind" in the order of their text, each as " key=value" in plain form.
  static std::string key_list(const Dict& attrs, bool without_view_keys = false);
};

}  // namespace game
