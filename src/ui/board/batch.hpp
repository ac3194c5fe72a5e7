#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "base/point.hpp"
#include "base/value.hpp"
#include "core/rules/game_event.hpp"

namespace game {

class BoardRenderer;

// The values one batch of events keeps while it is laid out, in seconds from the board's clock at the call.
struct Batch {
  explicit Batch(const Array& events) : events(events) {}

  // The cursor first waits for the glides the batch started.
  double wait() { return t = std::max(t, arrive); }
  // The later of the cursor and the arrival, the cursor left where it is.
  double settled() const { return std::max(t, arrive); }
  // The first event of the kind after the one being laid out; none when no such event follows.
  const GameEvent* next_of(std::string_view kind) const;
  bool comes_later(std::string_view kind) const { return next_of(kind) != nullptr; }
  bool holds(std::string_view kind) const;

  const Array& events;
  size_t index = 0;
  // When the next beat may start; it only grows.
  double t = 0.0;
  // When the glides started by the batch end.
  double arrive = 0.0;
  // A drop pop shows the loot, so the coin that follows shows no picture of its own.
  bool dropping = false;
  // When the hero drops into a crack.
  double fall_t = 0.0;
  double climb_t = -1.0;
  double rise_t = -1.0;
  // When the last exchange sentence was toasted; -1 when none waits to be read.
  double said_t = -1.0;
  std::vector<Point> blasted;
};

// What one kind of event schedules.
using KindRule = void (*)(BoardRenderer& board, const GameEvent& event, Batch& batch);

struct KindRules {
  std::string_view kind;
  KindRule rule;
};

// The rules by kind: walking and the floor; loot and items; appearing and falling enemies, chases, archers and
// the end of a run; duels; arrow lanes; the bosses in general and Halbrand; the Warden; the Necromancer; the
// Wizard.
std::span<const KindRules> walk_rules();
std::span<const KindRules> loot_rules();
std::span<const KindRules> arrival_rules();
std::span<const KindRules> duel_rules();
std::span<const KindRules> hazard_rules();
std::span<const KindRules> boss_rules();
std::span<const KindRules> warden_rules();
std::span<const KindRules> necromancer_rules();
std::span<const KindRules> wizard_rules();

// A skeleton the Necromancer raises: the rule of "spawn" for that source.
void necro_spawn(BoardRenderer& board, const GameEvent& event, Batch& batch);

}  // namespace game
