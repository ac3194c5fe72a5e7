// The cues of one action's events: each event's own sentences, and each exchange's sentence after its last event.
#include <algorithm>
#include <set>

#include "base/json_readers.hpp"
#include "core/replay/event_words.hpp"
#include "core/replay/log_text.hpp"
#include "core/replay/log_words.hpp"

namespace game {

using namespace log_words;

namespace {

// Looks through the hero, fight and boss tables in that order and takes the first row whose kind
// matches. An unknown kind gives null, which own_cues turns into a technical line.
EventWords wording_of(std::string_view kind) {
  for (const auto table : {hero_event_words(), fight_event_words(), boss_event_words()}) {
    for (const EventWording& wording : table) {
      if (wording.kind == kind) return wording.words;
    }
  }
  return nullptr;
}

NarrationCue technical_line(const Dict& event) {
  const std::string kind = text_at(event, "kind");
  return LogText::cue(Trace::RAW, kind, kind + LogText::key_list(event, true));
}

// The memory as this list reads it: bosses named by their events, and the boss whose loot falls.
NameMemory names_in_list(const Array& events, const NameMemory& given) {
  NameMemory names = given;
  // This pass has to finish before the next one, so that a boss_dead event can use a name that a
  // later boss event supplies. Names already held win: an id known from the given memory, or from
  // an earlier event, is not overwritten.
  for (const Value& item : events) {
    const Dict* event = item.if_dict();
    if (!event || !is_boss_event(*event)) continue;
    if (const auto id = read_int(event->get("id")); id && !names.ids.contains(*id)) names.ids[*id] = boss_kind_of(*event);
  }
  for (const Value& item : events) {
    const Dict* event = item.if_dict();
    // With several boss_dead events in one list, the last one decides the loot boss.
    if (event && text_at(*event, "kind") == "boss_dead") names.loot_boss = LogText::enemy_name(boss_of(*event, names));
  }
  return names;
}

void own_cues(const Dict& event, const NameMemory& names, bool covered, std::vector<NarrationCue>& cues) {
  const std::string kind = text_at(event, "kind");
  const bool keeps_words = kind == "clash" || kind == "sure" || kind == "hit";
  const EventWords words = wording_of(kind);
  // An event without wording, or one whose exchange sentence already tells it, still leaves a RAW
  // line, so the technical view has no gap.
  if (!words || (covered && !keeps_words)) {
    cues.push_back(technical_line(event));
    return;
  }
  // Remembers where this event's cues start, so that the erase below cannot touch cues of earlier
  // events in the shared vector.
  const size_t first = cues.size();
  words(event, names, cues);
  // A covered blow is told by its exchange's sentence.
  if (covered && kind == "hit") {
    cues.erase(std::remove_if(cues.begin() + static_cast<std::ptrdiff_t>(first), cues.end(),
                              [](const NarrationCue& cue) { return cue.level == Trace::PLAIN; }),
               cues.end());
  }
}

}  // namespace

std::vector<NarrationCue> LogText::event_cues(const Array& events, const NameMemory& given) {
  const NameMemory names = names_in_list(events, given);
  const NameOf name = [&names](int64_t id) { return name_of(names, id); };
  // The pointers refer to elements of segments, which is const and outlives the map. Segments
  // never share an end index, so no entry replaces another.
  std::map<size_t, const ExchangeSegment*> at;
  std::set<size_t> covered;
  const std::vector<ExchangeSegment> segments = exchange_segments(events, name);
  for (const ExchangeSegment& segment : segments) {
    at[segment.at] = &segment;
    for (size_t member : segment.members) {
      // A member outside WORDED stays uncovered and keeps its own sentences beside the exchange's.
      const Dict* event = events[member].if_dict();
      if (event && listed(WORDED, text_at(*event, "kind"))) covered.insert(member);
    }
  }
  std::vector<NarrationCue> cues;
  for (size_t i = 0; i < events.size(); ++i) {
    if (const Dict* event = events[i].if_dict()) own_cues(*event, names, covered.contains(i), cues);
    if (auto segment = at.find(i); segment != at.end()) {
      const bool tell = segment->second->qte == Duel::QTE_TELL;
      cues.push_back(cue(Trace::PLAIN, tell ? "tell" : "exchange", segment->second->text));
    }
  }
  return cues;
}

}  // namespace game
