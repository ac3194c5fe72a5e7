#pragma once

#include <cstdint>

#include "base/point.hpp"
#include "base/value.hpp"
#include "core/rules/attributes.hpp"

namespace game {

class Run;

// The turn rules: what one accepted action does to a run, as the ordered list of its events. The run's door calls
// exactly one entry per action, once its table of modes has let the action through; each entry begins with its own
// refusals. An entry whose rules are not in yet answers an empty list: nothing changes and nothing is recorded.
class Turn {
 public:
  static Array move(Run& run, int64_t dir);
  // dir -1 throws the way the hero faces.
  static Array throw_rock(Run& run, int64_t dir);
  static Array attack(Run& run);
  static Array skill(Run& run);
  static Array resolve_qte(Run& run, int64_t grade);
  static Array use_item(Run& run);
  static Array cycle_item(Run& run);
  static Array swap(Run& run, int64_t slot);
  static Array debug_edit(Run& run, const StatSet& stats, bool immortal, bool infinite_skill);
  static Array lab_respawn(Run& run, int32_t kind, Point cell);
};

// The entries a run's door calls, as a table that a test can fill with its own.
struct TurnEntries {
  Array (*move)(Run&, int64_t) = Turn::move;
  Array (*throw_rock)(Run&, int64_t) = Turn::throw_rock;
  Array (*attack)(Run&) = Turn::attack;
  Array (*skill)(Run&) = Turn::skill;
  Array (*resolve_qte)(Run&, int64_t) = Turn::resolve_qte;
  Array (*use_item)(Run&) = Turn::use_item;
  Array (*cycle_item)(Run&) = Turn::cycle_item;
  Array (*swap)(Run&, int64_t) = Turn::swap;
  Array (*debug_edit)(Run&, const StatSet&, bool, bool) = Turn::debug_edit;
  Array (*lab_respawn)(Run&, int32_t, Point) = Turn::lab_respawn;
};

}  // namespace game
