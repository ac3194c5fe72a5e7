// The sentences of the hero's steps, the floor objects, levels, items and throws.
#include <fmt/format.h>

#include "core/replay/event_words.hpp"
#include "core/replay/log_words.hpp"

namespace game::log_words {

namespace {

using Cues = std::vector<NarrationCue>;

// An item and its uses: 2 potions.
std::string stack_words(std::string_view item, int64_t uses) {
  // A count of 1 or less goes through drop_words, so "potion" with 1 use reads "a potion" and with
  // 2 uses "2 potions". The plural is a bare "s" on the raw item name; the DROP_WORDS table plays
  // no part in it.
  return uses <= 1 ? drop_words(item, uses) : fmt::format("{} {}s", uses, item);
}

// Words for one item slot. A value that is no record leaves item empty, so the test below returns
// "nothing" before record is dereferenced; the order of those lines matters. An empty item and the
// literal "none" read the same way.
std::string slot_words(const Value& slot) {
  const Dict* record = slot.if_dict();
  const std::string item = record ? text_at(*record, "item") : std::string();
  if (item.empty() || item == "none") return "nothing";
  return drop_words(item, int_at(*record, "uses"));
}

// The object of the bump sentence. An unlisted reason still yields a complete sentence through
// "something". The results are views of literals, so the caller may pass a temporary string as the
// reason.
std::string_view bonk_words(std::string_view reason) {
  if (reason == "wall") return "a wall";
  if (reason == "enemy") return "an enemy";
  if (reason == "hole") return "a hole";
  return "something";
}

// The source of the drop chooses the sentence, and drop_words supplies the thing. A goblin out of
// a crate gets a sentence of its own, because it is an enemy and not loot. A source without a
// branch ends in the neutral "It dropped".
std::string drop_sentence(const Dict& event, const NameMemory& names) {
  const std::string source = text_at(event, "source");
  const std::string what = text_at(event, "what");
  const std::string words = drop_words(what, int_at(event, "amount"));
  if (source == "crate") return what == "goblin" ? "A goblin was hiding in the crate!" : "The crate held " + words;
  if (source == "elite") return "The Wizard left " + words;
  // loot_boss is set during the narration of one events entry; while it is empty, the loot is
  // credited to Halbrand.
  if (source == "boss") return fmt::format("{} left {}", names.loot_boss.empty() ? "Halbrand" : names.loot_boss, words);
  if (source == "chest") return "The chest held " + words;
  return "It dropped " + words;
}

// One event kind covers three occasions, told apart by source. Lab and necro spawns are mechanics
// at level 1, and any other source is the story's surprise at level 0.
void spawn_words(const Dict& event, const NameMemory&, Cues& cues) {
  const std::string source = text_at(event, "source");
  const std::string kind = text_at(event, "enemy_kind");
  if (source == "lab") return say(cues, 1, "spawn", fmt::format("Lab: a fresh {} appears", LogText::enemy_name(kind)));
  if (source == "necro") {
    // The tag carries the id, as in "Goblin #2003", so the risen enemy can be matched with later
    // lines about it.
    return say(cues, 1, "spawn",
               fmt::format("{} rises at {}", LogText::tag(kind, int_at(event, "id")), cell_text(event.get("at"))));
  }
  const std::string name = LogText::enemy_name(kind);
  say(cues, 0, "spawn", fmt::format("{} {} jumps out!", article(name, true), name));
}

// The second half of the throw sentence, placed after the colon. Only a hit on an enemy needs the
// name memory, which turns hit_id into a name.
std::string throw_stop(const Dict& event, const NameMemory& names) {
  const std::string stop = text_at(event, "stop");
  if (stop == "enemy") return "it hits " + seen_name(names, int_at(event, "hit_id"));
  if (stop == "crate") return "it hits a crate";
  if (stop == "wall") return "it hits a wall";
  if (stop == "fog") return "it flies into the dark";
  return {};
}

// Joins the changes in their recorded order with ", ", each in the plain form of the technical
// line. An empty list reads "debug: no change".
std::string debug_words(const Dict& event) {
  std::string changes;
  for (const Value& change : array_at(event, "changes")) {
    if (!changes.empty()) changes += ", ";
    changes += LogText::plain_form(change);
  }
  return "debug: " + (changes.empty() ? std::string("no change") : changes);
}

// Serves two rows of the table, so the cue takes its kind from the event instead of a literal: an
// "adventure_clear" event keeps that kind in its cue.
void tutorial_clear_words(const Dict& event, const NameMemory&, Cues& cues) {
  say(cues, 0, text_at(event, "kind"), fmt::format("Tutorial cleared! Score {}", score_of(event.get("score"))));
}

// Maps an event kind to the function that appends its cues. The functions keep no state: what they
// need comes from the event, the name memory and the cue list. The number given to say is the
// detail level, 0 for the story and 1 for the mechanics. Where a row adds two cues, the story
// sentence goes first. The kind is repeated in the say call, so renaming a row means changing both
// places.
const EventWording WORDS[] = {
    {"move",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "move", fmt::format("You step {} to {}", dir_word(e.get("dir")), cell_text(e.get("to"))));
     }},
    {"bonk",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "bonk", fmt::format("You bump into {} ({})", bonk_words(text_at(e, "reason")), dir_word(e.get("dir"))));
     }},
    {"fall",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "fall", "The floor gives way: you fall through!");
       say(c, 1, "fall",
           fmt::format("Fell through {}, landed on {}", cell_text(e.get("at")), cell_text(e.get("to"))));
     }},
    {"hole_break",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "hole_break", fmt::format("The crack at {} is now a hole", cell_text(e.get("at"))));
     }},
    {"break", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "break", "You smash a crate"); }},
    {"drop", [](const Dict& e, const NameMemory& n, Cues& c) { say(c, 0, "drop", drop_sentence(e, n)); }},
    {"coin",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // amount is the gain and gold the total: 5 and 12 read "+5 gold, 12 in all". The armor row
       // pairs added and armor in the same way.
       say(c, 1, "coin", fmt::format("+{} gold, {} in all", int_at(e, "amount"), int_at(e, "gold")));
     }},
    {"heal",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "heal", fmt::format("Healed {}, you at {} HP", int_at(e, "gained"), int_at(e, "hp")));
     }},
    {"armor",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "armor", fmt::format("+{} armor, {} in all", int_at(e, "added"), int_at(e, "armor")));
     }},
    {"spawn", spawn_words},
    {"rearm",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       const std::string at = cell_text(e.get("at"));
       // The event does not say whose spikes these are, so the memory decides: once a necromancer
       // is known in it, the spikes sentence is used, otherwise the lab one. The result therefore
       // depends on what was learned before this call.
       if (n.holds_kind(LogText::NECRO_KIND)) return say(c, 1, "rearm", fmt::format("The spikes at {} re-arm", at));
       say(c, 1, "rearm", fmt::format("Lab: the {} at {} is back", text_at(e, "what", "trap"), at));
     }},
    {"trap", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "trap", "Spike trap!"); }},
    {"pickup",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // The 1 is a filler for ordinary items, since drop_words prints the amount for coins alone.
       say(c, 0, "pickup", "You pick up " + drop_words(text_at(e, "item"), 1));
     }},
    {"bag_full",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // Uses the raw item name, because drop_words would bring its own article and give "the a
       // potion".
       say(c, 0, "bag_full", fmt::format("Your bag is full: the {} stays", text_at(e, "item")));
     }},
    {"key", [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "key", "You find the key"); }},
    {"stairs_locked",
     [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "stairs_locked", "The stairs are locked: find the key"); }},
    {"piece",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // A piece from the source "elite" is worded as the Wizard's drop; any other source reads as
       // a find.
       const bool wizard = text_at(e, "source") == "elite";
       say(c, 0, "piece",
           fmt::format("{}: {} of {}", wizard ? "The Wizard drops a medallion piece" : "You find a medallion piece",
                       int_at(e, "held"), int_at(e, "needed")));
     }},
    {"chest_open",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "chest_open", "You unlock a chest");
       say(c, 1, "chest_open", fmt::format("A key spent, {} left", int_at(e, "keys")));
     }},
    {"chest_locked",
     [](const Dict&, const NameMemory&, Cues& c) { say(c, 0, "chest_locked", "The chest is locked: find a key"); }},
    {"trapdoor_sealed",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "trapdoor_sealed",
           fmt::format("The stairs are sealed: medallion {} of {}", int_at(e, "held"), int_at(e, "needed")));
     }},
    {"descend",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "descend",
           fmt::format("Down the stairs to floor {} ({})", int_at(e, "depth"), size_text(e.get("size"))));
     }},
    {"enter",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "enter", "You go through the door");
       // Interiors are counted from 0 in the event and from 1 in the text, so interior 0 reads
       // "Interior 1". The leave row adds the same 1; change both together or the two sentences
       // name different interiors.
       say(c, 1, "enter",
           fmt::format("Interior {} (level {}), in at {}", small_int(e.get("interior")) + 1, int_at(e, "level"),
                       cell_text(e.get("at"))));
     }},
    {"leave",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "leave", "You step back out into the maze");
       say(c, 1, "leave",
           fmt::format("Out of interior {}, at its door {}", small_int(e.get("interior")) + 1, cell_text(e.get("at"))));
     }},
    {"explored_all",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 0, "explored_all",
           fmt::format("Floor {} fully explored: +{}", int_at(e, "depth"), int_at(e, "bonus")));
     }},
    {"tutorial_clear", tutorial_clear_words},
    // Older runs cleared a tutorial chain under this name.
    {"adventure_clear", tutorial_clear_words},
    {"item",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // Only the elixir is told apart; any other item takes the potion sentence with the hero's
       // HP.
       if (text_at(e, "item") == "elixir") return say(c, 0, "item", "You drink an elixir: the skill is ready");
       say(c, 0, "item", fmt::format("You drink a potion: {} HP", int_at(e, "hp")));
     }},
    {"cycle",
     [](const Dict& e, const NameMemory&, Cues& c) {
       say(c, 1, "cycle", fmt::format("You swap items: {} in hand", slot_words(e.get("hand"))));
     }},
    {"swap",
     [](const Dict& e, const NameMemory&, Cues& c) {
       // Both sentences below need the taken stack, so it is worded first. Without a dropped item
       // this is a plain pick-up. Taking 2 potions for an elixir with 1 use reads "You swap: 2
       // potions in, an elixir left on the floor".
       const std::string took = stack_words(text_at(e, "took"), int_at(e, "took_uses"));
       const std::string dropped = text_at(e, "dropped");
       if (dropped.empty()) return say(c, 0, "swap", "You pick up " + took);
       say(c, 0, "swap",
           fmt::format("You swap: {} in, {} left on the floor", took,
                       stack_words(dropped, int_at(e, "dropped_uses"))));
     }},
    {"throw",
     [](const Dict& e, const NameMemory& n, Cues& c) {
       say(c, 0, "throw", fmt::format("You throw a rock {}: {}", dir_word(e.get("dir")), throw_stop(e, n)));
     }},
    {"debug_edit", [](const Dict& e, const NameMemory&, Cues& c) { say(c, 0, "debug_edit", debug_words(e)); }},
};

}  // namespace

// The span points into the static table above, so it stays valid after the call and callers need
// no copy.
std::span<const EventWording> hero_event_words() { return WORDS; }

// Coins come first because DROP_WORDS has no entry for them and they alone show the amount: 5
// gives "5 coins". For other things the amount is ignored, and a thing missing from the table
// reads as its own name.
std::string drop_words(std::string_view thing, int64_t amount) {
  if (thing == "coin") return fmt::format("{} coins", amount);
  return std::string(words_for(LogText::DROP_WORDS, thing, thing));
}

}  // namespace game::log_words
