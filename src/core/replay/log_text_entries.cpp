// What each trace entry teaches the name memory, its cues, its line and its category.
#include <fmt/format.h>

#include <algorithm>

#include "base/json_readers.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using namespace log_words;

namespace log_words {

// An event that names a boss by id without needing to give its kind. A timing challenge counts too
// when its slot starts with "boss_". Without an id there is nothing to learn.
bool is_boss_event(const Dict& event) {
  if (!event.contains("id")) return false;
  const std::string kind = text_at(event, "kind");
  if (listed(LogText::BOSS_EVENTS, kind) || listed(LogText::NECRO_EVENTS, kind)) return true;
  return kind == "qte" && text_at(event, "slot").starts_with("boss_");
}

// A kind in the event wins. Otherwise the events in NECRO_EVENTS mean the necromancer and the rest
// mean Halbrand, so an event about the warden has to carry enemy_kind.
std::string boss_kind_of(const Dict& event) {
  if (const std::string* kind = event.get("enemy_kind").if_text()) return *kind;
  return std::string(listed(LogText::NECRO_EVENTS, text_at(event, "kind")) ? LogText::NECRO_KIND : LogText::BOSS_KIND);
}

}  // namespace log_words

namespace {

// An actor that does not split into kind and id teaches nothing.
void learn_actor(std::string_view actor, NameMemory& names) {
  if (const auto parts = actor_parts(actor)) names.ids[parts->id] = std::string(parts->kind);
}

// Works in event order, so a later event overwrites the kind of a reused id. Items that are no
// records or have no readable id are skipped.
void learn_events(const Array& events, NameMemory& names) {
  for (const Value& item : events) {
    const Dict* event = item.if_dict();
    if (!event) continue;
    const auto id = read_int(event->get("id"));
    if (!id) continue;
    // An explicit kind must be tried before the boss guess, which would otherwise hide it.
    if (const std::string* kind = event->get("enemy_kind").if_text()) {
      names.ids[*id] = *kind;
    } else if (is_boss_event(*event)) {
      names.ids[*id] = boss_kind_of(*event);
    }
  }
}

template <size_t N>
bool any_kind_in(const Array& events, const std::array<std::string_view, N>& kinds) {
  return std::any_of(events.begin(), events.end(), [&](const Value& item) {
    const Dict* event = item.if_dict();
    return event && listed(kinds, text_at(*event, "kind"));
  });
}

}  // namespace


// Three entry types teach something; the others leave names untouched. Entries must come in trace
// order, because later knowledge replaces earlier.
void LogText::learn(const TraceEntry& entry, NameMemory& names) {
  const std::string type = text_at(entry, "type");
  if (type == "span_open") {
    const Dict& attrs = dict_at(entry, "attrs");
    const auto id = read_int(attrs.get("id"));
    const std::string* kind = attrs.get("enemy_kind").if_text();
    if (!id || !kind) return;
    names.ids[*id] = *kind;
    // Two different ids are at work: the one in attrs is the enemy's, the entry's own is the
    // span's. Mixing them up would file the kind under the wrong key.
    names.spans[int_at(entry, "id")] = *kind;
  } else if (type == "decide") {
    const std::string actor = text_at(entry, "actor");
    learn_actor(actor, names);
    // Only a scan has actors as choice and rejected; elsewhere these hold things like grades or
    // patterns.
    if (actor != "scan") return;
    learn_actor(text_at(entry, "choice"), names);
    for (const Value& rejected : array_at(entry, "rejected")) {
      if (const std::string* text = rejected.if_text()) learn_actor(*text, names);
    }
  } else if (type == "events") {
    learn_events(array_at(entry, "events"), names);
  }
}

std::vector<NarrationCue> LogText::cues_for(const TraceEntry& entry, const NameMemory& names) {
  NameMemory taught = names;
  learn(entry, taught);
  const std::string type = text_at(entry, "type");
  if (type == "span_open") return span_open_cues(entry);
  // learn takes nothing from a closing entry, so what taught knows about the span has to come from
  // the caller's memory.
  if (type == "span_close") return span_close_cues(entry, taught);
  if (type == "cue") return cue_entry_cues(entry);
  if (type == "draw") return draw_cues(entry);
  if (type == "decide") return decide_cues(entry);
  if (type == "events") return event_cues(array_at(entry, "events"), taught);
  if (type == "hash") return {cue(Trace::RAW, "hash", "hash " + text_at(entry, "hash"))};
  return {};
}

// The line's level is the lowest among the cues with text; an entry without any keeps RAW and an
// empty text.
LogLine LogText::line_of(const TraceEntry& entry, const NameMemory& names) {
  const std::vector<NarrationCue> cues = cues_for(entry, names);
  LogLine line;
  for (const NarrationCue& cue : cues) {
    if (!cue.text.empty()) line.level = std::min(line.level, cue.level);
  }
  // A draw skips the joining, so a clash die shows its value and range too, not just the outcome
  // from its ROLLS cue.
  if (text_at(entry, "type") == "draw") {
    line.text = draw_text(entry);
    return line;
  }
  // A story cue at level 0 still lets the mechanics in, as the limit is never below ROLLS. It
  // rises to RAW only when no lower cue has text.
  const int32_t shown = std::max(line.level, Trace::ROLLS);
  for (const NarrationCue& cue : cues) {
    if (cue.text.empty() || cue.level > shown) continue;
    if (!line.text.empty()) line.text += "; ";
    line.text += cue.text;
  }
  return line;
}

// The views returned are literals and outlive the entry. An unknown type falls through to "event".
std::string_view LogText::category(const TraceEntry& entry) {
  const std::string type = text_at(entry, "type");
  if (type == "draw") return "roll";
  if (type == "decide") return "ai";
  if (type == "hash") return "system";
  if (type == "span_open" || type == "span_close") {
    const std::string kind = text_at(entry, "kind");
    if (kind == "duel" || kind == "exchange") return "combat";
    return kind == "tell" ? "qte" : "system";
  }
  if (type == "cue") {
    const std::string kind = text_at(entry, "kind");
    if (kind == "input") return "input";
    return kind == "floor" ? "system" : "event";
  }
  if (type == "events") {
    const Array& events = array_at(entry, "events");
    // The order sets the priority: an action with both a move and a hit is combat. Events from
    // none of the three tables end as "event".
    if (any_kind_in(events, COMBAT_EVENTS)) return "combat";
    if (any_kind_in(events, QTE_EVENTS)) return "qte";
    if (any_kind_in(events, MOVE_EVENTS)) return "move";
  }
  return "event";
}

}  // namespace game
