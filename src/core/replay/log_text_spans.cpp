// Span titles, the cues of span entries and of cue entries, and the words for runs, fights and floors.
#include <fmt/format.h>

#include <algorithm>

#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using namespace log_words;

namespace {

// A room's width and height from its rectangle, as the trace holds it ([x, y, w, h]) or live.
Point room_size(const Value& rect) {
  // A live rectangle carries its size directly. In the list form [2, 3, 7, 5] the size is the last
  // pair, 7x5, and a list that is too short gives 0x0.
  if (rect.is_rect()) return {rect.as_rect().w, rect.as_rect().h};
  const Array* items = rect.if_array();
  if (!items || items->size() < 4) return {0, 0};
  // Borrows cell_of to read the two numbers, so a width or height that cannot be read as a 32-bit
  // integer makes both -1.
  return cell_of(Array{(*items)[2], (*items)[3]});
}

// Picks the opening sentence by precedence: a fight record first, then an adventure that is not a
// tutorial, then a tutorial or, for everything else, an endless run. An adventure with a tutorial
// id is announced as a tutorial.
std::string run_open_words(const Dict& attrs) {
  const int64_t seed = int_at(attrs, "seed");
  if (attrs.get("fight").is_dict()) {
    return fmt::format("A new fight: {}, seed {}", LogText::fight_words(attrs.get("fight")), seed);
  }
  const int64_t first_floor = int_at(attrs, "first_floor", 1);
  const bool tutorial = LogText::is_tutorial_run(attrs);
  if (text_at(attrs, "mode") == "adventure" && !tutorial) {
    return fmt::format("A new adventure: floor {}, seed {}", first_floor, seed);
  }
  return fmt::format("A new {}: floor {}, seed {}", tutorial ? "tutorial" : "endless run", first_floor, seed);
}

void floor_open_cues(std::vector<NarrationCue>& cues, const Dict& attrs) {
  std::string floor = fmt::format("Floor {}", int_at(attrs, "depth"));
  // Elite outranks boss, so a floor with both flags is called elite and its boss is not named
  // here. span_title and cue_entry_cues use the same order.
  if (flag_at(attrs, "elite")) {
    floor += ": the elite floor";
  } else if (flag_at(attrs, "boss")) {
    floor += fmt::format(": {}'s floor", LogText::floor_boss_name(attrs));
  }
  say(cues, Trace::PLAIN, "floor", std::move(floor));
  // A missing or non-text value gives no second line.
  if (const std::string* ahead = attrs.get("boss_ahead").if_text()) {
    say(cues, Trace::PLAIN, "floor", fmt::format("{} waits below", LogText::enemy_name(*ahead)));
  }
}

// The two special rooms are told at PLAIN level and return early. Any other room gets a ROLLS line
// with its number and size.
void room_open_cues(std::vector<NarrationCue>& cues, const Dict& attrs) {
  const std::string kind = text_at(attrs, "kind", "normal");
  if (kind == "wizard") return say(cues, Trace::PLAIN, "room", "You enter the wizard's room");
  if (kind == "arrow") return say(cues, Trace::PLAIN, "room", "You enter the arrow room");
  const Point size = room_size(attrs.get("rect"));
  say(cues, Trace::ROLLS, "room", fmt::format("Room {} ({}x{})", int_at(attrs, "room"), size.x, size.y));
}

void run_close_cues(std::vector<NarrationCue>& cues, const Dict& attrs) {
  const std::string where = fmt::format("floor {}, turn {}, score {}", int_at(attrs, "depth"), int_at(attrs, "turn"),
                                        score_of(attrs.get("score")));
  const std::string end = text_at(attrs, "end");
  // An "open" end means that the record stops while the run continues, so the reader gets a PLAIN
  // notice as well as the figures. Of the other values only "clear" counts as a win; a missing end
  // also reads as "Run over".
  if (end == "open") {
    say(cues, Trace::PLAIN, "run_end", "The replay stops here; the run goes on");
    say(cues, Trace::ROLLS, "run_end", "Replay end: " + where);
  } else {
    say(cues, Trace::ROLLS, "run_end", (end == "clear" ? "Run cleared: " : "Run over: ") + where);
  }
}

}  // namespace

// Gives the one-line heading of a span from its kind and attrs alone. Kinds without a case of
// their own fall through to title_case, so "some_kind" becomes "Some Kind".
std::string LogText::span_title(const Dict& span) {
  const std::string kind = text_at(span, "kind", "span");
  const Dict& attrs = dict_at(span, "attrs");
  const int64_t seed = int_at(attrs, "seed");
  if (kind == "run") {
    // The tutorial test has to come before the adventure test, because a tutorial can run in
    // adventure mode and would otherwise be titled after its boss.
    if (is_tutorial_run(attrs)) return fmt::format("Tutorial {}, seed {}", tutorial_id_of(attrs), seed);
    if (attrs.get("fight").is_dict()) return fmt::format("Fight vs {}, seed {}", fight_words(attrs.get("fight")), seed);
    if (text_at(attrs, "mode") == "adventure") {
      return fmt::format("Adventure vs {}, seed {}", enemy_name(text_at(attrs, "adv_boss")), seed);
    }
    return fmt::format("Run, seed {}", seed);
  }
  if (kind == "floor") {
    std::string title = fmt::format("Floor {}", int_at(attrs, "depth"));
    if (flag_at(attrs, "elite")) return title + " (elite)";
    if (flag_at(attrs, "boss")) return title + " (" + floor_boss_name(attrs) + ")";
    return title;
  }
  if (kind == "room") {
    const std::string room_kind = text_at(attrs, "kind", "normal");
    if (room_kind == "wizard") return "Wizard room";
    if (room_kind == "arrow") return "Arrow room";
    return fmt::format("Room {}", int_at(attrs, "room"));
  }
  if (kind == "duel") return "Duel vs " + enemy_name(text_at(attrs, "enemy_kind"));
  if (kind == "exchange") {
    return fmt::format("{} vs {}", text_at(attrs, "action") == "skill" ? "Skill" : "Attack",
                       enemy_name(text_at(attrs, "enemy_kind")));
  }
  if (kind == "tell") {
    const std::string source = text_at(attrs, "source");
    // Any source other than "fall" or "edge", a missing one included, is titled as the spike trap.
    return std::string("Tell: ") + (source == "fall" ? "fall" : source == "edge" ? "the edge" : "spike trap");
  }
  return title_case(kind);
}

// Accepts any value: one that is not a record is read as an empty one, which gives the general
// name "Enemy". The wizard returns before the phase is looked at. For other foes only a phase
// above 1 is mentioned, so phase 2 adds "(from phase 2)".
std::string LogText::fight_words(const Value& fight) {
  const Dict* record = fight.if_dict();
  const Dict none;
  const Dict& attrs = record ? *record : none;
  const std::string foe = text_at(attrs, "foe");
  if (foe == "wizard") return "the Wizard";
  const int64_t phase = int_at(attrs, "phase", 1);
  return phase > 1 ? fmt::format("{} (from phase {})", enemy_name(foe), phase) : enemy_name(foe);
}

// Mode "adventure" alone is not enough to tell; the run also needs a non-empty id from
// tutorial_id_of to count as a tutorial.
bool LogText::is_tutorial_run(const Dict& run_attrs) {
  const std::string mode = text_at(run_attrs, "mode");
  return mode == "tutorial" || (mode == "adventure" && !tutorial_id_of(run_attrs).empty());
}

// The "tutorial" key wins, and "adventure" is read only when that is empty. An empty result means
// no id, which is_tutorial_run relies on.
std::string LogText::tutorial_id_of(const Dict& run_attrs) {
  const std::string tutorial = text_at(run_attrs, "tutorial");
  return tutorial.empty() ? text_at(run_attrs, "adventure") : tutorial;
}

// Empty for a floor without the boss flag. A flagged floor that doesn't say which boss it has
// takes the name of BOSS_KIND.
std::string LogText::floor_boss_name(const Dict& floor_attrs) {
  if (!flag_at(floor_attrs, "boss")) return {};
  return enemy_name(text_at(floor_attrs, "boss_kind", BOSS_KIND));
}

namespace log_words {

// Puts the readable cues for the kinds it knows first and then adds the RAW line, which every span
// gets. A kind without its own wording, such as an exchange, is therefore still recorded on
// opening.
std::vector<NarrationCue> span_open_cues(const TraceEntry& entry) {
  std::vector<NarrationCue> cues;
  const std::string kind = text_at(entry, "kind");
  const Dict& attrs = dict_at(entry, "attrs");
  if (kind == "run") say(cues, Trace::PLAIN, "run", run_open_words(attrs));
  if (kind == "floor") floor_open_cues(cues, attrs);
  if (kind == "room") room_open_cues(cues, attrs);
  if (kind == "duel") {
    say(cues, Trace::ROLLS, "duel",
        fmt::format("Duel: {} at {} HP, you at {} HP", LogText::tag(text_at(attrs, "enemy_kind"), int_at(attrs, "id")),
                    int_at(attrs, "enemy_hp"), int_at(attrs, "hero_hp")));
  }
  say(cues, Trace::RAW, kind,
      fmt::format("span #{} {} open in #{}{}", int_at(entry, "id"), kind, int_at(entry, "parent"),
                  LogText::key_list(attrs)));
  return cues;
}

// Mirrors span_open_cues: worded cues first, then a RAW line for every span, with "_end" added to
// the cue kind so that it differs from the opening one.
std::vector<NarrationCue> span_close_cues(const TraceEntry& entry, const NameMemory& names) {
  std::vector<NarrationCue> cues;
  const std::string kind = text_at(entry, "kind");
  const Dict& attrs = dict_at(entry, "attrs");
  const int64_t id = int_at(entry, "id");
  if (kind == "run") run_close_cues(cues, attrs);
  if (kind == "exchange") {
    std::string after = fmt::format("After the exchange: you at {} HP", int_at(attrs, "hero_hp"));
    // Without enemy_hp in the attrs, the sentence stops after the hero's HP.
    if (attrs.contains("enemy_hp")) {
      // The enemy's kind comes from the name memory, looked up by span id. If the memory has no
      // entry for this span, the empty kind reads as "Enemy".
      const auto held = names.spans.find(id);
      const std::string enemy = LogText::enemy_name(held == names.spans.end() ? std::string() : held->second);
      after += fmt::format(", {} at {} HP", enemy, int_at(attrs, "enemy_hp"));
    }
    say(cues, Trace::ROLLS, "exchange_end", std::move(after));
  }
  if (kind == "tell") {
    say(cues, Trace::ROLLS, "tell_end",
        fmt::format("Tell read {}/{}, {}, you at {} HP", int_at(attrs, "read"), Duel::TELL_BEATS,
                    flag_at(attrs, "dodged") ? "dodged" : "hit", int_at(attrs, "hp")));
  }
  say(cues, Trace::RAW, kind + "_end", fmt::format("span #{} {} close{}", id, kind, LogText::key_list(attrs)));
  return cues;
}

// Turns one cue entry into exactly one cue, trying the cases in order: input, floor, a ready text,
// and last a bare key list. An input or floor entry never reaches the text case, even if its attrs
// hold a text.
std::vector<NarrationCue> cue_entry_cues(const TraceEntry& entry) {
  const std::string kind = text_at(entry, "kind");
  const Dict& attrs = dict_at(entry, "attrs");
  if (kind == "input") {
    const std::string action = text_at(attrs, "action");
    std::string arg;
    // The argument means different things by action: a direction for move and throw, a number for
    // qte. For other actions it is left out.
    if (action == "move" || action == "throw") arg = fmt::format(" {}", dir_word(attrs.get("arg")));
    if (action == "qte") arg = fmt::format(" {}", int_at(attrs, "arg"));
    return {LogText::cue(Trace::RAW, "input", fmt::format("input #{} '{}' {}{}", int_at(entry, "step"),
                                                           text_at(attrs, "letter"), action, arg))};
  }
  if (kind == "floor") {
    std::string marks;
    if (flag_at(attrs, "elite")) {
      marks = ", elite";
    } else if (flag_at(attrs, "boss")) {
      marks = ", " + LogText::floor_boss_name(attrs);
    }
    return {LogText::cue(
        Trace::RAW, "floor",
        fmt::format("floor {} built: seed {}, {}x{}, {} cells, {} rooms, {} enemies, {} things, {} wall traps{}{}, "
                    "layout {}",
                    int_at(attrs, "depth"), int_at(attrs, "seed"), int_at(attrs, "w"), int_at(attrs, "h"),
                    int_at(attrs, "active"), int_at(attrs, "rooms"), int_at(attrs, "enemies"), int_at(attrs, "things"),
                    int_at(attrs, "traps"), marks, flag_at(attrs, "authored") ? ", authored" : "",
                    text_at(attrs, "layout_hash")))};
  }
  if (const std::string* text = attrs.get("text").if_text()) {
    // The level comes from the entry, so it is clamped to the known range before being narrowed to
    // 32 bits. A missing level counts as RAW, which keeps unmarked text out of the plain
    // narration.
    const int64_t level = std::clamp<int64_t>(int_at(entry, "level", Trace::RAW), Trace::PLAIN, Trace::RAW);
    return {LogText::cue(static_cast<int32_t>(level), kind, *text)};
  }
  return {LogText::cue(Trace::RAW, kind, kind + LogText::key_list(attrs))};
}

}  // namespace log_words

}  // namespace game
