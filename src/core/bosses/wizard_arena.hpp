#pragma once

#include <vector>

#include "core/bosses/wizard.hpp"
#include "core/floors/maze.hpp"
#include "core/rules/enemy.hpp"
#include "core/rules/thing_map.hpp"

namespace game {

// The Wizard's elite floor as laid out: the open 5 x 5 maze, its stairs and crates, the body as the only
// enemy and its controller as the only elite.
struct WizardArena {
  Maze maze;
  ThingMap things;
  std::vector<Enemy> enemies;
  Wizard elite;
};

}  // namespace game
