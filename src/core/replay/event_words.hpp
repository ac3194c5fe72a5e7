#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/replay/log_text.hpp"

// The sentences of each event kind, in tables by the part of the game that makes the events.
namespace game::log_words {

using EventWords = void (*)(const Dict& event, const NameMemory& names, std::vector<NarrationCue>& cues);

struct EventWording {
  std::string_view kind;
  EventWords words;
};

// The hero's steps, floor objects, levels, items and throws.
std::span<const EventWording> hero_event_words();
// Hazards, enemies on the floor, duels and run endings.
std::span<const EventWording> fight_event_words();
// The Wizard and the bosses.
std::span<const EventWording> boss_event_words();

// The display name of a thing given, coins with their amount.
std::string drop_words(std::string_view thing, int64_t amount);
// The boss an event belongs to: "warden", "necromancer" or "halbrand".
std::string_view boss_of(const Dict& event, const NameMemory& names);

}  // namespace game::log_words
